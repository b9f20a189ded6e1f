/*
 * Form that adds or edits an employee with contact fields only. setEntity shows a stored employee,
 * getEntity writes the fields back into the one employee the form keeps, validate files a message
 * for each empty or wrong field, and save inserts or updates through the employee business. There
 * is no editing flag: save chooses insert or update by whether the employee's id is still NoValue.
 */
#include "dialogemployee.h"
#include "ui_dialogemployee.h"

#include "appmessagebox.h"
#include "businessemployee.h"
#include "posbusinessregistry.h"

#include <QRegularExpression>
#include <QTimer>

#include <memory>

DialogEmployee::DialogEmployee(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogEmployee)
    , m_business(PosBusinessRegistry::instance()->getEmployee())
{
    ui->setupUi(this);
    // Focus is set after the dialog is shown. The field is the context, so the call is dropped if
    // the field is gone.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogEmployee::~DialogEmployee()
{
    delete ui;
}

void DialogEmployee::setEntity(HYXEntity *entity)
{
    EntityEmployee *employee = takeEntity(m_employee, entity);
    // A null entity leaves the form empty for a new employee.
    if (!employee)
        return;
    ui->lblID->setText(QString::number(employee->getId()));
    ui->txtKode->setText(employee->getKode());
    ui->txtNama->setText(employee->getNama());
    ui->txtAlamat->setPlainText(employee->getAlamat());
    ui->txtTelp->setText(employee->getTelp());
    ui->txtEmail->setText(employee->getEmail());
}

EntityEmployee *DialogEmployee::getEntity()
{
    if (!m_employee)
        m_employee = new EntityEmployee(this);
    m_employee->setKode(ui->txtKode->text());
    m_employee->setNama(ui->txtNama->text());
    m_employee->setAlamat(ui->txtAlamat->toPlainText());
    m_employee->setTelp(ui->txtTelp->text());
    m_employee->setEmail(ui->txtEmail->text());
    return m_employee;
}

bool DialogEmployee::isValidEmail(const QString &email)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return email.isEmpty() || pattern.match(email).hasMatch();
}

bool DialogEmployee::validate()
{
    checkCode();
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter the employee name"));
    if (ui->txtAlamat->toPlainText().isEmpty())
        addError(ui->txtAlamat, tr("Enter the employee address"));
    if (ui->txtTelp->text().isEmpty())
        addError(ui->txtTelp, tr("Enter the phone no"));
    if (!isValidEmail(ui->txtEmail->text()))
        addError(ui->txtEmail, tr("Enter the valid email address"));
    return !hasErrors();
}

void DialogEmployee::checkCode()
{
    const QString code = ui->txtKode->text();
    if (code.isEmpty()) {
        addError(ui->txtKode, tr("Enter the employee code"));
        return;
    }
    // The found employee is deleted when the check ends. A finder failure is filed, and the
    // duplicate check still runs; the employee's own code passes because the ids match.
    const std::unique_ptr<EntityEmployee> found(m_business->findByCode(code));
    if (m_business->hasErrors())
        addError(ui->txtKode, m_business->errorString());
    if (found && (!m_employee || m_employee->getId() != found->getId()))
        addError(ui->txtKode, tr("This employee code is already in use, please enter another code"));
}

bool DialogEmployee::save()
{
    EntityEmployee *employee = getEntity();
    // An employee never stored still holds NoValue, so insert is chosen. A failed insert is shown
    // as information and a failed update as critical.
    const bool adding = employee->getId() == HYXEntity::NoValue;
    if (adding ? m_business->insert(employee) : m_business->update(employee))
        return true;
    const QString text = m_business->errorString();
    if (adding)
        AppMessageBox::information(this, tr("Error"), text);
    else
        AppMessageBox::critical(this, tr("Error"), text);
    return false;
}

void DialogEmployee::retranslate()
{
    ui->retranslateUi(this);
}
