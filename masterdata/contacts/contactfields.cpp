/*
 * Shared form logic for contact dialogs. It moves a contact entity's Kode, Nama, Alamat, Telp and
 * Email properties, plus the optional bank account fields, between the entity and a set of widgets
 * by property name. It also checks the fields and stores the contact through a business object.
 * The bank widgets are optional: every method skips the account handling when the account combo is
 * null. The accounts are listed once in the constructor, and write looks up the chosen account
 * again by its id.
 */
#include "contactfields.h"

#include "appmessagebox.h"
#include "businessbank.h"
#include "contactcolumns.h"
#include "emailaddress.h"
#include "entitybank.h"
#include "hyxbusinesslogic.h"
#include "hyxdialog.h"
#include "hyxentity.h"
#include "textfield.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include <memory>

ContactFields::ContactFields(const Widgets &widgets, BusinessBank *accounts)
    : m_widgets(widgets)
    , m_accounts(accounts)
{
    // Without an account combo, no accounts are loaded.
    if (!m_widgets.account)
        return;
    // Index 0 is the "none" entry, with NoValue as its data; retranslate relies on it staying
    // first.
    m_widgets.account->addItem(tr("none"), HYXEntity::NoValue);
    const QList<EntityBank *> all = m_accounts->findAll(QString());
    for (const EntityBank *account : all)
        m_widgets.account->addItem(account->getNama(), account->getId());
    // The combo keeps only names and ids, so the loaded entities are freed straight away.
    qDeleteAll(all);
}

void ContactFields::show(const HYXEntity *contact) const
{
    // Properties are read by name through the meta-object system, so any entity type that has
    // these property names works; a missing property gives an empty text.
    const auto text = [contact](const char *property) { return contact->property(property).toString(); };
    m_widgets.id->setText(QString::number(contact->getId()));
    m_widgets.code->setText(text("Kode"));
    m_widgets.name->setText(text("Nama"));
    m_widgets.address->setPlainText(text("Alamat"));
    m_widgets.phone->setText(text("Telp"));
    m_widgets.email->setText(text("Email"));
    if (!m_widgets.account)
        return;
    // When the contact has no bank, or its bank is not in the list, the combo's current choice
    // stays as it is.
    if (const auto account = contact->property("Bank").value<EntityBank *>()) {
        const int index = m_widgets.account->findData(account->getId());
        if (index >= 0)
            m_widgets.account->setCurrentIndex(index);
    }
    m_widgets.accountNumber->setText(text("NoRek"));
    m_widgets.accountHolder->setText(text("NoRekAtasNama"));
    m_widgets.notes->setPlainText(text("Notes"));
}

void ContactFields::write(HYXEntity *contact) const
{
    contact->setProperty("Kode", m_widgets.code->text());
    contact->setProperty("Nama", m_widgets.name->text());
    contact->setProperty("Alamat", m_widgets.address->toPlainText());
    contact->setProperty("Telp", m_widgets.phone->text());
    contact->setProperty("Email", m_widgets.email->text());
    if (!m_widgets.account)
        return;
    const auto previous = contact->property("Bank").value<EntityBank *>();
    const int id = m_widgets.account->currentData().toInt();
    // The chosen id is looked up through the business object; the "none" entry, a failed lookup or
    // an object that is not an EntityBank all give null.
    EntityBank *account = id == HYXEntity::NoValue ? nullptr : qobject_cast<EntityBank *>(m_accounts->find(id));
    // Like an account read with the contact, the chosen one is its child.
    if (account)
        account->setParent(contact);
    contact->setProperty("Bank", QVariant::fromValue(account));
    // The previous account is deleted only when it differs from the new one, so the account the
    // contact now holds is never freed here.
    if (previous != account)
        delete previous;
    contact->setProperty("NoRek", m_widgets.accountNumber->text());
    contact->setProperty("NoRekAtasNama", m_widgets.accountHolder->text());
    contact->setProperty("Notes", m_widgets.notes->toPlainText());
}

void ContactFields::validate(HYXDialog *form, const Messages &messages, const HYXEntity *contact,
                             HYXBusinessLogic *business, const CodeFinder &findByCode) const
{
    // The code check runs first and may query the business object; the other required-field checks
    // run after it regardless of its outcome.
    checkCode(form, messages, contact, business, findByCode);
    if (m_widgets.name->text().isEmpty())
        form->addError(m_widgets.name, messages.name);
    if (m_widgets.address->toPlainText().isEmpty())
        form->addError(m_widgets.address, messages.address);
    if (m_widgets.phone->text().isEmpty())
        form->addError(m_widgets.phone, messages.phone);
    const QString email = m_widgets.email->text();
    // The e-mail is optional here: only a non-empty value has to be a valid address.
    if (!email.isEmpty() && !isEmailAddress(email))
        form->addError(m_widgets.email, messages.email);
    checkTexts(form);
}

void ContactFields::checkTexts(HYXDialog *form) const
{
    TextField::validate(form, m_widgets.code, tr("The code"), ContactColumns::CodeLength);
    TextField::validate(form, m_widgets.name, tr("The name"), ContactColumns::NameLength);
    TextField::validate(form, m_widgets.address, tr("The address"), ContactColumns::AddressLength);
    TextField::validate(form, m_widgets.phone, tr("The phone number"), ContactColumns::PhoneLength);
    TextField::validate(form, m_widgets.email, tr("The e-mail address"), ContactColumns::EmailLength);
    if (!m_widgets.account)
        return;
    TextField::validate(form, m_widgets.accountNumber, tr("The account number"), ContactColumns::AccountNumberLength);
    TextField::validate(form, m_widgets.accountHolder, tr("The account holder"), ContactColumns::AccountHolderLength);
    TextField::validate(form, m_widgets.notes, tr("The notes"), ContactColumns::NotesLength);
}

void ContactFields::checkCode(HYXDialog *form, const Messages &messages, const HYXEntity *contact,
                              HYXBusinessLogic *business, const CodeFinder &findByCode) const
{
    const QString code = m_widgets.code->text();
    if (code.isEmpty()) {
        form->addError(m_widgets.code, messages.code);
        return;
    }
    // The found entity is owned here and freed on return, whatever the outcome of the checks
    // below.
    const std::unique_ptr<HYXEntity> found(findByCode(code));
    // A lookup error is shown on the code field, alongside any code-taken message that follows.
    if (business->hasErrors())
        form->addError(m_widgets.code, business->errorString());
    // A code found on the contact being edited is its own. For example, editing id 7 and finding
    // id 7 is fine, while finding id 9, or any match at all for a new contact (null), means the
    // code is taken.
    if (found && (!contact || found->getId() != contact->getId()))
        form->addError(m_widgets.code, messages.codeTaken);
}

void ContactFields::retranslate() const
{
    // Only the "none" entry is translated text; the account names come from stored data.
    if (m_widgets.account && m_widgets.account->count() > 0)
        m_widgets.account->setItemText(0, tr("none"));
}

bool ContactFields::store(HYXDialog *form, HYXBusinessLogic *business, HYXEntity *contact, bool stored)
{
    // When stored is true the existing contact is updated; otherwise the contact is inserted as a
    // new one.
    if (stored ? business->update(contact) : business->insert(contact))
        return true;
    const QString text = business->errorString();
    // An update failure is shown in a critical box and an insert failure in an information box,
    // both titled Error.
    if (stored)
        AppMessageBox::critical(form, tr("Error"), text);
    else
        AppMessageBox::information(form, tr("Error"), text);
    return false;
}
