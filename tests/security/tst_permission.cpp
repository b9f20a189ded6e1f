/*
 * Tests BusinessPermission's lookups and inserts for modules (EntityBusiness) and their
 * permissions. It also tests the 1.0 to 1.1 migrations of the business and permission mappers,
 * which add unique constraints on names. Each test starts on a fresh database with the security
 * tables and an empty error list. storeModule writes a module and then each of its keys, returning
 * null at the first refusal. The migration tests drop a constraint, insert rows, run the
 * migration, and check whether duplicates are refused afterwards.
 */
#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businesspermission.h"
#include "datamapperpermission.h"
#include "entitybusiness.h"
#include "entitypermission.h"
#include "hyxmigration.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

class TestPermission : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void getPermissionFindsStoredKeys_data();
    void getPermissionFindsStoredKeys();
    void getPermissionByBusinessSortsByName();
    void modulesByNameAndSorted();
    void duplicateNamesRefused();
    void migrationAddsUniqueConstraint_data();
    void migrationAddsUniqueConstraint();
    void migrationFailsOnDuplicateRows_data();
    void migrationFailsOnDuplicateRows();
    void permissionMigrationRenamesEvenWhenConstraintFails();

private:
    BusinessPermission *permissions() const { return AppBusinessRegistry::instance()->getPermission(); }
    // Stores a module and its permissions the way the installer does.
    EntityBusiness *storeModule(const QString &name, const QList<QPair<int, QString>> &keys);
};

void TestPermission::initTestCase()
{
    registerSecurityModule();
}

void TestPermission::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    permissions()->clearErrors();
}

void TestPermission::cleanup()
{
    TestDatabase::dropCurrent();
}

EntityBusiness *TestPermission::storeModule(const QString &name, const QList<QPair<int, QString>> &keys)
{
    // Parented to the test object, so the module outlives the test function and later getBusiness
    // results can be compared against it.
    auto module = new EntityBusiness(this);
    module->setName(name);
    if (!permissions()->insertBusiness(module))
        return nullptr;
    for (const auto &key : keys) {
        // The permission lives on the stack and is only needed for the insert call.
        EntityPermission permission(key.first, key.second);
        permission.setBusiness(module);
        // A refused permission leaves the module and any earlier keys stored, yet the caller just
        // sees null.
        if (!permissions()->insert(&permission))
            return nullptr;
    }
    return module;
}

void TestPermission::getPermissionFindsStoredKeys_data()
{
    QTest::addColumn<QString>("business");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("key 10") << QStringLiteral("Printer") << 10 << QStringLiteral("Manage printers");
    QTest::newRow("key 11") << QStringLiteral("Printer") << 11 << QStringLiteral("Print test page");
    // Key 0 is not declared for Printer, key 1 belongs to Sales, module names match
    // case-sensitively, and Kitchen is never stored; each of these must give null.
    QTest::newRow("key not declared") << QStringLiteral("Printer") << 0 << QString();
    QTest::newRow("key of another module") << QStringLiteral("Printer") << 1 << QString();
    QTest::newRow("module in lower case") << QStringLiteral("printer") << 10 << QString();
    QTest::newRow("module not stored") << QStringLiteral("Kitchen") << 10 << QString();
}

void TestPermission::getPermissionFindsStoredKeys()
{
    QFETCH(QString, business);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QVERIFY(storeModule(QStringLiteral("Printer"),
                        {{10, QStringLiteral("Manage printers")}, {11, QStringLiteral("Print test page")}}));
    QVERIFY(storeModule(QStringLiteral("Sales"), {{1, QStringLiteral("Edit an Order")}}));
    // Checking the stored keys with plain SQL first means a missing result can only come from the
    // lookup, not from the insert.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(permission_key::text, ',' order by "
                                                 "permission_key) from permissions p join business b on "
                                                 "b.id = p.business_id where b.name = 'Printer'"))
                 .toString(),
             QStringLiteral("10,11"));

    EntityPermission *permission = permissions()->getPermission(business, key);
    // A lookup that finds nothing returns null without filing an error.
    QVERIFY(!permissions()->hasErrors());
    QCOMPARE(bool(permission), !expected.isEmpty());
    if (!permission)
        return;
    QCOMPARE(permission->getPermissionName(), expected);
    QCOMPARE(permission->getPermissionKey(), key);
    QVERIFY(permission->getBusiness());
    QCOMPARE(permission->getBusiness()->getName(), business);
}

