/*
 * Writes one document inside a SqlTransaction and keeps, per DocumentWrite, the ids and versions
 * of the entities it writes, so that a failure puts them back. A per-thread journal, tied to the
 * outermost open transaction, collects the same entities, the undo steps handed over at commit and
 * the place where the number was stored; that transaction's end callback then puts them back,
 * keeps them or guards them. Entities whose commit outcome was unknown go into a per-thread guard
 * list, and remember() refuses any later transaction that writes them until the outcome is
 * learned.
 */
#include "documentwrite.h"

#include "appdatamapper.h"
#include "datamapperkey.h"
#include "entitykey.h"

#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

// What the document writes of one outermost transaction did to their
// entities, for the transaction's end.
struct WrittenEntity
{
    QPointer<HYXEntity> entity;
    // The id and version from before this transaction first wrote the entity; putBack restores
    // them.
    int id;
    int version;
    // As written, kept when it is not known whether they were stored.
    int storedId = HYXEntity::NoValue;
    int storedVersion = 0;
};

struct Journal
{
    // The number SqlTransaction::currentNumber gave when the journal was made; currentJournal
    // compares it to tell a new outermost transaction from the one this journal serves.
    quint64 transaction = 0;
    QList<WrittenEntity> entities;
    // Undo steps moved here from each DocumentWrite by handOver; putBack runs them.
    QList<std::function<void()>> undo;
    // The number drawn before the commit, else where the commit stored it.
    QString number;
    DataMapperKey::Place numberPlace;
};

// The end callback registered in currentJournal holds its own shared_ptr, so the journal lives on
// after this one is reset or replaced.
thread_local std::shared_ptr<Journal> openJournal;

// An entity of a document whose commit's outcome was not known when it was
// sent: stored (learned later) or not known yet.
struct GuardedEntity
{
    QPointer<HYXEntity> entity;
    bool stored = false;
    QString number;
};

// Entries stay until their entity is destroyed (pruned on each guard call) or the server reports
// the transaction rolled back.
thread_local QList<GuardedEntity> guardedEntities;

GuardedEntity *guardOf(const HYXEntity *entity)
{
    // The pointer returned points into the list and is valid only until the list next changes.
    for (GuardedEntity &guarded : guardedEntities) {
        if (guarded.entity == entity)
            return &guarded;
    }
    return nullptr;
}

void guard(HYXEntity *entity, bool stored, const QString &number)
{
    if (!entity)
        return;
    // Those whose entities are gone (their form closed) are let go.
    guardedEntities.erase(std::remove_if(guardedEntities.begin(), guardedEntities.end(),
                                         [](const GuardedEntity &guarded) { return !guarded.entity; }),
                          guardedEntities.end());
    // An entity guarded again, first as unknown and then as learned stored, keeps one entry whose
    // state and number are replaced.
    GuardedEntity *guarded = guardOf(entity);
    if (!guarded) {
        guardedEntities.append({entity, stored, number});
        return;
    }
    guarded->stored = stored;
    guarded->number = number;
}

// Destroyed entities are skipped; the undo steps run in the order they were added.
void putBack(const Journal &journal)
{
    for (const WrittenEntity &written : journal.entities) {
        if (!written.entity)
            continue;
        written.entity->setId(written.id);
        written.entity->setVersion(written.version);
    }
    for (const auto &undo : journal.undo)
        undo();
}

