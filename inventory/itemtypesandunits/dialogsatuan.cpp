/*
 * The unit form, built on CodeNameForm with the unit business object and a code lookup for its
 * duplicate check. It works the same way as the item-type form, with two differences: focus starts
 * on the name, and validate is overridden to run the name check and the code check itself.
 * getEntity creates m_unit on first use, parented to the dialog.
 */
#include "dialogsatuan.h"
#include "ui_dialogsatuan.h"

#include "businesssatuan.h"
#include "datamappersatuan.h"
#include "posbusinessregistry.h"

#include <QTimer>

namespace {
BusinessSatuan *units()
{
    return PosBusinessRegistry::instance()->getUnit();
}
} // namespace

DialogSatuan::DialogSatuan(QWidget *parent)
    : CodeNameForm(
        units(), [](const QString &code) { return units()->findByCode(code); }, parent)
    , ui(new Ui::DialogSatuan)
{
    ui->setupUi(this);
    setFields(
        {ui->lblSatuanID, ui->txtKode, ui->txtNamaSatuan, DataMapperSatuan::CodeLength, DataMapperSatuan::NameLength});
    // Focus starts on the name field, not the code.
    QTimer::singleShot(0, ui->txtNamaSatuan, [this]() { ui->txtNamaSatuan->setFocus(); });
}

DialogSatuan::~DialogSatuan()
{
    delete ui;
}

void DialogSatuan::setEntity(HYXEntity *entity)
{
    showRecord(takeEntity(m_unit, entity));
}

EntitySatuan *DialogSatuan::getEntity()
{
    // The new unit is parented to the dialog, so it is deleted along with it.
    if (!m_unit)
        m_unit = new EntitySatuan(this);
    readInto(m_unit);
    return m_unit;
}

bool DialogSatuan::validate()
{
    // Both checks always run, so every message is collected; the result depends only on hasErrors
    // afterwards.
    checkName();
    checkCode();
    return !hasErrors();
}

CodeNameForm::Messages DialogSatuan::messages() const
{
    return {tr("Enter the unit code"), tr("Enter the unit name"),
            tr("This unit code is already in use please use another code")};
}

void DialogSatuan::retranslate()
{
    ui->retranslateUi(this);
}
