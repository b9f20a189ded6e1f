#include "sortedcolumnheader.h"

#include "columnroom.h"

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
    connect(this, &QHeaderView::sortIndicatorChanged, this, &SortedColumnHeader::widenSorted);
}

void SortedColumnHeader::widenSorted(int section)
{
    if (section < 0 || sectionSize(section) >= sectionSizeHint(section))
        return;
    // To the right; what the columns then give back to keep the list in its
    // view is never more than the arrow took, so the title clicked stays
    // under the pointer and a second click turns its order round.
    resizeSection(section, sectionSizeHint(section));
    if (auto *view = qobject_cast<QTableView *>(parentWidget()))
        ColumnRoom::fitIntoView(view);
}

QSize SortedColumnHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const bool sorted = isSortIndicatorShown() && logicalIndex == sortIndicatorSection();
    if (isSortIndicatorShown() && !sorted)
        size.rwidth() -= arrowRoom();
    size.setWidth(qMax(size.width(), titleRoom(logicalIndex, sorted, size.height())));
    return size;
}

int SortedColumnHeader::titleRoom(int logicalIndex, bool sorted, int height) const
{
    // QHeaderView cuts a title that is wider than its label's room less two
    // margins (and the arrow's mark where it stands beside the title); the
    // title may be drawn in bold.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, height);
    option.sortIndicator = sorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
    const int around = option.rect.width() - style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (sorted && (style()->styleHint(QStyle::SH_Header_ArrowAlignment, nullptr, this) & Qt::AlignVCenter))
        margins += style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this);
    const QString title = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    QFont bold = font();
    bold.setBold(true);
    const int text = qMax(fontMetrics().horizontalAdvance(title), QFontMetrics(bold).horizontalAdvance(title));
    return text + around + margins;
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