void journalEnded(Journal &journal, SqlTransaction::Ending ending)
{
    // Clears the thread's journal only if it is still this one, so a newer transaction's journal
    // is left alone.
    if (openJournal.get() == &journal)
        openJournal.reset();
    switch (ending) {
    case SqlTransaction::Ending::Committed:
        break;
    case SqlTransaction::Ending::RolledBack:
        putBack(journal);
        break;
    case SqlTransaction::Ending::Unknown:
        // The id and version the write produced are saved before putBack, so that LearnedCommitted
        // can restore them if the commit later turns out to have been stored.
        for (WrittenEntity &written : journal.entities) {
            if (!written.entity)
                continue;
            written.storedId = written.entity->getId();
            written.storedVersion = written.entity->getVersion();
        }
        // Saved again, they are inserted anew if the server then says
        // nothing was stored.
        putBack(journal);
        // Guarded as not known: remember() refuses any new write of these entities until the
        // outcome is learned.
        for (const WrittenEntity &written : qAsConst(journal.entities))
            guard(written.entity, false, QString());
        break;
    case SqlTransaction::Ending::LearnedCommitted: {
        // A number drawn on its own before the commit was recorded by noteNumber; one sent with
        // the commit is read back from its place, and may be empty.
        const QString number =
            journal.number.isEmpty() ? DataMapperKey::storedNumber(journal.numberPlace) : journal.number;
        for (const WrittenEntity &written : qAsConst(journal.entities)) {
            if (!written.entity)
                continue;
            // The entities take the id and version the lost commit stored, and stay guarded as
            // stored, so a further save is refused with the number.
            written.entity->setId(written.storedId);
            written.entity->setVersion(written.storedVersion);
            guard(written.entity, true, number);
        }
        break;
    }
    // Their ids and versions were already put back when the outcome was unknown, so only the
    // guards of these entities, and of destroyed ones, are dropped.
    case SqlTransaction::Ending::LearnedRolledBack:
        // Not stored: saved again, they are stored as new.
        guardedEntities.erase(std::remove_if(guardedEntities.begin(), guardedEntities.end(),
                                             [&journal](const GuardedEntity &guarded) {
                                                 for (const WrittenEntity &written : journal.entities) {
                                                     if (guarded.entity == written.entity)
                                                         return true;
                                                 }
                                                 return !guarded.entity;
                                             }),
                              guardedEntities.end());
        break;
    }
}

// The journal of the outermost transaction open on the thread; null when
// none is open.
Journal *currentJournal()
{
    const quint64 transaction = SqlTransaction::currentNumber();
    // A current number of zero means no transaction is open on the thread.
    if (transaction == 0)
        return nullptr;
    // A transaction number that differs from the open journal's means a new outermost transaction,
    // which gets a fresh journal and its own end callback.
    if (!openJournal || openJournal->transaction != transaction) {
        auto journal = std::make_shared<Journal>();
        journal->transaction = transaction;
        openJournal = journal;
        SqlTransaction::whenEnded([journal](SqlTransaction::Ending ending) { journalEnded(*journal, ending); });
    }
    return openJournal.get();
}

}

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
    // Cleared first so that an empty error after a failed draw means the key has no row, not a
    // leftover message.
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
    // The two forms exclude each other; commit() relies on whether m_applyNumber is set to decide
    // whether the draw and the commit can share one round trip.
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
    // A '#' followed by a random 36-character UUID, 37 characters in all.
    return QLatin1Char('#') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void DocumentWrite::whenNotStored(std::function<void()> undo)
{
    // Kept here until handOver moves them to the journal; until then, restore() runs them on
    // failure.
    m_undo.append(undo);
}

void DocumentWrite::remember(HYXEntity *entity)
{
    if (!entity)
        return;
    // A guarded entity marks the whole transaction refused; there is no return, so the entity is
    // still recorded, and commit() fails with the refusal text.
    if (const GuardedEntity *guarded = guardOf(entity)) {
        if (!guarded->stored) {
            SqlTransaction::refuse(
                tr("It is still not known whether this document was stored when the connection to the database "
                   "broke, so it is not stored again from here. Look for it in its list; if it is not there, "
                   "enter it again."));
        } else if (guarded->number.isEmpty()) {
            SqlTransaction::refuse(tr("This document was stored when the connection to the database broke; it "
                                      "was not stored again. It is in its list."));
        } else {
            SqlTransaction::refuse(tr("This document was stored as %1 when the connection to the database broke; "
                                      "it was not stored again. It is in its list.")
                                       .arg(guarded->number));
        }
    }
    // Each entity is recorded once, with the values from before its first write, so restore
    // returns to the state before the document rather than to one between its writes.
    for (const Remembered &written : qAsConst(m_written)) {
        if (written.entity == entity)
            return;
    }
    m_written.append({entity, entity->getId(), entity->getVersion()});
    // Also recorded once in the outermost transaction's journal, so that the transaction's end can
    // put the entity back after this DocumentWrite has committed and gone.
    Journal *journal = currentJournal();
    if (!journal)
        return;
    for (const WrittenEntity &written : qAsConst(journal->entities)) {
        if (written.entity == entity)
            return;
    }
    journal->entities.append({entity, entity->getId(), entity->getVersion()});
}

