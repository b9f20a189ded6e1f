/*
 * Holds a code-and-name record and moves its Kode and Nama properties between it and the form's
 * fields. Validation files empty, rejected or taken entries as field errors. Save inserts a new
 * record or updates a stored one through the business object. setFields must come before
 * showRecord, readInto or validate, which use the field widgets.
 */
#include "codenameform.h"

#include "appmessagebox.h"
#include "hyxbusinesslogic.h"
#include "hyxentity.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <utility>

CodeNameForm::CodeNameForm(HYXBusinessLogic *business, CodeFinder findByCode, QWidget *parent)
    : HYXDialog(parent)
    , m_business(business)
    , m_findByCode(std::move(findByCode))
{
}

void CodeNameForm::setFields(const Fields &fields)
{
    m_fields = fields;
}

void CodeNameForm::showRecord(HYXEntity *record)
{
    m_record = record;
    if (!record)
        return;
    m_fields.id->setText(QString::number(record->getId()));
    m_fields.code->setText(record->property("Kode").toString());
    m_fields.name->setText(record->property("Nama").toString());
}

void CodeNameForm::readInto(HYXEntity *record)
{
    m_record = record;
    record->setProperty("Nama", m_fields.name->text());
    record->setProperty("Kode", m_fields.code->text());
}

bool CodeNameForm::validate()
{
    checkCode();
    checkName();
    return !hasErrors();
}

void CodeNameForm::checkName()
{
    if (m_fields.name->text().isEmpty())
        addError(m_fields.name, messages().name);
    TextField::validate(this, m_fields.name, tr("The name"), m_fields.nameLength);
}

void CodeNameForm::checkCode()
{
    const QString code = m_fields.code->text();
    if (code.isEmpty()) {
        addError(m_fields.code, messages().code);
        // An empty code skips the length check and the lookup.
        return;
    }
    TextField::validate(this, m_fields.code, tr("The code"), m_fields.codeLength);
    const std::unique_ptr<HYXEntity> found(m_findByCode(code));
    if (m_business->hasErrors())
        reportLookupError(m_business->errorString());
    // The code is taken only when the found record is another one: editing record 7 and finding 7
    // passes, finding 9 fails; with no record held, any find counts.
    if (found && (!m_record || m_record->getId() != found->getId()))
        addError(m_fields.code, messages().codeTaken);
}

void CodeNameForm::reportLookupError(const QString &text)
{
    addError(m_fields.code, text);
}

bool CodeNameForm::save()
{
    HYXEntity *record = getEntity();
    // A record without an id is new and inserted; any other id updates the stored record.
    const bool adding = record->getId() == HYXEntity::NoValue;
    if (adding ? m_business->insert(record) : m_business->update(record))
        return true;
    const QString text = m_business->errorString();
    if (adding)
        AppMessageBox::information(this, tr("Error"), text);
    else
        AppMessageBox::critical(this, tr("Error"), text);
    return false;
}
