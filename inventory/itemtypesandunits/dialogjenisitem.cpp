#include "dialogjenisitem.h"
#include "ui_dialogjenisitem.h"

#include "appmessagebox.h"
#include "businessjenisitem.h"
#include "posbusinessregistry.h"

#include <QTimer>

#include <memory>

DialogJenisItem::DialogJenisItem(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogJenisItem)
    , m_business(PosBusinessRegistry::instance()->getItemType())
{
    ui->setupUi(this);
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogJenisItem::~DialogJenisItem()
{
    delete ui;
}

void DialogJenisItem::setEntity(HYXEntity *entity)
{
    EntityJenisItem *type = takeEntity(m_type, entity);
    if (!type)
        return;
    ui->lblJenisItemID->setText(QString::number(type->getId()));
    ui->txtKode->setText(type->getKode());
    ui->txtNamaJenis->setText(type->getNama());
}

EntityJenisItem *DialogJenisItem::getEntity()
{
    if (!m_type)
        m_type = new EntityJenisItem(this);
    m_type->setNama(ui->txtNamaJenis->text());
    m_type->setKode(ui->txtKode->text());
    return m_type;
}

bool DialogJenisItem::validate()
{
    checkCode();
    if (ui->txtNamaJenis->text().isEmpty())
        addError(ui->txtNamaJenis, tr("Enter the name"));
    return !hasErrors();
}

void DialogJenisItem::checkCode()
{
    const QString code = ui->txtKode->text();
    if (code.isEmpty()) {
        addError(ui->txtKode, tr("Enter the code"));
        return;
    }
    const std::unique_ptr<EntityJenisItem> found(m_business->findByCode(code));
    if (m_business->hasErrors())
        addError(ui->txtKode, m_business->errorString());
    if (found && (!m_type || m_type->getId() != found->getId()))
        addError(ui->txtKode, tr("This code is already in use please use another code"));
}

bool DialogJenisItem::save()
{
    EntityJenisItem *type = getEntity();
    const bool adding = type->getId() == HYXEntity::NoValue;
    if (adding ? m_business->insert(type) : m_business->update(type))
        return true;
    const QString text = m_business->errorString();
    if (adding)
        AppMessageBox::information(this, tr("Error"), text);
    else
        AppMessageBox::critical(this, tr("Error"), text);
    return false;
}

void DialogJenisItem::retranslate()
{
    ui->retranslateUi(this);
}
