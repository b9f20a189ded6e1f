/*
 * The restaurant-table form. It hands CodeNameForm the business object, a code lookup and its
 * widgets, and it keeps one EntityMeja that getEntity fills from the fields.
 */
#include "dialogmeja.h"
#include "ui_dialogmeja.h"

#include "appmessagebox.h"
#include "businessmeja.h"
#include "datamappermeja.h"
#include "kovarbusinessregistry.h"

#include <QTimer>

namespace {
BusinessMeja *records()
{
    return KovarBusinessRegistry::instance()->getTable();
}
} // namespace

DialogMeja::DialogMeja(QWidget *parent)
    : CodeNameForm(
        records(), [](const QString &code) { return records()->findByCode(code); }, parent)
    , ui(new Ui::DialogMeja)
{
    ui->setupUi(this);
    setFields({ui->lblMejaID, ui->txtKode, ui->txtNama, DataMapperMeja::CodeLength, DataMapperMeja::NameLength});
    // Focus is set once the event loop runs, after the dialog is shown. Qt drops the call if
    // txtKode is destroyed first.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

DialogMeja::~DialogMeja()
{
    delete ui;
}

void DialogMeja::setEntity(HYXEntity *entity)
{
    showRecord(takeEntity(m_table, entity));
}

EntityMeja *DialogMeja::getEntity()
{
    // Created on first use with the dialog as parent, so it is freed with the dialog. Later calls
    // refill the same object.
    if (!m_table)
        m_table = new EntityMeja(this);
    readInto(m_table);
    return m_table;
}

CodeNameForm::Messages DialogMeja::messages() const
{
    return {tr("Enter the table code"), tr("Enter the table name"),
            tr("This table code is already in use please use another code")};
}

void DialogMeja::reportLookupError(const QString &text)
{
    AppMessageBox::critical(this, tr("Error"), text);
}

void DialogMeja::retranslate()
{
    ui->retranslateUi(this);
}
