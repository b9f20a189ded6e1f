/*
 * Creates or edits a member payment over the member's invoices that are not fully paid. Choosing a
 * member loads those invoices as lines into the TabPiutangInvoice page. The page's Paid signal
 * recomputes the shown total from the lines' amounts paid. For a stored payment, setEntity takes
 * it over, restores what each stored line owed before this payment, and adds the member's other
 * open invoices. getEntity copies the fields, the account and the lines into the payment, and save
 * inserts it or updates it by whether it has an id. Loaded lines are owned through m_loaded, and
 * the bank and total through the payment.
 */
#include "dialogpiutang.h"
#include "ui_dialogpiutang.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "businessbank.h"
#include "businessmember.h"
#include "businesspenjualan.h"
#include "cashaccountchoice.h"
#include "datamapperpiutang.h"
#include "entitybank.h"
#include "entitypiutangdetail.h"
#include "kovarbusinessregistry.h"
#include "membertextbox.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tabpiutanginvoice.h"
#include "textfield.h"

#include <QDateTime>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

#include <memory>

DialogPiutang::DialogPiutang(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogPiutang)
    , m_memberBusiness(PosBusinessRegistry::instance()->getMember())
    , m_business(KovarBusinessRegistry::instance()->getSales())
{
    ui->setupUi(this);
    ui->datePay->setDisplayFormat(AppContext::instance()->getDateFormat());
    ui->datePay->setDateTime(QDateTime::currentDateTime());

    // The page is the dialog's child, but the destructor deletes it explicitly and first.
    m_page = new TabPiutangInvoice(this);
    connect(m_page, &TabPiutangInvoice::Paid, this, &DialogPiutang::onPaid);
    ui->tabDetail->addTab(m_page, tr("[F3] Sales Invoices"));

    m_memberBox = new MemberTextBox(ui->txtMember, m_memberBusiness);
    connect(m_memberBox, &MemberTextBox::onItemSelected, this, &DialogPiutang::onMemberSelected);
    m_account = new CashAccountChoice(ui->txtARAccount, ui->lblARAccount, this);

    // The item data holds the payment type constant. getEntity reads it back with currentData, and
    // setEntity finds it with findData.
    ui->ddlPaymentType->addItem(tr("Cash"), EntityPiutang::CASH);
    ui->ddlPaymentType->addItem(tr("Electronic Funds Transfer"), EntityPiutang::TRANSFER);
    ui->ddlPaymentType->addItem(tr("Check"), EntityPiutang::CHECK);

    auto *toInvoices = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(toInvoices, &QShortcut::activated, this, &DialogPiutang::onTabInvoiceSelected);
    // Deferred to the event loop, so the focus is set once the dialog is up.
    QTimer::singleShot(0, ui->txtMember, [this]() { ui->txtMember->setFocus(); });
}

DialogPiutang::~DialogPiutang()
{
    // The page lets go of the lines before they go.
    delete m_page;
    delete ui;
}

void DialogPiutang::showEvent(QShowEvent *event)
{
    // A new payment goes into the checking account when there is one.
    if (!m_payment && !m_accountOffered) {
        m_accountOffered = true;
        BusinessBank *banks = PosBusinessRegistry::instance()->getBank();
        const std::unique_ptr<EntityBank> checking(banks->getCheckingAccount());
        // Clears any error from the lookup, so it does not stay on the bank business for later
        // checks.
        banks->clearErrors();
        if (checking)
            m_account->chooseByCode(checking->getKode());
    }
    HYXDialog::showEvent(event);
}

QList<EntityPiutangDetail *> DialogPiutang::loadOpenInvoices(const QList<int> &skipped)
{
    // Cleared first so that hasErrors reflects only this search.
    m_business->clearErrors();
    const QList<EntityPiutangDetail *> lines = m_business->getUnpaidInvoices(m_member);
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // What was loaded for the earlier lines goes; the page and its list
    // hold them guarded.
    delete m_loaded;
    // The new holder is the dialog's child, so whatever is not deleted earlier goes with the
    // dialog.
    m_loaded = new QObject(this);
    QList<EntityPiutangDetail *> kept;
    for (EntityPiutangDetail *line : lines) {
        // Each line is a child of the sales-list row it was read with.
        QObject *row = line->parent() ? line->parent() : line;
        row->setParent(m_loaded);
        // setEntity passes the invoice ids of the stored lines, so an invoice already on the
        // payment is dropped here, with its row, instead of being listed twice.
        if (line->getInvoice() && skipped.contains(line->getInvoice()->getId()))
            delete row;
        else
            kept.append(line);
    }
    return kept;
}

