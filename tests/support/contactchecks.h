#ifndef CONTACTCHECKS_H
#define CONTACTCHECKS_H

#include "entitypermission.h"
#include "hyxbusinesslogic.h"
#include "hyxdatamapper.h"
#include "hyxmigration.h"
#include "testdatabase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

// Checks the business objects of the contacts (members, agents, suppliers)
// share: their permissions and the migration that shortens their codes.
namespace ContactChecks {

// The business's permissions are named as expected, keyed by position.
inline void permissionsInKeyOrder(HYXBusinessLogic *business, const QStringList &expected)
{
    std::unique_ptr<QList<EntityPermission *>> list(business->permissions());
    QStringList names;
    for (EntityPermission *permission : *list) {
        QCOMPARE(permission->getPermissionKey(), names.size());
        names << permission->getPermissionName();
    }
    qDeleteAll(*list);
    QCOMPARE(names, expected);
}

// The mapper's one migration (1.1) runs on the current table; on an older one
// with a code too long for 20 characters it fails on shortening the code,
// and adds the unique constraint all the same.
inline void codeMigration(HYXDataMapper *mapper, const QString &table)
{
    const QList<HYXMigration *> migrations = mapper->getMigrations();
    QCOMPARE(migrations.size(), 1);
    HYXMigration *migration = migrations.first();
    QCOMPARE(migration->version(), 1.1);
    QVERIFY2(migration->up(), qPrintable(migration->getError()));

    // An older table: longer codes, no unique constraint, one code too long.
    // The table name is the test's own.
    const QString longCode = QString(25, QLatin1Char('k'));
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table %1").arg(table)));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("create table %1 (id bigserial primary key, kode varchar(30))").arg(table)));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into %1 (kode) values ('%2')").arg(table, longCode)));
    QVERIFY(!migration->up());
    QVERIFY(
        migration->getError().contains(QStringLiteral("ALTER TABLE %1 ALTER COLUMN kode TYPE varchar(20)").arg(table)));
    // The second statement ran all the same.
    QVERIFY(!TestDatabase::exec(QStringLiteral("insert into %1 (kode) values ('%2')").arg(table, longCode)));
    qDeleteAll(migrations);
}

}

#endif
