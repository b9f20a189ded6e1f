#include "dialogsatuan.h"
#include "ui_dialogsatuan.h"

#include "appmessagebox.h"
#include "businesssatuan.h"
#include "posbusinessregistry.h"

#include <QTimer>

#include <memory>

DialogSatuan::DialogSatuan(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogSatuan)
    , m_business(PosBusinessRegistry::instance()->getUnit())
{
    ui->setupUi(this);
    QTimer::singleShot(0, ui->txtNamaSatuan, [this]() { ui->txtNamaSatuan->setFocus(); });
}

DialogSatuan::~DialogSatuan()
{
    delete ui;
}

void DialogSatuan::setEntity(HYXEntity *entity)
{
    EntitySatuan *unit = takeEntity(m_unit, entity);
    if (!unit)
        return;
    ui->lblSatuanID->setText(QString::number(unit->getId()));
    ui->txtNamaSatuan->setText(unit->getNama());
    ui->txtKode->setText(unit->getKode());
}

EntitySatuan *DialogSatuan::getEntity()
{
    if (!m_unit)
        m_unit = new EntitySatuan(this);
    m_unit->setNama(ui->txtNamaSatuan->text());
    m_unit->setKode(ui->txtKode->text());
    return m_unit;
}

bool DialogSatuan::validate()
{
    if (ui->txtNamaSatuan->text().isEmpty())
        addError(ui->txtNamaSatuan, tr("Enter the unit name"));
    checkCode();
    return !hasErrors();
}

// Only the form keeps unit codes apart; the table allows a code twice.
void DialogSatuan::checkCode()
{
    const QString code = ui->txtKode->text();
    if (code.isEmpty()) {
        addError(ui->txtKode, tr("Enter the unit code"));
        return;
    }
    const std::unique_ptr<EntitySatuan> found(m_business->findByCode(code));
    if (m_business->hasErrors())
        addError(ui->txtKode, m_business->errorString());
    if (found && (!m_unit || m_unit->getId() != found->getId()))
        addError(ui->txtKode, tr("This unit code is already in use please use another code"));
}

bool DialogSatuan::save()
{
    EntitySatuan *unit = getEntity();
    const bool adding = unit->getId() == HYXEntity::NoValue;
    if (adding ? m_business->insert(unit) : m_business->update(unit))
        return true;
    const QString text = m_business->errorString();
    if (adding)
        AppMessageBox::information(this, tr("Error"), text);
    else
        AppMessageBox::critical(this, tr("Error"), text);
    return false;
}

void DialogSatuan::retranslate()
{
    ui->retranslateUi(this);
}
