/*
 * Lists one supplier's purchases so one can be picked. The combos are filled and the filter reset
 * to the current month. search builds a PurchasesFilter from the widgets, asks BusinessPurchases
 * for the matches and swaps in a new TableModelPurchases, and getSelectedPurchase reads the first
 * selected row of that model.
 */
#include "tabselectpurchases.h"
#include "ui_tabselectpurchases.h"

#include "appmessagebox.h"
#include "businesspurchases.h"
#include "currentmonth.h"
#include "entityacquisition.h"
#include "posbusinessregistry.h"
#include "purchasesfilter.h"
#include "tablemodelpurchases.h"

#include <QTimer>

namespace {

// The supplier's column of TableModelPurchases.
constexpr int SupplierColumn = 3;

}

TabSelectPurchases::TabSelectPurchases(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabSelectPurchases)
{
    ui->setupUi(this);
    QTableView *list = ui->tbl;
    // The focus is set through the event loop, once construction is done and the page has been
    // placed, rather than now.
    QTimer::singleShot(0, list, [list]() { list->setFocus(); });
    // The combos are filled before clearFilter, which selects their first entries: All and
    // Purchase No.
    fillChoices();
    clearFilter();
}

TabSelectPurchases::~TabSelectPurchases()
{
    if (m_model) {
        m_model->clear();
        delete m_model;
    }
    delete ui;
}

void TabSelectPurchases::fillChoices()
{
    ui->ddlStatus->clear();
    // All carries 0; each other status carries its EntityAcquisition value.
    ui->ddlStatus->addItem(tr("All"), 0);
    ui->ddlStatus->addItem(tr("Fully Paid"), int(EntityAcquisition::FULL_PAID));
    ui->ddlStatus->addItem(tr("Partially Paid"), int(EntityAcquisition::PARTIALLY_PAID));
    ui->ddlStatus->addItem(tr("Unpaid"), int(EntityAcquisition::UNPAID));
    ui->ddlFilter->clear();
    ui->ddlFilter->addItem(tr("Purchase No."), int(PurchasesFilter::Number));
    ui->ddlFilter->addItem(tr("Invoice No."), int(PurchasesFilter::InvoiceNumber));
}

void TabSelectPurchases::clearFilter()
{
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    ui->txtFilter->clear();
    ui->ddlFilter->setCurrentIndex(0);
    ui->ddlStatus->setCurrentIndex(0);
}

void TabSelectPurchases::setSupplier(EntitySupplier *supplier)
{
    m_supplier = supplier;
    if (supplier)
        ui->txtSupplier->setText(supplier->getKode());
}

void TabSelectPurchases::search()
{
    // Without a supplier the old list stays as it was.
    if (!m_supplier)
        return;
    PurchasesFilter filter;
    filter.fromDate = ui->dateFrom->date();
    filter.toDate = ui->dateTo->date();
    filter.status = ui->ddlStatus->currentData().toInt();
    filter.searchText = ui->txtFilter->text().toLower();
    filter.searchIn = ui->ddlFilter->currentData().toInt();
    filter.supplierCode = m_supplier->getKode().toLower();
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    purchases->clearErrors();
    const QList<EntityAcquisition *> found = purchases->findAll(filter);
    if (purchases->hasErrors())
        AppMessageBox::information(this, tr("Error"), purchases->errorString(), QMessageBox::Ok);
    // The old model is cleared and deleted before the new one is made, as the destructor does.
    if (m_model) {
        m_model->clear();
        delete m_model;
    }
    m_model = new TableModelPurchases(found, this);
    setupTableView(ui->tbl, m_model);
    // The supplier's name whole, at least as wide as in the purchases list,
    // where the picker has room for it beside the amounts.
    ui->tbl->resizeColumnToContents(SupplierColumn);
    ui->tbl->setColumnWidth(SupplierColumn, qMax(ui->tbl->columnWidth(SupplierColumn), 200));
}

EntityAcquisition *TabSelectPurchases::getSelectedPurchase() const
{
    const QList<HYXEntity *> selected = selectedEntities(ui->tbl, m_model);
    return selected.isEmpty() ? nullptr : qobject_cast<EntityAcquisition *>(selected.first());
}

void TabSelectPurchases::on_btnSearch_clicked()
{
    search();
}

void TabSelectPurchases::on_btnClear_clicked()
{
    clearFilter();
    search();
}

void TabSelectPurchases::retranslate()
{
    ui->retranslateUi(this);
    // Refilling the combos resets their selection, so the indexes are kept and restored. This
    // holds because fillChoices always adds the same entries in the same order.
    const int status = ui->ddlStatus->currentIndex();
    const int searchIn = ui->ddlFilter->currentIndex();
    fillChoices();
    ui->ddlStatus->setCurrentIndex(status);
    ui->ddlFilter->setCurrentIndex(searchIn);
}
