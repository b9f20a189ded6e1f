#include "hyxtab.h"

#include "applanguage.h"
#include "columnroom.h"
#include "hyxentitymodel.h"
#include "hyxsortfilterproxymodel.h"
#include "sortedcolumnheader.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

namespace {

// The longest text a list fits its column to; a screenful of rows.
constexpr int ShortText = 40;
constexpr int FittedRows = 50;

// Escape on a drop-down list (a combo box's list, a date's calendar) that
// is open on a tab closes the list only. Qt closes the list while it asks
// whether the key is a shortcut, and then offers the key to the shortcuts of
// the tab, whose Close button carries Escape: the list keeps the key here.
class PopupEscapeFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride
            || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return false;
        const auto widget = qobject_cast<QWidget *>(watched);
        QWidget *popup = QApplication::activePopupWidget();
        if (!widget || !popup || widget->window() != popup || !onTab(popup))
            return false;
        // Taken as a plain key: the list gets the press and closes itself.
        event->accept();
        return true;
    }

private:
    static bool onTab(const QWidget *popup)
    {
        for (const QWidget *owner = popup->parentWidget(); owner; owner = owner->parentWidget()) {
            if (qobject_cast<const HYXTab *>(owner))
                return true;
        }
        return false;
    }
};

// A cell whose text its column cuts (it ends in "...") shows the whole text
// in its tooltip, so that a long name can be read without widening the
// column; so does a title its header cuts.
class CutTextTips : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *viewport = qobject_cast<QWidget *>(watched);
        auto *view = viewport ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
        if (!view)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        if (auto *header = qobject_cast<QHeaderView *>(view))
            return titleTip(header, help);
        const QModelIndex index = view->indexAt(help->pos());
        // A tooltip of the model's own comes first.
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QRect cell = view->visualRect(index);
        if (view->sizeHintForIndex(index).width() <= cell.width()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport, cell);
        return true;
    }

private:
    static bool titleTip(QHeaderView *header, const QHelpEvent *help)
    {
        const int section = header->logicalIndexAt(help->pos());
        if (section < 0 || header->sectionSizeHint(section) <= header->sectionSize(section))
            return false;
        const QString title = header->model()->headerData(section, header->orientation()).toString();
        QToolTip::showText(help->globalPos(), title, header->viewport());
        return true;
    }
};

QObject *cutTextTips()
{
    static QPointer<CutTextTips> tips;
    if (!tips && QCoreApplication::instance())
        tips = new CutTextTips(QCoreApplication::instance());
    return tips;
}

void watchPopupEscape()
{
    static QPointer<PopupEscapeFilter> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new PopupEscapeFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

}

HYXTab::HYXTab(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    watchPopupEscape();
}

void HYXTab::closeTab()
{
    emit onclose(this);
    close();
}

HYXSortFilterProxyModel *HYXTab::createProxyModel()
{
    return new HYXSortFilterProxyModel(this);
}

void HYXTab::setupTableView(QTableView *view, HYXEntityModel *model)
{
    if (!qobject_cast<SortedColumnHeader *>(view->horizontalHeader())) {
        // A list filled once its screen shows (the lines of the row clicked)
        // shows its titles as the view did: a child added to a shown widget
        // stays hidden until told.
        const bool shown = view->horizontalHeader()->isVisibleTo(view);
        view->setHorizontalHeader(new SortedColumnHeader(view));
        view->horizontalHeader()->setVisible(shown);
    }
    // The header shows the order the rows are in: none of its own (the
    // model's order) until the user sorts by a column, which a reload keeps.
    if (!view->isSortingEnabled())
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);

    QAbstractItemModel *previous = view->model();
    HYXSortFilterProxyModel *proxy = createProxyModel();
    proxy->setSourceModel(model);
    view->setModel(proxy);
    view->reset();
    // Once the view shows the new proxy, so that the proxy is sorted by what
    // the header shows.
    view->setSortingEnabled(true);
    // The view's old selection model goes with the old proxy (Qt deletes it
    // when its model is destroyed). Later, so that a screen that frees the
    // old proxy itself does no harm.
    if (previous && previous->parent() == this && qobject_cast<HYXSortFilterProxyModel *>(previous))
        previous->deleteLater();

    connect(view, &QAbstractItemView::doubleClicked, this, &HYXTab::doubleClickedSlot, Qt::UniqueConnection);
    if (QObject *tips = cutTextTips()) {
        for (QWidget *viewport : {view->viewport(), view->horizontalHeader()->viewport()}) {
            viewport->removeEventFilter(tips);
            viewport->installEventFilter(tips);
        }
    }
    ColumnRoom::watch(view);
    view->setAlternatingRowColors(true);
    view->setStyleSheet(QStringLiteral("alternate-background-color: #D4D4D4;background-color: white;"));
    fitColumns(view);
    QTimer::singleShot(0, view, [view] { fitColumns(view); });
}

