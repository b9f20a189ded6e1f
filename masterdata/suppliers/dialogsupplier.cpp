/*
 * The supplier form. ContactFields shows, checks and writes the code, name, address, phone, email,
 * bank, account and notes. The dialog keeps the entity being edited, records whether one was
 * handed in, and stores it itself on save.
 */
#include "dialogsupplier.h"
#include "ui_dialogsupplier.h"

#include "businesssupplier.h"
#include "entitysupplier.h"
#include "posbusinessregistry.h"

#include <QTimer>

DialogSupplier::DialogSupplier(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogSupplier)
    , m_business(PosBusinessRegistry::instance()->getSupplier())
{
    ui->setupUi(this);
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
    // Built after setupUi because it takes the generated widgets; it also receives the bank
    // business object.
    m_contact =
        std::make_unique<ContactFields>(ContactFields::Widgets {ui->lblSupplierID, ui->txtKode, ui->txtNama,
                                                                ui->txtAlamat, ui->txtTelp, ui->txtEmail, ui->ddlBank,
                                                                ui->txtNoRek, ui->txtNoRekNama, ui->txtNotes},
                                        PosBusinessRegistry::instance()->getBank());
}

DialogSupplier::~DialogSupplier()
{
    delete ui;
}

void DialogSupplier::setEntity(HYXEntity *entity)
{
    EntitySupplier *supplier = takeEntity(m_supplier, entity);
    // Set before the null check, so a null entity leaves the form in add mode with its fields as
    // they are.
    m_editing = supplier != nullptr;
    if (!supplier)
        return;
    m_contact->show(supplier);
}

HYXEntity *DialogSupplier::getEntity()
{
    if (!m_supplier)
        m_supplier = new EntitySupplier(this);
    m_contact->write(m_supplier);
    return m_supplier;
}

bool DialogSupplier::validate()
{
    m_contact->validate(this,
                        {tr("Enter the supplier code"), tr("Enter the supplier name"), tr("Enter the supplier address"),
                         tr("Enter the telp no"), tr("Enter the valid email address"),
                         tr("This supplier code is already in use please use another code")},
                        m_supplier, m_business, [this](const QString &code) { return m_business->findByCode(code); });
    // The result comes from the errors ContactFields recorded on the dialog, not from a return
    // value.
    return !hasErrors();
}

bool DialogSupplier::save()
{
    return ContactFields::store(this, m_business, getEntity(), m_editing);
}

void DialogSupplier::retranslate()
{
    ui->retranslateUi(this);
    m_contact->retranslate();
}
