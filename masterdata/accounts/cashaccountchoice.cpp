/*
 * Binds an account lookup on a code field to a label showing the chosen account's name. A choice
 * from the lookup, the default code or a stored code is read again by code through BusinessBank.
 * take() keeps that copy as a child of this object, deletes the previous one and emits
 * accountChanged. accountCode() counts the choice only while the field text still equals its code,
 * and validate() and readChosen() build on that.
 */
#include "cashaccountchoice.h"

#include "banktextbox.h"
#include "boxwidth.h"
#include "businessbank.h"
#include "entitybank.h"
#include "hyxdialog.h"
#include "posbusinessregistry.h"

#include <QLabel>
#include <QLineEdit>

// Delegates with cash on hand's code and the cash account messages.
CashAccountChoice::CashAccountChoice(QLineEdit *codeField, QLabel *nameLabel, QObject *parent)
    : CashAccountChoice(codeField, nameLabel, QStringLiteral("1010"), cashAccountMessages(), parent)
{
}

CashAccountChoice::CashAccountChoice(QLineEdit *codeField, QLabel *nameLabel, const QString &defaultCode,
                                     const Messages &messages, QObject *parent)
    : QObject(parent)
    , m_codeField(codeField)
    , m_nameLabel(nameLabel)
    , m_defaultCode(defaultCode)
    , m_messages(messages)
    , m_business(PosBusinessRegistry::instance()->getBank())
    , m_lookup(new BankTextBox(codeField, m_business))
{
    connect(m_lookup, &BankTextBox::onItemSelected, this, &CashAccountChoice::onAccountSelected);
    // Sizes the empty box for a four-digit code straight away, before any account is chosen.
    fitCode(QString());
}

void CashAccountChoice::fitCode(const QString &code)
{
    // The forms give the box the width of a four-digit code in their own
    // font, which the font of another machine can outgrow: it then showed
    // "000" of "2000". The box takes the width its code needs.
    const QString shown = code.size() > 4 ? code : QStringLiteral("0000");
    const int needed = BoxWidth::forText(m_codeField, shown);
    // The box only grows. The maximum is raised as well, so a fixed-width box is not held below
    // the needed width.
    if (m_codeField->minimumWidth() < needed)
        m_codeField->setMinimumWidth(needed);
    if (m_codeField->maximumWidth() < needed)
        m_codeField->setMaximumWidth(needed);
}

void CashAccountChoice::take(EntityBank *account)
{
    // The previous copy is freed first. Because m_account is a QPointer, it is already null if
    // something else deleted it.
    delete m_account;
    m_account = account;
    if (m_account) {
        // A copy of our own: the lookup frees its rows at its next search.
        m_account->setParent(this);
        m_codeField->setText(m_account->getKode());
        fitCode(m_account->getKode());
        m_nameLabel->setText(m_account->getNama());
    } else {
        // A null account clears only the name; clear() empties the field itself before calling
        // here.
        m_nameLabel->clear();
    }
    emit accountChanged();
}

void CashAccountChoice::onAccountSelected()
{
    const EntityBank *picked = m_lookup->getSelectedEntity();
    // The picked row is read again by its code, because the lookup frees its rows at its next
    // search.
    EntityBank *account = picked ? m_business->findByCode(picked->getKode()) : nullptr;
    // A missing account simply means no choice, so the lookup's errors are dropped.
    m_business->clearErrors();
    take(account);
}

void CashAccountChoice::chooseDefault()
{
    EntityBank *account = m_business->findByCode(m_defaultCode);
    m_business->clearErrors();
    // A missing default leaves the current choice as it is and emits nothing.
    if (account)
        take(account);
}

void CashAccountChoice::chooseByCode(const QString &code)
{
    EntityBank *account = code.isEmpty() ? nullptr : m_business->findByCode(code);
    m_business->clearErrors();
    if (account)
        take(account);
    else
        clear();
}

void CashAccountChoice::clear()
{
    // The field is empty by the time the change is announced.
    m_codeField->clear();
    take(nullptr);
}

QString CashAccountChoice::accountCode() const
{
    // Example: account "1010" is chosen, then the user types "1011". The code is empty, and
    // validate files the invalid message. Text of " 1010 " still matches after trimming.
    if (!m_account || m_codeField->text().trimmed() != m_account->getKode())
        return QString();
    return m_account->getKode();
}

CashAccountChoice::Messages CashAccountChoice::cashAccountMessages()
{
    return {tr("Please select a Cash Accounts"), tr("Please select a valid Cash Accounts")};
}

void CashAccountChoice::validate(HYXDialog *form) const
{
    validate(form, m_messages);
}

void CashAccountChoice::validate(HYXDialog *form, const Messages &messages) const
{
    if (m_codeField->text().trimmed().isEmpty())
        form->addError(m_codeField, messages.empty);
    else if (accountCode().isEmpty())
        form->addError(m_codeField, messages.invalid);
}

EntityBank *CashAccountChoice::readChosen(QObject *owner) const
{
    const QString code = accountCode();
    // The account is read again instead of handing out m_account. The document gets its own copy
    // under owner, and an account deleted since the choice yields null.
    EntityBank *bank = code.isEmpty() ? nullptr : m_business->findByCode(code);
    m_business->clearErrors();
    if (bank)
        bank->setParent(owner);
    return bank;
}
