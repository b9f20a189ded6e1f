/*
 * Drives the commission payment form. The constructor wires the invoice lines tab, the agent
 * lookup, the expense account choice and the shortcuts, and when given an agent it fills that
 * agent's pending lines. Choosing an agent swaps the lines, setEntity loads a stored payment, and
 * each change to the lines or to the amount paid runs recalculate for the total and net due.
 * validate checks the entries, getEntity writes them into the payment, adding stored lines no
 * longer listed to the removed ones, and save inserts or updates it through the sales object.
 */
#include "dialogkomisiagen.h"
#include "ui_dialogkomisiagen.h"

#include "agenttextbox.h"
#include "appcontext.h"
#include "appmessagebox.h"
#include "businessagent.h"
#include "businessbank.h"
#include "businesspenjualan.h"
#include "datamapperkomisiagen.h"
#include "cashaccountchoice.h"
#include "dialogsetpercentage.h"
#include "entityagent.h"
#include "entitybank.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitypenjualaninfo.h"
#include "kovarbusinessregistry.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tabkomisiagendetail.h"
#include "textfield.h"

#include <QDateTime>
#include <QKeySequence>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

#include <memory>

DialogKomisiAgen::DialogKomisiAgen(QWidget *parent, EntityAgent *agent)
    : HYXDialog(parent)
    , ui(new Ui::DialogKomisiAgen)
    , m_sales(KovarBusinessRegistry::instance()->getSales())
    , m_agentBusiness(PosBusinessRegistry::instance()->getAgent())
    , m_bankBusiness(PosBusinessRegistry::instance()->getBank())
    , m_storedAgentId(HYXEntity::NoValue)
{
    ui->setupUi(this);
    ui->datePay->setDisplayFormat(AppContext::instance()->getDateFormat());
    ui->datePay->setDateTime(QDateTime::currentDateTime());

    m_detail = new TabKomisiAgenDetail(this);
    connect(m_detail, &TabKomisiAgenDetail::Paid, this, &DialogKomisiAgen::onPaid);
    ui->tabDetail->addTab(m_detail, tr("[F3] Sales Invoices"));

    m_agentLookup = new AgentTextBox(ui->txtAgen, m_agentBusiness);
    connect(m_agentLookup, &AgentTextBox::onItemSelected, this, &DialogKomisiAgen::onAgentSelected);
    m_account = new CashAccountChoice(ui->txtExpenseAccount, ui->lblExpenseAccount, this);
    connect(m_account, &CashAccountChoice::accountChanged, this, &DialogKomisiAgen::onExpenseAccountSelected);

    if (agent) {
        // Reads the agent again by id, so the form keeps its own object rather than the caller's;
        // lookup errors are cleared.
        chooseAgent(qobject_cast<EntityAgent *>(m_agentBusiness->find(agent->getId())));
        m_agentBusiness->clearErrors();
        // Must follow chooseAgent, because createPendingLines reads m_agent.
        m_detail->setDetails(createPendingLines());
    }
    // Runs even without an agent, so the currency and net due are set from the start.
    recalculate();

    auto *invoices = new QShortcut(QKeySequence(Qt::Key_F3), this);
    // Window context: F3 and F9 work from any widget in the dialog.
    invoices->setContext(Qt::WindowShortcut);
    connect(invoices, &QShortcut::activated, this, &DialogKomisiAgen::onTabSelected);
    auto *paid = new QShortcut(QKeySequence(Qt::Key_F9), this);
    paid->setContext(Qt::WindowShortcut);
    connect(paid, &QShortcut::activated, ui->txtPaid, [this]() { ui->txtPaid->setFocus(); });
    // Deferred to the event loop, so the focus is set once the dialog is showing.
    QTimer::singleShot(0, ui->txtAgen, [this]() { ui->txtAgen->setFocus(); });
}

DialogKomisiAgen::~DialogKomisiAgen()
{
    delete m_agentLookup;
    delete ui;
}

