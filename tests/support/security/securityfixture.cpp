/*
 * Fills the security tables for tests. createTables builds the group, business, permission, access
 * and user tables in that order, then any tables the caller adds. The one-row helpers each go
 * through insertRow. The list form of grantAll stores businesses, then their permissions, then the
 * group's grants as three multi-row statements, and the ids each statement returns link it to the
 * next. insertRows is the only path to the database for all of them, so every fixture row gets
 * version 1 and any failure shows up as an empty or short id list. loginWithGrant chains group,
 * user, grantAll and logIn.
 */
#include "securityfixture.h"

#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businessuser.h"
#include "datamapperaccess.h"
#include "datamapperbusiness.h"
#include "datamapperpermission.h"
#include "datamapperuser.h"
#include "datamapperusergroup.h"
#include "testdatabase.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace SecurityFixture {

namespace {

// Inserts the rows as version-1 records in one statement and returns their
// ids in the order of the rows, or an empty list.
QList<int> insertRows(const QString &table, const QStringList &columns, const QList<QVariantList> &rows)
{
    // With no rows the values clause would be empty, so nothing is sent and the caller gets the
    // same empty list as on failure.
    if (rows.isEmpty())
        return {};
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    // Each row's placeholder group ends with the literal version; with two columns it reads "(?,
    // ?, 1)".
    const QString row = QStringLiteral("(%1, 1)").arg(marks.join(QLatin1String(", ")));
    QStringList values;
    for (int i = 0; i < rows.size(); ++i)
        values.append(row);
    QSqlQuery query(QSqlDatabase::database());
    // All rows go into one statement, and returning id yields one result row per inserted row;
    // callers pair these ids with their rows by position.
    query.prepare(QStringLiteral("insert into %1 (%2, version) values %3 returning id")
                      .arg(table, columns.join(QLatin1String(", ")), values.join(QLatin1String(", "))));
    // Values are bound by position, row after row, so each row must hold exactly as many values as
    // there are columns.
    for (const QVariantList &rowValues : rows) {
        for (const QVariant &value : rowValues)
            query.addBindValue(value);
    }
    QList<int> ids;
    if (!query.exec()) {
        qWarning() << "fixture insert failed:" << query.lastError().text();
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

}

bool createTables(const QList<HYXDataMapper *> &more)
{
    AppMapperRegistry *mappers = AppMapperRegistry::instance();
    // The security tables come first in this fixed order and the caller's tables follow, so the
    // caller's tables can refer to any of them.
    const QList<HYXDataMapper *> inOrder =
        QList<HYXDataMapper *> {mappers->getUserGroup(), mappers->getBusiness(), mappers->getPermission(),
                                mappers->getAccess(), mappers->getUser()}
        + more;
    // build stops at the first mapper that is null or whose createTable fails, warning with its
    // error text, and later mappers are not tried.
    const auto build = [inOrder] {
        for (HYXDataMapper *mapper : inOrder) {
            if (!mapper || !mapper->createTable(1)) {
                qWarning() << "cannot create table:" << (mapper ? mapper->errorText() : QStringLiteral("no mapper"));
                return false;
            }
        }
        return true;
    };
    // The five security tables alone are made as before: the caller's own
    // tables are what a template saves.
    if (more.isEmpty() || more.contains(nullptr))
        return build();
    // The key names the caller's tables by table name, for example "security items stock" for two
    // mappers, so each set of caller tables gets its own key.
    QString key = QStringLiteral("security");
    for (const HYXDataMapper *mapper : more)
        key += QLatin1Char(' ') + mapper->getTableName();
    return TestDatabase::fromTemplate(key, build);
}

int insertRow(const QString &table, const QStringList &columns, const QVariantList &values)
{
    const QList<int> ids = insertRows(table, columns, {values});
    // -1 when the insert failed or returned no id.
    return ids.isEmpty() ? -1 : ids.first();
}

int group(const QString &name)
{
    return insertRow(QStringLiteral("user_group"), {QStringLiteral("name")}, {name});
}

int business(const QString &name)
{
    return insertRow(QStringLiteral("business"), {QStringLiteral("name")}, {name});
}

int permission(int businessId, int key, const QString &name)
{
    return insertRow(QStringLiteral("permissions"),
                     {QStringLiteral("permission_name"), QStringLiteral("permission_key"),
                      QStringLiteral("business_id")},
                     {name, key, businessId});
}

int grant(int groupId, int permissionId, int grantType)
{
    return insertRow(QStringLiteral("access"),
                     {QStringLiteral("group_id"), QStringLiteral("permission_id"), QStringLiteral("grant_type")},
                     {groupId, permissionId, grantType});
}

// Null first or last names fall back to the user name, the password is stored as DataMapperUser's
// digest, and the currency column is always "Rp".
int user(const QString &userName, const QString &password, int groupId, const QString &firstName,
         const QString &lastName)
{
    return insertRow(QStringLiteral("users"),
                     {QStringLiteral("first_name"), QStringLiteral("last_name"), QStringLiteral("username"),
                      QStringLiteral("password"), QStringLiteral("user_group_id"), QStringLiteral("currency")},
                     {firstName.isNull() ? userName : firstName, lastName.isNull() ? userName : lastName, userName,
                      DataMapperUser::passwordDigest(password), groupId, QStringLiteral("Rp")});
}

// Keys are positions: names {"Read", "Write"} become keys 0 and 1 of the one new business.
bool grantAll(int groupId, const QString &businessName, const QStringList &names, int grantType)
{
    NewBusiness business {businessName, {}};
    for (int key = 0; key < names.size(); ++key)
        business.permissions.append({key, names.at(key)});
    return grantAll(groupId, {business}, grantType);
}

bool grantAll(int groupId, const QList<NewBusiness> &businesses, int grantType)
{
    QList<QVariantList> businessRows;
    for (const NewBusiness &business : businesses)
        businessRows.append({business.name});
    const QList<int> businessIds = insertRows(QStringLiteral("business"), {QStringLiteral("name")}, businessRows);
    // A short id list means the business insert failed, and nothing further is stored.
    if (businessIds.size() != businesses.size())
        return false;
    QList<QVariantList> permissionRows;
    // Permission rows are flattened across all businesses, each tagged with its business's id by
    // matching index. The column order is name, key, business id, so the pair's second value comes
    // first.
    for (int i = 0; i < businesses.size(); ++i) {
        for (const auto &permission : businesses.at(i).permissions)
            permissionRows.append({permission.second, permission.first, businessIds.at(i)});
    }
    const QList<int> permissionIds =
        insertRows(QStringLiteral("permissions"),
                   {QStringLiteral("permission_name"), QStringLiteral("permission_key"), QStringLiteral("business_id")},
                   permissionRows);
    if (permissionIds.size() != permissionRows.size())
        return false;
    QList<QVariantList> grantRows;
    // There is one grant per permission, all with the same group and grant type: two businesses
    // with 3 and 2 permissions give 5 permission rows and 5 grants. An empty list of businesses
    // gives three empty inserts, and the result is true.
    for (int permissionId : permissionIds)
        grantRows.append({groupId, permissionId, grantType});
    return insertRows(QStringLiteral("access"),
                      {QStringLiteral("group_id"), QStringLiteral("permission_id"), QStringLiteral("grant_type")},
                      grantRows)
               .size()
        == grantRows.size();
}

bool logIn(const QString &userName, const QString &password)
{
    return AppBusinessRegistry::instance()->getUser()->login(userName, password);
}

int loginWithGrant(const QString &businessName, const QStringList &names, int grantType)
{
    const int groupId = group(QStringLiteral("Admin"));
    const int userId = user(QStringLiteral("admin"), QStringLiteral("rahasia"), groupId);
    // Any failing step returns -1 and leaves the rows already stored. logIn uses its default
    // credentials, which match the user made just above.
    if (userId < 0 || !grantAll(groupId, businessName, names, grantType) || !logIn())
        return -1;
    return userId;
}

}
