#ifndef DOCUMENTWRITE_H
#define DOCUMENTWRITE_H

#include "datamapperkey.h"
#include "hyxdatamapper.h"
#include "hyxentity.h"
#include "sqltransaction.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

// One document (a header, an optional row of its kind, its lines) written
// in one transaction on the calling thread's connection, for every mapper of
// a document with lines. A write the document cannot do without (its number,
// header or kind row) ends it at once through fail(); a failing line does
// not stop the others, and the texts of all failing lines end it in one
// summary at commit(). However it fails, nothing of it stays: the rows, and
// a number drawn for it, are rolled back, and the ids and versions of the
// entities it wrote are put back, so that saving them again works; also when
// the transaction it is a part of fails after it. When the transaction
// cannot begin, nothing is written. Failures become the error text of the
// mapper named at construction.
//
// A document whose commit's answer was lost and that the server could not
// say was stored (SqlTransaction) is not written again from the same
// entities: the write is refused, saying it is not known, until a later
// transaction learns the outcome; stored, the entities take their stored
// ids and versions again and the write stays refused, saying it was stored.
class DocumentWrite
{
    Q_DECLARE_TR_FUNCTIONS(DocumentWrite)

public:
    explicit DocumentWrite(HYXDataMapper *owner);
    // Rolls back what was not committed.
    ~DocumentWrite();
    DocumentWrite(const DocumentWrite &) = delete;
    DocumentWrite &operator=(const DocumentWrite &) = delete;

    // False, with failureText ("error: transaction failed" when empty) and
    // the reason as the owner's error, when the transaction cannot begin;
    // the caller then writes nothing.
    bool begin(const QString &failureText = QString());

    // The next number of the running number, drawn inside this transaction
    // with the key's row locked first (DataMapperKey::generateLockedKey), so
    // that it is given back if the document fails. Empty when none can be
    // drawn; the document has then failed.
    QString drawNumber(DataMapperKey *keys, const QString &keyName);

    // What else the document does once its number is stored (rows that
    // copied the provisional number take the real one): false with *error
    // set when a statement fails.
    using NumberApply = std::function<bool(const QString &number, QString *error)>;
    // What the document's objects do with the number once it is stored (the
    // entity takes it), writing nothing.
    using NumberTaken = std::function<void(const QString &number)>;
    // The document's number drawn last: commit() draws it once every row is
    // written and stores it at place in the same statement
    // (DataMapperKey::drawInto), runs afterwards, and commits; with a
    // NumberTaken, which writes nothing, the draw and the commit go in one
    // round trip where the connection allows
    // (DataMapperKey::drawIntoAndCommit). The running number's row is so held
    // for that statement and the commit only, not for the whole document,
    // and tills saving at once wait for each other that long; numbers stay
    // unique and without gaps, as a document that fails gives its number
    // back. Until then the document carries a provisionalNumber().
    void numberAtCommit(DataMapperKey *keys, const QString &keyName, const DataMapperKey::Place &place,
                        NumberApply afterwards);
    void numberAtCommit(DataMapperKey *keys, const QString &keyName, const DataMapperKey::Place &place,
                        NumberTaken afterwards);
    // A number no other document holds, for the rows written before the
    // real one is drawn; it is never committed.
    static QString provisionalNumber();
    // Puts back what the document changed on its entities besides their ids
    // and versions (the number it gave one) when it ends up not stored: when
    // it fails here, or when the transaction it is a part of ends without
    // storing it. Entities it names are held through QPointer.
    void whenNotStored(std::function<void()> undo);
    // A write the document cannot do without (its header, its kind row).
    // Returns the write's outcome; on false the caller ends the document
    // with fail().
    template<typename Write> bool row(HYXEntity *entity, Write write)
    {
        remember(entity);
        return write();
    }