void DialogKomisiAgen::showEvent(QShowEvent *event)
{
    HYXDialog::showEvent(event);
    // showEvent runs on every show; only the first picks a default account, and a stored payment
    // keeps the account setEntity chose.
    if (m_shown)
        return;
    m_shown = true;
    if (m_payment)
        return;
    // A new payment is paid out of the commission expense account, when
    // there is one.
    const std::unique_ptr<EntityBank> expense(m_bankBusiness->getCommissionExpense());
    m_bankBusiness->clearErrors();
    if (expense)
        m_account->chooseByCode(expense->getKode());
}

void DialogKomisiAgen::onTabSelected()
{
    ui->tabDetail->setCurrentWidget(m_detail);
    m_detail->setFocus();
}

void DialogKomisiAgen::chooseAgent(EntityAgent *agent)
{
    // A copy read by the form is the form's; a stored payment's agent stays
    // the payment's.
    if (m_agent && m_agent != agent && m_agent->parent() == this)
        delete m_agent;
    m_agent = agent;
    // A copy from the lookup or from the registry becomes the form's child; the payment's agent
    // stays under the payment.
    if (agent && (!m_payment || agent->parent() != m_payment))
        agent->setParent(this);
    showAgent();
}

void DialogKomisiAgen::showAgent()
{
    // With no agent the fields keep their text; onAgentSelected clears the name itself.
    if (!m_agent)
        return;
    ui->txtAgen->setText(m_agent->getKode());
    ui->txtName->setText(m_agent->getNama());
    ui->txtAddress->setText(m_agent->getAlamat());
    ui->txtEmail->setText(m_agent->getEmail());
    ui->txtTelp->setText(m_agent->getTelp());
    ui->txtPerc->setValue(m_agent->getCommisionPerc());
}

void DialogKomisiAgen::onAgentSelected()
{
    const EntityAgent *picked = m_agentLookup->getSelectedEntity();
    if (!picked) {
        chooseAgent(nullptr);
        ui->txtName->clear();
        return;
    }
    chooseAgent(keepCopy<EntityAgent>(picked, m_agentBusiness));
    // Read before setDetails replaces them, so the old lines can be freed afterwards.
    const QList<EntityKomisiAgenDetail *> previous = m_detail->getDetails();
    const QList<EntityKomisiAgenDetail *> lines = linesOfChosenAgent();
    m_detail->setDetails(lines);
    // Pending lines of the agent chosen before are of no use any more.
    for (EntityKomisiAgenDetail *line : previous) {
        // Only lines the form owns and does not reuse are freed; a stored payment's lines stay so
        // getEntity can mark them removed.
        if (line->parent() == this && !lines.contains(line))
            delete line;
    }
    recalculate();
}

QList<EntityKomisiAgenDetail *> DialogKomisiAgen::linesOfChosenAgent()
{
    // The stored lines are in a payment already, so the pending invoices
    // never hold them.
    if (m_agent && m_storedAgentId != HYXEntity::NoValue && m_agent->getId() == m_storedAgentId)
        return m_storedLines;
    return createPendingLines();
}