void DocumentWrite::handOver()
{
    Journal *journal = currentJournal();
    if (!journal)
        return;
    // Moved rather than copied, so restore() no longer runs these steps and the journal alone
    // decides.
    journal->undo += m_undo;
    m_undo.clear();
    // Given to the journal so that, when a lost commit is learned as stored, its number can be
    // read back from this place.
    if (m_lateKeys)
        journal->numberPlace = m_numberPlace;
}

void DocumentWrite::noteNumber(const QString &number)
{
    if (Journal *journal = currentJournal())
        journal->number = number;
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
    // Moved out and cleared before the steps run, so each step runs at most once even if restore
    // is reached again.
    const QList<std::function<void()>> undo = std::move(m_undo);
    m_undo.clear();
    for (const auto &step : undo)
        step();
}

bool DocumentWrite::fail(const QString &text)
{
    m_owner->setError(text);
    // The error is set before the rollback, and entities are restored only after it, so the
    // owner's text survives whatever the rollback does.
    m_transaction.rollback();
    restore();
    return false;
}

bool DocumentWrite::failRow(HYXDataMapper *mapper, const QString &failure, const QString &separator)
{
    const bool refused = mapper->errorIsRefusal();
    const QString reason = mapper->takeError();
    if (!refused)
        return fail(failure + separator + reason);
    AppDataMapper::writeLog(failure.trimmed() + QLatin1Char(' ') + reason);
    return fail(reason);
}

bool DocumentWrite::commit(const QString &linesFailedText)
{
    // Inactive when begin() failed or the document already failed; then false with no new error
    // text.
    if (!m_transaction.isActive())
        return false;
    // Set by remember() when an entity of an unresolved commit was written again.
    const QString refused = SqlTransaction::refusal();
    if (!refused.isEmpty())
        return fail(refused);
    if (linesFailed())
        return fail(linesFailedText + m_lineErrors);
    // Done before the number is drawn, so that from here the outermost transaction's end handles
    // putting the entities back.
    handOver();
    if (m_lateKeys) {
        m_lateKeys->clearError();
        QString number;
        // Statements that follow the draw keep the commit for themselves.
        const auto sent = m_applyNumber
            ? SqlTransaction::LastStatement::NotSent
            : m_lateKeys->drawIntoAndCommit(m_transaction, m_lateKeyName, m_numberPlace, &number);
        switch (sent) {
        case SqlTransaction::LastStatement::Committed:
            // Cleared so the destructor's restore() leaves the committed ids and versions alone.
            m_written.clear();
            // Empty only when the answer was lost and the number could not be
            // read back: the entity keeps its provisional one.
            if (m_takeNumber && !number.isEmpty())
                m_takeNumber(number);
            return true;
        case SqlTransaction::LastStatement::Failed:
        case SqlTransaction::LastStatement::Unknown:
            return commitFailed(m_lateKeys->takeError());
        case SqlTransaction::LastStatement::NotSent:
        case SqlTransaction::LastStatement::Refused:
            // Drawn on its own below, as drawInto says why it cannot.
            break;
        }
        // Drawn by a statement of its own inside the transaction, which still holds the key's row
        // until the commit below.
        number = m_lateKeys->drawInto(m_lateKeyName, m_numberPlace);
        if (number.isEmpty())
            return failDrawing(m_lateKeys, m_lateKeyName);
        QString error;
        if (m_applyNumber && !m_applyNumber(number, &error))
            return fail(error);
        if (m_takeNumber)
            m_takeNumber(number);
        // Recorded in the journal so that a commit whose outcome is learned later reports this
        // number.
        noteNumber(number);
    }
    if (!m_transaction.commit())
        return commitFailed(m_transaction.errorText());
    m_written.clear();
    return true;
}

bool DocumentWrite::commitFailed(const QString &error)
{
    m_owner->setError(error);
    // The outermost transaction's end put back what the whole transaction
    // wrote; an inner part's is put back now as well.
    if (SqlTransaction::inProgress())
        restore();
    else
        m_written.clear();
    return false;
}
