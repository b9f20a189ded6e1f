#include "dialogmeja.h"
#include "ui_dialogmeja.h"

#include "appmessagebox.h"
#include "businessmeja.h"
#include "kovarbusinessregistry.h"

#include <QTimer>

#include <memory>

DialogMeja::DialogMeja(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogMeja)
    , m_business(KovarBusinessRegistry::instance()->getTable())
{
    ui->setupUi(this);
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogMeja::~DialogMeja()
{
    delete ui;
}

void DialogMeja::setEntity(HYXEntity *entity)
{
    EntityMeja *table = takeEntity(m_table, entity);
    if (!table)
        return;
    ui->lblMejaID->setText(QString::number(table->getId()));
    ui->txtKode->setText(table->getKode());
    ui->txtNama->setText(table->getNama());
}

EntityMeja *DialogMeja::getEntity()
{
    if (!m_table)
        m_table = new EntityMeja(this);
    m_table->setNama(ui->txtNama->text());
    m_table->setKode(ui->txtKode->text());
    return m_table;
}

bool DialogMeja::validate()
{
    checkCode();
    if (ui->txtNama->text().isEmpty())
        addError(ui->txtNama, tr("Enter the table name"));
    return !hasErrors();
}

void DialogMeja::checkCode()
{
    const QString code = ui->txtKode->text();
    if (code.isEmpty()) {
        addError(ui->txtKode, tr("Enter the table code"));
        return;
    }
    const std::unique_ptr<EntityMeja> found(m_business->findByCode(code));
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    if (found && (!m_table || m_table->getId() != found->getId()))
        addError(ui->txtKode, tr("This table code is already in use please use another code"));
}

bool DialogMeja::save()
{
    EntityMeja *table = getEntity();
    const bool adding = table->getId() == HYXEntity::NoValue;
    if (adding ? m_business->insert(table) : m_business->update(table))
        return true;
    const QString text = m_business->errorString();
    if (adding)
        AppMessageBox::information(this, tr("Error"), text);
    else
        AppMessageBox::critical(this, tr("Error"), text);
    return false;
}

void DialogMeja::retranslate()
{
    ui->retranslateUi(this);
}
