/*
 * Builds the database state that the printer configuration screens read, and reads and writes
 * appconfig rows directly with SQL rather than through the mappers. createTables runs first: it
 * creates the tables, fills printer_type and logs in a user holding the given grant. addRow,
 * stored and rowCount then work on the appconfig rows.
 */
#include "printerrows.h"

#include "appmapperregistry.h"
#include "datamapperappconfig.h"
#include "datamapperprintertype.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariant>

namespace PrinterRows {

bool createTables(int grant)
{
    // The tables of the app config and printer type mappers are created together with the security
    // tables.
    if (!SecurityFixture::createTables(
            {AppMapperRegistry::instance()->getAppConfig(), PosMapperRegistry::instance()->getPrinterType()}))
        return false;
    if (!TestDatabase::exec(
            QStringLiteral("insert into printer_type (printer_type, cash_drawer_cmd, cut_papper_cmd, version) values "
                           "('STAR-TSP100', '7', '27#100#3', 1), ('EPSON-TM-U220', '27#112#0#25#250', '27#109', 1), "
                           "('GENERIC-ESC-POS', '27#112#0#60#120', '29#V#66#0', 1)")))
        return false;
    // Only a positive result from loginWithGrant counts as logged in; zero or a negative value
    // makes the whole setup fail.
    return SecurityFixture::loginWithGrant(QStringLiteral("Printer Config"),
                                           {QStringLiteral("Manage Printer Configurations")}, grant)
        > 0;
}

int addRow(const QString &key, const QJsonObject &values)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("insert into appconfig (appkey, is_json, appvalue, version) values (?, true, ?, 1) "
                                 "returning id"));
    query.addBindValue(key);
    // All the values go into the row as one compact JSON text.
    query.addBindValue(QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
    // When the query fails or returns no id, the result is -1.
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

QJsonObject stored(const QString &key)
{
    QSqlQuery query;
    // LIKE lets the key carry wildcards; ordering by id means the row with the lowest id is the
    // one read when several match.
    query.prepare(QStringLiteral("select appvalue from appconfig where appkey like ? order by id"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return QJsonObject();
    // Text that does not parse as a JSON object gives an empty object.
    return QJsonDocument::fromJson(query.value(0).toString().toUtf8()).object();
}

int rowCount(const QString &keyPattern)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("select count(*) from appconfig where appkey like ?"));
    query.addBindValue(keyPattern);
    if (!query.exec() || !query.next())
        return -1;
    // A failed query gives -1, which cannot be mistaken for zero rows.
    return query.value(0).toInt();
}

}
