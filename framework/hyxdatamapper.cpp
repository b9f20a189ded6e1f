/*
 * Implements the table mapper, which builds SQL from the metadata map and the joins, runs it on
 * the thread's connection through ThreadConnection, and turns result rows into entities. Reads
 * start from selectStatement, which aliases every column as table_column so that load can find
 * values by name. Result positions are cached per thread for the current statement. Writes bind
 * the mapped columns first by position, then the bookkeeping values, and compare versions; a write
 * that touches no row is explained by checkStale. Errors and the last statement are kept per
 * thread and per mapper serial, so threads sharing a mapper keep them apart.
 */
#include "hyxdatamapper.h"

#include "hyxcolumnmap.h"
#include "hyxentity.h"
#include "hyxjoinmapper.h"
#include "hyxmetadatamap.h"
#include "hyxmigration.h"
#include "hyxpaging.h"
#include "sqltext.h"
#include "stalesavetext.h"
#include "threadconnection.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <optional>

namespace {

// Result-column positions of the query being read, by lower-cased name. Built
// once per result set instead of once per value.
struct ResultColumns
{
    // The query object and statement text for which byName and plans were built.
    const QSqlQuery *query = nullptr;
    QString statement;
    QHash<QString, int> byName;
    // The key's first part is the mapper's address, so two mappers reading the same alias keep
    // separate plans.
    QHash<QPair<quintptr, QString>, QVector<int>> plans; // (mapper, alias) -> positions of its columns

    void refresh(const QSqlQuery &q)
    {
        const QString sql = q.lastQuery();
        // Rebuilt only when the query object or its statement changes; the same query re-run with
        // the same text keeps its positions and plans.
        if (query == &q && statement == sql)
            return;
        query = &q;
        statement = sql;
        byName.clear();
        plans.clear();
        const QSqlRecord record = q.record();
        // Names are stored lowered, so a lookup that lowers its name ignores the case the server
        // reports.
        for (int i = 0; i < record.count(); ++i)
            byName.insert(record.fieldName(i).toLower(), i);
    }
};

// thread_local, so threads reading at once never share or rebuild each other's cache.
thread_local ResultColumns resultColumns;

// The row whose loading is under way on this thread.
thread_local QObject *t_loadingOwner = nullptr;

// The variant types that loadProperties turns from NULL into the no-value marker.
bool isIntegerType(int type)
{
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
        || type == QMetaType::ULongLong || type == QMetaType::Long || type == QMetaType::Short;
}

// Only "asc" or "desc", in any case and with surrounding spaces: " DESC " passes, "desc nulls
// last" does not.
bool validDirection(const QString &direction)
{
    const QString d = direction.trimmed().toLower();
    return d == QLatin1String("asc") || d == QLatin1String("desc");
}

// Conditions joined by "and" or "or"; each one in parentheses when there are
// several, so that a condition's own "or" stays within it.
QString joinConditions(QStringList conditions, bool any)
{
    // A single condition is left bare: ["a or b"] gives "a or b", while ["a or b", "c"] gives "(a
    // or b) and (c)".
    if (conditions.size() > 1) {
        for (QString &condition : conditions)
            condition = QLatin1Char('(') + condition + QLatin1Char(')');
    }
    return conditions.join(any ? QLatin1String(" or ") : QLatin1String(" and "));
}

}

// Error text, refusal flag and last statement of one mapper on one thread, found by the mapper's
// serial.
struct HYXDataMapper::ThreadState
{
    QString error;
    // The error is checkTexts' refusal.
    bool refusal = false;
    QString lastStatement;
};

namespace {
// Starts at 1 and only grows; the atomic increment gives each mapper a distinct serial even when
// mappers are made on several threads.
std::atomic<quint64> nextMapperSerial {1};

// Binds the named values.
std::function<void(QSqlQuery &)> bindingAll(const QList<QPair<QString, QVariant>> &binds)
{
    // Captures the list by reference, so the returned function must run while the caller's binds
    // exist, as each caller here does by passing it straight to a run.
    return [&binds](QSqlQuery &q) {
        for (const auto &bind : binds)
            q.bindValue(bind.first, bind.second);
    };
}

}

// Serials are never reused, so a mapper made where a deleted one stood never
// sees that one's leftovers.
QHash<quint64, HYXDataMapper::ThreadState> &HYXDataMapper::threadStates()
{
    // One hash per thread, so a mapper has one state for every thread it is used on.
    thread_local QHash<quint64, ThreadState> states;
    return states;
}

HYXDataMapper::HYXDataMapper(QObject *parent)
    : QObject(parent)
    , m_serial(nextMapperSerial++)
{
}

HYXDataMapper::~HYXDataMapper()
{
    // Removes only the calling thread's entry; entries left on other threads keep a serial that no
    // later mapper takes.
    threadStates().remove(m_serial);
}

QString HYXDataMapper::getTableName() const
{
    return m_metaDataMap ? m_metaDataMap->getTableName() : QString();
}

HYXDataMapper::ThreadState &HYXDataMapper::threadState() const
{
    // operator[] makes an empty state the first time this thread asks.
    return threadStates()[m_serial];
}

QString HYXDataMapper::errorText() const
{
    return threadState().error;
}

void HYXDataMapper::clearError()
{
    ThreadState &state = threadState();
    state.error.clear();
    state.refusal = false;
}

bool HYXDataMapper::errorIsRefusal() const
{
    const ThreadState &state = threadState();
    // A refusal counts only while its text remains.
    return state.refusal && !state.error.isEmpty();
}

bool HYXDataMapper::runStatement(const QString &sql, const std::function<void(QSqlQuery &)> &bind,
                                 const std::function<bool(QSqlQuery &)> &read)
{
    QString error;
    // On failure, the error runRows reports goes through setError, which supplies a text when it
    // is blank.
    if (ThreadConnection::runRows(sql, bind, read, &error))
        return true;
    setError(error);
    return false;
}

void HYXDataMapper::setError(const QString &text)
{
    // A new error is never a refusal; checkTexts raises the flag again after calling this.
    threadState().refusal = false;
    QString &error = threadState().error;
    error = text;
    // Text that is empty or only spaces is replaced, first by the connection's error, then by a
    // message naming the table.
    if (!error.trimmed().isEmpty())
        return;
    error = ThreadConnection::connectionErrorText();
    if (error.isEmpty())
        error = tr("A statement on table %1 failed without a reason from the database.").arg(getTableName());
}

QString HYXDataMapper::getLastStatement() const
{
    return threadState().lastStatement;
}

void HYXDataMapper::setLastStatement(const QString &sql)
{
    threadState().lastStatement = sql;
}

