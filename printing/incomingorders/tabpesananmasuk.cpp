/*
 * Drives the kitchen's incoming-orders tab. A timer rebuilds the queue model from the tab's own
 * sales object, and refreshKeepingChoice captures the chosen order (by kind and id), its selected
 * line ids and both sort settings, then restores them on the new models. Picking a queue row
 * builds a lines model over that order's details. Send applies the chosen status to the selected
 * lines by id, and Print reads the remembered order again and prints it. m_busy keeps a timer tick
 * from starting a refresh while a refresh, Send or Print is running.
 */
#include "tabpesananmasuk.h"
#include "ui_tabpesananmasuk.h"

#include "accesscheck.h"
#include "businesspenjualan.h"
#include "entitybawapulang.h"
#include "entitymakanditempat.h"
#include "entityqueue.h"
#include "hyxentitymodel.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "tablemodelqueue.h"
#include "tablemodelqueuemenu.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimerEvent>

#include <memory>

namespace {

// Milliseconds between timed refreshes, which is ten seconds.
const int RefreshInterval = 10000;

// Where the view shows the model's index, through the view's sorting proxy.
QModelIndex shownIndex(const QTableView *view, const QModelIndex &index)
{
    // Without a proxy, the view shows the model directly and the index is used as it is.
    const auto proxy = qobject_cast<const QAbstractProxyModel *>(view->model());
    return proxy ? proxy->mapFromSource(index) : index;
}

// Upcasts a typed list of detail lines into the HYXEntity list that the lines model takes.
template<class Line> QList<HYXEntity *> asEntities(const QList<Line *> &lines)
{
    QList<HYXEntity *> entities;
    entities.reserve(lines.size());
    for (Line *line : lines)
        entities.append(line);
    return entities;
}

}

TabPesananMasuk::TabPesananMasuk(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabPesananMasuk)
    , m_sales(BusinessPenjualan::create(this))
{
    ui->setupUi(this);
    // Errors go to the registry as they arise, which is why refresh and printSelected can clear
    // the sales object's stored errors afterwards.
    connect(m_sales, &HYXBusinessLogic::error, KovarBusinessRegistry::instance(), &HYXBusinessRegistry::onError);
    // The id is kept so that timerEvent can tell this timer apart from any other timer the base
    // class runs.
    m_timerId = startTimer(RefreshInterval, Qt::CoarseTimer);
    // The three status items must exist before retranslate renames items 0 to 2.
    fillStatusChoices();
    refresh();
    ui->tblQueue->setFocus();
}

TabPesananMasuk::~TabPesananMasuk()
{
    // The lines model goes first, while the orders that own its lines are still alive; clearing
    // the queue model then frees those orders.
    dropLines();
    if (m_queueModel) {
        m_queueModel->clear();
        delete m_queueModel;
    }
    delete ui;
}

void TabPesananMasuk::fillStatusChoices()
{
    ui->ddlNote->addItem(tr("Out of Stock"));
    ui->ddlNote->addItem(tr("Processed"));
    ui->ddlNote->addItem(tr("Not Enough Stock"));
}

TabPesananMasuk::SortChoice TabPesananMasuk::sortChoice(const QTableView *view)
{
    // A view without a sort proxy gives column -1, which sortAgain ignores.
    const auto proxy = qobject_cast<const QSortFilterProxyModel *>(view->model());
    if (!proxy)
        return SortChoice();
    return SortChoice {proxy->sortColumn(), proxy->sortOrder()};
}

void TabPesananMasuk::sortAgain(QTableView *view, const SortChoice &choice)
{
    if (choice.column < 0 || !view->model())
        return;
    // The header indicator is set as well as the model's sort, so the view shows the sort it was
    // restored to.
    view->horizontalHeader()->setSortIndicator(choice.column, choice.order);
    view->model()->sort(choice.column, choice.order);
}

void TabPesananMasuk::dropLines()
{
    // The sort is saved before the model goes, so the next lines model is sorted the same way.
    if (m_linesModel)
        m_linesSort = sortChoice(ui->tblMenu);
    // The lines belong to their orders; the model only shows them.
    delete m_linesModel;
}

