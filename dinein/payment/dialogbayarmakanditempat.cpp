/*
 * Takes payment for a dine-in order: it loads a stored invoice or builds one from the order's
 * lines, lets the cashier fill the payment fields, saves through the sales business object and can
 * end the table. After each load or line change, calculateSubtotal and recalculate push the line
 * totals into SalePaymentFields, which does the discount, tax, service and net-due sums. Lines
 * with a split quantity are gathered by getSplitInvoices into named groups. processSplit saves the
 * current invoice, bills each group in a nested form of this class, and puts any unbilled group's
 * units back on the stored invoice. The split groups are rebuilt on each use and cleared
 * afterwards, and save refuses while any split quantity is set.
 */
#include "dialogbayarmakanditempat.h"
#include "ui_dialogbayarmakanditempat.h"

#include "agenttextbox.h"
#include "appcontext.h"
#include "appmessagebox.h"
#include "businessagent.h"
#include "businessemployee.h"
#include "businessmeja.h"
#include "businessmember.h"
#include "businesspenjualan.h"
#include "cashaccountchoice.h"
#include "dialogbayarmakanditempatdetailsplit.h"
#include "dialogselectsplitinvoice.h"
#include "employeetextbox.h"
#include "entityagent.h"
#include "entityemployee.h"
#include "entityinvoicedetail.h"
#include "entityinvoicemakanditempat.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "guestname.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "membertextbox.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "salepaymentfields.h"
#include "tabbayarmakanditempatdetail.h"
#include "tabletextbox.h"
#include "textfield.h"

#include <QDateTime>
#include <QHash>
#include <QKeySequence>
#include <QScopeGuard>
#include <QShortcut>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>

#include <memory>

namespace {

// The line's total follows its unit price and quantity.
void setTotalFromPrice(EntityInvoiceDetail *line)
{
    // Without a unit price, the line keeps the total it had.
    if (!line->getPriceEach())
        return;
    // For example, a price of 12.50 with qty 3 gives 37.50. The new Money is parented to the line,
    // so the line frees it.
    Money *total = *line->getPriceEach() * double(line->getQty());
    total->setParent(line);
    line->setTotal(total);
}

int itemIdOf(const EntityInvoiceDetail *line)
{
    // Lines without an item all share NoValue, so they merge with one another and count as one
    // item when billed units are tallied.
    return line->getItem() ? line->getItem()->getId() : HYXEntity::NoValue;
}

// The units of the line join the line of details of the same item and unit
// price, or a new line of owner's.
void addUnits(QList<EntityInvoiceDetail *> &details, const EntityInvoiceDetail *line, QObject *owner)
{
    EntityInvoiceDetail *same = nullptr;
    for (EntityInvoiceDetail *detail : qAsConst(details)) {
        // For example, an existing line of item 7 at 10.00 with qty 2 that gets item 7 at 10.00
        // with qty 1 becomes qty 3 with total 30.00. Item 7 at 12.00 makes a new line instead.
        if (itemIdOf(detail) == itemIdOf(line)
            && Money::rawOf(detail->getPriceEach()) == Money::rawOf(line->getPriceEach())) {
            same = detail;
            break;
        }
    }
    if (!same) {
        same = new EntityInvoiceDetail(owner);
        same->setItem(line->getItem());
        // The price is copied as the new line's child, so the merged line does not depend on the
        // incoming one, which callers may delete.
        same->setPriceEach(Money::copyOf(line->getPriceEach(), same));
        details.append(same);
    }
    same->setQty(same->getQty() + line->getQty());
    setTotalFromPrice(same);
}

}

