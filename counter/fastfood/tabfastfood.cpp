/*
 * Lists fast-food sales by date range, status and waitress, and opens the sale form to add, edit
 * or delete them. Each refresh builds a filter from the widgets and hands ListPager a closure that
 * fetches one page through the sales business object. The closure takes the page to fetch, so the
 * pager can call it again for later pages. The result is shown in a new TableModelFastFood. Edit
 * and delete reload each selected sale by id through RecordAccess before using it, and every
 * action ends with a refresh.
 */
#include "tabfastfood.h"
#include "ui_tabfastfood.h"

#include "accesscheck.h"
#include "appcontext.h"
#include "appmessagebox.h"
#include "businessemployee.h"
#include "businesspenjualan.h"
#include "dialogfastfood.h"
#include "employeetextbox.h"
#include "entityemployee.h"
#include "entityinvoicefastfood.h"
#include "fastfoodfilter.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "listpager.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelfastfood.h"

#include <QDate>

#include <memory>

namespace {

// The status filter's entries and the invoice status each lists (0: all).
struct StatusEntry
{
    const char *text;
    int status;
};
// retranslate() relabels the combo entries by index against this array, so the combo must hold
// exactly these entries in this order.
const StatusEntry kStatuses[] = {{QT_TRANSLATE_NOOP("TabFastFood", "All"), 0},
                                 {QT_TRANSLATE_NOOP("TabFastFood", "Fully Paid"), Invoice::Paid},
                                 {QT_TRANSLATE_NOOP("TabFastFood", "Partially Paid"), Invoice::PartlyPaid},
                                 {QT_TRANSLATE_NOOP("TabFastFood", "Unpaid"), Invoice::Unpaid}};

}

// Both date edits start at today, so the first list shows today's sales.
TabFastFood::TabFastFood(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabFastFood)
    , m_sales(KovarBusinessRegistry::instance()->getSales())
    , m_employees(PosBusinessRegistry::instance()->getEmployee())
{
    ui->setupUi(this);
    // The pager must exist before refresh(), which asks it for the first page.
    m_pager = new ListPager(ui->tblMeja, ui->btnMore, this);
    const QString format = AppContext::instance()->getDateFormat();
    for (QDateEdit *date : {ui->dateFrom, ui->dateTo}) {
        date->setDisplayFormat(format);
        date->setDate(QDate::currentDate());
    }
    // initFilters() runs before refresh() because refresh() reads the status combo's current data
    // and the waitress box.
    initFilters();
    refresh();
}

TabFastFood::~TabFastFood()
{
    // The model is dropped while ui still exists, since dropModel needs the table view that delete
    // ui frees.
    dropModel(ui->tblMeja);
    delete ui;
}

void TabFastFood::initFilters()
{
    for (const StatusEntry &entry : kStatuses)
        ui->ddlStatus->addItem(tr(entry.text), entry.status);
    // Picking a waitress in the lookup over txtEmployee calls onEmployeeSelected; focus then goes
    // on to the Search button.
    m_employeeBox = new EmployeeTextBox(ui->txtEmployee, m_employees);
    connect(m_employeeBox, &HYXTextBoxExtender::onItemSelected, this, &TabFastFood::onEmployeeSelected);
    m_employeeBox->setNextFocusWidget(ui->btnSearch);
}

void TabFastFood::onEmployeeSelected()
{
    // Only the code is kept: the lookup frees its rows at its next search.
    const EntityEmployee *chosen = m_employeeBox->getSelectedEntity();
    // No selection clears the code, so the search stops filtering by waitress.
    m_employeeCode = chosen ? chosen->getKode() : QString();
}

void TabFastFood::refresh()
{
    FastFoodFilter filter;
    filter.fromDate = ui->dateFrom->date();
    filter.toDate = ui->dateTo->date();
    filter.status = ui->ddlStatus->currentData().toInt();
    // A box cleared by hand drops the waitress filter even when no selection signal came.
    if (ui->txtEmployee->text().isEmpty())
        m_employeeCode.clear();
    filter.employeeCode = m_employeeCode;
    // The filter is captured by value, so later pages follow the search as it stood at this
    // refresh, not widgets changed since. Errors are cleared before each fetch so an old error
    // cannot raise the message again. On an error the message is shown and whatever was found,
    // possibly nothing, is still returned.
    const QList<EntityInvoiceFastFood *> sales =
        m_pager->firstPage<EntityInvoiceFastFood>([this, filter](HYXPaging *page) {
            FastFoodFilter paged = filter;
            paged.page = page;
            m_sales->clearErrors();
            const QList<EntityInvoiceFastFood *> found = m_sales->getFastFoodList(paged);
            if (m_sales->hasErrors())
                AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
            return found;
        });
    // The model is a child of the tab; m_model is a QPointer, so it reads null once that model is
    // gone.
    m_model = new TableModelFastFood(sales, this);
    // The model the last refresh showed goes, with the sales it loaded.
    showModel(ui->tblMeja, m_model);
    m_pager->showIn(m_model);
    ui->tblMeja->setFocus();
    // The count is the pager's total for the whole search, not the rows loaded so far.
    showCount(m_pager->total());
}