void TestPermission::getPermissionByBusinessSortsByName()
{
    EntityBusiness *sales = storeModule(QStringLiteral("Sales"),
                                        {{0, QStringLiteral("Add New Order")},
                                         {1, QStringLiteral("Edit an Order")},
                                         {2, QStringLiteral("Delete an Order")}});
    QVERIFY(sales);
    // Kitchen's permission must not appear in the Sales list.
    QVERIFY(storeModule(QStringLiteral("Kitchen"), {{0, QStringLiteral("Bump a ticket")}}));

    QStringList names;
    QList<int> keys;
    // Results come back ordered by name: Add New Order (0), Delete an Order (2), Edit an Order
    // (1), which gives the keys 0, 2, 1.
    const QList<EntityPermission *> list = permissions()->getPermissionByBusiness(sales->getId());
    for (const EntityPermission *permission : list) {
        names.append(permission->getPermissionName());
        keys.append(permission->getPermissionKey());
        QCOMPARE(permission->getBusiness()->getId(), sales->getId());
    }
    QCOMPARE(names,
             (QStringList {QStringLiteral("Add New Order"), QStringLiteral("Delete an Order"),
                           QStringLiteral("Edit an Order")}));
    QCOMPARE(keys, (QList<int> {0, 2, 1}));
}

void TestPermission::modulesByNameAndSorted()
{
    // Stored out of order, so the sorted result shows that getAllBusiness orders by name.
    for (const char *name : {"User Access", "Kitchen", "Sales"})
        QVERIFY(storeModule(QLatin1String(name), {}));

    QStringList names;
    const QList<EntityBusiness *> all = permissions()->getAllBusiness();
    for (const EntityBusiness *module : all)
        names.append(module->getName());
    QCOMPARE(names, (QStringList {QStringLiteral("Kitchen"), QStringLiteral("Sales"), QStringLiteral("User Access")}));

    QVERIFY(permissions()->getBusinessByName(QStringLiteral("User Access")));
    // Name lookup is case-sensitive.
    QVERIFY(!permissions()->getBusinessByName(QStringLiteral("user access")));
    QVERIFY(!permissions()->hasErrors());
}

void TestPermission::duplicateNamesRefused()
{
    EntityBusiness *sales = storeModule(QStringLiteral("Sales"), {{0, QStringLiteral("Add New Order")}});
    QVERIFY(sales);

    EntityBusiness again;
    again.setName(QStringLiteral("Sales"));
    // A duplicate module name is refused quietly: no error is filed and the id stays NoValue.
    QVERIFY(!permissions()->insertBusiness(&again));
    QCOMPARE(again.getId(), int(HYXEntity::NoValue));
    QVERIFY(!permissions()->hasErrors());

    // Permission names are unique across modules.
    EntityBusiness *kitchen = storeModule(QStringLiteral("Kitchen"), {});
    QVERIFY(kitchen);
    // Key 5 is free in Kitchen; only the name clashes with the Sales permission.
    EntityPermission clash(5, QStringLiteral("Add New Order"));
    clash.setBusiness(kitchen);
    // Unlike the module case, this refusal emits exactly one error signal, prefixed with "[insert]
    // ".
    QSignalSpy filed(permissions(), &HYXBusinessLogic::error);
    QVERIFY(!permissions()->insert(&clash));
    QCOMPARE(filed.count(), 1);
    QVERIFY(filed.first().at(0).toString().startsWith(QLatin1String("[insert] ")));
}

void TestPermission::migrationAddsUniqueConstraint_data()
{
    QTest::addColumn<QString>("mapper");
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QString>("row");

    QTest::newRow("business") << QStringLiteral("business") << QStringLiteral("business_name_key")
                              << QStringLiteral("insert into business (name) values ('Sales')");
    QTest::newRow("permissions") << QStringLiteral("permission") << QStringLiteral("permissions_permission_name_key")
                                 << QStringLiteral("insert into permissions (permission_name, permission_key, "
                                                   "business_id) values ('Add New Order', 0, 1)");
}