DialogBayarMakanDitempat::DialogBayarMakanDitempat(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogBayarMakanDitempat)
    , m_mejaBusiness(KovarBusinessRegistry::instance()->getTable())
    , m_memberBusiness(PosBusinessRegistry::instance()->getMember())
    , m_agentBusiness(PosBusinessRegistry::instance()->getAgent())
    , m_employeeBusiness(PosBusinessRegistry::instance()->getEmployee())
    , m_sales(KovarBusinessRegistry::instance()->getSales())
{
    ui->setupUi(this);
    m_tab = new TabBayarMakanDitempatDetail(ui->tabDetail, ui->txtNotes);
    // The tab starts without a title; retranslate at the end of the constructor sets it.
    ui->tabDetail->addTab(m_tab, QString());

    const QString dateFormat = AppContext::instance()->getDateFormat();
    ui->datePay->setDisplayFormat(dateFormat);
    ui->datePay->setDate(QDate::currentDate());
    ui->dateDue->setDisplayFormat(dateFormat);
    ui->dateDue->setDateTime(QDateTime::currentDateTime());

    SalePaymentFields::Widgets widgets;
    widgets.subTotal = ui->txtSubTotal;
    widgets.discPerc = ui->txtDiscPerc;
    widgets.discount = ui->txtDiscount;
    widgets.taxPerc = ui->txtTaxPerc;
    widgets.tax = ui->txtTax;
    widgets.servicePerc = ui->txtServicePerc;
    widgets.service = ui->txtService;
    widgets.grandTotal = ui->txtGrandTotal;
    widgets.grandTotalLarge = ui->txtGrandTotal_2;
    widgets.paid = ui->txtPaid;
    widgets.credit = ui->txtCredit;
    widgets.netDue = ui->txtNetDue;
    widgets.netDueLabel = ui->lblNetDue;
    m_fields = new SalePaymentFields(widgets, this);

    connect(m_tab, &TabBayarMakanDitempatDetail::ItemAdded, this, &DialogBayarMakanDitempat::onItemAdded);
    connect(m_tab, &TabBayarMakanDitempatDetail::SplitInvoice, this, &DialogBayarMakanDitempat::onSplitInvoice);

    // The shortcuts keep QShortcut's default window context, so each key works from any field of
    // the form.
    const auto addShortcut = [this](int key, const std::function<void()> &action) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    addShortcut(Qt::Key_F3, [this]() { onTabItemSelected(); });
    addShortcut(Qt::Key_F9, [this]() { ui->txtPaid->setFocus(Qt::ShortcutFocusReason); });
    addShortcut(Qt::Key_F10, [this]() { ui->txtCredit->setFocus(Qt::ShortcutFocusReason); });
    // Deferred so the paid field takes focus after the form is shown.
    QTimer::singleShot(0, ui->txtPaid, [this]() { ui->txtPaid->setFocus(); });

    m_tableLookup = new TableTextBox(ui->txtKode, m_mejaBusiness);
    connect(m_tableLookup, &HYXTextBoxExtender::onItemSelected, this, &DialogBayarMakanDitempat::onTableSelected);
    m_memberLookup = new MemberTextBox(ui->txtMember, m_memberBusiness);
    connect(m_memberLookup, &HYXTextBoxExtender::onItemSelected, this, &DialogBayarMakanDitempat::onMemberSelected);
    m_agentLookup = new AgentTextBox(ui->txtAgent, m_agentBusiness);
    connect(m_agentLookup, &HYXTextBoxExtender::onItemSelected, this, &DialogBayarMakanDitempat::onAgentSelected);
    m_employeeLookup = new EmployeeTextBox(ui->txtEmployee, m_employeeBusiness);
    connect(m_employeeLookup, &HYXTextBoxExtender::onItemSelected, this, &DialogBayarMakanDitempat::onEmployeeSelected);
    m_cashAccount = new CashAccountChoice(ui->txtCashAccount, ui->lblCashAccount, this);

    // Run last, once m_tab and m_fields exist. m_totalsShown is still false here, so no sums are
    // computed yet.
    retranslate();
}

void DialogBayarMakanDitempat::editStoredSale(std::unique_ptr<SaleRecord> sale, QWidget *)
{
    // A record of any other type is freed by the unique_ptr on return.
    if (!qobject_cast<EntityInvoiceMakanDitempat *>(sale.get()))
        return;
    DialogBayarMakanDitempat form(nullptr);
    // release stops the unique_ptr from freeing the invoice, which the form takes over as its
    // edited entity.
    form.exec(static_cast<EntityInvoiceMakanDitempat *>(sale.release()));
}

DialogBayarMakanDitempat::~DialogBayarMakanDitempat()
{
    // The split groups' lines have no parent, so they must be freed here.
    clearSplitGroups();
    delete m_tableLookup;
    delete m_memberLookup;
    delete m_agentLookup;
    delete m_employeeLookup;
    delete ui;
}