QString HYXDataMapper::takeError()
{
    ThreadState &state = threadState();
    // Takes and clears, so the next check of this mapper on this thread finds no leftover text.
    QString text = state.error;
    state.error.clear();
    state.refusal = false;
    return text;
}

void HYXDataMapper::addJoin(const QString &property, HYXDataMapper *related, const QString &joinType,
                            const QString &column, const QString &referencedColumn)
{
    addJoin(property, related, joinType, column, referencedColumn, QString());
}

void HYXDataMapper::addJoin(const QString &property, HYXDataMapper *related, const QString &joinType,
                            const QString &column, const QString &referencedColumn, const QString &alias)
{
    m_joins.append(new HYXJoinMapper(this, property, related, joinType, column, referencedColumn, alias));
}

QString HYXDataMapper::columnAlias(const QString &column) const
{
    return columnAlias(getTableName(), column);
}

QString HYXDataMapper::columnAlias(const QString &alias, const QString &column)
{
    // Every dot becomes an underscore: alias "orders" and column "id" give "orders_id", and alias
    // "a.b" gives "a_b_id".
    QString text = alias + QLatin1Char('.') + column;
    text.replace(QLatin1Char('.'), QLatin1Char('_'));
    return text;
}

QString HYXDataMapper::selectColumns(const QString &alias, const QList<HYXColumnMap *> &columns)
{
    QStringList items;
    items.reserve(columns.size());
    for (const HYXColumnMap *column : columns) {
        // Each column appears as alias.column renamed to its flat alias, such as "orders.code as
        // orders_code", the name that value and columnPositions look up.
        items.append(alias + QLatin1Char('.') + column->getColumnName() + QLatin1String(" as ")
                     + columnAlias(alias, column->getColumnName()));
    }
    return items.join(QLatin1String(", "));
}

QString HYXDataMapper::dateToString(const QDate &date)
{
    // Year, month and day separated by slashes, with month and day written without leading zeros.
    return date.toString(QStringLiteral("yyyy/M/d"));
}

// Placeholder positions of secret columns when the given number of rows of mapped columns are
// bound one after another, each followed by perRowExtra more values. With 3 columns, the second
// secret, 2 rows and 2 extra, the stride is 5 and the positions are 1 and 6.
QSet<int> HYXDataMapper::secretPositions(int rows, int perRowExtra) const
{
    QSet<int> positions;
    if (!m_metaDataMap)
        return positions;
    const QList<HYXColumnMap *> &columns = m_metaDataMap->getColumns();
    const int stride = columns.size() + perRowExtra;
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns.at(i)->isSecret())
            continue;
        for (int row = 0; row < rows; ++row)
            positions.insert(row * stride + i);
    }
    return positions;
}

QString HYXDataMapper::boundQueryText(const QSqlQuery &query) const
{
    // The first six characters, lowered, pick out insert and update, whose positional values start
    // with the mapped columns; the text of other statements is shown without masking.
    const QString head = query.lastQuery().trimmed().left(6).toLower();
    const bool writesColumns = head == QLatin1String("insert") || head == QLatin1String("update");
    return sqlWithBoundValues(query, writesColumns ? secretPositions() : QSet<int>());
}

QString HYXDataMapper::writeErrorText(const QSqlQuery &query) const
{
    return maskedErrorText(query, secretPositions());
}

QString HYXDataMapper::maskedErrorText(const QSqlQuery &query, const QSet<int> &masked)
{
    QString text = ThreadConnection::errorText(query);
    for (int position : masked) {
        // Masks each secret bound value wherever it appears in the server's error text.
        const QString value = query.boundValue(position).toString();
        if (value.isEmpty())
            continue;
        text.replace(value, QStringLiteral("****"));
        // The server cuts long values in its details to 64 bytes.
        QString cut = value;
        // Drops whole characters until the UTF-8 form fits 64 bytes, so a shortened copy in the
        // details is masked as well; a value already that short is not replaced twice.
        while (cut.toUtf8().size() > 64)
            cut.chop(1);
        if (cut != value)
            text.replace(cut, QStringLiteral("****"));
    }
    return text;
}

QSqlQuery HYXDataMapper::newQuery()
{
    return QSqlQuery(ThreadConnection::database());
}

QVariant HYXDataMapper::value(const QSqlQuery &query, const QString &column)
{
    resultColumns.refresh(query);
    // The name is tried as given, then lowered; a column not in the result gives an invalid
    // QVariant.
    int index = resultColumns.byName.value(column, -1);
    if (index < 0)
        index = resultColumns.byName.value(column.toLower(), -1);
    return index < 0 ? QVariant() : query.value(index);
}

// Base and mapped columns of this table come first, then those of each joined table under its
// alias or table name, followed by the join clauses. A join column without a dot is qualified with
// this table: a left join of orders on customer_id to customers(id) gives "left join customers on
// orders.customer_id = customers.id".
QString HYXDataMapper::selectStatement()
{
    const QString t = getTableName();
    QString sql = QStringLiteral("select ") + selectColumns(t, m_metaDataMap->getBaseColumns()) + QLatin1String(" , ")
        + selectColumns(t, m_metaDataMap->getColumns());
    QString joinText;
    for (const HYXJoinMapper *join : qAsConst(m_joins)) {
        const HYXDataMapper *related = join->getRelatedMapper();
        const QString jt = related->getTableName();
        const QString u = join->getAlias().isEmpty() ? jt : join->getAlias();
        sql += QLatin1String(" , ") + selectColumns(u, related->getMetaDataMap()->getBaseColumns())
            + QLatin1String(" , ") + selectColumns(u, related->getMetaDataMap()->getColumns());
        joinText += QLatin1Char(' ') + join->getJoinType() + QLatin1String(" join ") + jt;
        if (!join->getAlias().isEmpty())
            joinText += QLatin1Char(' ') + join->getAlias();
        joinText += QLatin1String(" on ");
        if (!join->getColumnName().contains(QLatin1Char('.')))
            joinText += t + QLatin1Char('.');
        joinText += join->getColumnName() + QLatin1String(" = ") + u + QLatin1Char('.') + join->getReferencedColumn();
    }
    if (m_joins.isEmpty())
        sql += QLatin1String(" from ") + t;
    else
        sql += QLatin1String(" from ") + t + QLatin1Char(' ') + joinText;
    return sql;
}

QSqlQuery *HYXDataMapper::execWhere(const QString &condition, const Binds &binds, bool recordError,
                                    std::optional<QSqlQuery> &fresh)
{
    bool ok = false;
    const QString sql = selectStatement() + QLatin1String(" where ") + condition;
    // Recorded before running, so getLastStatement shows the statement even when it fails.
    setLastStatement(sql);
    // The returned pointer may refer into fresh, so callers keep fresh alive while they read from
    // it.
    QSqlQuery *query = ThreadConnection::runReused(sql, bindingAll(binds), fresh, &ok);
    if (ok)
        return query;
    // With recordError false, a failed read leaves the mapper's error untouched and only returns
    // null.
    if (recordError)
        setError(ThreadConnection::errorText(*query));
    return nullptr;
}