QList<EntityKomisiAgenDetail *> DialogKomisiAgen::createPendingLines()
{
    QList<EntityKomisiAgenDetail *> lines;
    if (!m_agent)
        return lines;
    // An error is shown, but whatever rows came back are still turned into lines.
    const QList<EntityPenjualanInfo *> rows = m_sales->searchPendingInvoiceForAgentCommision(m_agent->getId());
    if (m_sales->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
    const double percentage = m_agent->getCommisionPerc();
    for (EntityPenjualanInfo *row : rows) {
        Invoice *invoice = row->getInvoice();
        // A row without an invoice makes no line and is freed at once.
        if (!invoice) {
            delete row;
            continue;
        }
        auto *line = new EntityKomisiAgenDetail(this);
        // The invoice and what was read with it stay with the row.
        row->setParent(line);
        line->setInvoice(invoice);
        line->setCommisionPerc(percentage);
        // The commission follows from the invoice's grand total and the agent's percentage, with
        // the line as its owner.
        line->setCommision(DialogSetPercentage::commissionOf(invoice->getGrandTotal(), percentage, line));
        lines.append(line);
    }
    return lines;
}

void DialogKomisiAgen::onPaid()
{
    recalculate();
}

void DialogKomisiAgen::on_txtPaid_textChanged(const QString &)
{
    recalculate();
}

Money *DialogKomisiAgen::paidAmount(QObject *parent)
{
    // In the commissions' currency, which the total shows.
    return new Money(parent, ui->txtPaid->typedValue(), ui->txtGrandTotal->currency());
}

void DialogKomisiAgen::recalculate()
{
    QList<Money *> commissions;
    for (const EntityKomisiAgenDetail *line : m_detail->getDetails())
        commissions.append(line->getCommision());
    // showSumOf gives back a message when the commissions are in more than one currency, and an
    // empty one otherwise.
    m_mixedCurrencies = ui->txtGrandTotal->showSumOf(commissions);
    const QString currency = ui->txtGrandTotal->currency();
    ui->txtPaid->setCurrency(currency);
    const std::unique_ptr<Money> paid(paidAmount(nullptr));
    // Net due is the total minus the amount paid, in raw amounts: total 150000 and paid 100000
    // give 50000; paid 200000 gives -50000.
    ui->txtNetDue->setMoney(
        Money::fromRaw(Money::rawOf(ui->txtGrandTotal->getMoney()) - paid->getRawAmount(), currency, ui->txtNetDue));
    showNetDueLabel();
}

void DialogKomisiAgen::showNetDueLabel()
{
    const Money *netDue = ui->txtNetDue->getMoney();
    // A positive net due shows "Less :"; zero or below shows "Change :".
    ui->lblNetDue->setText(netDue && netDue->getRawAmount() > 0 ? tr("Less :") : tr("Change :"));
}

void DialogKomisiAgen::onExpenseAccountSelected()
{
    // Text left over from a search that chose nothing names no account.
    if (!m_account->chosen())
        ui->txtExpenseAccount->clear();
}

void DialogKomisiAgen::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, nothing is loaded.
    if (!takeEntity(m_payment, entity))
        return;
    // Kept so that choosing the payment's agent again can reuse these lines and getEntity can spot
    // the ones dropped.
    m_storedLines = m_payment->getDetails();
    m_storedAgentId = m_payment->getAgent() ? m_payment->getAgent()->getId() : HYXEntity::NoValue;
    m_detail->setDetails(m_storedLines);
    ui->datePay->setDate(m_payment->getPaymentDate());
    ui->txtKode->setText(m_payment->getNo());
    // Comes after m_payment is set, so chooseAgent leaves the agent under the payment.
    chooseAgent(m_payment->getAgent());
    ui->txtGrandTotal->setMoney(DialogSetPercentage::copyOf(m_payment->getGrandTotal(), ui->txtGrandTotal));
    ui->txtNetDue->setMoney(DialogSetPercentage::copyOf(m_payment->getNetDue(), ui->txtNetDue));
    ui->txtPaid->setMoney(DialogSetPercentage::copyOf(m_payment->getAmountPaid(), ui->txtPaid));
    ui->txtNotes->setPlainText(m_payment->getNote());
    m_account->chooseByCode(m_payment->getBank() ? m_payment->getBank()->getKode() : QString());
    ui->txtNoRef->setText(m_payment->getNoRef());
    // Works the net due out again from the lines and the amount paid, over the value copied from
    // the payment.
    recalculate();
}

