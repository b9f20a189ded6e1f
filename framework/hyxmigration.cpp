/*
 * run executes one statement on the calling thread's connection. On failure it appends the
 * driver's message and the statement, with its bound values filled in, to the error text, so the
 * failures of several steps add up.
 */
#include "hyxmigration.h"

#include "sqltext.h"
#include "threadconnection.h"

#include <QSqlQuery>

HYXMigration::HYXMigration(QObject *parent)
    : QObject(parent)
{
}

QString HYXMigration::boundQueryText(const QSqlQuery &query)
{
    return sqlWithBoundValues(query);
}

bool HYXMigration::run(const QString &sql)
{
    QSqlQuery query(ThreadConnection::database());
    if (query.exec(sql))
        return true;
    // Each failure is added after a CRLF rather than replacing earlier ones; the text only starts
    // over through setError().
    m_error += ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query);
    return false;
}

void HYXMigration::addColumn(const QString &table, const QString &definition)
{
    // Forgets the connection's prepared queries before the table changes shape; run's result is
    // ignored, so a failure shows only in getError().
    ThreadConnection::forgetPreparedQueries();
    run(QStringLiteral("ALTER TABLE ") + table + QLatin1String(" ADD ") + definition);
}

bool HYXMigration::addForeignKey(const QString &table, const QString &name, const QString &column,
                                 const QString &refTable, const QString &refColumn)
{
    return run(QStringLiteral("ALTER TABLE ") + table + QLatin1String(" ADD CONSTRAINT ") + name
               + QLatin1String(" FOREIGN KEY (") + column + QLatin1String(") REFERENCES ") + refTable
               + QLatin1String(" (") + refColumn + QLatin1String(");"));
}
