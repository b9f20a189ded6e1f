/*
 * Exercises the restaurant table business object and its data mapper directly against a freshly
 * created database, with no screen involved. init builds the meja table through the mapper and
 * seeds three rows with codes m1, m2 and B7 through the business insert, so every test starts from
 * the same records. cleanup clears business and mapper errors and the application memory before
 * dropping the database, so nothing filed in one test is seen by the next. The tests cover
 * registry wiring, lookup by code regardless of case, filtered listing, error filing when queries
 * fail, refusal of duplicate codes and of tables still referenced elsewhere, the permission list
 * and the single migration.
 */
#include "appcontext.h"
#include "businessmeja.h"
#include "datamappermeja.h"
#include "entitymeja.h"
#include "entitypermission.h"
#include "hyxmigration.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

class TestRestaurantTables : public QObject
{
    Q_OBJECT

private slots:
    // Registers the security and masterdata modules once for the whole run, before init first asks
    // the registries for the table mapper.
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void findByCodeIgnoresCase_data();
    void findByCodeIgnoresCase();
    void findAllMatchesLowerCasedColumns_data();
    void findAllMatchesLowerCasedColumns();
    void failedQueriesAreFiled();
    void duplicateCodeRefused();
    void tableInUseCannotBeRemoved();
    void permissions();
    void migration();

private:
    // Shortcuts to the objects the registries hold, looked up afresh on each call.
    static BusinessMeja *business() { return KovarBusinessRegistry::instance()->getTable(); }
    static DataMapperMeja *mapper() { return KovarMapperRegistry::instance()->getMeja(); }
    static int addTable(const QString &kode, const QString &nama);
    static QStringList names(const QList<EntityMeja *> &tables);
};

void TestRestaurantTables::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
}

void TestRestaurantTables::init()
{
    QVERIFY(TestDatabase::createFresh());
    // If the mapper cannot create the table, its own error text becomes the failure message.
    QVERIFY2(mapper()->createTable(1), qPrintable(mapper()->errorText()));
    // Seeds go through the business insert; B7 is stored with a capital letter so the case tests
    // below can search in the opposite direction.
    QVERIFY(addTable(QStringLiteral("m1"), QStringLiteral("Table 1")) > 0);
    QVERIFY(addTable(QStringLiteral("m2"), QStringLiteral("Table 2")) > 0);
    QVERIFY(addTable(QStringLiteral("B7"), QStringLiteral("Bar seat")) > 0);
}

void TestRestaurantTables::cleanup()
{
    // Errors are cleared before the database is dropped, so hasErrors and errorString start empty
    // in every test.
    business()->clearErrors();
    mapper()->clearError();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Inserts through the business layer so its checks apply, returning the id the insert filled in,
// or -1 when the insert is refused; init treats anything not above zero as a failure.
int TestRestaurantTables::addTable(const QString &kode, const QString &nama)
{
    EntityMeja table;
    table.setKode(kode);
    table.setNama(nama);
    if (!business()->insert(&table))
        return -1;
    return table.getId();
}

// Collects names in list order without taking ownership; the caller must still delete the
// entities.
QStringList TestRestaurantTables::names(const QList<EntityMeja *> &tables)
{
    QStringList result;
    for (const EntityMeja *table : tables)
        result.append(table->getNama());
    return result;
}

void TestRestaurantTables::registered()
{
    // The table mapper must be the first one the registry lists, and the business object must call
    // itself Table and use that same mapper.
    const QList<HYXDataMapper *> mappers = KovarMapperRegistry::instance()->getAll();
    QVERIFY(!mappers.isEmpty());
    QCOMPARE(mappers.first(), static_cast<HYXDataMapper *>(mapper()));
    QCOMPARE(business()->getName(), QStringLiteral("Table"));
    QCOMPARE(business()->getDataMapper(), static_cast<HYXDataMapper *>(mapper()));
}

void TestRestaurantTables::findByCodeIgnoresCase_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found"); // empty: none

    QTest::newRow("as stored") << QStringLiteral("m1") << QStringLiteral("Table 1");
    // Capitals in the query still find the lower-case code m1; the next row checks the opposite
    // direction with the stored B7.
    QTest::newRow("capitals") << QStringLiteral("M1") << QStringLiteral("Table 1");
    QTest::newRow("stored in capitals") << QStringLiteral("b7") << QStringLiteral("Bar seat");
    QTest::newRow("unknown") << QStringLiteral("m9") << QString();
    // A code carrying quotes is matched as a plain value, so it finds no row and files no error.
    QTest::newRow("quote") << QStringLiteral("m1' or '1'='1") << QString();
}

void TestRestaurantTables::findByCodeIgnoresCase()
{
    QFETCH(QString, code);
    QFETCH(QString, found);
    std::unique_ptr<EntityMeja> table(business()->findByCode(code));
    QVERIFY(!business()->hasErrors());
    // A null result is compared as an empty string, which is how the data rows mark no match.
    QCOMPARE(table ? table->getNama() : QString(), found);
}