QList<HYXEntity *> HYXDataMapper::findWhere(const QString &condition, const Binds &binds, bool recordError)
{
    QList<HYXEntity *> result;
    // Not forward-only: loading a row may run another statement on the same
    // connection.
    std::optional<QSqlQuery> fresh;
    QSqlQuery *query = execWhere(condition, binds, recordError, fresh);
    if (!query)
        return result;
    while (query->next()) {
        if (HYXEntity *entity = load(*query))
            result.append(entity);
    }
    // finish tells the driver that no more rows of this result will be read.
    query->finish();
    return result;
}

QList<HYXEntity *> HYXDataMapper::findWhere(const QStringList &conditions, const Binds &binds, bool recordError)
{
    return findWhere(joinConditions(conditions, false), binds, recordError);
}

QList<HYXEntity *> HYXDataMapper::findLookup(const QStringList &conditions, const Binds &binds,
                                             const QString &codeColumn, const QString &text, const QStringList &then)
{
    // Rows rank 0 when the lowered code equals the lowered text, 1 when it matches the pattern
    // startsPattern makes from it, and 2 otherwise; the caller's then columns sort after the rank.
    // With text "ab", code "AB" ranks 0.
    const QString code = QLatin1String("lower(") + codeColumn + QLatin1Char(')');
    const QString rank = QLatin1String("case when ") + code + QLatin1String(" = :lookupcode then 0 when ") + code
        + QLatin1String(" like :lookupstart then 1 else 2 end");
    Binds all = binds;
    all.append({QStringLiteral(":lookupcode"), text.toLower()});
    all.append({QStringLiteral(":lookupstart"), startsPattern(text.toLower())});
    // In parentheses: a condition's own "or" stays within it.
    const QString condition = conditions.isEmpty() ? QStringLiteral("true") : joinConditions(conditions, false);
    // With no conditions the statement reads "(true) order by ...".
    return findWhere(QLatin1Char('(') + condition + QLatin1String(") order by ")
                         + (QStringList(rank) + then).join(QLatin1String(", ")),
                     all);
}

HYXEntity *HYXDataMapper::findFirstWhere(const QString &condition, const Binds &binds, bool recordError)
{
    std::optional<QSqlQuery> fresh;
    QSqlQuery *query = execWhere(condition, binds, recordError, fresh);
    if (!query)
        return nullptr;
    // Only the first row is loaded; any others are left unread.
    HYXEntity *entity = query->next() ? load(*query) : nullptr;
    query->finish();
    return entity;
}

HYXEntity *HYXDataMapper::find(int id)
{
    // The id is qualified with the table name so that it is not confused with a joined table's id.
    return findFirstWhere(getTableName() + QLatin1String(".id = :id"), {{QStringLiteral(":id"), id}});
}

HYXEntity *HYXDataMapper::findOneValue(const QString &column, const QVariant &value)
{
    // The column is qualified with this table's name, so a name that a joined table shares picks
    // this table's column.
    return findFirstWhere(getTableName() + QLatin1Char('.') + column + QLatin1String(" = :value"),
                          {{QStringLiteral(":value"), value}});
}

HYXEntity *HYXDataMapper::findOne(const QString &column, const QString &value)
{
    // The two findOne overloads differ only in the type of the bound value.
    return findOneValue(column, value);
}

HYXEntity *HYXDataMapper::findOne(const QString &column, int value)
{
    return findOneValue(column, value);
}

QList<HYXEntity *> HYXDataMapper::findAll(HYXPaging *paging)
{
    QList<HYXEntity *> result;
    QSqlQuery query = newQuery();
    query.setForwardOnly(true);
    // The error text before the run shows whether execFindAll has already set its own message.
    const QString earlier = errorText();
    if (!execFindAll(query, paging)) {
        // A sort direction refused before any statement ran has said so.
        if (errorText() == earlier)
            setError(ThreadConnection::errorText(query));
        return result;
    }
    const bool paged = paging && paging->isPaged();
    // keyAlias turns the paging columns into result names: for table orders, "created" and
    // "orders.created" both give "orders_created".
    const QString keyColumn = paged ? keyAlias(paging->getKeyColumn()) : QString();
    const QString idColumn = paged ? keyAlias(paging->getIdColumn()) : QString();
    QVariant lastKey;
    int lastId = 0;
    while (query.next()) {
        if (paged) {
            // The key and id of the last row read are kept for the next page.
            lastKey = value(query, keyColumn);
            lastId = value(query, idColumn).toInt();
        }
        if (HYXEntity *entity = load(query))
            result.append(entity);
    }
    // pageRead receives the count and the last (key, id); when there are no rows, lastKey stays
    // invalid and lastId stays 0.
    if (paged)
        paging->pageRead(result.size(), lastKey, lastId);
    return result;
}

