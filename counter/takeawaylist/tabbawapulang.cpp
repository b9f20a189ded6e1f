/*
 * Lists take-away orders a page at a time and runs the list's actions on them. refresh builds a
 * filter from the status box and lets the pager fetch pages through a callback that asks the sales
 * business and reports its errors; the orders found go into a new model. Edit, pay and cancel take
 * the ids of the selected rows, read each order again through readOrder with that action's grant,
 * act on it and reload. Add and edit open the order form with insertOrder or updateOrder as its
 * saver; the saver stores the order and then prints the kitchen slips.
 */
#include "tabbawapulang.h"
#include "ui_tabbawapulang.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "businesspenjualan.h"
#include "dialogbawapulang.h"
#include "dialogbayarbawapulang.h"
#include "entitybawapulang.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "listpager.h"
#include "recordaccess.h"
#include "tablemodelbawapulang.h"

#include <memory>

TabBawaPulang::TabBawaPulang(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabBawaPulang)
    , m_sales(KovarBusinessRegistry::instance()->getSales())
{
    // setupUi must run first: the pager is given the table and the More button it creates, and
    // initFilters fills its status box.
    ui->setupUi(this);
    m_pager = new ListPager(ui->tblMeja, ui->btnMore, this);
    initFilters();
    // refresh reads the status box, so the filters must be in it first; the first entry, All, is
    // the one selected.
    refresh();
}

TabBawaPulang::~TabBawaPulang()
{
    // The model goes with the tab, and the orders it shows with it.
    delete ui;
}

void TabBawaPulang::initFilters()
{
    // Each entry's data is the status that refresh puts into the filter; the All entry carries 0.
    ui->ddlStatus->addItem(QIcon(), tr("All"), 0);
    ui->ddlStatus->addItem(QIcon(), tr("Paid"), int(EntityBawaPulang::PAID));
    ui->ddlStatus->addItem(QIcon(), tr("Partially Paid"), int(EntityBawaPulang::PARTIALY_PAID));
    ui->ddlStatus->addItem(QIcon(), tr("Waiting for the order"), int(EntityBawaPulang::WAITING_FOR_MENU));
}

void TabBawaPulang::retranslate()
{
    // Clearing and refilling the box gives translated entries but loses the selection, so the
    // index is kept and restored; the count is rebuilt because its suffix is translated.
    const int current = ui->ddlStatus->currentIndex();
    ui->retranslateUi(this);
    ui->ddlStatus->clear();
    initFilters();
    ui->ddlStatus->setCurrentIndex(current);
    showCount();
}

void TabBawaPulang::showCount()
{
    // m_model is a QPointer, so the count is skipped while no model exists or after it has been
    // freed.
    if (m_model)
        ui->lblCount->setText(QString::number(m_pager->total()) + tr(" Items"));
}

void TabBawaPulang::showErrors(bool critical)
{
    // Read and update errors are shown as critical; a failed insert is shown as information.
    const QString text = m_sales->errorString();
    if (critical)
        AppMessageBox::critical(this, tr("Error"), text);
    else
        AppMessageBox::information(this, tr("Error"), text);
}

void TabBawaPulang::refresh()
{
    // The filter is captured by value because the pager calls the callback again for later pages,
    // after refresh has returned.
    BawaPulangFilter filter;
    filter.status = ui->ddlStatus->currentData().toInt();
    const QList<EntityBawaPulang *> orders = m_pager->firstPage<EntityBawaPulang>([this, filter](HYXPaging *page) {
        BawaPulangFilter paged = filter;
        paged.page = page;
        // Errors are cleared before each fetch, so hasErrors reports only this page's read.
        m_sales->clearErrors();
        const QList<EntityBawaPulang *> found = m_sales->getBawaPulangList(paged);
        if (m_sales->hasErrors())
            showErrors(true);
        return found;
    });
    // showModel frees the model before, with the orders it showed.
    m_model = new TableModelBawaPulang(orders, this);
    showModel(ui->tblMeja, m_model);
    m_pager->showIn(m_model);
    // Column 2 is the status (Id, Guest, Status, Menu).
    ui->tblMeja->setColumnWidth(2, 200);
    ui->tblMeja->setFocus();
    showCount();
}

bool TabBawaPulang::allowed(int permissionKey) const
{
    // This is a first check on the action alone, before any row is read; readOrder is given the
    // same key for each order.
    return AccessCheck::allows(m_sales->getName(), permissionKey);
}

QList<int> TabBawaPulang::selectedOrderIds() const
{
    // Ids rather than entities are returned, so a refresh between two orders leaves nothing
    // dangling.
    return m_model ? selectedEntityIds(ui->tblMeja, m_model) : QList<int>();
}