void TabPesananMasuk::refresh()
{
    // Captured before the old model is deleted, then applied to the new model on the same view.
    const SortChoice queueSort = sortChoice(ui->tblQueue);
    if (m_queueModel) {
        // Lines go before the queue they belong to; otherwise the lines model would point into
        // freed orders.
        dropLines();
        // The queue rows own the orders they show, and the orders own their
        // lines: clearing the rows frees everything the last reading loaded.
        m_queueModel->clear();
        delete m_queueModel;
    }
    const QList<EntityQueue *> rows = m_sales->getQueueList(ui->txtFilter->text());
    for (EntityQueue *row : rows) {
        // Making each order a child of its row is what lets clearing the rows free the orders.
        if (HYXEntity *order = row->getOrder())
            order->setParent(row);
    }
    // Logged through the error signal already; a queue that runs all day
    // must not pile them up.
    m_sales->clearErrors();
    m_queueModel = new TableModelQueue(rows, this);
    setupTableView(ui->tblQueue, m_queueModel);
    sortAgain(ui->tblQueue, queueSort);
}

EntityQueue *TabPesananMasuk::rememberSelectedRow()
{
    // Only the first selected row counts; a row without an order counts as no selection and leaves
    // m_remembered as it was.
    if (!m_queueModel || !ui->tblQueue->selectionModel())
        return nullptr;
    const QList<HYXEntity *> selected = selectedEntities(ui->tblQueue, m_queueModel);
    const auto row = selected.isEmpty() ? nullptr : qobject_cast<EntityQueue *>(selected.first());
    if (!row || !row->getOrder())
        return nullptr;
    m_remembered = OrderKey {row->getType(), row->getOrder()->getId()};
    return row;
}

void TabPesananMasuk::showSelectedOrder()
{
    const EntityQueue *row = rememberSelectedRow();
    if (!row)
        return;
    // Any other type is tried as take-away; an order that does not cast shows nothing and leaves
    // the old lines in place.
    if (row->getType() == EntityQueue::MakanDitempat) {
        if (const auto order = qobject_cast<EntityMakanDitempat *>(row->getOrder()))
            showLines(asEntities(order->getDetails()), EntityQueue::MakanDitempat);
    } else if (const auto order = qobject_cast<EntityBawaPulang *>(row->getOrder())) {
        showLines(asEntities(order->getDetails()), EntityQueue::BawaPulang);
    }
}

void TabPesananMasuk::showLines(const QList<HYXEntity *> &lines, int kind)
{
    // dropLines saves the current lines' sort, which sortAgain then applies to the new model.
    dropLines();
    m_linesKind = kind;
    m_linesModel = new TableModelQueueMenu(lines, kind, this);
    setupTableView(ui->tblMenu, m_linesModel);
    sortAgain(ui->tblMenu, m_linesSort);
    showCount();
}

void TabPesananMasuk::showCount()
{
    // With no lines model, the count label keeps its last text.
    if (m_linesModel)
        ui->lblCount->setText(QString::number(m_linesModel->rowCount()) + tr(" Items"));
}

void TabPesananMasuk::selectRememberedOrder()
{
    if (!m_queueModel)
        return;
    // The rows are new objects after every refresh, so the order is matched by kind and id; the
    // row is mapped through the proxy so that the sorted view selects the right line.
    const QList<HYXEntity *> rows = m_queueModel->entities();
    for (int i = 0; i < rows.size(); ++i) {
        const auto row = qobject_cast<EntityQueue *>(rows.at(i));
        if (!row || !row->getOrder() || row->getType() != m_remembered.kind
            || row->getOrder()->getId() != m_remembered.id)
            continue;
        ui->tblQueue->selectRow(shownIndex(ui->tblQueue, m_queueModel->index(i, 0)).row());
        return;
    }
}

HYXEntity *TabPesananMasuk::shownLine(int kind, int id) const
{
    // A different kind, or no lines model at all, means the lines chosen earlier are no longer
    // shown.
    if (!m_linesModel || m_linesModel->kind() != kind)
        return nullptr;
    const QList<HYXEntity *> lines = m_linesModel->entities();
    for (HYXEntity *line : lines) {
        if (line && line->getId() == id)
            return line;
    }
    return nullptr;
}