void DialogBayarMakanDitempat::retranslate()
{
    ui->retranslateUi(this);
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_tab), tr("[F3] Menu"));
    // retranslateUi resets the title, so a split form adds its suffix again.
    if (m_splitForm)
        setWindowTitle(windowTitle() + tr(" Split: ") + m_titleSuffix);
    m_fields->setNetDueTexts(tr("Change :"), tr("Less :"));
    // Sums are redone only after they were first computed, not while the form is still being
    // built.
    if (m_totalsShown)
        m_fields->recalculate();
}

bool DialogBayarMakanDitempat::showSalesErrors()
{
    // Returns whether a message was shown, so a caller can avoid a second one.
    if (!m_sales->hasErrors())
        return false;
    AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
    return true;
}

// Loading

bool DialogBayarMakanDitempat::loadOrder(EntityMakanDitempat *order)
{
    if (!order)
        return false;
    QList<EntityInvoiceMakanDitempat *> invoices;
    // An order that is not stored yet can have no invoices, so none are read.
    if (order->getId() != HYXEntity::NoValue) {
        invoices = m_sales->getInvoicesByOrder(order);
        showSalesErrors();
    }
    // Every invoice read here is freed on each return. The chosen one is removed from the list
    // first, since setEntity takes it over.
    const auto freeInvoices = qScopeGuard([&invoices]() { qDeleteAll(invoices); });
    EntityInvoiceMakanDitempat *chosen = nullptr;
    bool unbilledOnly = false;
    // No invoice gives a new one from all the order's lines, and one invoice is loaded as it is.
    // Several invoices go to the picker: cancelling it loads nothing, and picking none starts a
    // new invoice from the unbilled units only.
    if (invoices.size() == 1) {
        chosen = invoices.first();
    } else if (invoices.size() > 1) {
        DialogSelectSplitInvoice picker(this, invoices);
        if (picker.exec() != QDialog::Accepted)
            return false;
        chosen = picker.getEntity();
        unbilledOnly = chosen == nullptr;
    }
    if (chosen) {
        invoices.removeOne(chosen);
        setEntity(chosen);
        // The one bill of the order bills what was ordered after it too:
        // the units of the order (as read with the bill) that it lacks.
        if (!unbilledOnly && invoices.isEmpty() && m_order)
            addUnbilledUnits(chosen);
        return true;
    }
    // Beside bills that exist, a new one takes only the units none of them
    // holds: nothing is billed twice.
    const QList<EntityInvoiceDetail *> lines =
        linesOfOrder(order, unbilledOnly ? invoices : QList<EntityInvoiceMakanDitempat *>());
    // If the picker chose a new invoice and nothing is left, nothing is loaded.
    if (unbilledOnly && lines.isEmpty()) {
        AppMessageBox::information(this, tr("Info"), tr("Every item of this order is already on an invoice"));
        return false;
    }
    startNewInvoice(order, lines);
    showOrderParties(true);
    return true;
}

QList<EntityInvoiceDetail *> DialogBayarMakanDitempat::linesOfOrder(EntityMakanDitempat *order,
                                                                    const QList<EntityInvoiceMakanDitempat *> &billed)
{
    // Billed units are summed per item id over every bill given.
    QHash<int, int> billedUnits;
    for (const EntityInvoiceMakanDitempat *invoice : billed) {
        const QList<EntityInvoiceDetail *> details = invoice->getDetails();
        for (const EntityInvoiceDetail *line : details)
            billedUnits[itemIdOf(line)] += line->getQty();
    }
    QList<EntityInvoiceDetail *> lines;
    const QList<EntityMakanDitempatDetail *> ordered = order->getDetails();
    for (EntityMakanDitempatDetail *orderLine : ordered) {
        const int itemId = orderLine->getItem() ? orderLine->getItem()->getId() : HYXEntity::NoValue;
        // The reference uses up the billed units across all order lines of the same item. For
        // example, with 5 billed, lines of qty 2 and 4 take 2, leaving qty 0, which is skipped,
        // then 3, leaving qty 1.
        int &alreadyBilled = billedUnits[itemId];
        const int taken = qBound(0, alreadyBilled, orderLine->getQty());
        alreadyBilled -= taken;
        const int qty = orderLine->getQty() - taken;
        // Zero lines are dropped only when there were bills to compare against.
        if (!billed.isEmpty() && qty <= 0)
            continue;
        // Parented to the form, so these lines live until the form goes unless deleted earlier.
        auto *line = new EntityInvoiceDetail(this);
        line->setItem(orderLine->getItem());
        line->setQty(qty);
        line->setPriceEach(orderLine->getPriceEach());
        setTotalFromPrice(line);
        lines.append(line);
    }
    return lines;
}

