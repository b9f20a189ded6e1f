#include "columnroom.h"

#include "hyxtab.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTableView>

#include <functional>

namespace {

// A name gives up room down to about this many characters: enough to tell
// one supplier or guest from another.
constexpr int ShortestName = 10;

struct Column
{
    int logical = 0;
    int width = 0;
    // What its title and short texts need, and the least a name is cut to.
    int needed = 0;
    int least = 0;
    bool name = false;
    // Sized by the header (stretched), not by the list.
    bool stretched = false;
};

using Chosen = std::function<bool(const Column &)>;

QList<Column> columnsOf(const QTableView *view)
{
    const QHeaderView *header = view->horizontalHeader();
    // With the margins an item keeps beside its text, and the grid's line.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int shortest = view->fontMetrics().averageCharWidth() * ShortestName + margins + (view->showGrid() ? 1 : 0);
    QList<Column> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        Column column;
        column.logical = logical;
        column.needed = HYXTab::neededColumnWidth(view, logical);
        column.least = qMin(column.needed, shortest);
        column.stretched = header->sectionResizeMode(logical) != QHeaderView::Interactive;
        column.width = column.stretched ? column.needed : header->sectionSize(logical);
        column.name = HYXTab::isNameColumn(view, logical);
        columns.append(column);
    }
    // The last column stretches from what it needs over what the others
    // leave.
    if (header->stretchLastSection() && !columns.isEmpty())
        columns.last().width = columns.last().needed;
    return columns;
}

int widthOf(const QList<Column> &columns)
{
    int width = 0;
    for (const Column &column : columns)
        width += column.width;
    return width;
}

// Takes up to excess from the chosen columns, each in proportion to its
// room above the floor; what is left of the excess.
int giveBack(QList<Column> &columns, int excess, const Chosen &chosen, int Column::*floor)
{
    const auto spareOf = [&](const Column &column) {
        return chosen(column) && !column.stretched ? qMax(0, column.width - column.*floor) : 0;
    };
    int spare = 0;
    for (const Column &column : qAsConst(columns))
        spare += spareOf(column);
    if (excess <= 0 || spare == 0)
        return excess;
    const int taken = qMin(excess, spare);
    int left = taken;
    for (Column &column : columns) {
        const int cut = qMin(left, int((qint64(taken) * spareOf(column) + spare - 1) / spare));
        column.width -= cut;
        left -= cut;
    }
    return excess - taken;
}

}

void ColumnRoom::watch(QTableView *view)
{
    static QPointer<ColumnRoom> room;
    if (!room && QCoreApplication::instance())
        room = new ColumnRoom(QCoreApplication::instance());
    if (!room)
        return;
    view->viewport()->removeEventFilter(room);
    view->viewport()->installEventFilter(room);
    // A name that gives way keeps its first characters before the "…": a
    // row is one line high, and wrapped at its words it showed only the
    // first word ("PT …").
    view->setWordWrap(false);
}

bool ColumnRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        auto *viewport = qobject_cast<QWidget *>(watched);
        if (auto *view = viewport ? qobject_cast<QTableView *>(viewport->parentWidget()) : nullptr)
            fitIntoView(view);
    }
    return false;
}

void ColumnRoom::fitIntoView(QTableView *view)
{
    QHeaderView *header = view->horizontalHeader();
    // Before the view is laid out its width means nothing.
    if (!view->isVisible() || !view->model() || header->count() == 0)
        return;
    const int room = view->viewport()->width();
    QList<Column> columns = columnsOf(view);
    const auto names = [](const Column &column) { return column.name; };
    int excess = widthOf(columns) - room;
    // The room beyond what each column needs, the names' first.
    excess = giveBack(columns, excess, names, &Column::needed);
    excess = giveBack(
        columns, excess, [](const Column &column) { return !column.name; }, &Column::needed);
    // Then the names are cut; every other text stays whole, and what still
    // does not fit waits behind the scroll bar.
    giveBack(columns, excess, names, &Column::least);
    for (const Column &column : qAsConst(columns)) {
        if (!column.stretched && header->sectionSize(column.logical) != column.width)
            header->resizeSection(column.logical, column.width);
    }
}

void ColumnRoom::widenDialogFor(QTableView *view)
{
    auto *dialog = qobject_cast<QDialog *>(view->window());
    const QScreen *screen = dialog ? dialog->screen() : nullptr;
    if (!screen || !view->isVisible() || !view->model())
        return;
    int lacking = -view->viewport()->width();
    for (const Column &column : columnsOf(view))
        lacking += column.name ? column.least : column.needed;
    const QRect room = screen->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    const int width = qMin(frame.width() + lacking, room.width());
    if (lacking <= 0 || width <= frame.width())
        return;
    const int left = qBound(room.left(), frame.center().x() - width / 2, room.right() + 1 - width);
    dialog->resize(dialog->width() + width - frame.width(), dialog->height());
    dialog->move(left, frame.top());
}
