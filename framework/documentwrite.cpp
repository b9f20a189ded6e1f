#include "documentwrite.h"

#include "datamapperkey.h"
#include "entitykey.h"

#include <QUuid>
#include <QVariant>

#include <memory>

DocumentWrite::DocumentWrite(HYXDataMapper *owner)
    : m_owner(owner)
{
}

DocumentWrite::~DocumentWrite()
{
    // The transaction rolls itself back when still open; the entities it
    // wrote are put back here (nothing is left after a commit or a failure).
    restore();
}

bool DocumentWrite::begin(const QString &failureText)
{
    if (!m_transaction.begin()) {
        const QString text = failureText.isEmpty() ? tr("error: transaction failed") : failureText;
        m_owner->setError(text + QLatin1String("\r\n") + m_transaction.errorText());
        return false;
    }
    return true;
}

QString DocumentWrite::drawNumber(DataMapperKey *keys, const QString &keyName)
{
    keys->clearError();
    std::unique_ptr<EntityKey> key(keys->generateLockedKey(keyName));
    if (key)
        return key->getGeneratedKey();
    failDrawing(keys, keyName);
    return QString();
}

bool DocumentWrite::failDrawing(DataMapperKey *keys, const QString &keyName)
{
    const QString reason = keys->takeError();
    if (reason.isEmpty())
        return fail(tr("There is no running number %1.").arg(keyName));
    return fail(tr("No number could be drawn from the running number %1: %2").arg(keyName, reason));
}

void DocumentWrite::numberAtCommit(DataMapperKey *keys, const QString &keyName, const DataMapperKey::Place &place,
                                   NumberApply afterwards)
{
    m_lateKeys = keys;
    m_lateKeyName = keyName;
    m_numberPlace = place;
    m_applyNumber = std::move(afterwards);
    m_takeNumber = nullptr;
}

void DocumentWrite::numberAtCommit(DataMapperKey *keys, const QString &keyName, const DataMapperKey::Place &place,
                                   NumberTaken afterwards)
{
    m_lateKeys = keys;
    m_lateKeyName = keyName;
    m_numberPlace = place;
    m_applyNumber = nullptr;
    m_takeNumber = std::move(afterwards);
}

QString DocumentWrite::provisionalNumber()
{
    return QLatin1Char('#') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void DocumentWrite::remember(HYXEntity *entity)
{
    if (!entity)
        return;
    for (const Remembered &written : qAsConst(m_written)) {
        if (written.entity == entity)
            return;
    }
    m_written.append({entity, entity->getId(), entity->getVersion()});
}

void DocumentWrite::lineDone(bool ok, HYXDataMapper *lineMapper)
{
    if (!ok)
        m_lineErrors += lineMapper->takeError() + QLatin1String(" \r\n ");
}

void DocumentWrite::restore()
{
    for (const Remembered &written : qAsConst(m_written)) {
        if (!written.entity)
            continue;
        written.entity->setId(written.id);
        written.entity->setVersion(written.version);
    }
    m_written.clear();
}

bool DocumentWrite::fail(const QString &text)
{
    m_owner->setError(text);
    m_transaction.rollback();
    restore();
    return false;
}

bool DocumentWrite::commit(const QString &linesFailedText)
{
    if (!m_transaction.isActive())
        return false;
    if (linesFailed())
        return fail(linesFailedText + m_lineErrors);
    if (m_lateKeys) {
        m_lateKeys->clearError();
        QString number;
        // Statements that follow the draw keep the commit for themselves.
        const auto sent = m_applyNumber
            ? SqlTransaction::LastStatement::NotSent
            : m_lateKeys->drawIntoAndCommit(m_transaction, m_lateKeyName, m_numberPlace, &number);
        switch (sent) {
        case SqlTransaction::LastStatement::Committed:
            m_written.clear();
            if (m_takeNumber)
                m_takeNumber(number);
            return true;
        case SqlTransaction::LastStatement::Failed:
            m_owner->setError(m_lateKeys->takeError());
            restore();
            return false;
        case SqlTransaction::LastStatement::NotSent:
        case SqlTransaction::LastStatement::Refused:
            // Drawn on its own below, as drawInto says why it cannot.
            break;
        }
        number = m_lateKeys->drawInto(m_lateKeyName, m_numberPlace);
        if (number.isEmpty())
            return failDrawing(m_lateKeys, m_lateKeyName);
        QString error;
        if (m_applyNumber && !m_applyNumber(number, &error))
            return fail(error);
        if (m_takeNumber)
            m_takeNumber(number);
    }
    if (!m_transaction.commit()) {
        m_owner->setError(m_transaction.errorText());
        restore();
        return false;
    }
    m_written.clear();
    return true;
}