std::unique_ptr<EntityBawaPulang> TabBawaPulang::readOrder(int id, int permissionKey)
{
    return RecordAccess::load<EntityBawaPulang>(this, m_sales, permissionKey, id,
                                                [this](int orderId) { return m_sales->findOrderBawaPulang(orderId); });
}

void TabBawaPulang::on_btnSearch_clicked()
{
    refresh();
}

void TabBawaPulang::on_btnRefresh_clicked()
{
    refresh();
}

void TabBawaPulang::on_btnClose_clicked()
{
    closeTab();
}

void TabBawaPulang::on_btnAdd_clicked()
{
    if (!allowed(BusinessPenjualan::TAMBAH_PESANAN))
        return;
    {
        // The form owns the order it makes; both go at the end of the block.
        DialogBawaPulang form;
        // The cast holds because this form's getEntity returns an EntityBawaPulang. A false result
        // keeps the form open with what was entered.
        form.setSaver([this](HYXEntity *order) { return insertOrder(static_cast<EntityBawaPulang *>(order)); });
        form.exec();
    }
    // The list reloads after the block, once the form and its order are gone, whether or not
    // anything was saved.
    refresh();
    ui->tblMeja->setFocus();
}

bool TabBawaPulang::insertOrder(EntityBawaPulang *order)
{
    if (!m_sales->insertNewOrder(order)) {
        showErrors(false);
        return false;
    }
    // The kitchen slip is printed only once the order is stored.
    KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::BawaPulang, order);
    return true;
}

void TabBawaPulang::on_btnEdit_clicked()
{
    if (!allowed(BusinessPenjualan::UBAH_PESANAN))
        return;
    // Each selected order is edited in its own form, one after another.
    for (int id : selectedOrderIds())
        editOrder(id);
}

void TabBawaPulang::editOrder(int id)
{
    std::unique_ptr<EntityBawaPulang> read = readOrder(id, BusinessPenjualan::UBAH_PESANAN);
    if (!read)
        return;
    // The original lines are saved before the form changes them, so that compareDetails in
    // updateOrder can tell new, changed and removed lines.
    read->saveOriginalDetails();
    {
        // The form takes the order over and frees it.
        DialogBawaPulang form;
        // release hands the order to the form; the unique_ptr no longer deletes it.
        form.setEntity(read.release());
        form.setSaver([this](HYXEntity *order) { return updateOrder(static_cast<EntityBawaPulang *>(order)); });
        form.exec();
    }
    refresh();
}

bool TabBawaPulang::updateOrder(EntityBawaPulang *order)
{
    // Compares against the lines saved in editOrder before the order is stored.
    order->compareDetails();
    if (!m_sales->updateOrder(order)) {
        showErrors(true);
        return false;
    }
    // The kitchen gets the new and the changed lines only, and the lines
    // taken out.
    order->setDetails(order->getChangedDetails());
    KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::BawaPulang, order);
    KovarReportFactory::instance()->printCanceledLines(KovarReportFactory::BawaPulang, order);
    return true;
}

void TabBawaPulang::on_btnPay_clicked()
{
    if (!allowed(BusinessPenjualan::SAVE_INVOICE))
        return;
    for (int id : selectedOrderIds())
        payOrder(id);
}

void TabBawaPulang::payOrder(int id)
{
    // The payment form does not take the order, so the order is freed here, after the form's block
    // ends.
    const std::unique_ptr<EntityBawaPulang> order = readOrder(id, BusinessPenjualan::SAVE_INVOICE);
    if (!order)
        return;
    {
        // The form saves the payment itself; the order must outlive it.
        DialogBayarBawaPulang form;
        form.loadOrder(order.get());
        form.exec();
    }
    refresh();
}

void TabBawaPulang::on_btnCancel_clicked()
{
    if (!allowed(BusinessPenjualan::HAPUS_PESANAN))
        return;
    for (int id : selectedOrderIds())
        cancelOrder(id);
    // Unlike edit and pay, the list reloads once, after every selected order has been handled.
    refresh();
}

void TabBawaPulang::cancelOrder(int id)
{
    const QString question = tr("Are you sure you want to delete this order? order id: %1 ").arg(id);
    // A No skips only this id; the remaining selected orders are still asked about.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The stored order, as it is now: its status says whether it was paid.
    const std::unique_ptr<EntityBawaPulang> order = readOrder(id, BusinessPenjualan::HAPUS_PESANAN);
    if (!order)
        return;
    // The cancellation slip is printed only when the removal succeeds.
    if (m_sales->removeOrder(order.get()))
        KovarReportFactory::instance()->printMenuOrderCanceled(KovarReportFactory::BawaPulang, order.get());
    else
        showErrors(true);
}
