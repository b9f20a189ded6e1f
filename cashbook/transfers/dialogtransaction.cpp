/*
 * Form for one fund transfer: two account choices driven by typed codes, a date, the amount in
 * minor units, and notes. validate collects every error before it returns. getEntity creates the
 * form's own transfer the first time, then refills it from the fields on each call. setEntity
 * takes over a stored transfer and spreads it over the fields. For a new form, the operator name
 * comes from the logged-in user.
 */
#include "dialogtransaction.h"
#include "ui_dialogtransaction.h"

#include "appcontext.h"
#include "banktextbox.h"
#include "cashaccountchoice.h"
#include "entityaccountingtransaction.h"
#include "entitybank.h"
#include "entityuser.h"
#include "money.h"

#include <QDateTime>
#include <QTimer>

DialogTransaction::DialogTransaction(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogTransaction)
{
    ui->setupUi(this);
    installEventFilters();
    const QString from = tr("Enter the source account code");
    const QString to = tr("Enter the destination account code");
    m_from = new CashAccountChoice(ui->txtFromAccount, ui->lblFromAccountName, QString(), {from, from}, this);
    m_to = new CashAccountChoice(ui->txtToAccount, ui->lblToAccountName, QString(), {to, to}, this);
    // After each lookup, focus moves from the source code to the destination code, and then to the
    // amount.
    m_from->lookup()->setNextFocusWidget(ui->txtToAccount);
    m_to->lookup()->setNextFocusWidget(ui->txtPaid);
    ui->datePayment->setDisplayFormat(AppContext::instance()->getDateFormat());
    ui->datePayment->setDateTime(QDateTime::currentDateTime());
    if (const EntityUser *user = AppContext::instance()->getUser())
        ui->txtOperator->setText(user->getUserName());
    // The focus is set through a zero-delay timer, so it runs from the event loop after
    // construction has finished.
    QTimer::singleShot(0, ui->txtFromAccount, [this] { ui->txtFromAccount->setFocus(); });
}

DialogTransaction::~DialogTransaction()
{
    delete ui;
}

bool DialogTransaction::validate()
{
    m_from->validate(this);
    m_to->validate(this);
    // Empty codes are left to each choice's own check, so the same-account error fires only when a
    // source code is present and equals the destination code.
    if (!m_from->accountCode().isEmpty() && m_from->accountCode() == m_to->accountCode())
        addError(ui->txtToAccount,
                 tr("The source account code should not be the same as the destination account code"));
    const qint64 amount = ui->txtPaid->typedMinorUnits();
    const QString missing = tr("Enter amount paid");
    // The sign check runs only when checkNumber accepts the field: 0 gives the missing-amount
    // message, and -500 minor units gives the negative message.
    if (checkNumber(ui->txtPaid, tr("The amount"), missing) && amount <= 0)
        addError(ui->txtPaid, amount == 0 ? missing : tr("The amount can not be negative"));
    if (!ui->datePayment->date().isValid())
        addError(ui->datePayment, tr("Enter date"));
    // Every check above runs before this, so every field with an error has it added by the time
    // the result is returned.
    return !hasErrors();
}

namespace {

// A copy of the chosen account for the transfer, or null.
EntityBank *accountCopy(const EntityBank *chosen, QObject *owner)
{
    // Only the id, code and name are copied, and the copy's parent is owner, which is the
    // transfer.
    if (!chosen)
        return nullptr;
    auto *copy = new EntityBank(owner);
    copy->setId(chosen->getId());
    copy->setKode(chosen->getKode());
    copy->setNama(chosen->getNama());
    return copy;
}

}

HYXEntity *DialogTransaction::getEntity()
{
    // The first call creates the transfer and hands it to takeEntity; each later call refills the
    // same object.
    if (!m_transfer)
        takeEntity(m_transfer, new EntityAccountingTransaction);
    m_transfer->setDate(ui->datePayment->date());
    m_transfer->setOperatorUsername(ui->txtOperator->text());
    // The accounts that passed the check, not text typed over them.
    m_transfer->setFromAccount(m_from->accountCode().isEmpty() ? nullptr : accountCopy(m_from->chosen(), m_transfer));
    m_transfer->setToAccount(m_to->accountCode().isEmpty() ? nullptr : accountCopy(m_to->chosen(), m_transfer));
    // What the field shows, also while it is being typed, in the transfer's
    // currency.
    m_transfer->setAmount(ui->txtPaid->typedMoney(m_transfer));
    m_transfer->setNotes(ui->txtNotes->toPlainText());
    return m_transfer;
}

void DialogTransaction::setEntity(HYXEntity *entity)
{
    // When takeEntity yields nothing, the fields are left as they were.
    EntityAccountingTransaction *transfer = takeEntity(m_transfer, entity);
    if (!transfer)
        return;
    ui->txtNoTrans->setText(transfer->getTransNo());
    ui->datePayment->setDate(transfer->getDate());
    ui->txtOperator->setText(transfer->getOperatorUsername());
    // A missing account clears its choice by passing an empty code.
    m_from->chooseByCode(transfer->getFromAccount() ? transfer->getFromAccount()->getKode() : QString());
    m_to->chooseByCode(transfer->getToAccount() ? transfer->getToAccount()->getKode() : QString());
    // The amount is copied under the amount field, so the field does not share the transfer's
    // Money object.
    ui->txtPaid->setMoney(Money::copyOf(transfer->getAmount(), ui->txtPaid));
    ui->txtNotes->setPlainText(transfer->getNotes());
}

void DialogTransaction::retranslate()
{
    ui->retranslateUi(this);
}
