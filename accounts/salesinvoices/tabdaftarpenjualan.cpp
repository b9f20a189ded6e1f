/*
 * Lists sales invoices of every kind for the filters on the form, a page at a time through a
 * ListPager, and reopens or deletes the selected ones. search turns the dates, status, payment,
 * number, guest and the ids chosen in the table, member, agent and waiter lookups into a
 * PenjualanFilter, then rebuilds the model from the pager's first page. Edit and Delete copy each
 * selected row into a Listed, read the sale again through findSale by its kind, check the grant
 * against the stored invoice and then act. Edit reloads only when some invoice was allowed; Delete
 * always reloads.
 */
#include "tabdaftarpenjualan.h"
#include "ui_tabdaftarpenjualan.h"

#include "agenttextbox.h"
#include "appmessagebox.h"
#include "businessagent.h"
#include "businessemployee.h"
#include "businessmeja.h"
#include "businessmember.h"
#include "businesspenjualan.h"
#include "businessuseraccess.h"
#include "currentmonth.h"
#include "dialogbayarbawapulang.h"
#include "dialogbayarmakanditempat.h"
#include "dialogfastfood.h"
#include "employeetextbox.h"
#include "entityagent.h"
#include "entitybawapulang.h"
#include "entityemployee.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "entitypenjualaninfo.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "listpager.h"
#include "membertextbox.h"
#include "penjualanfilter.h"
#include "posbusinessregistry.h"
#include "tablemodeldaftarpenjualan.h"
#include "tabletextbox.h"

#include <QDate>
#include <QMessageBox>

TabDaftarPenjualan::TabDaftarPenjualan(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabDaftarPenjualan)
    , m_tableBusiness(KovarBusinessRegistry::instance()->getTable())
    , m_memberBusiness(PosBusinessRegistry::instance()->getMember())
    , m_business(KovarBusinessRegistry::instance()->getSales())
    , m_agentBusiness(PosBusinessRegistry::instance()->getAgent())
    , m_employeeBusiness(PosBusinessRegistry::instance()->getEmployee())
{
    ui->setupUi(this);
    m_pager = new ListPager(ui->tblMeja, ui->btnMore, this);
    // Order matters: the pager must exist before search, and fillCombos adds the items whose data
    // search reads. On an empty combo, index 0 from resetFilters has no effect, and the first item
    // added becomes current.
    resetFilters();
    initLookups();
    fillCombos();
    search();
}

TabDaftarPenjualan::~TabDaftarPenjualan()
{
    dropModel(ui->tblMeja);
    delete ui;
}

void TabDaftarPenjualan::resetFilters()
{
    // Returns to the current month and sets every other filter to All or empty, including the
    // remembered lookup ids.
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    ui->txtInvNo->clear();
    ui->txtName->clear();
    ui->txtTable->clear();
    ui->txtAgent->clear();
    ui->txtMember->clear();
    ui->txtEmployee->clear();
    m_tableId = HYXEntity::NoValue;
    m_agentId = HYXEntity::NoValue;
    m_memberId = HYXEntity::NoValue;
    m_employeeId = HYXEntity::NoValue;
    ui->ddlStatus->setCurrentIndex(0);
    ui->ddlPayment->setCurrentIndex(0);
}

void TabDaftarPenjualan::initLookups()
{
    // Each lookup box reports a choice through onItemSelected, and the slot keeps only the chosen
    // record's id.
    m_tableBox = new TableTextBox(ui->txtTable, m_tableBusiness);
    connect(m_tableBox, &TableTextBox::onItemSelected, this, &TabDaftarPenjualan::onTableSelected);
    m_memberBox = new MemberTextBox(ui->txtMember, m_memberBusiness);
    connect(m_memberBox, &MemberTextBox::onItemSelected, this, &TabDaftarPenjualan::onMemberSelected);
    m_agentBox = new AgentTextBox(ui->txtAgent, m_agentBusiness);
    connect(m_agentBox, &AgentTextBox::onItemSelected, this, &TabDaftarPenjualan::onAgentSelected);
    m_employeeBox = new EmployeeTextBox(ui->txtEmployee, m_employeeBusiness);
    connect(m_employeeBox, &EmployeeTextBox::onItemSelected, this, &TabDaftarPenjualan::onEmployeeSelected);
}

