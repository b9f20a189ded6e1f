#include "storedcurrencies.h"

#include "threadconnection.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace StoredCurrencies {

namespace {

// One select per money column of the database's tables, each giving at most
// one currency other than the bound one; empty when there is no such
// column.
bool otherCurrencySelects(QStringList *selects, QString *error)
{
    QSqlDatabase db = ThreadConnection::database();
    QSqlQuery columns(db);
    columns.setForwardOnly(true);
    // The database's own names, quoted below as names.
    if (!columns.exec(QStringLiteral(
            "select c.table_name, c.column_name from information_schema.columns c "
            "join information_schema.tables t on t.table_schema = c.table_schema and t.table_name = c.table_name "
            "and t.table_type = 'BASE TABLE' "
            "where c.table_schema = current_schema() and c.column_name like '%\\_currency' "
            "and exists (select 1 from information_schema.columns a where a.table_schema = c.table_schema "
            "and a.table_name = c.table_name and a.column_name = left(c.column_name, -9) || '_amount') "
            "order by 1, 2"))) {
        *error = ThreadConnection::errorText(columns);
        return false;
    }
    const QSqlDriver *driver = db.driver();
    while (columns.next()) {
        const QString table = driver->escapeIdentifier(columns.value(0).toString(), QSqlDriver::TableName);
        const QString column = driver->escapeIdentifier(columns.value(1).toString(), QSqlDriver::FieldName);
        // An empty currency names none.
        selects->append(
            QStringLiteral("(select %1::text from %2 where %1 <> ? and %1 <> '' limit 1)").arg(column, table));
    }
    return true;
}

} // namespace

bool findOther(const QString &currency, QString *other, QString *error)
{
    other->clear();
    QStringList selects;
    if (!otherCurrencySelects(&selects, error))
        return false;
    if (selects.isEmpty())
        return true;
    QSqlQuery found(ThreadConnection::database());
    found.setForwardOnly(true);
    // The tables are read one after another, each up to its first amount of
    // another currency; the limit ends the read at the first one found.
    bool ran = found.prepare(selects.join(QLatin1String(" union all ")) + QLatin1String(" limit 1"));
    for (int i = 0; ran && i < selects.size(); ++i)
        found.addBindValue(currency);
    if (!ran || !found.exec()) {
        *error = ThreadConnection::errorText(found);
        return false;
    }
    if (found.next())
        *other = found.value(0).toString();
    return true;
}

} // namespace StoredCurrencies