bool DialogKomisiAgen::validate()
{
    // The box must still hold the chosen agent's code, ignoring case; text edited after the choice
    // fails.
    if (!m_agent || ui->txtAgen->text().isEmpty()
        || ui->txtAgen->text().compare(m_agent->getKode(), Qt::CaseInsensitive) != 0)
        addError(ui->txtAgen, tr("Select an agent"));
    const QList<EntityKomisiAgenDetail *> lines = m_detail->getDetails();
    if (lines.isEmpty())
        addError(m_detail, tr("Add one or more sales invoices"));
    for (const EntityKomisiAgenDetail *line : lines) {
        // A line without a commission, or with zero, is an error.
        if (!line->getCommision() || line->getCommision()->getRawAmount() == 0) {
            const QString number = line->getInvoice() ? line->getInvoice()->getInvoiceNo() : QString();
            addError(m_detail, tr("Enter the amount paid for this Invoice no: %1").arg(number));
        }
    }
    // Brings the total and m_mixedCurrencies up to date before the amount checks read them.
    recalculate();
    const std::unique_ptr<Money> paid(paidAmount(nullptr));
    const QString paidTooLittle = tr("The amount paid less than the total invoice");
    // With mixed currencies only that error is filed. Otherwise, when checkNumber passes, paying
    // nothing or less than the total fails.
    if (!m_mixedCurrencies.isEmpty())
        addError(m_detail, m_mixedCurrencies);
    else if (checkNumber(ui->txtPaid, tr("The amount paid"), paidTooLittle)
             && (paid->getRawAmount() == 0 || *ui->txtGrandTotal->getMoney() > paid.get()))
        addError(ui->txtPaid, paidTooLittle);
    m_account->validate(this, {tr("Please select an Expense Account"), tr("Please select a valid Expense Account")});
    TextField::validate(this, ui->txtNoRef, tr("The reference number"), DataMapperKomisiAgen::NoRefLength);
    TextField::validate(this, ui->txtNotes, tr("The description"));
    return !hasErrors();
}

EntityKomisiAgen *DialogKomisiAgen::getEntity()
{
    const QList<EntityKomisiAgenDetail *> lines = m_detail->getDetails();
    QList<EntityKomisiAgenDetail *> removed = m_detail->getRemovedDetails();
    // Stored lines dropped from the list without passing through the tab's removed list are added,
    // so the update deletes them.
    for (EntityKomisiAgenDetail *stored : qAsConst(m_storedLines)) {
        if (!lines.contains(stored) && !removed.contains(stored))
            removed.append(stored);
    }
    // A new payment is a child of the form.
    if (!m_payment)
        m_payment = new EntityKomisiAgen(this);
    m_payment->setAgent(m_agent);
    // The account that passed the check is the one stored.
    EntityBank *previousBank = m_payment->getBank();
    const QString code = m_account->accountCode();
    // The bank is read again by the checked code; an empty code stores no bank.
    EntityBank *bank = code.isEmpty() ? nullptr : m_bankBusiness->findByCode(code);
    m_bankBusiness->clearErrors();
    if (bank)
        bank->setParent(m_payment);
    m_payment->setBank(bank);
    if (previousBank && previousBank != bank && previousBank->parent() == m_payment)
        delete previousBank;
    // Each amount is a new object owned by the payment.
    m_payment->setAmountPaid(paidAmount(m_payment));
    m_payment->setGrandTotal(DialogSetPercentage::copyOf(ui->txtGrandTotal->getMoney(), m_payment));
    m_payment->setNetDue(DialogSetPercentage::copyOf(ui->txtNetDue->getMoney(), m_payment));
    m_payment->setNoRef(ui->txtNoRef->text());
    m_payment->setNote(ui->txtNotes->toPlainText());
    m_payment->setPaymentDate(ui->datePay->date());
    m_payment->setDetails(lines);
    m_payment->setRemovedDetails(removed);
    return m_payment;
}

bool DialogKomisiAgen::save()
{
    EntityKomisiAgen *payment = getEntity();
    // An id of NoValue marks a payment that was never stored, so it is inserted.
    const bool isNew = payment->getId() == HYXEntity::NoValue;
    m_sales->clearErrors();
    if (isNew ? m_sales->insertCommision(payment) : m_sales->updateCommision(payment))
        return true;
    // The failed write put the payment's ids and versions back: saving
    // again works.
    if (isNew)
        AppMessageBox::information(this, tr("Error"), m_sales->errorString());
    else
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
    return false;
}

void DialogKomisiAgen::retranslate()
{
    ui->retranslateUi(this);
    // The tab is added in code, so retranslateUi leaves its title alone.
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_detail), tr("[F3] Sales Invoices"));
    // The label's text is chosen in code from the net due, so it is set again here.
    showNetDueLabel();
}
