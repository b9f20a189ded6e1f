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

#include <QItemSelectionModel>
#include <QTimerEvent>

namespace {

const int RefreshInterval = 10000;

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
    connect(m_sales, &HYXBusinessLogic::error, KovarBusinessRegistry::instance(), &HYXBusinessRegistry::onError);
    m_timerId = startTimer(RefreshInterval, Qt::CoarseTimer);
    fillStatusChoices();
    refresh();
}

TabPesananMasuk::~TabPesananMasuk()
{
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

void TabPesananMasuk::dropLines()
{
    // The lines belong to their orders; the model only shows them.
    delete m_linesModel;
}

void TabPesananMasuk::refresh()
{
    if (m_queueModel) {
        dropLines();
        // The queue rows own the orders they show, and the orders own their
        // lines: clearing the rows frees everything the last reading loaded.
        m_queueModel->clear();
        delete m_queueModel;
    }
    const QList<EntityQueue *> rows = m_sales->getQueueList(ui->txtFilter->text());
    for (EntityQueue *row : rows) {
        if (HYXEntity *order = row->getOrder())
            order->setParent(row);
    }
    // Logged through the error signal already; a queue that runs all day
    // must not pile them up.
    m_sales->clearErrors();
    m_queueModel = new TableModelQueue(rows, this);
    setupTableView(ui->tblQueue, m_queueModel);
    ui->tblQueue->setFocus();
}

HYXEntity *TabPesananMasuk::rememberSelectedRow()
{
    if (!m_queueModel || !ui->tblQueue->selectionModel())
        return nullptr;
    const QList<HYXEntity *> selected = selectedEntities(ui->tblQueue, m_queueModel);
    if (selected.isEmpty())
        return nullptr;
    m_rememberedRow = m_queueModel->entities().indexOf(selected.first());
    return selected.first();
}

void TabPesananMasuk::showSelectedOrder()
{
    const auto row = qobject_cast<EntityQueue *>(rememberSelectedRow());
    if (!row)
        return;
    if (row->getType() == EntityQueue::MakanDitempat) {
        if (const auto order = qobject_cast<EntityMakanDitempat *>(row->getOrder()))
            showLines(asEntities(order->getDetails()), EntityQueue::MakanDitempat);
    } else if (const auto order = qobject_cast<EntityBawaPulang *>(row->getOrder())) {
        showLines(asEntities(order->getDetails()), EntityQueue::BawaPulang);
    }
}

void TabPesananMasuk::showLines(const QList<HYXEntity *> &lines, int kind)
{
    dropLines();
    m_linesKind = kind;
    m_linesModel = new TableModelQueueMenu(lines, kind, this);
    setupTableView(ui->tblMenu, m_linesModel);
    showCount();
}

void TabPesananMasuk::showCount()
{
    if (m_linesModel)
        ui->lblCount->setText(QString::number(m_linesModel->rowCount()) + tr(" Items"));
}

void TabPesananMasuk::selectRememberedRow()
{
    if (m_rememberedRow >= 0 && m_queueModel && m_rememberedRow < m_queueModel->rowCount())
        ui->tblQueue->selectRow(m_rememberedRow);
}

void TabPesananMasuk::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        HYXTab::timerEvent(event);
        return;
    }
    if (m_busy)
        return;
    m_busy = true;
    refresh();
    selectRememberedRow();
    showSelectedOrder();
    m_busy = false;
}

void TabPesananMasuk::on_btnRefresh_clicked()
{
    if (m_busy)
        return;
    m_busy = true;
    refresh();
    m_busy = false;
}

void TabPesananMasuk::on_tblQueue_clicked(const QModelIndex &)
{
    showSelectedOrder();
}

void TabPesananMasuk::on_btnSendStatus_clicked()
{
    const QList<HYXEntity *> lines = m_linesModel ? selectedEntities(ui->tblMenu, m_linesModel) : QList<HYXEntity *>();
    const QString status = ui->ddlNote->currentText();
    for (HYXEntity *line : lines) {
        // The kitchen must hold the right to change a line, as for any edit.
        if (!AccessCheck::checkRecord
            || !AccessCheck::checkRecord(m_sales->getName(), BusinessPenjualan::SET_KITCHEN_STATUS, line))
            continue;
        if (m_linesKind == EntityQueue::MakanDitempat) {
            if (const auto dineIn = qobject_cast<EntityMakanDitempatDetail *>(line))
                m_sales->setKitchenStatus(dineIn, status);
        } else if (const auto takeAway = qobject_cast<EntityBawaPulangDetail *>(line)) {
            m_sales->setKitchenStatus(takeAway, status);
        }
    }
    refresh();
    selectRememberedRow();
    showSelectedOrder();
}

void TabPesananMasuk::printSelected()
{
    if (m_busy)
        return;
    const auto row = qobject_cast<EntityQueue *>(rememberSelectedRow());
    if (!row || !row->getOrder())
        return;
    // The screen keeps running while the print server is asked; no refresh
    // may free the order being printed meanwhile.
    m_busy = true;
    KovarReportFactory::instance()->printMenuOrder(row->getType(), row->getOrder());
    m_busy = false;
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
    ui->ddlNote->setItemText(0, tr("Out of Stock"));
    ui->ddlNote->setItemText(1, tr("Processed"));
    ui->ddlNote->setItemText(2, tr("Not Enough Stock"));
    showCount();
}
