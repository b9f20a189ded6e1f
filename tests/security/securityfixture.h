/*
 * Builds the shared security schema and inserts fixture rows straight through SQL on the default
 * connection. createTables has to succeed before any insert, since every helper writes into those
 * tables. Each helper returns the new row's id, which later calls take as keys: group and business
 * ids feed permission and user, and group and permission ids feed grant. Every row starts at
 * version 1, and -1 signals a failed insert.
 */
#ifndef SECURITYFIXTURE_H
#define SECURITYFIXTURE_H

#include "appmapperregistry.h"
#include "datamapperaccess.h"
#include "datamapperbusiness.h"
#include "datamapperpermission.h"
#include "datamapperuser.h"
#include "datamapperusergroup.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

// Tables and rows the security tests share.
namespace SecurityFixture {

// Creates the security tables in foreign-key order.
inline bool createTables()
{
    AppMapperRegistry *mappers = AppMapperRegistry::instance();
    // Groups and businesses come before the permission and access tables that point at them, and
    // users come last because they point at a group.
    const QList<HYXDataMapper *> inOrder = {mappers->getUserGroup(), mappers->getBusiness(),
                                            mappers->getPermission(), mappers->getAccess(), mappers->getUser()};
    // A missing mapper or a failed create stops the loop at once, so later tables are never
    // attempted.
    for (HYXDataMapper *mapper : inOrder) {
        if (!mapper || !mapper->createTable(1)) {
            qWarning() << "cannot create table:" << (mapper ? mapper->errorText() : QStringLiteral("no mapper"));
            return false;
        }
    }
    return true;
}

// Inserts one row as a version-1 record and returns its id, or -1.
inline int insertRow(const QString &table, const QStringList &columns, const QVariantList &values)
{
    // One placeholder per value, so three values give "?, ?, ?" to pair with the three named
    // columns.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks.append(QStringLiteral("?"));
    QSqlQuery query(QSqlDatabase::database());
    // Only the values are bound; the table and column names are pasted into the text. The version
    // column is added after the given ones, and "returning id" makes the insert yield its new key
    // as a one-row result.
    query.prepare(QStringLiteral("insert into %1 (%2, version) values (%3, 1) returning id")
                      .arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    for (const QVariant &value : values)
        query.addBindValue(value);
    // A failed statement and a statement that returns no row both end in -1.
    if (!query.exec() || !query.next()) {
        qWarning() << "fixture insert failed:" << query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

inline int group(const QString &name)
{
    return insertRow(QStringLiteral("user_group"), {QStringLiteral("name")}, {name});
}

inline int business(const QString &name)
{
    return insertRow(QStringLiteral("business"), {QStringLiteral("name")}, {name});
}

inline int permission(int businessId, int key, const QString &name)
{
    return insertRow(QStringLiteral("permissions"),
                     {QStringLiteral("permission_name"), QStringLiteral("permission_key"), QStringLiteral("business_id")},
                     {name, key, businessId});
}

inline int grant(int groupId, int permissionId, int grantType)
{
    return insertRow(QStringLiteral("access"),
                     {QStringLiteral("group_id"), QStringLiteral("permission_id"), QStringLiteral("grant_type")},
                     {groupId, permissionId, grantType});
}

inline int user(const QString &userName, const QString &password, int groupId, const QString &firstName = QString(),
                const QString &lastName = QString())
{
    // A null first or last name falls back to the user name, but an empty non-null one is kept.
    // The password is stored as DataMapperUser's digest, and the currency is fixed.
    return insertRow(QStringLiteral("users"),
                     {QStringLiteral("first_name"), QStringLiteral("last_name"), QStringLiteral("username"),
                      QStringLiteral("password"), QStringLiteral("user_group_id"), QStringLiteral("currency")},
                     {firstName.isNull() ? userName : firstName, lastName.isNull() ? userName : lastName, userName,
                      DataMapperUser::passwordDigest(password), groupId, QStringLiteral("Rp")});
}

}

#endif