bool HYXDataMapper::execFindAll(QSqlQuery &query, HYXPaging *paging)
{
    QString sql = selectStatement();
    QList<HYXPaging::Pair> where;
    QList<HYXPaging::Pair> order;
    if (paging) {
        where = paging->getWhere();
        order = paging->getOrder();
    }
    // A placeholder is numbered by its criterion's place in the list, left
    // out or not.
    QStringList conditions;
    Binds binds;
    // Criteria with an empty value are skipped: [("code =", ""), ("name like", "A%")] gives only
    // "name like :prm1".
    for (int i = 0; i < where.size(); ++i) {
        if (where.at(i).second.isEmpty())
            continue;
        const QString name = QStringLiteral(":prm") + QString::number(i);
        conditions.append(where.at(i).first.trimmed() + QLatin1Char(' ') + name);
        binds.append({name, where.at(i).second});
    }
    if (!where.isEmpty() && conditions.isEmpty()) {
        // Criteria were asked for; reading every row instead would be a guess.
        setError(tr("No criterion of the query has a value"));
        return false;
    }
    QString condition;
    if (!conditions.isEmpty()) {
        // MatchAny joins the conditions with or; any other match, or no paging, joins them with
        // and.
        const bool any = paging && paging->getMatch() == HYXPaging::MatchAny;
        condition = joinConditions(conditions, any);
    }
    QStringList items;
    for (const HYXPaging::Pair &item : qAsConst(order)) {
        // A column or direction that may come from a screen's sort header is
        // only ever a column of the tables read or one of two words.
        const QString column = sortColumn(item.first);
        if (column.isEmpty()) {
            setError(tr("Invalid sort column: ") + item.first);
            return false;
        }
        if (!validDirection(item.second)) {
            setError(tr("Invalid sort direction: ") + item.second);
            return false;
        }
        // The direction keeps the caller's case, trimmed.
        items.append(column + QLatin1Char(' ') + item.second.trimmed());
    }
    // A paged read orders only by key and id descending, through pageClause; the items checked
    // above go into the statement only when the read is not paged.
    if (paging && paging->isPaged()) {
        const QString keyColumn = sortColumn(paging->getKeyColumn());
        const QString idColumn = sortColumn(paging->getIdColumn());
        if (keyColumn.isEmpty() || idColumn.isEmpty()) {
            setError(tr("Invalid sort column: ") + paging->getKeyColumn() + QLatin1String(", ")
                     + paging->getIdColumn());
            return false;
        }
        // The count runs before the page binds are added, so it uses only the criteria's condition
        // and binds, with "true" when there are none.
        if (!countFirstPage(paging, condition.isEmpty() ? QStringLiteral("true") : condition, binds, QString()))
            return false;
        // The key is the order of a page: (key, id) is unique, so nothing
        // after it could change the order.
        sql += QLatin1String(" where (") + (condition.isEmpty() ? QStringLiteral("true") : condition) + QLatin1Char(')')
            + pageClause(paging, keyColumn, idColumn, &binds);
    } else {
        if (!condition.isEmpty())
            sql += QLatin1String(" where ") + condition;
        if (!items.isEmpty())
            sql += QLatin1String(" order by ") + items.join(QLatin1String(", "));
    }
    setLastStatement(sql);
    // Without binds the text runs directly; with binds it is prepared and bound by name.
    if (binds.isEmpty())
        return query.exec(sql);
    if (!query.prepare(sql))
        return false;
    for (const auto &bind : qAsConst(binds))
        query.bindValue(bind.first, bind.second);
    return query.exec();
}

QString HYXDataMapper::keyAlias(const QString &column) const
{
    const QString text = column.trimmed();
    // A dotted column becomes its alias by replacing the dots ("c.name" gives "c_name"); a bare
    // column is prefixed with this table's name.
    return text.contains(QLatin1Char('.')) ? QString(text).replace(QLatin1Char('.'), QLatin1Char('_'))
                                           : columnAlias(text);
}

QString HYXDataMapper::pageClause(HYXPaging *paging, const QString &keyColumn, const QString &idColumn, Binds *binds)
{
    // Descending on both columns, so a page starts with the highest key and the id breaks ties.
    const QString order =
        QLatin1String(" order by ") + keyColumn + QLatin1String(" desc, ") + idColumn + QLatin1String(" desc");
    // Unpaged, the clause is only the order, with no limit and no after condition.
    if (!paging || !paging->isPaged())
        return order;
    QString clause;
    // After key 10 and id 7, the rows that follow are those with a key below 10, or key 10 with an
    // id below 7.
    if (paging->hasAfter()) {
        // A row-value comparison, which an index on (key, id) answers in order.
        clause = QLatin1String(" and (") + keyColumn + QLatin1String(", ") + idColumn
            + QLatin1String(") < (:pagekey, :pageid)");
        binds->append({QStringLiteral(":pagekey"), paging->getAfterKey()});
        binds->append({QStringLiteral(":pageid"), paging->getAfterId()});
    }
    // The limit is the program's own number, so the statement text stays
    // the same from one page to the next.
    return clause + order + QLatin1String(" limit ") + QString::number(paging->getLimit());
}

bool HYXDataMapper::countFirstPage(HYXPaging *paging, const QString &condition, const Binds &binds,
                                   const QString &source)
{
    // Later pages keep the total counted for the first page.
    if (paging->hasAfter())
        return true;
    const qint64 total = countWhere(condition, binds, source);
    // -1 means the count was not read.
    if (total < 0)
        return false;
    paging->setTotal(total);
    return true;
}

// Loads, for each id in ids, the rows whose column equals it, in the order of the list; entries
// receives, for each loaded entity, the index of its id in ids. Ids [7, 3, 7] with one row per id
// give three entities and entries [0, 1, 2].
QList<HYXEntity *> HYXDataMapper::findEach(const QString &column, const QList<int> &ids, QList<int> *entries)
{
    QList<HYXEntity *> result;
    entries->clear();
    if (ids.isEmpty())
        return result;
    // One array value: the statement text is the same for any list, so the
    // prepared statement serves every one.
    const QString sql = QStringLiteral("select listed.*, wanted.slot - 1 as hyx_slot from unnest(cast(:ids as "
                                       "integer[])) with ordinality as wanted(wanted_id, slot) cross join lateral (")
        + selectStatement() + QLatin1String(" where ") + column + QLatin1String(" = wanted.wanted_id) listed order by ")
        + QLatin1String("wanted.slot, listed.") + columnAlias(QStringLiteral("id"));
    // Rows follow the list's order, and rows sharing a slot follow this table's id.
    setLastStatement(sql);
    runStatement(
        sql, [&ids](QSqlQuery &q) { q.bindValue(QStringLiteral(":ids"), integerArray(ids)); },
        [&](QSqlQuery &query) {
            while (query.next()) {
                const int slot = value(query, QStringLiteral("hyx_slot")).toInt();
                if (HYXEntity *entity = load(query)) {
                    result.append(entity);
                    entries->append(slot);
                }
            }
            return true;
        });
    return result;
}

// When source is given it replaces the select statement, and " where " plus the condition is
// appended to it, so source must end where a where clause can follow.
qint64 HYXDataMapper::countWhere(const QString &condition, const Binds &binds, const QString &source)
{
    // The rows the select statement gives, counted by the server; the
    // columns nobody reads are not computed.
    const QString rows = source.isEmpty() ? selectStatement() : source;
    const QString sql = QStringLiteral("select count(*) from (") + rows + QLatin1String(" where ") + condition
        + QLatin1String(") counted");
    setLastStatement(sql);
    qint64 total = -1;
    runStatement(sql, bindingAll(binds), [&total](QSqlQuery &query) {
        // With no row the read fails and total stays -1.
        if (!query.next())
            return false;
        total = query.value(0).toLongLong();
        return true;
    });
    return total;
}