void DialogPiutang::onMemberSelected()
{
    auto *member = keepCopy<EntityMember>(m_memberBox->getSelectedEntity(), m_memberBusiness);
    // An empty selection only clears the name and keeps the previous member.
    if (!member) {
        ui->txtNamaPelanggan->clear();
        return;
    }
    // Only a member parented to the dialog is deleted; one with another parent, such as one read
    // from the payment, is left alone.
    if (m_member && m_member->parent() == this)
        delete m_member;
    m_member = member;
    ui->txtNamaPelanggan->setText(member->getNama());
    m_page->setDetails(loadOpenInvoices());
    // The total follows the lines shown.
    onPaid();
}

void DialogPiutang::onTabInvoiceSelected()
{
    ui->tabDetail->setCurrentWidget(m_page);
    m_page->setFocus();
}

Money *DialogPiutang::linesTotal(QObject *parent) const
{
    // Sums raw amounts, skipping lines with no amount paid. For example, raw 10050 and 4950 give
    // 15000. The currency is the last counted line's, and with no amounts the sum is a zero with
    // an empty currency.
    qint64 sum = 0;
    QString currency;
    for (const EntityPiutangDetail *line : m_page->getDetails()) {
        if (!line->getAmountPaid())
            continue;
        sum += line->getAmountPaid()->getRawAmount();
        currency = line->getAmountPaid()->getCurrency();
    }
    return Money::fromRaw(sum, currency, parent);
}

void DialogPiutang::onPaid()
{
    // Each call makes a new amount parented to the field.
    ui->txtGrandTotal->setMoney(linesTotal(ui->txtGrandTotal));
}

bool DialogPiutang::validate()
{
    // The member counts only if the field's trimmed text equals its code, ignoring case. Typing
    // another code after choosing a member fails here.
    if (!m_member || ui->txtMember->text().isEmpty()
        || ui->txtMember->text().trimmed().compare(m_member->getKode(), Qt::CaseInsensitive) != 0)
        addError(ui->txtMember, tr("Select a member"));
    const QList<EntityPiutangDetail *> lines = m_page->getDetails();
    if (lines.isEmpty())
        addError(m_page, tr("Enter one or more sales invoice"));
    // Each line without an amount paid adds an error of its own, naming its invoice number.
    for (const EntityPiutangDetail *line : lines) {
        if (!line->getAmountPaid())
            addError(m_page,
                     tr("Enter the amount paid for the invoice no: %1")
                         .arg(line->getInvoice() ? line->getInvoice()->getInvoiceNo() : QString()));
    }
    m_account->validate(this,
                        {tr("Please select an Accounts Receivable"), tr("Please select a valid Accounts Receivable")});
    // The maximum lengths come from DataMapperPiutang.
    TextField::validate(this, ui->txtCekNo, tr("The check number"), DataMapperPiutang::CheckNoLength);
    TextField::validate(this, ui->txtRefNo, tr("The reference number"), DataMapperPiutang::NoRefLength);
    TextField::validate(this, ui->txtNotes, tr("The description"));
    return !hasErrors();
}