void DialogBayarMakanDitempat::addUnbilledUnits(EntityInvoiceMakanDitempat *bill)
{
    // Compares the loaded bill's order (m_order, set by setEntity) against this one bill only.
    const QList<EntityInvoiceDetail *> unbilled = linesOfOrder(m_order, {bill});
    if (unbilled.isEmpty())
        return;
    QList<EntityInvoiceDetail *> details = m_tab->getDetails();
    for (EntityInvoiceDetail *line : unbilled) {
        addUnits(details, line, bill);
        // addUnits copied what it needed, so the temporary line can go.
        delete line;
    }
    m_tab->setDetails(details);
    calculateSubtotal();
    recalculate();
}

void DialogBayarMakanDitempat::startNewInvoice(EntityMakanDitempat *order, const QList<EntityInvoiceDetail *> &lines)
{
    m_order = order;
    // A new invoice is dated with the order's date.
    ui->datePay->setDate(order->getTgl());
    m_tab->setDetails(lines);
    calculateSubtotal();
    recalculate();
}

void DialogBayarMakanDitempat::showOrderParties(bool applyMemberDiscount)
{
    // The table and member come from the order, not from the lookups.
    m_meja = m_order ? m_order->getMeja() : nullptr;
    m_member = m_order ? m_order->getMember() : nullptr;
    ui->txtMeja->setText(m_meja ? m_meja->getNama() : QString());
    if (m_member) {
        ui->txtMember->setText(m_member->getKode());
        ui->txtNamaPelanggan->setText(m_member->getNama());
        // Only new invoices pass true; a stored invoice keeps the discount that was saved with it.
        if (applyMemberDiscount)
            m_fields->applyMemberDiscount(m_member);
        return;
    }
    ui->txtNamaPelanggan->setText(m_order ? m_order->getPemesan() : QString());
}

void DialogBayarMakanDitempat::loadSplit(EntityMakanDitempat *order, const QList<EntityInvoiceDetail *> &lines,
                                         const QString &titleSuffix)
{
    m_splitForm = true;
    // The suffix is kept so retranslate can put it back on the title.
    m_titleSuffix = titleSuffix;
    setWindowTitle(windowTitle() + tr(" Split: ") + titleSuffix);
    // Without an order, only the title changes and the form stays empty.
    if (!order)
        return;
    startNewInvoice(order, lines);
    showOrderParties(true);
}

void DialogBayarMakanDitempat::setEntity(HYXEntity *entity)
{
    EntityInvoiceMakanDitempat *invoice = takeEntity(m_invoice, entity);
    // An invoice without a header loads nothing more, although takeEntity has already taken it.
    if (!invoice || !invoice->getInvoice())
        return;
    const Invoice *header = invoice->getInvoice();
    m_order = invoice->getMakanDitempat();
    ui->datePay->setDate(header->getInvoiceDate());
    // A stored invoice keeps its date; the field is locked.
    ui->datePay->setEnabled(false);
    ui->dateDue->setDate(invoice->getDueDate());
    ui->txtKode->setText(header->getInvoiceNo());
    m_agent = invoice->getAgent();
    if (m_agent)
        ui->txtAgent->setText(m_agent->getKode());
    m_employee = invoice->getEmployee();
    if (m_employee)
        ui->txtEmployee->setText(m_employee->getKode());
    m_fields->fillFrom(header);
    ui->txtNotes->setPlainText(header->getNote());
    // The account is chosen from the stored code.
    m_cashAccount->chooseByCode(header->getAcctCode());
    m_tab->setDetails(invoice->getDetails());
    calculateSubtotal();
    recalculate();
    // Passes false so the stored discount is not overwritten by the member's.
    showOrderParties(false);
}

