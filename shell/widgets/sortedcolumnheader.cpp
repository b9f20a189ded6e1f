#include "sortedcolumnheader.h"

#include "hyxtab.h"

#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

SortedColumnHeader::SortedColumnHeader(QTableView *view)
    : QHeaderView(Qt::Horizontal, view)
{
    // As the header a table view makes itself.
    setSectionsClickable(true);
    setHighlightSections(true);
    // A title cut to make room shows its start and ends in "...".
    setTextElideMode(Qt::ElideRight);
    connect(this, &QHeaderView::sortIndicatorChanged, view, [view]() { HYXTab::fitColumns(view); });
}

QSize SortedColumnHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (isSortIndicatorShown() && logicalIndex != sortIndicatorSection())
        size.rwidth() -= arrowRoom();
    return size;
}

int SortedColumnHeader::arrowRoom() const
{
    // The titles are measured in bold, as QHeaderView measures them.
    QStyleOptionHeader option;
    initStyleOption(&option);
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    option.text = QStringLiteral("X");
    const int plain = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
    option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width() - plain;
}