void TabDaftarPenjualan::fillCombos()
{
    // The status items carry Invoice status codes, with PenjualanFilter::ALL for All; search
    // passes the current item's data as the status.
    ui->ddlStatus->addItem(tr("All"), PenjualanFilter::ALL);
    ui->ddlStatus->addItem(tr("Fully Paid"), Invoice::Paid);
    ui->ddlStatus->addItem(tr("Partially Paid"), Invoice::PartlyPaid);
    ui->ddlStatus->addItem(tr("Unpaid"), Invoice::Unpaid);
    // All carries 0; the other items carry the filter's payment-type codes.
    ui->ddlPayment->addItem(tr("All"), 0);
    ui->ddlPayment->addItem(tr("Cash"), PenjualanFilter::CASH_ONLY);
    ui->ddlPayment->addItem(tr("Other"), PenjualanFilter::WITH_OTHER_PAYMENT);
}

void TabDaftarPenjualan::retranslate()
{
    ui->retranslateUi(this);
    const QStringList statuses = {tr("All"), tr("Fully Paid"), tr("Partially Paid"), tr("Unpaid")};
    // Item texts are reset in the order fillCombos added them; the bound keeps the loop within
    // both lists.
    for (int i = 0; i < statuses.size() && i < ui->ddlStatus->count(); ++i)
        ui->ddlStatus->setItemText(i, statuses.at(i));
    const QStringList payments = {tr("All"), tr("Cash"), tr("Other")};
    for (int i = 0; i < payments.size() && i < ui->ddlPayment->count(); ++i)
        ui->ddlPayment->setItemText(i, payments.at(i));
    showCount();
}

void TabDaftarPenjualan::showCount()
{
    // Shows the pager's total for the whole search, or 0 when there is no model.
    ui->lblCount->setText(QString::number(m_model ? m_pager->total() : 0) + tr(" Items"));
}

void TabDaftarPenjualan::search()
{
    dropModel(ui->tblMeja);
    PenjualanFilter filter;
    filter.setFromDate(ui->dateFrom->date());
    filter.setToDate(ui->dateTo->date());
    filter.setStatus(ui->ddlStatus->currentData().toInt());
    filter.setPaymentType(ui->ddlPayment->currentData().toInt());
    filter.setInvoiceNo(ui->txtInvNo->text());
    // An emptied field drops its choice.
    if (ui->txtTable->text().isEmpty())
        m_tableId = HYXEntity::NoValue;
    if (ui->txtAgent->text().isEmpty())
        m_agentId = HYXEntity::NoValue;
    if (ui->txtEmployee->text().isEmpty())
        m_employeeId = HYXEntity::NoValue;
    if (ui->txtMember->text().isEmpty())
        m_memberId = HYXEntity::NoValue;
    filter.setTableId(m_tableId);
    filter.setAgentId(m_agentId);
    filter.setMemberId(m_memberId);
    filter.setEmployeeId(m_employeeId);
    // The guest name is sent only when typed; choosing a member also writes the member's name into
    // this field.
    if (!ui->txtName->text().isEmpty())
        filter.setGuest(ui->txtName->text());

    // Fetches one page with a copy of the filter. Errors are cleared per fetch and shown as
    // information, not as critical.
    const QList<EntityPenjualanInfo *> rows = m_pager->firstPage<EntityPenjualanInfo>([this, filter](HYXPaging *page) {
        PenjualanFilter paged = filter;
        paged.setPage(page);
        m_business->clearErrors();
        const QList<EntityPenjualanInfo *> found = m_business->searchPenjualan(paged);
        if (m_business->hasErrors())
            AppMessageBox::information(this, tr("Error"), m_business->errorString());
        return found;
    });
    m_model = new TableModelDaftarPenjualan(rows, nullptr);
    showModel(ui->tblMeja, m_model);
    m_pager->showIn(m_model);
    // Widens the third and sixth columns, which are Type and Guest Name in the model's order.
    ui->tblMeja->setColumnWidth(2, 120);
    ui->tblMeja->setColumnWidth(5, 150);
    ui->tblMeja->setFocus();
    showCount();
}

