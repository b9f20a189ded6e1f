#ifndef CONTACTFIELDS_H
#define CONTACTFIELDS_H

#include <QCoreApplication>
#include <QString>

#include <functional>

class BusinessBank;
class HYXBusinessLogic;
class HYXDialog;
class HYXEntity;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The fields the contact forms share: id, code, name, address, phone and
// e-mail, and on the forms of those the restaurant pays (suppliers, agents)
// the bank account, account number, account holder and notes. It shows the
// contact's properties of those names (Kode, Nama, Alamat, Telp, Email, Bank,
// NoRek, NoRekAtasNama, Notes), writes them back and checks them with the
// form's own messages.
class ContactFields
{
    Q_DECLARE_TR_FUNCTIONS(ContactFields)

public:
    struct Widgets
    {
        QLabel *id = nullptr;
        QLineEdit *code = nullptr;
        QLineEdit *name = nullptr;
        QPlainTextEdit *address = nullptr;
        QLineEdit *phone = nullptr;
        QLineEdit *email = nullptr;
        // Null on a form without payment details.
        QComboBox *account = nullptr;
        QLineEdit *accountNumber = nullptr;
        QLineEdit *accountHolder = nullptr;
        QPlainTextEdit *notes = nullptr;
    };

    // What the form says when a field is empty or wrong.
    struct Messages
    {
        QString code;
        QString name;
        QString address;
        QString phone;
        QString email;
        QString codeTaken;
    };

    // The stored contact with the code, owned by the caller; null for none.
    using CodeFinder = std::function<HYXEntity *(const QString &code)>;

    // Lists "none" and every account in the account box, when there is one.
    ContactFields(const Widgets &widgets, BusinessBank *accounts);

    void show(const HYXEntity *contact) const;
    // The account chosen in place of the one the contact held frees that
    // one: it was read for this contact alone.
    void write(HYXEntity *contact) const;
    // Files the messages of empty and wrong fields with the form; the code
    // must be free unless it is the contact's own (a contact not stored yet
    // has none). The finder's failures are filed with the code.
    void validate(HYXDialog *form, const Messages &messages, const HYXEntity *contact, HYXBusinessLogic *business,
                  const CodeFinder &findByCode) const;
    void retranslate() const;

    // Inserts a new contact or updates a stored one; a failure is shown (an
    // information box for a new contact, as an error for a stored one).
    static bool store(HYXDialog *form, HYXBusinessLogic *business, HYXEntity *contact, bool stored);

private:
    // Texts longer than their column or holding control characters.
    void checkTexts(HYXDialog *form) const;
    void checkCode(HYXDialog *form, const Messages &messages, const HYXEntity *contact, HYXBusinessLogic *business,
                   const CodeFinder &findByCode) const;

    Widgets m_widgets;
    BusinessBank *m_accounts;
};

#endif