// The count and the page share the conditions and binds. countNarrowing and countBinds narrow only
// the count, pageNarrowing and pageBinds only the rows read, and countSource, when given, replaces
// the select statement for the count.
QList<HYXEntity *> HYXDataMapper::findPage(const QStringList &conditions, const Binds &binds, const QString &keyColumn,
                                           const QString &idColumn, HYXPaging *paging,
                                           const QStringList &countNarrowing, const Binds &countBinds,
                                           const QStringList &pageNarrowing, const Binds &pageBinds,
                                           const QString &countSource)
{
    QList<HYXEntity *> result;
    const QString condition = conditions.isEmpty() ? QStringLiteral("true") : joinConditions(conditions, false);
    const bool paged = paging && paging->isPaged();
    if (paged
        && !countFirstPage(paging, joinConditions(QStringList(condition) + countNarrowing, false), binds + countBinds,
                           countSource))
        return result;
    Binds all = binds + pageBinds;
    // Narrowing is joined with and, each part in parentheses; without narrowing the condition is
    // used as it is.
    const QString pageCondition =
        pageNarrowing.isEmpty() ? condition : joinConditions(QStringList(condition) + pageNarrowing, false);
    // In parentheses: a condition's own "or" stays within it.
    const QString page = pageClause(paging, keyColumn, idColumn, &all);
    std::optional<QSqlQuery> fresh;
    QSqlQuery *query = execWhere(QLatin1Char('(') + pageCondition + QLatin1Char(')') + page, all, true, fresh);
    if (!query)
        return result;
    const QString keyName = keyAlias(keyColumn);
    const QString idName = keyAlias(idColumn);
    QVariant lastKey;
    int lastId = 0;
    while (query->next()) {
        // Read before the row loads: loading may run other statements.
        if (paged) {
            lastKey = value(*query, keyName);
            lastId = value(*query, idName).toInt();
        }
        if (HYXEntity *entity = load(*query))
            result.append(entity);
    }
    query->finish();
    if (paged)
        paging->pageRead(result.size(), lastKey, lastId);
    return result;
}

// Pages this table's rows, joins each page row to further rows through with.join, and hands every
// joined row to with.addRow for its entity. Rows of one entity arrive together because the outer
// order starts with key and id.
QList<HYXEntity *> HYXDataMapper::findPageWith(const QStringList &conditions, const Binds &binds,
                                               const QString &keyColumn, const QString &idColumn, HYXPaging *paging,
                                               const PageWith &with)
{
    QList<HYXEntity *> result;
    const QString condition = conditions.isEmpty() ? QStringLiteral("true") : joinConditions(conditions, false);
    const bool paged = paging && paging->isPaged();
    if (paged && !countFirstPage(paging, condition, binds, QString()))
        return result;
    Binds all = binds;
    const QString keyName = keyAlias(keyColumn);
    const QString idName = keyAlias(idColumn);
    // The page is limited first, then joined: its limit counts rows of this
    // table, whatever each one joins.
    const QString sql = QStringLiteral("select paged.*, ") + with.columns + QLatin1String(" from (") + selectStatement()
        + QLatin1String(" where (") + condition + QLatin1Char(')') + pageClause(paging, keyColumn, idColumn, &all)
        + QLatin1String(") paged ") + with.join + QLatin1String(" order by paged.") + keyName
        + QLatin1String(" desc, paged.") + idName + QLatin1String(" desc, ") + with.order;
    setLastStatement(sql);
    QVariant lastKey;
    int lastId = 0;
    const bool read = runStatement(sql, bindingAll(all), [&](QSqlQuery &query) {
        HYXEntity *current = nullptr;
        while (query.next()) {
            const int id = value(query, idName).toInt();
            // A row with a new id, or any row while no entity is current, is loaded as an entity;
            // rows sharing the current entity's id only add to it.
            if (!current || id != lastId) {
                lastKey = value(query, keyName);
                lastId = id;
                current = load(query);
                if (current)
                    result.append(current);
            }
            if (current)
                with.addRow(query, current);
        }
        return true;
    });
    if (!read)
        return result;
    if (paged)
        paging->pageRead(result.size(), lastKey, lastId);
    return result;
}