void TabDaftarPenjualan::on_btnSearch_clicked()
{
    search();
}

void TabDaftarPenjualan::on_btnRefresh_clicked()
{
    search();
}

void TabDaftarPenjualan::on_btnReset_clicked()
{
    resetFilters();
    search();
}

void TabDaftarPenjualan::on_btnClose_clicked()
{
    closeTab();
}

void TabDaftarPenjualan::onTableSelected()
{
    const EntityMeja *table = m_tableBox->getSelectedEntity();
    m_tableId = table ? table->getId() : HYXEntity::NoValue;
}

void TabDaftarPenjualan::onMemberSelected()
{
    const EntityMember *member = m_memberBox->getSelectedEntity();
    m_memberId = member ? member->getId() : HYXEntity::NoValue;
    // The member's name becomes the guest field, which search then sends as the guest filter;
    // clearing the choice empties it.
    ui->txtName->setText(member ? member->getNama() : QString());
}

void TabDaftarPenjualan::onAgentSelected()
{
    const EntityAgent *agent = m_agentBox->getSelectedEntity();
    m_agentId = agent ? agent->getId() : HYXEntity::NoValue;
}

void TabDaftarPenjualan::onEmployeeSelected()
{
    const EntityEmployee *employee = m_employeeBox->getSelectedEntity();
    m_employeeId = employee ? employee->getId() : HYXEntity::NoValue;
}

QList<TabDaftarPenjualan::Listed> TabDaftarPenjualan::selectedInvoices() const
{
    QList<Listed> listed;
    // Rows without an invoice are skipped, so Edit and Delete never see them.
    for (HYXEntity *entity : selectedEntities(ui->tblMeja, m_model)) {
        const auto *row = qobject_cast<const EntityPenjualanInfo *>(entity);
        const Invoice *invoice = row ? row->getInvoice() : nullptr;
        if (!invoice)
            continue;
        // Only plain values are copied, so the list outlives a reload that frees the rows.
        listed.append({invoice->getId(), invoice->getInvoiceType(), invoice->getInvoiceNo()});
    }
    return listed;
}

void TabDaftarPenjualan::showErrors()
{
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

std::unique_ptr<SaleRecord> TabDaftarPenjualan::findSale(const Listed &listed)
{
    // Errors are cleared before the lookup, so showErrors reports only this read.
    m_business->clearErrors();
    std::unique_ptr<SaleRecord> sale;
    // The kind code picks the business call; an unknown kind returns null without any message.
    if (listed.kind == EntityInvoiceMakanDitempat::getInvoiceTypeCode())
        sale.reset(m_business->getInvoiceMakanDitempatByInvoiceId(listed.invoiceId));
    else if (listed.kind == EntityInvoiceBawaPulang::getInvoiceTypeCode())
        sale.reset(m_business->getInvoiceBawaPulangByInvoiceId(listed.invoiceId));
    else if (listed.kind == EntityInvoiceFastFood::getInvoiceTypeCode())
        sale.reset(m_business->getInvoiceFastFoodByInvoiceId(listed.invoiceId));
    else
        return nullptr;
    showErrors();
    // A sale whose invoice could not be read also counts as gone, so callers can use getInvoice
    // without a check.
    if (!sale || !sale->getInvoice()) {
        AppMessageBox::information(this, tr("Error"), tr("The sales invoice %1 no longer exists.").arg(listed.number));
        return nullptr;
    }
    return sale;
}

void TabDaftarPenjualan::on_btnEdit_clicked()
{
    // The general SAVE_INVOICE grant, checked without a record, gates the whole action before
    // anything is read.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessPenjualan::SAVE_INVOICE, nullptr))
        return;
    bool anyAllowed = false;
    for (const Listed &listed : selectedInvoices()) {
        std::unique_ptr<SaleRecord> sale = findSale(listed);
        if (!sale)
            continue;
        // The invoice as stored says who created it.
        if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessPenjualan::UBAH_PESANAN,
                                             sale->getInvoice()))
            continue;
        // Set once any invoice passes both checks; denied or missing invoices alone do not reload
        // the list.
        anyAllowed = true;
        editSale(std::move(sale));
    }
    if (anyAllowed)
        search();
}

