#include "storedcurrencies.h"

#include "threadconnection.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

namespace StoredCurrencies {

bool read(QStringList *currencies, QString *error)
{
    currencies->clear();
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
    QStringList selects;
    const QSqlDriver *driver = db.driver();
    while (columns.next()) {
        const QString table = driver->escapeIdentifier(columns.value(0).toString(), QSqlDriver::TableName);
        const QString column = driver->escapeIdentifier(columns.value(1).toString(), QSqlDriver::FieldName);
        selects.append(QStringLiteral("select distinct %1::text as currency from %2").arg(column, table));
    }
    if (selects.isEmpty())
        return true;
    QSqlQuery found(db);
    found.setForwardOnly(true);
    // An empty currency names none.
    if (!found.exec(QStringLiteral("select distinct currency from (") + selects.join(QLatin1String(" union "))
                    + QLatin1String(") stored where currency <> '' order by 1"))) {
        *error = ThreadConnection::errorText(found);
        return false;
    }
    while (found.next())
        currencies->append(found.value(0).toString());
    return true;
}

} // namespace StoredCurrencies