    // One row and a step that belongs with it (its stock-card row, say),
    // both or neither: a document of its own, or a part of the caller's.
    // The step returns false with *error set; a failure of either becomes
    // the owner's error.
    template<typename Write, typename Step>
    static bool rowWith(HYXDataMapper *owner, HYXEntity *entity, Write write, Step step)
    {
        return rowsWith(owner, QList<HYXEntity *> {entity}, write, step);
    }
    // rowWith for rows written together: all of them and the step, or
    // nothing, with the ids and versions of the entities put back.
    template<typename Write, typename Step>
    static bool rowsWith(HYXDataMapper *owner, const QList<HYXEntity *> &entities, Write write, Step step)
    {
        DocumentWrite document(owner);
        if (!document.begin())
            return false;
        for (HYXEntity *entity : entities)
            document.remember(entity);
        if (!write())
            return document.fail(owner->takeError());
        QString error;
        if (!step(&error))
            return document.fail(error);
        return document.commit(QString());
    }

    // One line write; a failure adds the line mapper's error text to the
    // summary and the document will not be committed.
    template<typename Write> void line(HYXEntity *entity, HYXDataMapper *lineMapper, Write write)
    {
        remember(entity);
        lineDone(write(), lineMapper);
    }

    // The lines of a new document, through the line mapper's insertMany
    // (one insert() after another, unless the mapper writes them together).
    // A failure counts as one failing line, with the mapper's text.
    template<typename Line> void insertLines(HYXDataMapper *lineMapper, const QList<Line *> &lines)
    {
        if (lines.isEmpty())
            return;
        QList<HYXEntity *> entities;
        entities.reserve(lines.size());
        for (Line *entry : lines) {
            remember(entry);
            entities.append(entry);
        }
        lineDone(lineMapper->insertMany(entities), lineMapper);
    }
    // The lines of a stored document: a line never stored is inserted, any
    // other updated (version-checked).
    template<typename Line> void saveLines(HYXDataMapper *lineMapper, const QList<Line *> &lines)
    {
        for (Line *entry : lines) {
            line(entry, lineMapper, [&] {
                return entry->getId() == HYXEntity::NoValue ? lineMapper->insert(entry) : lineMapper->update(entry);
            });
        }
    }
    // Lines taken out of a document: those stored are deleted
    // (version-checked), the others skipped.
    template<typename Line> void removeLines(HYXDataMapper *lineMapper, const QList<Line *> &lines)
    {
        for (Line *entry : lines) {
            if (entry->getId() != HYXEntity::NoValue)
                line(entry, lineMapper, [&] { return lineMapper->remove(entry); });
        }
    }

    bool linesFailed() const { return !m_lineErrors.isEmpty(); }
    // Each failing line's text followed by " \r\n ".
    QString lineErrors() const { return m_lineErrors; }

    // Ends the document as failed: the owner's error becomes the text and
    // everything is rolled back. Always false.
    bool fail(const QString &text);
    // fail() for a row the mapper did not write, with its error: the
    // mapper's own refusal (a text too long for its field) is the text as it
    // stands, as it says what to fix, and the log keeps which write it
    // refused; any other failure follows failure, the technical text of the
    // write ("error: insert Purchase failed"), and the separator.
    bool failRow(HYXDataMapper *mapper, const QString &failure, const QString &separator = QStringLiteral("\r\n"));

    // Commits when every line was written (after drawing and writing the
    // number of numberAtCommit). Otherwise fails with linesFailedText
    // followed by the texts of the failing lines.
    bool commit(const QString &linesFailedText);

private:
    struct Remembered
    {
        QPointer<HYXEntity> entity;
        int id;
        int version;
    };

    void remember(HYXEntity *entity);
    // fail() with why no number could be drawn from the key.
    bool failDrawing(DataMapperKey *keys, const QString &keyName);
    void lineDone(bool ok, HYXDataMapper *lineMapper);
    void restore();
    // The document is about to be committed: from here the end of the
    // outermost transaction puts the entities back if it fails.
    void handOver();
    // The number drawn, for the outermost transaction's end.
    void noteNumber(const QString &number);
    // The transaction's commit failed.
    bool commitFailed(const QString &error);

    HYXDataMapper *m_owner;
    SqlTransaction m_transaction;
    DataMapperKey *m_lateKeys = nullptr;
    QString m_lateKeyName;
    DataMapperKey::Place m_numberPlace;
    NumberApply m_applyNumber;
    NumberTaken m_takeNumber;
    QList<Remembered> m_written;
    QList<std::function<void()>> m_undo;
    QString m_lineErrors;
};

#endif