EntityPiutang *DialogPiutang::getEntity()
{
    // The first call creates the payment. After a failed save, the same payment is filled again.
    if (!m_payment)
        m_payment = new EntityPiutang(this);
    m_payment->setMember(m_member);
    // The account that passed the check, read again as the payment's own.
    BusinessBank *banks = PosBusinessRegistry::instance()->getBank();
    const QString code = m_account->accountCode();
    // An empty account code skips the lookup, which leaves the payment without a bank.
    EntityBank *bank = code.isEmpty() ? nullptr : banks->findByCode(code);
    if (banks->hasErrors())
        AppMessageBox::critical(this, tr("Error"), banks->errorString());
    // The bank found is reparented so that it is freed with the payment.
    if (bank)
        bank->setParent(m_payment);
    // What an earlier try made goes (a save that failed is tried again).
    if (EntityBank *earlier = m_payment->getBank(); earlier && earlier->parent() == m_payment)
        delete earlier;
    m_payment->setBank(bank);
    m_payment->setCheckNo(ui->txtCekNo->text());
    // The total is what the lines pay, whatever the field shows.
    if (Money *earlier = m_payment->getGrandTotal(); earlier && earlier->parent() == m_payment)
        delete earlier;
    m_payment->setGrandTotal(linesTotal(m_payment));
    m_payment->setDate(ui->datePay->date());
    m_payment->setNoRef(ui->txtRefNo->text());
    m_payment->setNote(ui->txtNotes->toPlainText());
    // The page's own line objects are handed over, not copies.
    m_payment->setDetails(m_page->getDetails());
    m_payment->setPaymentType(ui->ddlPaymentType->currentData().toInt());
    return m_payment;
}

void DialogPiutang::setEntity(HYXEntity *entity)
{
    // Stops when takeEntity does not accept the entity.
    if (!takeEntity(m_payment, entity))
        return;
    m_member = m_payment->getMember();
    ui->txtMember->setText(m_member ? m_member->getKode() : QString());
    // The member box is disabled, so the chosen member stays fixed.
    ui->txtMember->setEnabled(false);
    ui->txtNamaPelanggan->setText(m_member ? m_member->getNama() : QString());

    // The stored lines first, each owed what was due on its invoice before
    // this payment: what the invoice owes now and what this payment pays.
    QList<EntityPiutangDetail *> lines = m_payment->getDetails();
    QList<int> covered;
    for (EntityPiutangDetail *line : qAsConst(lines)) {
        Invoice *invoice = line->getInvoice();
        if (!invoice)
            continue;
        covered.append(invoice->getId());
        // The amount due is what the invoice owes now plus this payment's amount. For example, raw
        // 200 still owed and 300 paid here give a due of 500.
        const qint64 owed = invoice->owedRaw() + Money::rawOf(line->getAmountPaid());
        line->setAmountDue(Money::fromRaw(owed, invoice->currency(), line));
    }
    // Without a member, only the stored lines are shown.
    if (m_member)
        lines += loadOpenInvoices(covered);
    m_page->setDetails(lines);

    // A type not in the list keeps the current selection.
    const int type = ui->ddlPaymentType->findData(m_payment->getPaymentType());
    if (type >= 0)
        ui->ddlPaymentType->setCurrentIndex(type);
    ui->txtCekNo->setText(m_payment->getCheckNo());
    if (m_payment->getBank())
        m_account->chooseByCode(m_payment->getBank()->getKode());
    ui->txtRefNo->setText(m_payment->getNoRef());
    ui->txtKode->setText(m_payment->getNo());
    ui->datePay->setDate(m_payment->getDate());
    ui->txtNotes->setPlainText(m_payment->getNote());
    // A copy: the payment's own total is replaced when it is stored.
    ui->txtGrandTotal->setMoney(Money::copyOf(m_payment->getGrandTotal(), ui->txtGrandTotal));
}

bool DialogPiutang::save()
{
    EntityPiutang *payment = getEntity();
    m_business->clearErrors();
    // An id equal to NoValue means the payment was never stored, so it is inserted; otherwise it
    // is updated.
    const bool stored =
        payment->getId() == HYXEntity::NoValue ? m_business->insert(payment) : m_business->updatePiutang(payment);
    if (stored)
        return true;
    // Returning false keeps the dialog open with what was typed.
    AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    return false;
}

void DialogPiutang::retranslate()
{
    ui->retranslateUi(this);
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_page), tr("[F3] Sales Invoices"));
    // Relies on the items being in the order the constructor added them.
    const QStringList types = {tr("Cash"), tr("Electronic Funds Transfer"), tr("Check")};
    for (int i = 0; i < types.size() && i < ui->ddlPaymentType->count(); ++i)
        ui->ddlPaymentType->setItemText(i, types.at(i));
    // The account label is rebuilt from the chosen account's name.
    if (m_account->chosen())
        ui->lblARAccount->setText(m_account->chosen()->getNama());
}