void DialogBayarMakanDitempat::showEvent(QShowEvent *event)
{
    // A new invoice defaults to cash on hand at show time, after any load. A stored one keeps the
    // account chosen in setEntity.
    if (!m_invoice)
        m_cashAccount->chooseCashOnHand();
    HYXDialog::showEvent(event);
}

bool DialogBayarMakanDitempat::hasStoredInvoice() const
{
    // Stored means the invoice has an id from the sales business object.
    return m_invoice && m_invoice->getId() != HYXEntity::NoValue;
}

// Totals

void DialogBayarMakanDitempat::calculateSubtotal()
{
    QList<Money *> totals;
    const QList<EntityInvoiceDetail *> lines = m_tab->getDetails();
    for (const EntityInvoiceDetail *line : lines)
        totals.append(line->getTotal());
    m_fields->setSubtotal(totals);
}

void DialogBayarMakanDitempat::recalculate()
{
    // Records that sums exist, so retranslate may redo them.
    m_totalsShown = true;
    m_fields->recalculate();
}

void DialogBayarMakanDitempat::onItemAdded()
{
    calculateSubtotal();
    recalculate();
}

void DialogBayarMakanDitempat::on_txtDiscPerc_editingFinished()
{
    m_fields->percentFinished(ui->txtDiscPerc);
}

void DialogBayarMakanDitempat::on_txtTaxPerc_editingFinished()
{
    m_fields->percentFinished(ui->txtTaxPerc);
}

void DialogBayarMakanDitempat::on_txtServicePerc_editingFinished()
{
    m_fields->percentFinished(ui->txtServicePerc);
}

void DialogBayarMakanDitempat::on_txtDiscount_editingFinished()
{
    m_fields->amountFinished(ui->txtDiscount);
}

void DialogBayarMakanDitempat::on_txtTax_editingFinished()
{
    m_fields->amountFinished(ui->txtTax);
}

void DialogBayarMakanDitempat::on_txtService_editingFinished()
{
    m_fields->amountFinished(ui->txtService);
}

void DialogBayarMakanDitempat::recalculateWhileTyping()
{
    // Also runs while the form is built, before the fields exist. The
    // fields read what is typed without rewriting it.
    if (m_fields)
        recalculate();
}

void DialogBayarMakanDitempat::on_txtPaid_textChanged(const QString &)
{
    recalculateWhileTyping();
}

void DialogBayarMakanDitempat::on_txtCredit_textChanged(const QString &)
{
    recalculateWhileTyping();
}

// Lookups

void DialogBayarMakanDitempat::onTableSelected()
{
    // The code box is rewritten from the picked table, so text the user typed gives way to the
    // table's code.
    m_meja = keepCopy<EntityMeja>(m_tableLookup->getSelectedEntity(), m_mejaBusiness);
    ui->txtKode->setText(m_meja ? m_meja->getKode() : QString());
    ui->txtMeja->setText(m_meja ? m_meja->getNama() : QString());
}

void DialogBayarMakanDitempat::onMemberSelected()
{
    m_member = keepCopy<EntityMember>(m_memberLookup->getSelectedEntity(), m_memberBusiness);
    if (!m_member) {
        ui->txtNamaPelanggan->clear();
        return;
    }
    ui->txtNamaPelanggan->setText(m_member->getNama());
    // Picking a member applies its discount at once.
    m_fields->applyMemberDiscount(m_member);
}

void DialogBayarMakanDitempat::onAgentSelected()
{
    // Kept even if the box is later cleared; getEntity drops it when the box is empty.
    m_agent = keepCopy<EntityAgent>(m_agentLookup->getSelectedEntity(), m_agentBusiness);
}

void DialogBayarMakanDitempat::onEmployeeSelected()
{
    m_employee = keepCopy<EntityEmployee>(m_employeeLookup->getSelectedEntity(), m_employeeBusiness);
}

void DialogBayarMakanDitempat::onTabItemSelected()
{
    ui->tabDetail->setCurrentWidget(m_tab);
    m_tab->table()->setFocus(Qt::ShortcutFocusReason);
}

