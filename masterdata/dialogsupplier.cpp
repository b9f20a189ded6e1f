/*
 * Form that adds or edits a supplier, with contact fields plus payment details: account, account
 * number, holder and notes. The account box is filled at construction with "none" first and each
 * account's id as item data. setEntity shows a stored supplier and sets the editing flag.
 * getEntity writes the fields into the one supplier the form keeps and looks the chosen account up
 * again. validate files a message for each empty or wrong field, and save updates or inserts
 * according to the flag.
 */
#include "dialogsupplier.h"
#include "ui_dialogsupplier.h"

#include "appmessagebox.h"
#include "businesssupplier.h"
#include "businessbank.h"
#include "entitysupplier.h"
#include "entitybank.h"
#include "posbusinessregistry.h"

#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(text).hasMatch();
}

}

DialogSupplier::DialogSupplier(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogSupplier)
    , m_business(PosBusinessRegistry::instance()->getSupplier())
    , m_bankBusiness(PosBusinessRegistry::instance()->getBank())
{
    ui->setupUi(this);
    // Runs after the dialog is shown. The code field is the context, so the call is dropped if the
    // field is destroyed.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
    loadAccounts();
}

DialogSupplier::~DialogSupplier()
{
    delete ui;
}

void DialogSupplier::loadAccounts()
{
    // Item 0 is "none" with data NoValue. selectedAccount reads that as no account, and
    // retranslate renames this item.
    ui->ddlBank->addItem(tr("none"), HYXEntity::NoValue);
    const QList<EntityBank *> accounts = m_bankBusiness->findAll(QString());
    for (const EntityBank *account : accounts)
        ui->ddlBank->addItem(account->getNama(), account->getId());
    // Only names and ids are copied into the box, so the accounts read here are deleted.
    qDeleteAll(accounts);
}

void DialogSupplier::setEntity(HYXEntity *entity)
{
    EntitySupplier *supplier = takeEntity(m_supplier, entity);
    // The flag is true only for a given supplier. Null leaves a new supplier, which save inserts.
    m_editing = supplier != nullptr;
    if (!supplier)
        return;
    ui->lblSupplierID->setText(QString::number(supplier->getId()));
    ui->txtKode->setText(supplier->getKode());
    ui->txtNama->setText(supplier->getNama());
    ui->txtAlamat->setPlainText(supplier->getAlamat());
    ui->txtTelp->setText(supplier->getTelp());
    ui->txtEmail->setText(supplier->getEmail());
    if (supplier->getBank()) {
        // If the supplier's account is not in the box, findData gives -1 and the box keeps its
        // current item.
        const int index = ui->ddlBank->findData(supplier->getBank()->getId());
        if (index >= 0)
            ui->ddlBank->setCurrentIndex(index);
    }
    ui->txtNoRek->setText(supplier->getNoRek());
    ui->txtNoRekNama->setText(supplier->getNoRekAtasNama());
    ui->txtNotes->setPlainText(supplier->getNotes());
}

HYXEntity *DialogSupplier::getEntity()
{
    if (!m_supplier)
        m_supplier = new EntitySupplier(this);
    m_supplier->setKode(ui->txtKode->text());
    m_supplier->setNama(ui->txtNama->text());
    m_supplier->setAlamat(ui->txtAlamat->toPlainText());
    m_supplier->setTelp(ui->txtTelp->text());
    m_supplier->setEmail(ui->txtEmail->text());
    EntityBank *previous = m_supplier->getBank();
    EntityBank *account = selectedAccount();
    m_supplier->setBank(account);
    // The supplier owns its account; the replaced one was read for it alone.
    if (previous != account)
        delete previous;
    m_supplier->setNoRek(ui->txtNoRek->text());
    m_supplier->setNoRekAtasNama(ui->txtNoRekNama->text());
    m_supplier->setNotes(ui->txtNotes->toPlainText());
    return m_supplier;
}

EntityBank *DialogSupplier::selectedAccount()
{
    // NoValue marks "none". Any other data is an account id fetched through the account business,
    // and a result that is not an account comes back null.
    const int id = ui->ddlBank->currentData().toInt();
    if (id == HYXEntity::NoValue)
        return nullptr;
    return qobject_cast<EntityBank *>(m_bankBusiness->find(id));
}

bool DialogSupplier::validate()
{
    checkKode();
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter the supplier name"));
    if (ui->txtAlamat->toPlainText().isEmpty())
        addError(ui->txtAlamat, tr("Enter the supplier address"));
    if (ui->txtTelp->text().isEmpty())
        addError(ui->txtTelp, tr("Enter the telp no"));
    const QString email = ui->txtEmail->text();
    // An empty e-mail passes; a filled one must match the pattern.
    if (!email.isEmpty() && !isEmailAddress(email))
        addError(ui->txtEmail, tr("Enter the valid email address"));
    // Each check has run by now, so every wrong field is marked together.
    return !hasErrors();
}

void DialogSupplier::checkKode()
{
    const QString kode = ui->txtKode->text();
    if (kode.isEmpty()) {
        addError(ui->txtKode, tr("Enter the supplier code"));
        return;
    }
    // The found supplier is deleted when the check ends. A finder failure is filed, yet the
    // duplicate check still runs.
    std::unique_ptr<EntitySupplier> found(m_business->findByCode(kode));
    if (m_business->hasErrors())
        addError(ui->txtKode, m_business->errorString());
    // An supplier not yet stored has no id that a stored one could share.
    if (found && (!m_supplier || found->getId() != m_supplier->getId()))
        addError(ui->txtKode, tr("This supplier code is already in use please use another code"));
}

bool DialogSupplier::save()
{
    auto supplier = static_cast<EntitySupplier *>(getEntity());
    // The editing flag from setEntity picks the call. A failed update is shown as critical and a
    // failed insert as information.
    const bool saved = m_editing ? m_business->update(supplier) : m_business->insert(supplier);
    if (saved)
        return true;
    const QString text = m_business->errorString();
    if (m_editing)
        AppMessageBox::critical(this, tr("Error"), text);
    else
        AppMessageBox::information(this, tr("Error"), text);
    return false;
}

void DialogSupplier::retranslate()
{
    ui->retranslateUi(this);
    // Items added in code are left alone by retranslateUi, so the "none" entry is renamed here.
    // The count check guards an empty box.
    if (ui->ddlBank->count() > 0)
        ui->ddlBank->setItemText(0, tr("none"));
}