void TabFastFood::showCount(qint64 count)
{
    // The count is kept so retranslate() can redraw the label; 12 shows as "12 Items".
    m_count = count;
    ui->lblCount->setText(QString::number(count) + tr(" Items"));
}

QList<int> TabFastFood::selectedSaleIds() const
{
    // Before the first model exists, or after it is gone, no ids are selected.
    return m_model ? selectedEntityIds(ui->tblMeja, m_model) : QList<int>();
}

std::unique_ptr<EntityInvoiceFastFood> TabFastFood::loadChecked(int id, int permissionKey)
{
    // A sale deleted meanwhile at another workstation, or left without its
    // invoice, is not found.
    return RecordAccess::load<EntityInvoiceFastFood>(this, m_sales, permissionKey, id, [this](int saleId) {
        // A sale found without its invoice is freed here by the unique_ptr. Only a complete sale
        // is handed on with release().
        std::unique_ptr<EntityInvoiceFastFood> sale(m_sales->findInvoiceFastFood(saleId));
        return sale && sale->getInvoice() ? sale.release() : nullptr;
    });
}

void TabFastFood::on_btnAdd_clicked()
{
    // Adding needs SAVE_INVOICE on the sales business object; without it nothing opens.
    if (!AccessCheck::allows(m_sales->getName(), BusinessPenjualan::SAVE_INVOICE))
        return;
    DialogFastFood form(nullptr);
    // A sale that cannot be stored says why and leaves the form open with
    // what was entered.
    int storedId = HYXEntity::NoValue;
    // storedId stays NoValue unless the insert succeeds. Cancelling the form, or never storing,
    // therefore skips the print question.
    form.setSaver([this, &storedId](HYXEntity *entity) {
        auto *sale = static_cast<EntityInvoiceFastFood *>(entity);
        if (!m_sales->insertInvoice(sale)) {
            AppMessageBox::information(this, tr("Error"), m_sales->errorString());
            return false;
        }
        storedId = sale->getId();
        return true;
    });
    // The print question is asked only after an accepted form with a stored id, because the &&
    // short-circuits.
    if (form.exec() == QDialog::Accepted && storedId != HYXEntity::NoValue
        && AppMessageBox::question(this, tr("Question"), tr("Do you want to print this invoice ?")) == QMessageBox::Yes)
        KovarReportFactory::instance()->printBillFastFood(storedId);
    // The list is reloaded even when the form was cancelled.
    refresh();
}

void TabFastFood::on_btnEdit_clicked()
{
    // The save grant is checked once for the whole selection. Each sale is then checked again
    // against UBAH_PESANAN in editSale.
    if (!AccessCheck::allows(m_sales->getName(), BusinessPenjualan::SAVE_INVOICE))
        return;
    // Ids first: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedSaleIds();
    for (int id : ids)
        editSale(id);
}

void TabFastFood::editSale(int id)
{
    std::unique_ptr<EntityInvoiceFastFood> sale = loadChecked(id, BusinessPenjualan::UBAH_PESANAN);
    if (!sale)
        return;
    DialogFastFood form(nullptr);
    // The form takes the loaded sale; release() gives up the unique_ptr's ownership.
    form.setEntity(sale.release());
    // A change that cannot be stored says why and leaves the form open.
    form.setSaver([this](HYXEntity *changed) {
        if (m_sales->updateInvoice(changed))
            return true;
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
        return false;
    });
    form.exec();
    // Each edit reloads the list, which frees the rows of the previous model.
    refresh();
}

void TabFastFood::on_btnDelete_clicked()
{
    // Deleting has no check of its own up front. Each sale is refused in loadChecked unless the
    // DELETE_SALES grant allows it.
    const QList<int> ids = selectedSaleIds();
    for (int id : ids)
        deleteSale(id);
    // One refresh after all deletions, so a sale already deleted is not read from a list that is
    // stale.
    refresh();
}

void TabFastFood::deleteSale(int id)
{
    const std::unique_ptr<EntityInvoiceFastFood> sale = loadChecked(id, BusinessPenjualan::DELETE_SALES);
    if (!sale)
        return;
    // Declining leaves the sale in place; the loaded copy is freed when the unique_ptr goes out of
    // scope.
    if (AppMessageBox::question(this, tr("Delete"),
                                tr("Are you sure, you want to delete this invoice: %1 ?")
                                    .arg(sale->getInvoice()->getInvoiceNo()))
        != QMessageBox::Yes)
        return;
    // The delete is made through the sale's invoice header.
    if (!m_sales->deleteSales(sale->getInvoice()))
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
}

void TabFastFood::on_btnRefresh_clicked()
{
    refresh();
}

void TabFastFood::on_btnSearch_clicked()
{
    refresh();
}

void TabFastFood::on_btnClose_clicked()
{
    closeTab();
}

void TabFastFood::retranslate()
{
    ui->retranslateUi(this);
    // Relies on the combo holding exactly the kStatuses entries in order.
    for (int i = 0; i < ui->ddlStatus->count(); ++i)
        ui->ddlStatus->setItemText(i, tr(kStatuses[i].text));
    // Redraws the count label with the translated suffix.
    showCount(m_count);
}
