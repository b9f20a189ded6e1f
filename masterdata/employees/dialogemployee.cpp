/*
 * Form for one employee that hands its code, name, address, phone and e-mail widgets to a
 * ContactFields helper, which fills them from an entity, writes them back, checks them and stores
 * the result through the employee business object. setEntity loads a record, getEntity creates or
 * updates it, and save stores it.
 */
#include "dialogemployee.h"
#include "ui_dialogemployee.h"

#include "businessemployee.h"
#include "emailaddress.h"
#include "posbusinessregistry.h"

#include <QTimer>

DialogEmployee::DialogEmployee(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogEmployee)
    , m_business(PosBusinessRegistry::instance()->getEmployee())
{
    ui->setupUi(this);
    // Deferred to the event loop so focus lands on the code field once the dialog is showing; tied
    // to txtKode so the call is dropped if that widget is destroyed first.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
    m_contact = std::make_unique<ContactFields>(ContactFields::Widgets {ui->lblID, ui->txtKode, ui->txtNama,
                                                                        ui->txtAlamat, ui->txtTelp, ui->txtEmail},
                                                nullptr);
}

DialogEmployee::~DialogEmployee()
{
    delete ui;
}

void DialogEmployee::setEntity(HYXEntity *entity)
{
    EntityEmployee *employee = takeEntity(m_employee, entity);
    if (!employee)
        return;
    m_contact->show(employee);
}

EntityEmployee *DialogEmployee::getEntity()
{
    if (!m_employee)
        m_employee = new EntityEmployee(this);
    m_contact->write(m_employee);
    return m_employee;
}

bool DialogEmployee::validate()
{
    m_contact->validate(this,
                        {tr("Enter the employee code"), tr("Enter the employee name"), tr("Enter the employee address"),
                         tr("Enter the phone no"), tr("Enter the valid email address"),
                         tr("This employee code is already in use, please enter another code")},
                        m_employee, m_business, [this](const QString &code) { return m_business->findByCode(code); });
    return !hasErrors();
}

bool DialogEmployee::save()
{
    EntityEmployee *employee = getEntity();
    // An employee that already has an id is stored as an update, one without an id as an insert.
    return ContactFields::store(this, m_business, employee, employee->getId() != HYXEntity::NoValue);
}

void DialogEmployee::retranslate()
{
    ui->retranslateUi(this);
}