void TabPesananMasuk::refreshKeepingChoice()
{
    // The kind and selected ids are taken before refresh deletes the lines model.
    const int shownKind = m_linesKind;
    const QList<int> chosenIds = m_linesModel ? selectedEntityIds(ui->tblMenu, m_linesModel) : QList<int>();
    refresh();
    // If the order has left the queue, no row is selected, showSelectedOrder shows nothing, and
    // the QPointer lines model stays null.
    selectRememberedOrder();
    showSelectedOrder();
    // Ids are only unique within a kind, so the selection is restored only when lines of the same
    // kind came back.
    if (chosenIds.isEmpty() || !m_linesModel || m_linesKind != shownKind)
        return;
    // A line's id is its own within its kind: the lines chosen stay chosen
    // while their order is shown.
    const QSet<int> chosen(chosenIds.cbegin(), chosenIds.cend());
    // Each row whose id was chosen is added to the selection as a whole row, through the proxy
    // mapping.
    for (int i = 0; i < m_linesModel->rowCount(); ++i) {
        if (chosen.contains(m_linesModel->idAt(i)))
            ui->tblMenu->selectionModel()->select(shownIndex(ui->tblMenu, m_linesModel->index(i, 0)),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TabPesananMasuk::timerEvent(QTimerEvent *event)
{
    // Timers other than the refresh timer go to the base class.
    if (event->timerId() != m_timerId) {
        HYXTab::timerEvent(event);
        return;
    }
    // A tick during a refresh, Send or Print is dropped, not queued; the next tick tries again.
    if (m_busy)
        return;
    // The rollback clears m_busy on return, however refreshKeepingChoice ends.
    const QScopedValueRollback<bool> busy(m_busy, true);
    refreshKeepingChoice();
}

// Unlike the timed refresh, this refresh does not reselect the order or its lines.
void TabPesananMasuk::on_btnRefresh_clicked()
{
    if (m_busy)
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    refresh();
    ui->tblQueue->setFocus();
}

void TabPesananMasuk::on_tblQueue_clicked(const QModelIndex &)
{
    showSelectedOrder();
}

void TabPesananMasuk::on_btnSendStatus_clicked()
{
    // m_busy is set without a check, so timer ticks are held off for the whole loop and the
    // closing refresh.
    const QScopedValueRollback<bool> busy(m_busy, true);
    // The kind and ids are captured up front; the loop works from them, not from the model, which
    // may be replaced meanwhile.
    const int kind = m_linesKind;
    const QList<int> ids = m_linesModel ? selectedEntityIds(ui->tblMenu, m_linesModel) : QList<int>();
    const QString status = ui->ddlNote->currentText();
    for (int id : ids) {
        // Found again for each line: a refusal shows a box, and the lines
        // shown may have changed while it was open.
        HYXEntity *line = shownLine(kind, id);
        // The kitchen must hold the right to change a line, as for any edit.
        if (!line || !AccessCheck::allows(m_sales->getName(), BusinessPenjualan::SET_KITCHEN_STATUS, line))
            continue;
        if (kind == EntityQueue::MakanDitempat) {
            if (const auto dineIn = qobject_cast<EntityMakanDitempatDetail *>(line))
                m_sales->setKitchenStatus(dineIn, status);
        } else if (const auto takeAway = qobject_cast<EntityBawaPulangDetail *>(line)) {
            m_sales->setKitchenStatus(takeAway, status);
        }
    }
    // A single refresh at the end shows the new statuses, with the same order and lines still
    // chosen.
    refreshKeepingChoice();
}

void TabPesananMasuk::printSelected()
{
    // Nothing prints without a selected row that has an order; the call also updates m_remembered.
    if (m_busy || !rememberSelectedRow())
        return;
    const QScopedValueRollback<bool> busy(m_busy, true);
    // The slip is printed from the order read again by its id: the rows of
    // the list go with the next refresh.
    std::unique_ptr<HYXEntity> order;
    // Dine-in orders are read with findOrder, and every other kind with findOrderBawaPulang.
    if (m_remembered.kind == EntityQueue::MakanDitempat)
        order.reset(m_sales->findOrder(m_remembered.id));
    else
        order.reset(m_sales->findOrderBawaPulang(m_remembered.id));
    // Lookup errors already went to the registry, so they are dropped here, as in refresh.
    m_sales->clearErrors();
    // Its own, whatever clears the loaded entities meanwhile.
    if (order)
        order->setParent(nullptr);
    // The order may be null when it was not found; the unique_ptr deletes it once printMenuOrder
    // returns.
    KovarReportFactory::instance()->printMenuOrder(m_remembered.kind, order.get());
}

void TabPesananMasuk::on_btnPrint_clicked()
{
    printSelected();
}

void TabPesananMasuk::on_btnClose_clicked()
{
    closeTab();
}

void TabPesananMasuk::retranslate()
{
    ui->retranslateUi(this);
    // The status items are renamed by position, in the order fillStatusChoices added them.
    ui->ddlNote->setItemText(0, tr("Out of Stock"));
    ui->ddlNote->setItemText(1, tr("Processed"));
    ui->ddlNote->setItemText(2, tr("Not Enough Stock"));
    // The count label ends in translated text, so it is built again.
    showCount();
}