namespace {

// Matches the column against base and mapped column names, ignoring case.
bool describesColumn(const HYXMetaDataMap *map, const QString &column)
{
    for (const QList<HYXColumnMap *> *columns : {&map->getBaseColumns(), &map->getColumns()}) {
        for (const HYXColumnMap *described : *columns) {
            if (described->getColumnName().compare(column, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

}

// Accepts "column" or "table.column" built from letters, digits and underscores that names a
// column of this table or of a joined one (under its alias or table name), and returns the trimmed
// text; anything else gives empty. "code desc" fails the shape, while " orders.code " gives
// "orders.code" when orders holds code.
QString HYXDataMapper::sortColumn(const QString &field) const
{
    const QString text = field.trimmed();
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:([A-Za-z_][A-Za-z0-9_]*)\\.)?([A-Za-z_][A-Za-z0-9_]*)")));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return QString();
    const QString table = match.captured(1);
    const QString column = match.captured(2);
    const auto names = [&table](const QString &name) { return table.compare(name, Qt::CaseInsensitive) == 0; };
    // A bare column is checked against this table first, then against each join in turn.
    if ((table.isEmpty() || names(getTableName())) && describesColumn(m_metaDataMap, column))
        return text;
    for (const HYXJoinMapper *join : qAsConst(m_joins)) {
        const HYXMetaDataMap *related = join->getRelatedMapper()->getMetaDataMap();
        const QString name = join->getAlias().isEmpty() ? join->getRelatedMapper()->getTableName() : join->getAlias();
        if ((table.isEmpty() || names(name)) && describesColumn(related, column))
            return text;
    }
    return QString();
}

HYXEntity *HYXDataMapper::load(QSqlQuery &query)
{
    return load(query, getTableName());
}

// Gives the result positions of the base columns and then the mapped columns under alias, with -1
// for each one absent. The list is cached per mapper and alias until the statement changes.
QVector<int> HYXDataMapper::columnPositions(const QSqlQuery &query, const QString &alias) const
{
    resultColumns.refresh(query);
    const QPair<quintptr, QString> key(reinterpret_cast<quintptr>(this), alias);
    auto plan = resultColumns.plans.constFind(key);
    if (plan != resultColumns.plans.constEnd())
        return plan.value();
    QVector<int> positions;
    const auto add = [&](const QList<HYXColumnMap *> &columns) {
        for (const HYXColumnMap *column : columns)
            positions.append(resultColumns.byName.value(columnAlias(alias, column->getColumnName()).toLower(), -1));
    };
    add(m_metaDataMap->getBaseColumns());
    add(m_metaDataMap->getColumns());
    resultColumns.plans.insert(key, positions);
    return positions;
}

HYXEntity *HYXDataMapper::load(QSqlQuery &query, const QString &alias)
{
    const QVector<int> positions = columnPositions(query, alias);
    const auto at = [&](HYXMetaDataMap::BaseColumn column) {
        return positions.at(column) < 0 ? QVariant() : query.value(positions.at(column));
    };
    const auto userAt = [&](HYXMetaDataMap::BaseColumn column) {
        const QVariant v = at(column);
        // A NULL user id reads as the no-value marker rather than 0.
        return v.isNull() ? HYXEntity::NoValue : v.toInt();
    };

    // A missing row of an outer join reads as NULL, i.e. id 0.
    const int id = at(HYXMetaDataMap::IdColumn).toInt();
    if (id == HYXEntity::NoValue || id == 0)
        return nullptr;
    // A null from createEntity skips the row.
    HYXEntity *entity = createEntity();
    if (!entity)
        return nullptr;
    entity->setId(id);
    entity->setCreatedBy(userAt(HYXMetaDataMap::CreatedByColumn));
    entity->setVersion(at(HYXMetaDataMap::VersionColumn).toInt());
    entity->setUpdatedBy(userAt(HYXMetaDataMap::UpdatedByColumn));
    entity->setCreatedTime(at(HYXMetaDataMap::CreatedTimeColumn).toDateTime());
    entity->setUpdatedTime(at(HYXMetaDataMap::UpdatedTimeColumn).toDateTime());
    // What loading the row creates (its joins, its values, its lines) is
    // made the row's from the start: moving each off the shared entity
    // parent would search that parent's children once per row.
    const LoadInto owner(entity);
    // Rows read under the table's own name go through the two-argument loadProperties; joined rows
    // pass their alias.
    return alias == getTableName() ? loadProperties(query, entity) : loadProperties(query, entity, alias);
}

QObject *HYXDataMapper::loadingOwner()
{
    return t_loadingOwner;
}

// Saves the owner of any enclosing load and restores it when the scope ends, so that after a
// nested load the outer row is the owner again.
HYXDataMapper::LoadInto::LoadInto(QObject *owner)
    : m_previous(t_loadingOwner)
{
    t_loadingOwner = owner;
}

HYXDataMapper::LoadInto::~LoadInto()
{
    t_loadingOwner = m_previous;
}

HYXEntity *HYXDataMapper::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    return loadProperties(query, entity, getTableName());
}

HYXEntity *HYXDataMapper::loadProperties(QSqlQuery &query, HYXEntity *entity, const QString &alias)
{
    const QVector<int> positions = columnPositions(query, alias);
    const int base = m_metaDataMap->getBaseColumns().size();
    const QList<HYXColumnMap *> &columns = m_metaDataMap->getColumns();
    for (int i = 0; i < columns.size(); ++i) {
        const int position = positions.at(base + i);
        QVariant v = position < 0 ? QVariant() : query.value(position);
        // A NULL integer column becomes the no-value marker, which getValue turns back into NULL
        // on writing.
        if (v.isNull() && isIntegerType(v.userType()))
            v = QVariant(int(HYXEntity::NoValue));
        columns.at(i)->assign(entity, v);
    }
    return entity;
}

QVariantList HYXDataMapper::columnValues(HYXEntity *entity) const
{
    QVariantList values;
    const QList<HYXColumnMap *> &columns = m_metaDataMap->getColumns();
    values.reserve(columns.size());
    for (const HYXColumnMap *column : columns)
        values.append(column->getValue(entity));
    return values;
}

// Positions 0 to n-1 hold the mapped columns in metadata order; insert and update bind their
// bookkeeping values after them.
void HYXDataMapper::bindColumnValues(QSqlQuery &query, HYXEntity *entity) const
{
    const QVariantList values = columnValues(entity);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
}

void HYXDataMapper::bindInsertValues(QSqlQuery &query, HYXEntity *entity)
{
    bindColumnValues(query, entity);
}

void HYXDataMapper::bindUpdateValues(QSqlQuery &query, HYXEntity *entity)
{
    bindColumnValues(query, entity);
}

// Collects each distinct message across all entities and columns, so two rows with the same
// over-long name give one message.
bool HYXDataMapper::checkTexts(const QList<HYXEntity *> &entities)
{
    QStringList refused;
    for (HYXEntity *entity : entities) {
        for (const HYXColumnMap *column : m_metaDataMap->getColumns()) {
            const QString error = column->textError(entity);
            if (!error.isEmpty() && !refused.contains(error))
                refused << error;
        }
    }
    if (refused.isEmpty())
        return true;
    setError(refused.join(QLatin1String("\r\n")));
    // Set after setError, because setError clears the flag.
    threadState().refusal = true;
    return false;
}

bool HYXDataMapper::insert(HYXEntity *entity)
{
    if (!checkTexts({entity}))
        return false;
    const QString t = getTableName();
    const QList<HYXColumnMap *> &columns = m_metaDataMap->getColumns();
    const int n = columns.size();
    QString sql = QStringLiteral("insert into ") + t + QLatin1String(" ( ");
    for (const HYXColumnMap *column : columns)
        sql += column->getColumnName() + QLatin1String(", ");
    // Placeholders are n mapped values, then createdBy at n and version 1 at n + 1; createdTime is
    // now().
    sql += QLatin1String("createdBy,createdTime,version) values(");
    for (int i = 0; i < n; ++i)
        sql += QLatin1String("?, ");
    // The server has no OIDs to report, so the new id comes back as a row.
    sql += QLatin1String("?,now(),?) returning id");

    std::optional<QSqlQuery> fresh;
    bool ok = false;
    QSqlQuery *query = ThreadConnection::runReused(
        sql,
        [&](QSqlQuery &q) {
            bindInsertValues(q, entity);
            q.bindValue(n, entity->getCreatedBy());
            q.bindValue(n + 1, 1);
        },
        fresh, &ok);
    if (!ok) {
        // The error text is masked, and the statement follows it with its bound values, secrets
        // masked.
        setError(writeErrorText(*query) + QLatin1String("\r\n") + boundQueryText(*query));
        return false;
    }
    // Without a returned row the entity keeps its earlier id.
    if (query->next())
        entity->setId(query->value(0).toInt());
    query->finish();
    // The row starts at version 1, whatever an object stored before held.
    entity->setVersion(1);
    return true;
}

// Inserts one at a time, gathering each failure's text; entities that succeed keep their new ids
// even when others fail.
bool HYXDataMapper::insertMany(const QList<HYXEntity *> &entities)
{
    QStringList failures;
    for (HYXEntity *entity : entities) {
        if (!insert(entity))
            failures.append(takeError());
    }
    if (failures.isEmpty())
        return true;
    setError(failures.join(QLatin1String(" \r\n ")));
    return false;
}

// Checks every entity before writing any, then inserts InsertChunk rows per statement and stops at
// the first chunk that fails.
bool HYXDataMapper::insertRows(const QList<HYXEntity *> &entities)
{
    if (!checkTexts(entities))
        return false;
    for (int first = 0; first < entities.size(); first += InsertChunk) {
        if (!insertChunk(entities.mid(first, InsertChunk)))
            return false;
    }
    return true;
}

// For 2 rows the statement draws two ids from the table's id sequence and numbers them 1 and 2. It
// then inserts two value lists, the first taking the id of slot 1 and the second that of slot 2,
// and returns the drawn ids in slot order.
QString HYXDataMapper::insertRowsStatement(int rows) const
{
    const QString t = getTableName();
    QString names;
    QString values;
    for (const HYXColumnMap *column : m_metaDataMap->getColumns()) {
        names += column->getColumnName() + QLatin1String(", ");
        values += QLatin1String("?, ");
    }
    // The ids are drawn first and numbered in their order, and each row takes
    // the id of its place: which id is whose, and that they follow the list,
    // hold by how the statement is written, not by the order in which the
    // server happens to insert or return rows.
    QString sql = QStringLiteral("with drawn as (select row_number() over (order by id) as slot, id from (select "
                                 "nextval(pg_get_serial_sequence('")
        + t + QLatin1String("', 'id')) as id from generate_series(1, ") + QString::number(rows)
        + QLatin1String(")) ids), stored as (insert into ") + t + QLatin1String(" (") + names
        + QLatin1String("createdBy, createdTime, version, id) values ");
    for (int row = 1; row <= rows; ++row) {
        if (row > 1)
            sql += QLatin1String(", ");
        sql += QLatin1Char('(') + values + QLatin1String("?, now(), ?, (select id from drawn where slot = ")
            + QString::number(row) + QLatin1String("))");
    }
    return sql
        + QLatin1String(" returning id) select drawn.id from drawn join stored on stored.id = drawn.id order by "
                        "drawn.slot");
}

bool HYXDataMapper::insertChunk(const QList<HYXEntity *> &entities)
{
    const int n = m_metaDataMap->getColumns().size();
    const int rows = entities.size();
    std::optional<QSqlQuery> fresh;
    bool ok = false;
    QSqlQuery *query = ThreadConnection::runReused(
        insertRowsStatement(rows),
        [&](QSqlQuery &q) {
            // bindInsertValues binds one row from the first position on (a
            // mapper may compute a value there): each row's values go through
            // a scratch query to their place in the statement.
            QSqlQuery one(ThreadConnection::database());
            for (int row = 0; row < rows; ++row) {
                HYXEntity *entity = entities.at(row);
                // Each row takes n + 2 placeholders: with n = 3, row 1 starts at 5, its createdBy
                // is at 8 and its version at 9.
                const int first = row * (n + 2);
                bindInsertValues(one, entity);
                for (int i = 0; i < n; ++i)
                    q.bindValue(first + i, one.boundValue(i));
                q.bindValue(first + n, entity->getCreatedBy());
                q.bindValue(first + n + 1, 1);
            }
        },
        fresh, &ok);
    if (!ok) {
        // Mapped columns repeat every n + 2 positions, so the secret positions are found per row
        // with 2 extra values.
        const QSet<int> secret = secretPositions(rows, 2);
        setError(maskedErrorText(*query, secret) + QLatin1String("\r\n") + sqlWithBoundValues(*query, secret));
        return false;
    }
    // One id a row, in the order of the rows.
    for (int row = 0; row < rows && query->next(); ++row) {
        entities.at(row)->setId(query->value(0).toInt());
        // As with insert(): the row starts at version 1.
        entities.at(row)->setVersion(1);
    }
    query->finish();
    return true;
}

bool HYXDataMapper::update(HYXEntity *entity)
{
    if (!checkTexts({entity}))
        return false;
    const QString t = getTableName();
    const QList<HYXColumnMap *> &columns = m_metaDataMap->getColumns();
    const int n = columns.size();
    QString sql = QStringLiteral("update ") + t + QLatin1String(" set ");
    for (const HYXColumnMap *column : columns)
        sql += column->getColumnName() + QLatin1String("=?, ");
    // Matching on both id and version leaves the update touching no row when the row has changed
    // or gone since this object was read.
    sql += QLatin1String(" updatedBy = ?, updatedTime = now(),version = version+1 where id = ? and version = ?");

    std::optional<QSqlQuery> fresh;
    bool ok = false;
    QSqlQuery *query = ThreadConnection::runReused(
        sql,
        [&](QSqlQuery &q) {
            bindUpdateValues(q, entity);
            q.bindValue(n, entity->getUpdatedBy());
            q.bindValue(n + 1, entity->getId());
            // After the n mapped values come updatedBy at n, the id at n + 1 and the version the
            // object holds at n + 2.
            q.bindValue(n + 2, entity->getVersion());
        },
        fresh, &ok);
    if (!ok) {
        setError(writeErrorText(*query));
        return false;
    }
    // Read before finish.
    const int affected = query->numRowsAffected();
    query->finish();
    if (affected != 0) {
        // The row's version went up; keep the object in step so that saving
        // it again is not taken for a stale write.
        entity->setVersion(entity->getVersion() + 1);
        return true;
    }
    // checkStale replaces this text when it finds a newer version or no row; otherwise this text
    // stays.
    setError(QStringLiteral("update failed") + boundQueryText(*query));
    checkStale(entity);
    return false;
}

bool HYXDataMapper::remove(HYXEntity *entity)
{
    const QString sql =
        QStringLiteral("delete from ") + getTableName() + QLatin1String(" where id = ? and version = ?");
    int affected = 0;
    const bool ran = runStatement(
        sql,
        [&](QSqlQuery &q) {
            q.bindValue(0, entity->getId());
            q.bindValue(1, entity->getVersion());
        },
        [&affected](QSqlQuery &query) {
            affected = query.numRowsAffected();
            return true;
        });
    if (!ran)
        return false;
    if (affected != 0)
        return true;
    setError(tr("delete failed"));
    checkStale(entity);
    return false;
}

// Reads the row again by id. A newer version names who changed it and when, and no row says it was
// deleted. The same or an older version, or a failed read, leaves the earlier error.
void HYXDataMapper::checkStale(HYXEntity *entity)
{
    const QString t = getTableName();
    QSqlQuery query = newQuery();
    const bool prepared =
        query.prepare(QStringLiteral("select * from ") + t + QLatin1String(" where ") + t + QLatin1String(".id = :id"));
    query.bindValue(QStringLiteral(":id"), entity->getId());
    if (!prepared || !query.exec())
        return;
    if (query.next()) {
        // Names are looked up as given, then lowered, so "updatedTime" finds the column the server
        // reports as updatedtime.
        const int version = value(query, QStringLiteral("version")).toInt();
        const int updatedBy = value(query, QStringLiteral("updatedby")).toInt();
        const QDateTime updatedTime = value(query, QStringLiteral("updatedTime")).toDateTime();
        query.finish();
        // The refusal as the mapper has always worded it, then who changed
        // the row and when, as the staff know them.
        if (entity->getVersion() < version)
            setError(tr("Table: %1 has been updated by user id: %2  at: %3")
                         .arg(t)
                         .arg(updatedBy)
                         .arg(updatedTime.toString(Qt::TextDate))
                     + QLatin1Char('\n') + StaleSaveText::of(updatedBy, updatedTime));
        return;
    }
    setError(tr("Table: %1 has been deleted").arg(t));
}

QList<HYXMigration *> HYXDataMapper::getMigrations()
{
    return QList<HYXMigration *>();
}

bool HYXDataMapper::runMigrations(double from, double to, QStringList *report)
{
    const QList<HYXMigration *> migrations = getMigrations();
    bool ok = true;
    // The failures of this run, each with its migration, for the updater to show.
    clearError();
    QString failures;
    for (HYXMigration *migration : migrations) {
        const double version = migration->version();
        if (from <= version && version <= to) {
            if (!migration->up()) {
                failures += migration->description() + QLatin1String(": ") + migration->getError();
                ok = false;
            }
            if (report)
                *report += migration->getReport();
        }
    }
    qDeleteAll(migrations);
    if (!ok)
        setError(failures);
    return ok;
}

bool HYXDataMapper::tableExists(bool *exists)
{
    *exists = false;
    // A mapper that only reads other tables has none of its own.
    if (getTableName().isEmpty())
        return true;
    QSqlQuery query = newQuery();
    // to_regclass gives NULL for a name that is not a table, so the query answers true or false
    // instead of failing.
    query.prepare(QStringLiteral("select to_regclass(:table) is not null"));
    query.bindValue(QStringLiteral(":table"), getTableName());
    if (!query.exec() || !query.next()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    *exists = query.value(0).toBool();
    return true;
}

bool HYXDataMapper::truncate(bool cascade)
{
    // Prepared statements are forgotten before the table changes, since one prepared against the
    // old shape can fail once it has changed.
    ThreadConnection::forgetPreparedQueries();
    QSqlQuery query = newQuery();
    QString sql = QStringLiteral("TRUNCATE ") + getTableName();
    if (cascade)
        sql += QLatin1String(" CASCADE");
    if (!query.exec(sql)) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    return true;
}

bool HYXDataMapper::lockRow(int id)
{
    QSqlQuery query = newQuery();
    // for update locks the row until the surrounding transaction ends; an id with no row is not an
    // error, and true is returned without any lock.
    query.prepare(QStringLiteral("select id from ") + getTableName() + QLatin1String(" where id = :id for update"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    return true;
}

bool HYXDataMapper::createMappedTable(int mode)
{
    const QString t = getTableName();
    QString sql;
    // DropAndCreate drops the table and what depends on it before creating it; CreateIfMissing
    // leaves an existing table as it is.
    if (mode == DropAndCreate)
        sql = QStringLiteral("DROP TABLE IF EXISTS ") + t + QLatin1String(" CASCADE;") + QLatin1String("create table  ")
            + t;
    else if (mode == CreateIfMissing)
        sql = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + t;
    else {
        setError(tr("Invalid table creation mode: %1").arg(mode));
        return false;
    }
    ThreadConnection::forgetPreparedQueries();
    sql += QLatin1String(
        "(id bigserial  primary key, createdBy integer default NULL, createdTime timestamp default NULL, "
        "updatedBy integer default NULL, updatedTime  timestamp default NULL, version integer default NULL,");
    const QList<HYXColumnMap *> &columns = m_metaDataMap->getColumns();
    QStringList own;
    QSet<QString> ownNames;
    for (const HYXColumnMap *column : columns) {
        own.append(column->getColumnName() + QLatin1Char(' ') + column->getColumnType());
        ownNames.insert(column->getColumnName());
    }
    sql += own.join(QLatin1String(", "));
    for (const HYXJoinMapper *join : qAsConst(m_joins)) {
        // Only joins on a column that this table declares get a foreign key; joins through other
        // tables' columns are skipped.
        if (!ownNames.contains(join->getColumnName()))
            continue;
        sql += QLatin1String(", FOREIGN KEY (") + join->getColumnName() + QLatin1String(") REFERENCES ")
            + join->getRelatedMapper()->getTableName() + QLatin1Char('(') + join->getReferencedColumn()
            + QLatin1String(") ");
    }
    sql += QLatin1Char(')');
    QSqlQuery query = newQuery();
    if (!query.exec(sql)) {
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
        return false;
    }
    return true;
}

bool HYXDataMapper::addForeignKey(const QString &table, const QString &name, const QString &column,
                                  const QString &refTable, const QString &refColumn)
{
    QSqlQuery query = newQuery();
    const QString sql = QStringLiteral("ALTER TABLE ") + table + QLatin1String(" ADD CONSTRAINT ") + name
        + QLatin1String(" FOREIGN KEY (") + column + QLatin1String(") REFERENCES ") + refTable + QLatin1String(" (")
        + refColumn + QLatin1String(");");
    if (!query.exec(sql)) {
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
        return false;
    }
    return true;
}

void HYXDataMapper::addColumn(const QString &definition)
{
    ThreadConnection::forgetPreparedQueries();
    QSqlQuery query = newQuery();
    const QString sql = QStringLiteral("ALTER TABLE ") + getTableName() + QLatin1String(" ADD ") + definition;
    if (!query.exec(sql))
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
}

bool HYXDataMapper::addIndex(const QString &name, const QString &columns, bool unique, const QString &where)
{
    QSqlQuery query = newQuery();
    QString sql = QStringLiteral("create ") + (unique ? QLatin1String("unique ") : QLatin1String())
        + QLatin1String("index if not exists ") + name + QLatin1String(" on ") + getTableName() + QLatin1String(" (")
        + columns + QLatin1Char(')');
    if (!where.isEmpty())
        sql += QLatin1String(" where ") + where;
    if (!query.exec(sql)) {
        // The error shows the index statement itself, which binds no values.
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + sql);
        return false;
    }
    return true;
}

bool HYXDataMapper::addMissingForeignKey(const QString &table, const QString &name, const QString &column,
                                         const QString &refTable, const QString &refColumn)
{
    QSqlQuery query = newQuery();
    // Looks the constraint name up on that table only; when it is found nothing is added, so a
    // second call adds no second key.
    query.prepare(
        QStringLiteral("select 1 from pg_constraint where conname = :name and conrelid = to_regclass(:table)"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":table"), table);
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
        return false;
    }
    if (query.next())
        return true;
    return addForeignKey(table, name, column, refTable, refColumn);
}