void HYXTab::fitColumns(QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    QHeaderView *header = view->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int needed = neededColumnWidth(view, column);
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
    ColumnRoom::fitIntoView(view);
    ColumnRoom::widenDialogFor(view);
}

const HYXEntityModel *HYXTab::entityModel(const QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model))
        model = proxy->sourceModel();
    return qobject_cast<const HYXEntityModel *>(model);
}

int HYXTab::columnType(const QTableView *view, int column)
{
    const HYXEntityModel *entities = entityModel(view);
    return entities ? entities->columnTypes().value(column, QMetaType::UnknownType) : int(QMetaType::UnknownType);
}

bool HYXTab::isNameColumn(const QTableView *view, int column)
{
    const HYXEntityModel *entities = entityModel(view);
    return entities && entities->isNameColumn(column);
}

int HYXTab::neededColumnWidth(const QTableView *view, int column)
{
    const QAbstractItemModel *model = view->model();
    int needed = view->horizontalHeader()->sectionSizeHint(column);
    const int rows = model ? qMin(model->rowCount(), FittedRows) : 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, column);
        // The grid's line takes a pixel of the cell.
        if (index.data().toString().size() <= ShortText)
            needed = qMax(needed, view->sizeHintForIndex(index).width() + (view->showGrid() ? 1 : 0));
    }
    return needed;
}

void HYXTab::showModel(QTableView *view, HYXEntityModel *model)
{
    const QPointer<HYXEntityModel> previous = m_shownModels.value(view);
    model->setParent(this);
    m_shownModels.insert(view, model);
    setupTableView(view, model);
    if (previous != model)
        delete previous.data();
}

void HYXTab::dropModel(QTableView *view)
{
    delete m_shownModels.take(view).data();
}

QList<int> HYXTab::selectedIds(QTableView *view, QAbstractItemModel *model)
{
    QList<int> ids;
    for (int row : selectedSourceRows(view, model))
        ids.append(model->data(model->index(row, 0), Qt::DisplayRole).toInt());
    return ids;
}

QList<int> HYXTab::selectedEntityIds(QTableView *view, HYXEntityModel *model)
{
    QList<int> ids;
    for (int row : selectedSourceRows(view, model))
        ids.append(model->idAt(row));
    return ids;
}

QList<HYXEntity *> HYXTab::selectedEntities(QTableView *view, HYXEntityModel *model)
{
    QList<HYXEntity *> entities;
    for (int row : selectedSourceRows(view, model)) {
        if (HYXEntity *entity = model->entityAt(row))
            entities.append(entity);
    }
    return entities;
}

QList<int> HYXTab::selectedSourceRows(QTableView *view, const QAbstractItemModel *model)
{
    QList<int> rows;
    if (!view || !model || !view->selectionModel())
        return rows;
    const QModelIndexList selected = view->selectionModel()->selectedRows(0);
    for (QModelIndex index : selected) {
        // Through every proxy between the view and the model; a row that
        // maps to no row of the model is not reported.
        while (index.isValid() && index.model() != model) {
            const auto proxy = qobject_cast<const QAbstractProxyModel *>(index.model());
            index = proxy ? proxy->mapToSource(index) : QModelIndex();
        }
        if (index.isValid())
            rows.append(index.row());
    }
    return rows;
}

void HYXTab::doubleClickedSlot(const QModelIndex &index)
{
    Q_UNUSED(index)
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), false, 1));
}

void HYXTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        AppLanguage::refreshHeaders(this);
        for (QTableView *view : findChildren<QTableView *>())
            fitColumns(view);
    }
    QWidget::changeEvent(event);
}

void HYXTab::retranslate()
{
}