// Saving

bool DialogBayarMakanDitempat::validate()
{
    // Only a table kept from the order or a lookup counts, not text in the box. The error is shown
    // at the name box.
    if (!m_meja)
        addError(ui->txtMeja, tr("Select a table"));
    if (m_tab->getDetails().isEmpty())
        addError(ui->tabDetail, tr("Add one or more menu"));
    // The payment fields and the cash account add their own errors to this form.
    m_fields->validate(this);
    m_cashAccount->validate(this);
    // The bill keeps the order's guest, whatever name the box shows (a
    // member's).
    GuestName::validate(this, ui->txtNamaPelanggan, m_order ? m_order->getPemesan() : QString());
    TextField::validate(this, ui->txtNotes, tr("The description"));
    return !hasErrors();
}

EntityInvoiceMakanDitempat *DialogBayarMakanDitempat::getEntity()
{
    // A line whose every unit went to a split group bills nothing here.
    QList<EntityInvoiceDetail *> lines;
    for (EntityInvoiceDetail *line : m_tab->getDetails()) {
        if (line->getQty() > 0)
            lines.append(line);
    }
    // Only the first call makes an invoice; later saves update the same one.
    if (!m_invoice)
        m_invoice = takeEntity(m_invoice, new EntityInvoiceMakanDitempat(this));
    Invoice *header = m_invoice->getInvoice();
    header->setInvoiceDate(ui->datePay->date());
    m_invoice->setDueDate(ui->dateDue->date());
    // Emptied boxes drop the member, employee or agent kept from earlier picks.
    if (ui->txtMember->text().isEmpty())
        m_member = nullptr;
    // The member is written back onto the order too, so the order and the bill agree.
    if (m_order)
        m_order->setMember(m_member);
    m_invoice->setMakanDitempat(m_order);
    m_invoice->setDetails(lines);
    if (ui->txtEmployee->text().isEmpty())
        m_employee = nullptr;
    if (ui->txtAgent->text().isEmpty())
        m_agent = nullptr;
    m_invoice->setEmployee(m_employee);
    m_invoice->setAgent(m_agent);
    header->setEmployee(m_employee);
    header->setAgent(m_agent);
    m_fields->writeTo(header);
    header->setNote(ui->txtNotes->toPlainText());
    header->setMember(m_member);
    header->setPemesan(m_order ? m_order->getPemesan() : QString());
    // The account the check accepted, not whatever the field says now.
    header->setAcctCode(m_cashAccount->accountCode());
    return m_invoice;
}

bool DialogBayarMakanDitempat::save()
{
    // The groups are built only to see whether any split is pending, and then freed.
    getSplitInvoices();
    const bool pending = !m_splitGroups.isEmpty();
    clearSplitGroups();
    if (pending) {
        AppMessageBox::information(this, tr("Info"), tr("Please split the invoice first"));
        return false;
    }
    return saveInvoice();
}

bool DialogBayarMakanDitempat::saveInvoice()
{
    EntityInvoiceMakanDitempat *invoice = getEntity();
    // The order id is read now so the order can be read again fresh after saving.
    const int orderId = invoice->getMakanDitempat() ? invoice->getMakanDitempat()->getId() : HYXEntity::NoValue;
    // Whether to insert or update is decided by whether the invoice has an id.
    const bool stored =
        invoice->getId() == HYXEntity::NoValue ? m_sales->insertInvoice(invoice) : m_sales->updateInvoice(invoice);
    if (!stored) {
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
        return false;
    }
    // Read again so its status reflects the invoice just saved. The unique_ptr frees it.
    const std::unique_ptr<EntityMakanDitempat> order(m_sales->findOrder(orderId));
    showSalesErrors();

    // A Yes is remembered for later saves in this form, including the reprint after a split. A No
    // is not remembered, so the question comes again.
    if (!m_printRemembered
        && AppMessageBox::question(this, tr("Question"), tr("Do you want to print this invoice?")) == QMessageBox::Yes)
        m_printRemembered = true;
    if (m_printRemembered)
        KovarReportFactory::instance()->printBillMakanDitempat(invoice->getId());

    bool result = true;
    // While a split is under way units of the order are still to be billed:
    // the table is not done yet.
    if (order && order->getStatus() == SalesOrder::PAID && !m_splitForm && !m_splitting) {
        const QString table = m_meja ? m_meja->getNama() : QString();
        // Declining leaves the table open, and the save still counts as done.
        if (AppMessageBox::question(this, tr("Question"), tr("Are you done with this table: %1 ?").arg(table))
                == QMessageBox::Yes
            && !m_sales->makanDitempatSelesai(order.get())) {
            AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
            result = false;
        }
    }

    // The stored copy replaces the form's invoice, so the form shows it as stored.
    EntityInvoiceMakanDitempat *readBack = m_sales->getInvoiceMakanDitempatByInvoiceId(invoice->getInvoice()->getId());
    showSalesErrors();
    if (readBack) {
        // The invoice saved stays the form's child until the form goes: the
        // lines of a split under way still name its items.
        m_invoice = nullptr;
        setEntity(readBack);
    }
    return result;
}

