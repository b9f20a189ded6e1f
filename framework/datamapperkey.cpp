/*
 * Maps the running-number rows of keytable and hands out numbers in three ways. draw reads a row
 * and writes it back advanced through update. generateLockedKey advances the row in one locking
 * update. drawInto and drawIntoAndCommit send one statement that advances the counter, formats the
 * number and writes it into a document row. A number is the current time formatted by the row's
 * format, followed by the counter zero-padded to no_zero. Formats seen are cached per key name for
 * the whole process, and a stale one draws nothing and is retried. largestIssued scans the
 * numbered documents' tables.
 */
#include "datamapperkey.h"

#include "entitykey.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "numbereddocuments.h"
#include "sqltext.h"
#include "threadconnection.h"

#include <QDateTime>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>
#include <memory>

DataMapperKey::DataMapperKey(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("key"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperKey::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("keytable"));
    map->addColumn(QStringLiteral("key_name"), QStringLiteral("varchar(200) not null unique"),
                   QStringLiteral("KeyName"), QT_TRANSLATE_NOOP("HYXColumnMap", "The running number's name"));
    map->addColumn(QStringLiteral("next_id"), QStringLiteral("bigserial not null"), QStringLiteral("NextId"));
    map->addColumn(QStringLiteral("increment_by"), QStringLiteral("integer not null"), QStringLiteral("IncrementBy"));
    map->addColumn(QStringLiteral("format"), QStringLiteral("varchar(200) not null"), QStringLiteral("Format"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The running number's format"));
    map->addColumn(QStringLiteral("description"), QStringLiteral("varchar(200) not null"),
                   QStringLiteral("Description"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The running number's description"));
    map->addColumn(QStringLiteral("no_zero"), QStringLiteral("bigserial not null"), QStringLiteral("NoZero"));
}

bool DataMapperKey::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperKey::createEntity()
{
    return new EntityKey(getEntityParent());
}

EntityKey *DataMapperKey::generateKey(const QString &keyName)
{
    // Same as draw: read, advance, then write back with update.
    return draw(keyName);
}

EntityKey *DataMapperKey::generateLockedKey(const QString &keyName)
{
    // One statement locks the row and moves the counter on: a till holds
    // the row from here to its commit, and every round trip in between
    // keeps the others waiting. A rival holding the row makes it wait and
    // then count on from the rival's counter.
    const QString t = getTableName();
    const HYXMetaDataMap *map = getMetaDataMap();
    // The bound keeps the advanced counter inside int: with next_id 2147483647 and increment_by 1
    // the new value 2147483648 passes :largest, so no row is updated. RETURNING gives the row as
    // it is after the update.
    const QString sql = QLatin1String("update ") + t
        + QLatin1String(" set next_id = next_id + increment_by, updatedBy = :user, updatedTime = now(), version = "
                        "version + 1 where key_name = :keyname and next_id + increment_by between :least and "
                        ":largest returning ")
        + selectColumns(t, map->getBaseColumns()) + QLatin1String(" , ") + selectColumns(t, map->getColumns());
    EntityKey *key = nullptr;
    const bool ran = runStatement(
        sql,
        [&](QSqlQuery &q) {
            q.bindValue(QStringLiteral(":user"), currentUserId());
            q.bindValue(QStringLiteral(":keyname"), keyName);
            q.bindValue(QStringLiteral(":least"), qint64(std::numeric_limits<int>::min()));
            q.bindValue(QStringLiteral(":largest"), qint64(std::numeric_limits<int>::max()));
        },
        [&](QSqlQuery &query) {
            // An empty result is not a statement failure, so the lambda still returns true and key
            // stays null.
            key = query.next() ? qobject_cast<EntityKey *>(load(query)) : nullptr;
            return true;
        });
    if (!ran)
        return nullptr;
    // A missing row returns null with no error set; only an existing row that matched nothing gets
    // the largest-value error. The re-read row is freed either way.
    if (!key) {
        // No row, or one whose counter would pass the largest number.
        std::unique_ptr<EntityKey> stored(qobject_cast<EntityKey *>(
            findFirstWhere(QStringLiteral("key_name = :keyname"), {{QStringLiteral(":keyname"), keyName}})));
        if (stored)
            setError(largestText(keyName));
        return nullptr;
    }
    // RETURNING gave the advanced counter, so the drawn number is one increment back: 105 with
    // increment_by 5 draws 100.
    const int drawn = static_cast<int>(static_cast<qint64>(key->getNextId()) - key->getIncrementBy());
    return withNumber(key, drawn);
}

QString DataMapperKey::largestText(const QString &keyName)
{
    return tr("The running number %1 has reached its largest value.").arg(keyName);
}

// The returned entity's NextId is overwritten with the number drawn, not the stored counter. For
// example, format "'INV-'", drawn 42 and no_zero 5 give "INV-00042".
EntityKey *DataMapperKey::withNumber(EntityKey *key, int drawn)
{
    key->setNextId(drawn);
    key->setGeneratedKey(front(key->getFormat())
                         + QStringLiteral("%1").arg(drawn, key->getNoZero(), 10, QLatin1Char('0')));
    return key;
}

// Each call reads the clock again, so a prefix can differ between two calls that fall on either
// side of a change of period.
QString DataMapperKey::front(const QString &format)
{
    return QDateTime::currentDateTime().toString(format);
}

namespace {

// Shared by every mapper and thread, and never cleared, so an entry can outlive a change of the
// row's format; the draws that use it detect this by drawing nothing.
QMutex formatsLock;
QHash<QString, QString> formatsSeen;

}

// On a miss, format is left untouched.
bool DataMapperKey::knownFormat(const QString &keyName, QString *format)
{
    const QMutexLocker locked(&formatsLock);
    const auto found = formatsSeen.constFind(keyName);
    if (found == formatsSeen.constEnd())
        return false;
    *format = *found;
    return true;
}

void DataMapperKey::rememberFormat(const QString &keyName, const QString &format)
{
    const QMutexLocker locked(&formatsLock);
    formatsSeen.insert(keyName, format);
}

// k advances the counter only when both key and format match and the advanced value stays inside
// int. n turns it into text, and numbered writes that text into the document row :numberedid. The
// padding gives, for example, drawn 42 and width 5 "00042", 123456 and width 3 "123456", -42 and
// width 5 "-0042", and 42 and width -5 "42000".
QString DataMapperKey::drawIntoSql(const Place &place, bool refuseEmpty) const
{
    // The counter is padded as QString::arg pads it with '0' for the
    // width: never cut, a minus sign ahead of the zeros, a negative width
    // padding on the right.
    QString returned = place.table + QLatin1String(".id");
    for (const QString &column : place.returned)
        returned += QLatin1String(", ") + place.table + QLatin1Char('.') + column;
    QString sql =
        QLatin1String("with k as (update ") + getTableName()
        + QLatin1String(
            " set next_id = next_id + increment_by, updatedBy = :user, updatedTime = now(), version = "
            "version + 1 where key_name = :keyname and format = :format and next_id + increment_by "
            "between :least and :largest returning next_id - increment_by as drawn, no_zero as width), "
            "n as (select coalesce(cast(:front as text), '') || case when char_length(drawn::text) >= abs(width) then "
            "drawn::text when width < 0 then rpad(drawn::text, (-width)::int, '0') when drawn < 0 then "
            "'-' || lpad((-drawn)::text, (width - 1)::int, '0') else lpad(drawn::text, width::int, '0') "
            "end as number from k), numbered as (update ")
        + place.table + QLatin1String(" set ") + place.column + QLatin1String(" = n.number from n where ") + place.table
        + QLatin1String(".id = :numberedid returning ") + returned + QLatin1Char(')');
    // An optional extra statement placed after the number is written. When it changes data,
    // PostgreSQL runs it even though the final select does not read it.
    if (!place.along.isEmpty())
        sql += QLatin1String(", along as (") + place.along + QLatin1Char(')');
    // With the commit sent behind it, a draw that finds no row must fail, or
    // the commit would store the document under its provisional number: the
    // one row of the aggregate then divides by a count of none.
    if (refuseEmpty)
        return sql + QLatin1String(" select max(number) as number, 1 / count(*) as drawn from n");
    // Here nothing drawn is an empty result, which the caller treats as a stale format or a spent
    // counter.
    return sql + QLatin1String(" select number from n");
}

QList<QPair<QString, QVariant>> DataMapperKey::drawIntoValues(const QString &keyName, const QString &format,
                                                              const Place &place) const
{
    // The front is formatted afresh for every call, each time the binding list is built.
    QList<QPair<QString, QVariant>> values {{QStringLiteral(":user"), currentUserId()},
                                            {QStringLiteral(":keyname"), keyName},
                                            {QStringLiteral(":format"), format},
                                            {QStringLiteral(":least"), qint64(std::numeric_limits<int>::min())},
                                            {QStringLiteral(":largest"), qint64(std::numeric_limits<int>::max())},
                                            {QStringLiteral(":front"), front(format)},
                                            {QStringLiteral(":numberedid"), place.id}};
    // The extra statement's own placeholders are bound along with the draw's.
    for (auto value = place.alongValues.cbegin(); value != place.alongValues.cend(); ++value)
        values.append({value.key(), value.value()});
    return values;
}

// The draw rides with the commit in one round trip and needs the format up front, so a key whose
// format has not been cached yet comes back NotSent and nothing is sent.
SqlTransaction::LastStatement::Outcome DataMapperKey::drawIntoAndCommit(SqlTransaction &transaction,
                                                                        const QString &keyName, const Place &place,
                                                                        QString *number)
{
    QString format;
    // Not seen yet: drawInto reads it with the first draw.
    if (!knownFormat(keyName, &format))
        return SqlTransaction::LastStatement::NotSent;
    const SqlTransaction::LastStatement last =
        transaction.commitAfter(drawIntoSql(place, true), drawIntoValues(keyName, format, place));
    // Only Committed reads a number, from the one aggregate row; Failed and Unknown file their
    // error, and any other outcome files nothing.
    if (last.outcome == SqlTransaction::LastStatement::Committed) {
        *number = last.row.value(0).toString();
        // The answer was lost and the server said afterwards that it
        // committed: the number is read where it was stored.
        if (number->isEmpty())
            *number = storedNumber(place);
    } else if (last.outcome == SqlTransaction::LastStatement::Failed
               || last.outcome == SqlTransaction::LastStatement::Unknown) {
        setError(last.error);
    }
    return last.outcome;
}

// Reads the number back from the document row after the commit. An empty table name, a failed
// query or a missing row all give an empty string without filing an error.
QString DataMapperKey::storedNumber(const Place &place)
{
    if (place.table.isEmpty())
        return QString();
    QSqlQuery query(ThreadConnection::database());
    query.prepare(QStringLiteral("select ") + place.column + QLatin1String(" from ") + place.table
                  + QLatin1String(" where id = :id"));
    query.bindValue(QStringLiteral(":id"), place.id);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Up to three attempts. The first uses the cached format when there is one. After an empty draw
// the row is read again; if its format equals the one just tried, the format was not the cause, so
// the loop stops with the largest-value error. For example, with a stale cached G and stored F: G
// draws nothing, F is read and tried, and an empty F draw then ends the loop.
QString DataMapperKey::drawInto(const QString &keyName, const Place &place)
{
    QString format;
    bool guessed = knownFormat(keyName, &format);
    // Built once: key, format and front are bound values, so the text stays the same across
    // attempts.
    const QString sql = drawIntoSql(place);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!guessed) {
            std::unique_ptr<EntityKey> stored(qobject_cast<EntityKey *>(
                findFirstWhere(QStringLiteral("key_name = :keyname"), {{QStringLiteral(":keyname"), keyName}})));
            // No row (no error), or the read failed (its error).
            if (!stored)
                return QString();
            if (attempt > 0 && stored->getFormat() == format)
                break;
            format = stored->getFormat();
            rememberFormat(keyName, format);
        }
        QString number;
        const bool ran = runStatement(
            sql,
            [&](QSqlQuery &q) {
                for (const auto &value : drawIntoValues(keyName, format, place))
                    q.bindValue(value.first, value.second);
            },
            [&number](QSqlQuery &query) {
                number = query.next() ? query.value(0).toString() : QString();
                return true;
            });
        // A failed statement has already filed its error.
        if (!ran)
            return QString();
        if (!number.isEmpty())
            return number;
        // Nothing drawn: the format was changed since it was seen, the key
        // has no row, or its counter would pass the largest number.
        guessed = false;
    }
    setError(largestText(keyName));
    return QString();
}

EntityKey *DataMapperKey::draw(const QString &keyName)
{
    // The version match of the update below keeps two stations from
    // handing out the same counter.
    auto *key = qobject_cast<EntityKey *>(
        findFirstWhere(QStringLiteral("key_name = :keyname"), {{QStringLiteral(":keyname"), keyName}}));
    if (!key)
        return nullptr;

    // Example: drawn 2147483647 with increment_by 1 gives 2147483648, which is refused. A negative
    // increment is checked against the smallest int in the same way.
    const int drawn = key->getNextId();
    // Widened, and refused rather than wrapped: a wrapped counter would hand
    // out negative numbers and, in time, numbers already issued.
    const qint64 next = static_cast<qint64>(drawn) + key->getIncrementBy();
    if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min()) {
        setError(largestText(keyName));
        delete key;
        return nullptr;
    }
    key->setNextId(static_cast<int>(next));
    // The row is freed on failure; the error left is the one update filed.
    if (!update(key)) {
        delete key;
        return nullptr;
    }
    return withNumber(key, drawn);
}

QList<EntityKey *> DataMapperKey::search(const QString &text)
{
    HYXPaging paging;
    const QString pattern = containsPattern(text);
    // The key names are lower-cased before matching, and the results are ordered by key name
    // ascending; found entities that are not EntityKey are left out.
    paging.addWhere(QStringLiteral("lower(key_name) like"), pattern);
    paging.addOrder(QStringLiteral("key_name"), QStringLiteral("asc"));
    QList<EntityKey *> keys;
    const QList<HYXEntity *> found = findAll(&paging);
    for (HYXEntity *entity : found) {
        if (auto *key = qobject_cast<EntityKey *>(entity))
            keys.append(key);
    }
    return keys;
}

bool DataMapperKey::largestIssued(const QString &keyName, const QString &format, qint64 *largest)
{
    *largest = -1;
    // A number is this text followed by its counter.
    const QString front = QDateTime::currentDateTime().toString(format);
    for (const NumberedDocuments::Place &place : NumberedDocuments::of(keyName)) {
        QSqlQuery exists = newQuery();
        exists.prepare(QStringLiteral("select to_regclass(:table) is not null"));
        exists.bindValue(QStringLiteral(":table"), place.table);
        if (!exists.exec() || !exists.next()) {
            setError(ThreadConnection::errorText(exists));
            return false;
        }
        // A module whose tables this database does not hold yet issued nothing.
        if (!exists.value(0).toBool())
            continue;
        // Only numbers that start with the prefix and whose remaining tail is all digits count.
        // With prefix "INV-", "INV-00042" and "INV-7" give 42, while "INV-X1" and a signed
        // "INV--0042" are skipped.
        const QString number = place.table + QLatin1Char('.') + place.column;
        const QString counter = QStringLiteral("substr(") + number + QLatin1String(", char_length(:front) + 1)");
        QSqlQuery query = newQuery();
        // The tail is compared as numeric, so a run of digits longer than bigint does not fail the
        // cast; least caps the result at the largest bigint.
        query.prepare(QStringLiteral("select least(coalesce(max(") + counter
                      + QLatin1String("::numeric), -1), 9223372036854775807)::bigint from ") + place.table
                      + QLatin1String(" where starts_with(") + number + QLatin1String(", :prefix) and ") + counter
                      + QLatin1String(" ~ '^[0-9]+$'"));
        query.bindValue(QStringLiteral(":front"), front);
        query.bindValue(QStringLiteral(":prefix"), front);
        if (!query.exec() || !query.next()) {
            setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
            return false;
        }
        *largest = std::max(*largest, query.value(0).toLongLong());
    }
    return true;
}
