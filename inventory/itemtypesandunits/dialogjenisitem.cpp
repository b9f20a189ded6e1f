/*
 * The item-type form, built on CodeNameForm. The base gets the business object, a code lookup for
 * its duplicate check, the id label, the code and name edits, and the column widths. setEntity
 * hands the record to takeEntity and shows it. getEntity copies the fields into m_type and creates
 * that entity first if there is none.
 */
#include "dialogjenisitem.h"
#include "ui_dialogjenisitem.h"

#include "businessjenisitem.h"
#include "datamapperjenisitem.h"
#include "posbusinessregistry.h"

#include <QTimer>

namespace {
// The registry is asked on every call, because the lambda given to the base constructor captures
// nothing.
BusinessJenisItem *itemTypes()
{
    return PosBusinessRegistry::instance()->getItemType();
}
} // namespace

DialogJenisItem::DialogJenisItem(QWidget *parent)
    : CodeNameForm(
        itemTypes(), [](const QString &code) { return itemTypes()->findByCode(code); }, parent)
    , ui(new Ui::DialogJenisItem)
{
    ui->setupUi(this);
    // The mapper's lengths are passed, so the form and the table columns share one limit.
    setFields({ui->lblJenisItemID, ui->txtKode, ui->txtNamaJenis, DataMapperJenisItem::CodeLength,
               DataMapperJenisItem::NameLength});
    // The deferred focus lands on the code field once the dialog is shown.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogJenisItem::~DialogJenisItem()
{
    delete ui;
}

void DialogJenisItem::setEntity(HYXEntity *entity)
{
    showRecord(takeEntity(m_type, entity));
}

EntityJenisItem *DialogJenisItem::getEntity()
{
    // The new entity is parented to the dialog, so it is deleted along with it.
    if (!m_type)
        m_type = new EntityJenisItem(this);
    readInto(m_type);
    return m_type;
}

CodeNameForm::Messages DialogJenisItem::messages() const
{
    return {tr("Enter the code"), tr("Enter the name"), tr("This code is already in use please use another code")};
}

void DialogJenisItem::retranslate()
{
    ui->retranslateUi(this);
}