// Printing and ending the table

void DialogBayarMakanDitempat::on_btnPrintBill_clicked()
{
    // Printing is remembered before the form closes as accepted, so a later saveInvoice prints
    // without asking.
    m_printRemembered = true;
    done(QDialog::Accepted);
}

void DialogBayarMakanDitempat::on_btnFinish_clicked()
{
    // Only a stored bill counts: a table is never ended on a bill that a
    // failed save left unstored.
    if (!hasStoredInvoice() || !m_invoice->getMakanDitempat()) {
        AppMessageBox::information(this, tr("Error"), tr("Please save this invoice first"));
        return;
    }
    if (!m_sales->makanDitempatSelesai(m_invoice->getMakanDitempat())) {
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
        return;
    }
    // The bill is already stored, so the form closes without saving again.
    closeWithoutSaving(QDialog::Accepted);
}

// Split bills

void DialogBayarMakanDitempat::clearSplitGroups()
{
    // The group lines have no parent and belong to the groups only.
    for (const QList<EntityInvoiceDetail *> &lines : qAsConst(m_splitGroups))
        qDeleteAll(lines);
    m_splitGroups.clear();
    m_splitGroupNames.clear();
}

void DialogBayarMakanDitempat::getSplitInvoices()
{
    clearSplitGroups();
    const QList<EntityInvoiceDetail *> lines = m_tab->getDetails();
    for (const EntityInvoiceDetail *line : lines) {
        // Lines with a split quantity below 1 belong to no group.
        if (line->getSplitQty() < 1)
            continue;
        // Has no parent: it is freed either by clearSplitGroups or by billSplitGroup's guard.
        auto *groupLine = new EntityInvoiceDetail(nullptr);
        groupLine->setItem(line->getItem());
        groupLine->setQty(line->getSplitQty());
        groupLine->setPriceEach(Money::copyOf(line->getPriceEach(), groupLine));
        setTotalFromPrice(groupLine);
        groupLine->setSplitGroup(line->getSplitGroup());
        // Names are listed in the order of first appearance. For example, lines in groups B, A, B
        // give the names B, A, and group B gets two lines.
        if (!m_splitGroups.contains(line->getSplitGroup()))
            m_splitGroupNames.append(line->getSplitGroup());
        m_splitGroups[line->getSplitGroup()].append(groupLine);
    }
}

void DialogBayarMakanDitempat::onSplitInvoice()
{
    // A paid invoice cannot be split.
    if (m_invoice && m_invoice->getInvoice() && m_invoice->getInvoice()->getStatus() == Invoice::Paid) {
        AppMessageBox::information(this, tr("Error"), tr("This invoice is already paid"));
        return;
    }
    getSplitInvoices();
    if (m_splitGroups.isEmpty()) {
        AppMessageBox::information(this, tr("Error"), tr("There is no invoice to split"));
        return;
    }
    if (AppMessageBox::question(
            this, tr("Save"),
            tr("Are you sure you want to split this invoice? Please make sure everything is correct."))
        != QMessageBox::Yes) {
        // Cancelling frees the groups just built.
        clearSplitGroups();
        return;
    }
    processSplit();
}

