/*
 * Edits one running-number counter: next id, step, zero padding, format and description. setEntity
 * fills the form and remembers the loaded values. validate checks the fields and that the next id
 * stays above every number already issued, and save stores the counter through BusinessKey. When
 * the store is refused, the form reloads the stored row, keeps the fields the user edited and
 * adopts the stored version, so a second OK can succeed.
 */
#include "dialogkeytable.h"
#include "ui_dialogkeytable.h"

#include "appbusinessregistry.h"
#include "appmessagebox.h"
#include "businesskey.h"
#include "entitykey.h"

#include <QLineEdit>
#include <QTimer>

#include <memory>

DialogKeyTable::DialogKeyTable(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogKeyTable)
{
    ui->setupUi(this);
    // Queued on the event loop, so focus is set after construction is over.
    QTimer::singleShot(0, ui->txtNextId, qOverload<>(&QWidget::setFocus));
}

DialogKeyTable::~DialogKeyTable()
{
    delete ui;
}

void DialogKeyTable::setEntity(HYXEntity *entity)
{
    if (!takeEntity(m_entity, entity))
        return;
    ui->lblName->setText(m_entity->getKeyName());
    ui->txtNextId->setText(QString::number(m_entity->getNextId()));
    ui->txtIncrementBy->setText(QString::number(m_entity->getIncrementBy()));
    ui->txtNoZero->setText(QString::number(m_entity->getNoZero()));
    ui->txtFormat->setText(m_entity->getFormat());
    ui->txtDescription->setText(m_entity->getDescription());
    // showStoredRow compares against these loaded values to tell edited fields from untouched
    // ones.
    keepLoaded(m_entity);
}

bool DialogKeyTable::validate()
{
    validateNumber(ui->txtNextId, tr("Enter Next Id"), tr("Enter valid number for Next Id"));
    validateNumber(ui->txtIncrementBy, tr("Enter Increment Value"), tr("Enter valid number for Increment value"));
    validateNumber(ui->txtNoZero, tr("Enter Number of zero"), tr("Enter valid number for Number of zero"));
    validateText(ui->txtFormat, tr("Enter Format"));
    validateText(ui->txtDescription, tr("Enter Description"));
    // Runs last so it can see whether the next id or format has already failed.
    validateCounter();
    return !hasErrors();
}

void DialogKeyTable::validateCounter()
{
    // Skipped when the next id or format is missing or invalid, since the comparison needs both.
    if (!m_entity || errors().contains(ui->txtNextId) || errors().contains(ui->txtFormat))
        return;
    // A counter at or below a number already issued would issue it again,
    // and the document's save would fail every time.
    BusinessKey *business = AppBusinessRegistry::instance()->getKeyTable();
    business->clearErrors();
    qint64 largest = -1;
    // When largest stays negative, any next id passes.
    if (!business->largestIssued(m_entity->getKeyName(), ui->txtFormat->text(), &largest)) {
        addError(ui->txtNextId, business->errorString());
        business->clearErrors();
        return;
    }
    // Example: if 120 is the largest number issued, a Next Id of 120 is refused and 121 passes.
    if (largest >= 0 && ui->txtNextId->text().toInt(nullptr, 10) <= largest)
        addError(ui->txtNextId, tr("Next Id must be above %1: the numbers up to it were already issued").arg(largest));
}

void DialogKeyTable::validateNumber(QLineEdit *edit, const QString &emptyMessage, const QString &invalidMessage)
{
    const QString text = edit->text();
    if (text.isEmpty()) {
        addError(edit, emptyMessage);
        return;
    }
    bool ok = false;
    // Base 10, so text such as 0x10, or a value beyond the int range, is rejected.
    text.toInt(&ok, 10);
    if (!ok)
        addError(edit, invalidMessage);
}

void DialogKeyTable::validateText(QLineEdit *edit, const QString &emptyMessage)
{
    if (edit->text().isEmpty())
        addError(edit, emptyMessage);
}

HYXEntity *DialogKeyTable::getEntity()
{
    // Without a loaded entity, a new key is made and parented to the dialog.
    if (!m_entity)
        m_entity = new EntityKey(this);
    m_entity->setFormat(ui->txtFormat->text());
    // The key name is only shown on the form and is never taken from it.
    m_entity->setNextId(ui->txtNextId->text().toInt(nullptr, 10));
    m_entity->setIncrementBy(ui->txtIncrementBy->text().toInt(nullptr, 10));
    m_entity->setNoZero(ui->txtNoZero->text().toInt(nullptr, 10));
    m_entity->setDescription(ui->txtDescription->text());
    return m_entity;
}

bool DialogKeyTable::save()
{
    auto key = static_cast<EntityKey *>(getEntity());
    BusinessKey *business = AppBusinessRegistry::instance()->getKeyTable();
    if (business->update(key))
        return true;
    AppMessageBox::critical(this, tr("Error"), business->errorString());
    // The form stays open with the stored row merged in, so a second OK retries with the current
    // version.
    showStoredRow(key);
    return false;
}

// After a refused save the row may have moved on (a sale drew a number). The
// form takes the stored row and its version, keeping only the fields the
// user changed, so that a second OK writes back nothing older than what is
// stored now.
void DialogKeyTable::showStoredRow(EntityKey *key)
{
    BusinessKey *business = AppBusinessRegistry::instance()->getKeyTable();
    std::unique_ptr<HYXEntity> found(business->find(key->getId()));
    business->clearErrors();
    auto stored = qobject_cast<EntityKey *>(found.get());
    if (!stored)
        return;
    const auto refresh = [](QLineEdit *edit, const QString &loaded, const QString &now) {
        // A field still equal to its loaded value was not edited, so it takes the stored value; an
        // edited field keeps the user's text. Example: a next id loaded as 50 and now stored as 53
        // shows 53, unless the user typed another number.
        if (edit->text() == loaded)
            edit->setText(now);
    };
    refresh(ui->txtNextId, QString::number(m_loaded.nextId), QString::number(stored->getNextId()));
    refresh(ui->txtIncrementBy, QString::number(m_loaded.incrementBy), QString::number(stored->getIncrementBy()));
    refresh(ui->txtNoZero, QString::number(m_loaded.noZero), QString::number(stored->getNoZero()));
    refresh(ui->txtFormat, m_loaded.format, stored->getFormat());
    refresh(ui->txtDescription, m_loaded.description, stored->getDescription());
    // The stored values become the new base, so a second refusal compares against them.
    keepLoaded(stored);
    // Only the version moves into the entity here; the other fields go in from the form when
    // getEntity runs on the next OK.
    key->setVersion(stored->getVersion());
}

void DialogKeyTable::keepLoaded(const EntityKey *key)
{
    // The values are copied, so they remain valid after the entity they came from is freed.
    m_loaded = {key->getNextId(), key->getIncrementBy(), key->getNoZero(), key->getFormat(), key->getDescription()};
}

void DialogKeyTable::retranslate()
{
    ui->retranslateUi(this);
}
