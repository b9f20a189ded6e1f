/*
 * Reads the program version stored in a database's appconfig table. It returns an empty text when
 * that table is missing, its app_version row is missing or the query fails.
 */
#include "installedversion.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace InstalledVersion {

QString of(const QSqlDatabase &db)
{
    if (!db.tables(QSql::Tables).contains(QStringLiteral("appconfig")))
        return QString();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select appvalue from appconfig where appkey = ?"));
    query.addBindValue(QStringLiteral("app_version"));
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

}
