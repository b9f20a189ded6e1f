/*
 * Makes a purchase table's link to a purchase order into a foreign key. up() first rewrites 0 to
 * NULL, then looks the key up by its derived name in pg_constraint and adds it only when it is
 * absent, so a second run only repeats the update. down() leaves the database as it is.
 */
#include "purchaseorderlinkmigration.h"

#include "threadconnection.h"

#include <QSqlQuery>
#include <QVariant>

PurchaseOrderLinkMigration::PurchaseOrderLinkMigration(QObject *parent, const QString &table, const QString &column,
                                                       const QString &referencedTable)
    : HYXMigration(parent)
    , m_table(table)
    , m_column(column)
    , m_referencedTable(referencedTable)
{
}

bool PurchaseOrderLinkMigration::up()
{
    setError(QString());
    // This runs before the key is added, because a 0 that matches no row of the referenced table
    // would make adding the key fail.
    if (!run(QStringLiteral("UPDATE ") + m_table + QLatin1String(" SET ") + m_column + QLatin1String(" = NULL WHERE ")
             + m_column + QLatin1String("=0;")))
        return false;
    const QString constraint = m_table + QLatin1Char('_') + m_column + QLatin1String("_fkey");
    QSqlQuery query(ThreadConnection::database());
    query.prepare(
        QStringLiteral("select 1 from pg_constraint where conname = :name and conrelid = to_regclass(:table)"));
    query.bindValue(QStringLiteral(":name"), constraint);
    query.bindValue(QStringLiteral(":table"), m_table);
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    if (query.next())
        return true;
    return addForeignKey(m_table, constraint, m_column, m_referencedTable, QStringLiteral("id"));
}

void PurchaseOrderLinkMigration::down()
{
}

double PurchaseOrderLinkMigration::version()
{
    return 1.1;
}