void TestPermission::migrationAddsUniqueConstraint()
{
    QFETCH(QString, mapper);
    QFETCH(QString, constraint);
    QFETCH(QString, row);
    HYXDataMapper *m = AppMapperRegistry::instance()->get(mapper);
    // On the fresh database this module gets id 1, which the permissions row refers to.
    QVERIFY(SecurityFixture::business(QStringLiteral("Other")) == 1);
    // A table as version 1.0 created it, before the constraint existed; no
    // permission has id 50, which the rename must not mind.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table %1 drop constraint %2").arg(m->getTableName(), constraint)));
    QVERIFY(TestDatabase::exec(row));

    // One row cannot violate the constraint, so the migration succeeds, and the same insert
    // afterwards must be refused.
    QVERIFY(m->runMigrations(1.0, 1.1));
    QString refused;
    // The fixture warns when a statement fails; ignoreMessage absorbs that warning, and the test
    // fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^fixture statement failed")));
    QVERIFY(!TestDatabase::exec(row, &refused));
    QVERIFY(refused.contains(QLatin1String("unique"), Qt::CaseInsensitive));
}

void TestPermission::migrationFailsOnDuplicateRows_data()
{
    QTest::addColumn<QString>("mapper");
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("statement");

    QTest::newRow("business") << QStringLiteral("business") << QStringLiteral("business_name_key")
                              << QStringLiteral("insert into business (name) values ('Sales')")
                              << QStringLiteral("ALTER TABLE business ADD UNIQUE (name);");
    QTest::newRow("permissions") << QStringLiteral("permission") << QStringLiteral("permissions_permission_name_key")
                                 << QStringLiteral("insert into permissions (permission_name, permission_key, "
                                                   "business_id) values ('Add New Order', 0, 1)")
                                 << QStringLiteral("ALTER TABLE permissions ADD UNIQUE (permission_name);");
}

void TestPermission::migrationFailsOnDuplicateRows()
{
    QFETCH(QString, mapper);
    QFETCH(QString, constraint);
    QFETCH(QString, row);
    QFETCH(QString, statement);
    HYXDataMapper *m = AppMapperRegistry::instance()->get(mapper);
    QVERIFY(SecurityFixture::business(QStringLiteral("Other")) == 1);
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table %1 drop constraint %2").arg(m->getTableName(), constraint)));
    QVERIFY(TestDatabase::exec(row));
    // The same row twice means the unique constraint cannot be added.
    QVERIFY(TestDatabase::exec(row));

    const QList<HYXMigration *> migrations = m->getMigrations();
    // Exactly one migration is expected, for version 1.1.
    QCOMPARE(migrations.size(), 1);
    HYXMigration *migration = migrations.first();
    QCOMPARE(migration->version(), 1.1);
    QVERIFY(!migration->up());
    // The error text must contain CRLF followed by the exact statement that failed.
    QVERIFY2(migration->getError().contains(QLatin1String("\r\n") + statement), qPrintable(migration->getError()));
    // The migration objects from getMigrations are deleted here by the test.
    qDeleteAll(migrations);

    // Running through the mapper reports the same failure.
    QVERIFY(!m->runMigrations(1.0, 1.1));
}

void TestPermission::permissionMigrationRenamesEvenWhenConstraintFails()
{
    // Id 50 is whatever the modules installed put there; the printer
    // permission is found by its module and key.
    QVERIFY(SecurityFixture::business(QStringLiteral("Sales")) == 1);
    QVERIFY(SecurityFixture::business(QStringLiteral("Printer Config")) == 2);
    QVERIFY(
        TestDatabase::exec(QStringLiteral("alter table permissions drop constraint permissions_permission_name_key")));
    // Row 60 is key 0 of Printer Config and row 61 is key 1, while row 50 belongs to Sales; rows
    // 51 and 52 share the name Twice, so adding the constraint fails.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("insert into permissions (id, permission_name, permission_key, business_id) "
                                          "values (50, 'Update an Accounts Receivable', 6, 1), "
                                          "(60, 'Printer setup', 0, 2), (61, 'Printer fonts', 1, 2), "
                                          "(51, 'Twice', 1, 1), (52, 'Twice', 2, 1)")));

    // The migration reports failure because of the duplicate name.
    QVERIFY(!AppMapperRegistry::instance()->getPermission()->runMigrations(1.0, 1.1));
    const QString name = QStringLiteral("select permission_name from permissions where id = %1");
    // Despite that failure, key 0 of Printer Config is renamed; key 1 and the Sales row at id 50
    // keep their names.
    QCOMPARE(TestDatabase::scalar(name.arg(60)).toString(), QStringLiteral("Manage Printer Configurations"));
    QCOMPARE(TestDatabase::scalar(name.arg(61)).toString(), QStringLiteral("Printer fonts"));
    QCOMPARE(TestDatabase::scalar(name.arg(50)).toString(), QStringLiteral("Update an Accounts Receivable"));
}

QTEST_MAIN(TestPermission)
#include "tst_permission.moc"