void TabDaftarPenjualan::editSale(std::unique_ptr<SaleRecord> sale)
{
    // The record's type is tried against each kind in turn; a record of none of the three is freed
    // with nothing shown.
    if (qobject_cast<EntityInvoiceMakanDitempat *>(sale.get())) {
        // The form takes the sale over and stores the changes itself.
        DialogBayarMakanDitempat form(nullptr);
        // exec takes the released record, so the form owns it from here.
        form.exec(static_cast<EntityInvoiceMakanDitempat *>(sale.release()));
        return;
    }
    if (auto *takeAway = qobject_cast<EntityInvoiceBawaPulang *>(sale.get())) {
        // The take-away form works from the order. Its id comes from the invoice's order record,
        // or is NoValue when there is none.
        const int orderId = takeAway->getBawaPulang() ? takeAway->getBawaPulang()->getId() : HYXEntity::NoValue;
        m_business->clearErrors();
        // The order is read fresh and freed when this block ends; the form only gets the pointer
        // while this block keeps ownership.
        const std::unique_ptr<EntityBawaPulang> order(m_business->findOrderBawaPulang(orderId));
        showErrors();
        if (!order) {
            AppMessageBox::information(this, tr("Error"),
                                       tr("The order of the sales invoice %1 no longer exists.")
                                           .arg(takeAway->getInvoice()->getInvoiceNo()));
            return;
        }
        // The form finds the order's invoice and stores it itself.
        DialogBayarBawaPulang form(nullptr);
        form.loadOrder(order.get());
        form.exec();
        return;
    }
    if (qobject_cast<EntityInvoiceFastFood *>(sale.get())) {
        DialogFastFood form(nullptr);
        // The form receives the released record.
        form.setEntity(static_cast<EntityInvoiceFastFood *>(sale.release()));
        // The form stores nothing itself: a change that cannot be stored
        // shows why and brings the form back with what was typed.
        while (form.exec() == QDialog::Accepted && !form.hasErrors()) {
            HYXEntity *changed = form.getEntity();
            // Errors are cleared so that the message shows only this update's failure.
            m_business->clearErrors();
            if (m_business->updateInvoice(changed))
                break;
            AppMessageBox::critical(this, tr("Error"), m_business->errorString());
        }
    }
}

void TabDaftarPenjualan::on_btnDelete_clicked()
{
    // Each selected invoice goes through its own grant check and question; one reload follows them
    // all.
    for (const Listed &listed : selectedInvoices())
        deleteSale(listed);
    search();
}

void TabDaftarPenjualan::deleteSale(const Listed &listed)
{
    std::unique_ptr<SaleRecord> sale = findSale(listed);
    if (!sale)
        return;
    Invoice *invoice = sale->getInvoice();
    // The grant check receives the invoice as just read.
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessPenjualan::DELETE_SALES, invoice))
        return;
    const auto answer = AppMessageBox::question(this, tr("Delete"),
                                                tr("Are you sure, you want to delete this sales invoice: %1 ?")
                                                    .arg(invoice->getInvoiceNo()),
                                                QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_business->clearErrors();
    // deleteSales gets the invoice, not the kind record; a false result shows the business error.
    if (!m_business->deleteSales(invoice))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}
