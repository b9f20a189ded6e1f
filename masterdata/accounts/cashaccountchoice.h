#ifndef CASHACCOUNTCHOICE_H
#define CASHACCOUNTCHOICE_H

#include "entitybank.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BankTextBox;
class BusinessBank;
class HYXDialog;
class QLabel;
class QLineEdit;

// The account a payment goes into or a bill is owed on: an account lookup on
// the code field and the chosen account's name beside it. The account that passes the
// check is the one stored: text typed over a choice is not an account.
class CashAccountChoice : public QObject
{
    Q_OBJECT

public:
    // What a form says when the field is empty, and when it names no
    // chosen account.
    struct Messages
    {
        QString empty;
        QString invalid;
    };
    // "Please select a Cash Accounts" / "Please select a valid Cash Accounts".
    static Messages cashAccountMessages();

    // A sale's cash account: cash on hand ("1010") first, the cash account
    // messages.
    CashAccountChoice(QLineEdit *codeField, QLabel *nameLabel, QObject *parent);
    // Another form's account: the account a new document starts with, and
    // what the form says of a missing or unknown one.
    CashAccountChoice(QLineEdit *codeField, QLabel *nameLabel, const QString &defaultCode, const Messages &messages,
                      QObject *parent);

    // The form's default account, when it exists; a new document starts
    // with it.
    void chooseDefault();
    // The sale forms' name for it.
    void chooseCashOnHand() { chooseDefault(); }
    // A stored payment's account; nothing is chosen when no account has the
    // code.
    void chooseByCode(const QString &code);
    // Forgets the choice and empties the field and the name.
    void clear();

    // The chosen account, owned by this object; null when none.
    const EntityBank *chosen() const { return m_account; }
    // The code of the chosen account while the field still names it;
    // empty otherwise.
    QString accountCode() const;

    // The chosen account read again as a document's own (a child of the
    // owner), so the account that passed the check is the one stored; null
    // when none is chosen or it is gone.
    EntityBank *readChosen(QObject *owner) const;

    // Files the first message for an empty field and the second when the
    // field names no chosen account; the form's own messages by default.
    void validate(HYXDialog *form) const;
    void validate(HYXDialog *form, const Messages &messages) const;

    BankTextBox *lookup() const { return m_lookup; }

Q_SIGNALS:
    // After every choice, also when it became none.
    void accountChanged();

private Q_SLOTS:
    void onAccountSelected();

private:
    void take(EntityBank *account);
    // Widens the code box to show the code whole.
    void fitCode(const QString &code);

    QLineEdit *m_codeField;
    QLabel *m_nameLabel;
    QString m_defaultCode;
    Messages m_messages;
    BusinessBank *m_business;
    BankTextBox *m_lookup;
    QPointer<EntityBank> m_account;
};

#endif
