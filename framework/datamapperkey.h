#ifndef DATAMAPPERKEY_H
#define DATAMAPPERKEY_H

#include "appdatamapper.h"
#include "sqltransaction.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class EntityKey;

// The running numbers of table keytable, and the drawing of the next number
// of a document kind.
class DataMapperKey : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperKey(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // Draws the next number of the key. The row comes back as stored, with
    // NextId set to the counter handed out and the number text in
    // getGeneratedKey; the caller owns it. Null when the key has
    // no row, the read fails, the counter would pass the largest number or
    // the version-checked write lost to another writer; then no number was
    // consumed.
    EntityKey *generateKey(const QString &keyName);
    // generateKey for a document's own transaction: the key's row is
    // written at once, so its lock is held until that transaction ends and a
    // station saving at the same moment waits for it instead of losing the
    // version race. Outside a transaction the number is drawn for good.
    EntityKey *generateLockedKey(const QString &keyName);

    // Where a drawn number is stored: the number column of one row and,
    // optionally, one more data-modifying statement (along) that reads that
    // row as "numbered" (its id and the columns named in returned) with its
    // own bound values. Table and column names are the mapper's own, never
    // outside text.
    struct Place
    {
        QString table;
        QString column;
        int id = 0;
        QStringList returned;
        QString along;
        QHash<QString, QVariant> alongValues;
    };
    // generateLockedKey and the storing of its number in one statement: the
    // key's row is locked and moved on, and the number text, built on the
    // server exactly as generateLockedKey builds it, is written at place
    // (the row is held from here to the commit). Returns the number; empty
    // when none was drawn, with the error text set, or without one when the
    // key has no row.
    QString drawInto(const QString &keyName, const Place &place);
    // drawInto as the last statement of the caller's outermost transaction,
    // sent with its commit in one round trip (SqlTransaction::commitAfter):
    // the key's row is held for the draw and the commit alone. Committed:
    // *number is the number stored (read at place when the answer was lost;
    // empty when it cannot be read). NotSent or Refused: nothing was drawn
    // and the transaction goes on (drawInto draws then, and says why where
    // it cannot). Failed or Unknown: the transaction is over, with the
    // error text set.
    SqlTransaction::LastStatement::Outcome drawIntoAndCommit(SqlTransaction &transaction, const QString &keyName,
                                                             const Place &place, QString *number);
    // The number stored at place; empty when it cannot be read.
    static QString storedNumber(const Place &place);
    QList<EntityKey *> search(const QString &text);
    // The largest counter among the stored numbers of the key's documents
    // (NumberedDocuments) that a row of this format would now give, -1 when
    // there is none; false with the error text set when they cannot be read.
    bool largestIssued(const QString &keyName, const QString &format, qint64 *largest);

private:
    void initMapping();
    EntityKey *draw(const QString &keyName);
    static QString largestText(const QString &keyName);
    // The key with NextId the counter handed out and its number text.
    static EntityKey *withNumber(EntityKey *key, int drawn);
    // What a number of the format starts with, now.
    static QString front(const QString &format);
    // The statement of drawInto for the place's shape; refuseEmpty makes a
    // draw that finds no row fail rather than give no row.
    QString drawIntoSql(const Place &place, bool refuseEmpty = false) const;
    // Its values.
    QList<QPair<QString, QVariant>> drawIntoValues(const QString &keyName, const QString &format,
                                                   const Place &place) const;
    // The key's stored format as last seen by drawInto; only a guess:
    // drawInto checks it against the row it locks. False when unknown.
    static bool knownFormat(const QString &keyName, QString *format);
    static void rememberFormat(const QString &keyName, const QString &format);
};

#endif