void TestRestaurantTables::findAllMatchesLowerCasedColumns_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");

    // An empty filter lists every row ordered by name, so Bar seat comes first.
    const QStringList all = {QStringLiteral("Bar seat"), QStringLiteral("Table 1"), QStringLiteral("Table 2")};
    QTest::newRow("empty: all by name") << QString() << all;
    QTest::newRow("name, lower case") << QStringLiteral("table 1") << QStringList {QStringLiteral("Table 1")};
    // Only the columns are lower-cased, not the filter, so a filter containing capitals matches
    // nothing.
    QTest::newRow("capitals find nothing") << QStringLiteral("Table") << QStringList {};
    QTest::newRow("code") << QStringLiteral("b7") << QStringList {QStringLiteral("Bar seat")};
    // Percent and underscore are not wildcards here: % matches no row, and table_2 does not match
    // Table 2.
    QTest::newRow("percent matched as typed") << QStringLiteral("%") << QStringList {};
    QTest::newRow("underscore matched as typed") << QStringLiteral("table_2") << QStringList {};
}

void TestRestaurantTables::findAllMatchesLowerCasedColumns()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    const QList<EntityMeja *> tables = business()->findAll(filter);
    QVERIFY(!business()->hasErrors());
    QCOMPARE(names(tables), listed);
    // findAll hands ownership of each returned entity to the caller.
    qDeleteAll(tables);
}

void TestRestaurantTables::failedQueriesAreFiled()
{
    // Dropping the table makes every later query fail, so both calls below take their error path.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table meja")));
    QSignalSpy errors(business(), &HYXBusinessLogic::error);

    QVERIFY(business()->findAll(QString()).isEmpty());
    QVERIFY(!business()->findByCode(QStringLiteral("m1")));

    // Each failed call emits error once, in call order, with the call's name in brackets at the
    // front.
    QCOMPARE(errors.count(), 2);
    QVERIFY(errors.at(0).at(0).toString().startsWith(QStringLiteral("[findall] ")));
    QVERIFY(errors.at(1).at(0).toString().startsWith(QStringLiteral("[findByCode] ")));
    const QString text = business()->errorString();
    // errorString gathers one CRLF-terminated line per failure and mentions the missing table,
    // while the mapper ends up with no error of its own.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 2);
    QVERIFY(text.contains(QStringLiteral("meja")));
    QVERIFY(!mapper()->hasError());
}

void TestRestaurantTables::duplicateCodeRefused()
{
    EntityMeja table;
    table.setKode(QStringLiteral("m1"));
    table.setNama(QStringLiteral("Another"));
    // m1 is already seeded, so the insert is refused, the message names the kode column and the
    // row count stays at three.
    QVERIFY(!business()->insert(&table));
    QVERIFY(business()->errorString().contains(QStringLiteral("kode")));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from meja")).toInt(), 3);
}

void TestRestaurantTables::tableInUseCannotBeRemoved()
{
    // A foreign key from dine_order to m1 puts m1 in use while m2 stays free.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dine_order (id serial primary key, "
                                              "meja_id integer references meja(id))")));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("insert into dine_order (meja_id) select id from meja where kode = 'm1'")));
    std::unique_ptr<EntityMeja> used(business()->findByCode(QStringLiteral("m1")));
    std::unique_ptr<EntityMeja> unused(business()->findByCode(QStringLiteral("m2")));
    QVERIFY(used && unused);

    // Removing the referenced row fails with a message naming the referencing table; the free row
    // is then removed, leaving B7 and m1.
    QVERIFY(!business()->remove(used.get()));
    QVERIFY(business()->errorString().contains(QStringLiteral("dine_order")));
    QVERIFY(business()->remove(unused.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(kode, ',' order by kode) from meja")).toString(),
             QStringLiteral("B7,m1"));
}

void TestRestaurantTables::permissions()
{
    // The caller owns both the list and its entries: the unique_ptr deletes the list and
    // qDeleteAll the entries. Keys run 0, 1, 2 for add, update and delete.
    std::unique_ptr<QList<EntityPermission *>> list(business()->permissions());
    QStringList shown;
    for (const EntityPermission *permission : *list)
        shown << QString::number(permission->getPermissionKey()) + QLatin1Char(' ') + permission->getPermissionName();
    qDeleteAll(*list);
    QCOMPARE(shown,
             (QStringList {QStringLiteral("0 Add table"), QStringLiteral("1 Update table"),
                           QStringLiteral("2 Delete table")}));
}

void TestRestaurantTables::migration()
{
    const QList<HYXMigration *> migrations = mapper()->getMigrations();
    // Exactly one migration is declared, version 1.1, changing kode to varchar(20); on a fresh
    // database it succeeds.
    QCOMPARE(migrations.size(), 1);
    HYXMigration *migration = migrations.first();
    QCOMPARE(migration->version(), 1.1);
    QCOMPARE(migration->description(), QStringLiteral("update kode column to varchar(20)"));
    QVERIFY2(migration->up(), qPrintable(migration->getError()));

    // A database whose codes outgrew the new width keeps them and says why.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table meja alter column kode type varchar(40)")));
    // m2 gets a thirty-character code, longer than varchar(20) allows.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update meja set kode = 'a-code-of-thirty-characters-x' where kode = 'm2'")));
    QVERIFY(!migration->up());
    // The failed run reports in getError the exact ALTER statement it attempted.
    QVERIFY(migration->getError().contains(QStringLiteral("ALTER TABLE meja ALTER COLUMN kode TYPE varchar(20)")));
    // The caller owns the migration objects that getMigrations returns.
    qDeleteAll(migrations);
}

QTEST_MAIN(TestRestaurantTables)
#include "tst_restauranttables.moc"
