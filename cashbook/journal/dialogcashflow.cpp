/*
 * Edits one journal entry. The constructor fills in today's date and the signed-in user; validate
 * checks the account, amount and date; getEntity writes the form into the entry the dialog holds;
 * setEntity loads a stored entry into the fields. setEntity picks the side by index, so fillTypes
 * must keep DEBET first and CREDIT second.
 */
#include "dialogcashflow.h"
#include "ui_dialogcashflow.h"

#include "appcontext.h"
#include "banktextbox.h"
#include "cashaccountchoice.h"
#include "cashflowfilter.h"
#include "entitycashflow.h"
#include "entityuser.h"
#include "money.h"

#include <QDateTime>
#include <QTimer>

DialogCashFlow::DialogCashFlow(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogCashFlow)
{
    ui->setupUi(this);
    installEventFilters();
    // The choice ties the code box to its name label, and after a lookup, focus moves on to the
    // notes.
    m_account = new CashAccountChoice(ui->txtAccount, ui->lblAccountName, QString(),
                                      {tr("Select account code"), tr("Select an account code from the list")}, this);
    m_account->lookup()->setNextFocusWidget(ui->txtNotes);
    ui->datePayment->setDisplayFormat(AppContext::instance()->getDateFormat());
    ui->datePayment->setDateTime(QDateTime::currentDateTime());
    if (const EntityUser *user = AppContext::instance()->getUser())
        ui->txtOperator->setText(user->getUserName());
    fillTypes();
    // Queued to the event loop so that focus is set after the constructor returns and the dialog
    // is shown.
    QTimer::singleShot(0, ui->txtAccount, [this] { ui->txtAccount->setFocus(); });
}

DialogCashFlow::~DialogCashFlow()
{
    delete ui;
}

void DialogCashFlow::fillTypes()
{
    // Keeps the chosen side across a retranslation; on the first fill, the index -1 becomes 0,
    // which is DEBET.
    const int current = qMax(0, ui->ddlType->currentIndex());
    ui->ddlType->clear();
    ui->ddlType->addItem(tr("DEBET"), int(CashFlowFilter::DebitSide));
    ui->ddlType->addItem(tr("CREDIT"), int(CashFlowFilter::CreditSide));
    ui->ddlType->setCurrentIndex(current);
}

bool DialogCashFlow::validate()
{
    m_account->validate(this);
    const qint64 amount = ui->txtPaid->typedMinorUnits();
    const QString missing = tr("Enter the amount paid");
    // Only a readable number is judged further: 0 gets "Enter the amount paid", and -500 gets the
    // negative-amount message.
    if (checkNumber(ui->txtPaid, tr("The amount"), missing) && amount <= 0)
        addError(ui->txtPaid, amount == 0 ? missing : tr("The amount can not be negative"));
    if (!ui->datePayment->date().isValid())
        addError(ui->datePayment, tr("Enter valid date"));
    return !hasErrors();
}

HYXEntity *DialogCashFlow::getEntity()
{
    // The first call makes the entry; later calls refill the same one.
    if (!m_entry)
        takeEntity(m_entry, new EntityCashFlow);
    // The account that passed the check, not text typed over it.
    m_entry->setAccountCode(m_account->accountCode());
    m_entry->setDate(ui->datePayment->date());
    m_entry->setNotes(ui->txtNotes->toPlainText());
    // What the field shows, also while it is being typed, in the entry's
    // currency.
    Money *amount = ui->txtPaid->typedMoney(m_entry);
    // The empty side gets a zero in the amount's currency, a child of the entry like the amount.
    Money *zero = Money::fromRaw(0, amount->getCurrency(), m_entry);
    const bool debit = ui->ddlType->currentData().toInt() == CashFlowFilter::DebitSide;
    // Both old amounts are freed before the new pair is set, so repeated calls leave no stray
    // Money behind.
    delete m_entry->getDebet();
    delete m_entry->getCredit();
    m_entry->setDebet(debit ? amount : zero);
    m_entry->setCredit(debit ? zero : amount);
    m_entry->setTransType(ui->ddlType->currentText());
    return m_entry;
}

void DialogCashFlow::setEntity(HYXEntity *entity)
{
    EntityCashFlow *entry = takeEntity(m_entry, entity);
    if (!entry)
        return;
    ui->txtNoTrans->setText(entry->getTransNo());
    ui->txtOperator->setText(entry->getUserName());
    ui->datePayment->setDate(entry->getDate());
    m_account->chooseByCode(entry->getAccountCode());
    // A code no account has any more stays shown, to be chosen again.
    ui->txtAccount->setText(entry->getAccountCode());
    // The side follows whichever amount is positive; when both are zero, the amount field and the
    // type stay as they were.
    if (Money::rawOf(entry->getDebet()) > 0) {
        ui->txtPaid->setMoney(Money::copyOf(entry->getDebet(), ui->txtPaid));
        ui->ddlType->setCurrentIndex(0);
    }
    if (Money::rawOf(entry->getCredit()) > 0) {
        ui->txtPaid->setMoney(Money::copyOf(entry->getCredit(), ui->txtPaid));
        ui->ddlType->setCurrentIndex(1);
    }
    ui->txtNotes->setPlainText(entry->getNotes());
}

void DialogCashFlow::retranslate()
{
    ui->retranslateUi(this);
    fillTypes();
}