void DialogBayarMakanDitempat::processSplit()
{
    // Taken before saving, because setEntity replaces m_order with the order read back with the
    // invoice.
    const int orderId = m_order ? m_order->getId() : HYXEntity::NoValue;
    // While the flag is set, saveInvoice does not offer to end the table.
    m_splitting = true;
    const bool saved = saveInvoice();
    m_splitting = false;
    // Without the current invoice stored the groups' units would be billed
    // beside an invoice that still holds them, or on none: stop here and
    // leave the form open as it was.
    if (!saved) {
        clearSplitGroups();
        return;
    }
    const QStringList groups = m_splitGroupNames;
    bool unitsReturned = false;
    for (const QString &group : groups)
        unitsReturned = billSplitGroup(orderId, group) || unitsReturned;
    clearSplitGroups();
    // The bill printed at the start lacks the units that came back: it is
    // printed again as it is stored now.
    if (unitsReturned && m_printRemembered && hasStoredInvoice())
        KovarReportFactory::instance()->printBillMakanDitempat(m_invoice->getId());
    // The current invoice is already stored, so the form closes without saving again.
    done(QDialog::Rejected);
}

bool DialogBayarMakanDitempat::billSplitGroup(int orderId, const QString &group)
{
    // take removes the group from the map so clearSplitGroups cannot free its lines a second time;
    // the guard frees them on return.
    QList<EntityInvoiceDetail *> lines = m_splitGroups.take(group);
    const auto freeLines = qScopeGuard([&lines]() { qDeleteAll(lines); });
    // Read fresh for each group, so it reflects the bills of the groups before it.
    const std::unique_ptr<EntityMakanDitempat> order(m_sales->findOrder(orderId));
    showSalesErrors();
    bool billed = false;
    if (order) {
        const QString invoiceNo =
            m_invoice && m_invoice->getInvoice() ? m_invoice->getInvoice()->getInvoiceNo() : QString();
        // The nested form has no parent and runs modally. Whether it stored an invoice tells
        // whether the group was billed.
        auto form = std::make_unique<DialogBayarMakanDitempat>(nullptr);
        form->loadSplit(order.get(), lines, invoiceNo + QLatin1Char(' ') + group);
        form->exec();
        billed = form->hasStoredInvoice();
    }
    // A group left unbilled (cancelled, or its order unreadable) is not lost
    // from billing: its units go back onto the current invoice.
    return !billed && returnToInvoice(lines);
}

bool DialogBayarMakanDitempat::returnToInvoice(QList<EntityInvoiceDetail *> &lines)
{
    // With no stored invoice there is nothing to put the units back on.
    if (!hasStoredInvoice())
        return false;
    const std::unique_ptr<EntityInvoiceMakanDitempat> stored(
        m_sales->getInvoiceMakanDitempatByInvoiceId(m_invoice->getInvoice()->getId()));
    if (!stored || !stored->getInvoice()) {
        if (!showSalesErrors())
            AppMessageBox::critical(this, tr("Error"), tr("The invoice could not be read again"));
        return false;
    }
    QList<EntityInvoiceDetail *> details = stored->getDetails();
    for (EntityInvoiceDetail *line : qAsConst(lines)) {
        // Units the group's own form moved on count as the group's.
        DialogBayarMakanDitempatDetailSplit::unsplit(line);
        // Lines left with no units after unsplit add nothing.
        if (line->getQty() > 0)
            addUnits(details, line, stored.get());
    }
    stored->setDetails(details);

    Invoice *header = stored->getInvoice();
    QList<Money *> totals;
    for (const EntityInvoiceDetail *detail : qAsConst(details))
        totals.append(detail->getTotal());
    // Discount, tax and service given as percentages follow the units that
    // came back.
    QString mixed;
    // The new subtotal is kept in the header's currency. If the totals mix currencies there is no
    // subtotal, and mixed holds the reason.
    Money *subtotal =
        Invoice::subtotalOf(totals, header->getSubtotal() ? header->getSubtotal()->getCurrency() : QString(), &mixed);
    if (!subtotal) {
        AppMessageBox::critical(this, tr("Error"), mixed);
        return false;
    }
    header->changeSubtotal(subtotal);
    if (!m_sales->updateInvoice(stored.get())) {
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
        return false;
    }
    return true;
}
