#include "columnroom.h"

#include "hyxentitymodel.h"
#include "hyxtab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QList>
#include <QPointer>
#include <QTableView>

#include <functional>

namespace {

// A text column gives up room down to about this many characters.
constexpr int ShortestText = 6;

struct Column
{
    int logical = 0;
    int visual = 0;
    int width = 0;
    // What its title and short texts need, and the least it is cut to.
    int needed = 0;
    int least = 0;
    bool text = false;
    bool money = false;
    // Sized by the header (stretched), not by the list.
    bool stretched = false;
};

using Chosen = std::function<bool(const Column &)>;

QList<Column> columnsOf(const QTableView *view)
{
    const QHeaderView *header = view->horizontalHeader();
    const int shortest = view->fontMetrics().averageCharWidth() * ShortestText;
    QList<Column> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        Column column;
        column.logical = logical;
        column.visual = visual;
        column.needed = HYXTab::neededColumnWidth(view, logical);
        column.least = qMin(column.needed, shortest);
        column.stretched = header->sectionResizeMode(logical) != QHeaderView::Interactive;
        column.width = column.stretched ? column.needed : header->sectionSize(logical);
        const int type = HYXTab::columnType(view, logical);
        column.text = type == QMetaType::QString;
        column.money = type == HYXEntityModel::moneyType();
        columns.append(column);
    }
    // The last column stretches from what it needs over what the others
    // leave.
    if (header->stretchLastSection() && !columns.isEmpty())
        columns.last().width = columns.last().needed;
    return columns;
}

// The width of the columns up to the one at position end (exclusive).
int widthOf(const QList<Column> &columns, int end)
{
    int width = 0;
    for (int i = 0; i < end; ++i)
        width += columns.at(i).width;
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

// The position of the last amount, or -1.
int lastMoney(const QList<Column> &columns)
{
    for (int i = columns.size() - 1; i >= 0; --i) {
        if (columns.at(i).money)
            return i;
    }
    return -1;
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
    int excess = widthOf(columns, columns.size()) - room;
    excess = giveBack(
        columns, excess, [](const Column &column) { return column.text; }, &Column::needed);
    giveBack(
        columns, excess, [](const Column &column) { return !column.text; }, &Column::needed);
    const int money = lastMoney(columns);
    if (money >= 0) {
        const int visual = columns.at(money).visual;
        const int hidden = giveBack(
            columns, widthOf(columns, money + 1) - room,
            [visual](const Column &column) { return column.text && column.visual < visual; }, &Column::least);
        giveBack(
            columns, hidden, [visual](const Column &column) { return !column.money && column.visual < visual; },
            &Column::least);
    }
    for (const Column &column : qAsConst(columns)) {
        if (!column.stretched && header->sectionSize(column.logical) != column.width)
            header->resizeSection(column.logical, column.width);
    }
}
