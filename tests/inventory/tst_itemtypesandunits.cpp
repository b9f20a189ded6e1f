/*
 * Tests the item-type and unit business and mapper objects directly against a database, with no
 * screens. Most cases run for both through Kind, which makeKind builds from the matching entity
 * type, business object and mapper; it wraps findByCode, findAll and insert as functions returning
 * plain names and ids, so a test body never names an entity type. init creates a new database with
 * both tables and inserts the same three rows through the business insert. cleanup clears the
 * errors of both business objects and both mappers before dropping the database.
 */
#include "appcontext.h"
#include "businessjenisitem.h"
#include "businesssatuan.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "entityjenisitem.h"
#include "entitypermission.h"
#include "entitysatuan.h"
#include "hyxmigration.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// Item types and units are twins; each case runs for both through this view.
struct Kind
{
    // Table name spliced into the direct SQL checks.
    QString table;
    // Generic pointers to the business object and mapper, for calls the two kinds share.
    HYXBusinessLogic *business;
    HYXDataMapper *mapper;
    // Name of what findByCode finds, empty when nothing.
    std::function<QString(const QString &)> nameByCode;
    // Names listed by findAll, in order.
    std::function<QStringList(const QString &)> namesFound;
    // Id of the stored row, -1 when the insert failed.
    std::function<int(const QString &kode, const QString &nama)> add;
};

// Entity is the concrete entity class returned by the Business class's findByCode and findAll; the
// lambdas capture only the business pointer taken from the registry.
template<class Entity, class Business>
static Kind makeKind(const QString &table, Business *business, HYXDataMapper *mapper)
{
    Kind kind;
    kind.table = table;
    kind.business = business;
    kind.mapper = mapper;
    kind.nameByCode = [business](const QString &code) {
        // The found entity is deleted when the lambda returns; a null result yields an empty name.
        std::unique_ptr<Entity> found(business->findByCode(code));
        return found ? found->getNama() : QString();
    };
    kind.namesFound = [business](const QString &filter) {
        const QList<Entity *> rows = business->findAll(filter);
        QStringList names;
        for (const Entity *row : rows)
            names << row->getNama();
        // The entities are deleted once their names have been copied.
        qDeleteAll(rows);
        return names;
    };
    kind.add = [business](const QString &kode, const QString &nama) {
        // A stack entity is enough: after insert its id is read, and -1 reports a refused insert.
        Entity entity;
        entity.setKode(kode);
        entity.setNama(nama);
        return business->insert(&entity) ? entity.getId() : -1;
    };
    return kind;
}

class TestItemTypesAndUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void columnsInDeclaredOrder_data();
    void columnsInDeclaredOrder();
    void findByCodeIgnoresCase_data();
    void findByCodeIgnoresCase();
    void findAllMatchesLowerCasedColumns_data();
    void findAllMatchesLowerCasedColumns();
    void failedQueriesAreFiled_data();
    void failedQueriesAreFiled();
    void uniqueness_data();
    void uniqueness();
    void updateAndRemove_data();
    void updateAndRemove();
    void permissions_data();
    void permissions();
    void migration_data();
    void migration();

private:
    static Kind kind(const QString &which);
    static void addKindColumn();
};

void TestItemTypesAndUnits::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestItemTypesAndUnits::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getSatuan()->createTable(1));
    QVERIFY(PosMapperRegistry::instance()->getJenisItem()->createTable(1));
    for (const QString &which : {QStringLiteral("item type"), QStringLiteral("unit")}) {
        const Kind k = kind(which);
        // Seeded through the business insert, so each row must receive a positive id; MNM in
        // capitals again serves the case checks.
        QVERIFY(k.add(QStringLiteral("mkn"), QStringLiteral("Foods")) > 0);
        QVERIFY(k.add(QStringLiteral("MNM"), QStringLiteral("Drinks")) > 0);
        QVERIFY(k.add(QStringLiteral("snk"), QStringLiteral("Snacks")) > 0);
    }
}

void TestItemTypesAndUnits::cleanup()
{
    // Errors are cleared on both business objects and both mappers so one case's failure cannot
    // affect the next case's hasErrors checks.
    PosBusinessRegistry::instance()->getItemType()->clearErrors();
    PosBusinessRegistry::instance()->getUnit()->clearErrors();
    PosMapperRegistry::instance()->getJenisItem()->clearError();
    PosMapperRegistry::instance()->getSatuan()->clearError();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

Kind TestItemTypesAndUnits::kind(const QString &which)
{
    // Any name other than unit selects the item type.
    if (which == QLatin1String("unit"))
        return makeKind<EntitySatuan>(QStringLiteral("satuan"), PosBusinessRegistry::instance()->getUnit(),
                                      PosMapperRegistry::instance()->getSatuan());
    return makeKind<EntityJenisItem>(QStringLiteral("jenis_item"), PosBusinessRegistry::instance()->getItemType(),
                                     PosMapperRegistry::instance()->getJenisItem());
}

void TestItemTypesAndUnits::addKindColumn()
{
    QTest::addColumn<QString>("which");
}

void TestItemTypesAndUnits::registered()
{
    PosMapperRegistry *mappers = PosMapperRegistry::instance();
    PosBusinessRegistry *businesses = PosBusinessRegistry::instance();
    QCOMPARE(mappers->getJenisItem()->getName(), QStringLiteral("jenis item"));
    QCOMPARE(mappers->getSatuan()->getName(), QStringLiteral("satuan"));
    QCOMPARE(businesses->getItemType()->getName(), QStringLiteral("Item Type"));
    QCOMPARE(businesses->getUnit()->getName(), QStringLiteral("Unit"));
    // Each business object must use the mapper the registry hands out, compared by pointer.
    QCOMPARE(businesses->getItemType()->getDataMapper(), static_cast<HYXDataMapper *>(mappers->getJenisItem()));
    QCOMPARE(businesses->getUnit()->getDataMapper(), static_cast<HYXDataMapper *>(mappers->getSatuan()));
    // Both tables exist before the item table that refers to them.
    const QList<HYXDataMapper *> all = mappers->getAll();
    QVERIFY(all.indexOf(mappers->getSatuan()) >= 0);
    QVERIFY(all.indexOf(mappers->getJenisItem()) >= 0);
}

void TestItemTypesAndUnits::columnsInDeclaredOrder_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    // Item types store kode before nama and units nama before kode, both after the same six
    // bookkeeping columns.
    QTest::newRow("item type") << QStringLiteral("jenis_item")
                               << QStringLiteral("id,createdby,createdtime,updatedby,updatedtime,version,kode,nama");
    QTest::newRow("unit") << QStringLiteral("satuan")
                          << QStringLiteral("id,createdby,createdtime,updatedby,updatedtime,version,nama,kode");
}

void TestItemTypesAndUnits::columnsInDeclaredOrder()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    // The database joins the column names in ordinal order into one comma-separated string.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(column_name, ',' order by ordinal_position) "
                                                 "from information_schema.columns where table_name = '%1'")
                                      .arg(table))
                 .toString(),
             columns);
}

void TestItemTypesAndUnits::findByCodeIgnoresCase_data()
{
    addKindColumn();
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found");
    for (const char *which : {"item type", "unit"}) {
        const QString w = QLatin1String(which);
        QTest::addRow("%s: as stored", which) << w << QStringLiteral("mkn") << QStringLiteral("Foods");
        QTest::addRow("%s: typed in capitals", which) << w << QStringLiteral("MKN") << QStringLiteral("Foods");
        // mnm finds the row stored as MNM, so the lookup ignores case.
        QTest::addRow("%s: stored in capitals", which) << w << QStringLiteral("mnm") << QStringLiteral("Drinks");
        // Blanks around the code are not trimmed, so the lookup finds nothing.
        QTest::addRow("%s: blanks around", which) << w << QStringLiteral(" mkn ") << QString();
        QTest::addRow("%s: unknown", which) << w << QStringLiteral("xyz") << QString();
        // A quoted code finds nothing and raises no error.
        QTest::addRow("%s: quote", which) << w << QStringLiteral("mkn' or '1'='1") << QString();
    }
}

void TestItemTypesAndUnits::findByCodeIgnoresCase()
{
    QFETCH(QString, which);
    QFETCH(QString, code);
    QFETCH(QString, found);
    const Kind k = kind(which);
    QCOMPARE(k.nameByCode(code), found);
    QVERIFY(!k.business->hasErrors());
}

void TestItemTypesAndUnits::findAllMatchesLowerCasedColumns_data()
{
    addKindColumn();
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");
    const QStringList all = {QStringLiteral("Drinks"), QStringLiteral("Foods"), QStringLiteral("Snacks")};
    for (const char *which : {"item type", "unit"}) {
        const QString w = QLatin1String(which);
        // An empty filter lists all rows ordered by name.
        QTest::addRow("%s: empty lists all by name", which) << w << QString() << all;
        // The lower-case filter finds the row stored as MNM because the columns are lower-cased
        // before matching.
        QTest::addRow("%s: code stored in capitals", which)
            << w << QStringLiteral("mnm") << QStringList {QStringLiteral("Drinks")};
        QTest::addRow("%s: part of a name", which)
            << w << QStringLiteral("ack") << QStringList {QStringLiteral("Snacks")};
        // SNK finds nothing: only the columns are lower-cased, not the filter.
        QTest::addRow("%s: capitals find nothing", which) << w << QStringLiteral("SNK") << QStringList {};
        // % and _ match only themselves, not as LIKE wildcards.
        QTest::addRow("%s: percent matched as typed", which) << w << QStringLiteral("%") << QStringList {};
        QTest::addRow("%s: underscore matched as typed", which) << w << QStringLiteral("dr_nk") << QStringList {};
    }
}

void TestItemTypesAndUnits::findAllMatchesLowerCasedColumns()
{
    QFETCH(QString, which);
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    const Kind k = kind(which);
    QCOMPARE(k.namesFound(filter), listed);
    QVERIFY(!k.business->hasErrors());
}

void TestItemTypesAndUnits::failedQueriesAreFiled_data()
{
    addKindColumn();
    QTest::newRow("item type") << QStringLiteral("item type");
    QTest::newRow("unit") << QStringLiteral("unit");
}

void TestItemTypesAndUnits::failedQueriesAreFiled()
{
    QFETCH(QString, which);
    const Kind k = kind(which);
    // With the table dropped, every query from the business object fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table ") + k.table));
    // Records the business object's error signal; its first argument is the message.
    QSignalSpy errors(k.business, &HYXBusinessLogic::error);

    QVERIFY(k.namesFound(QString()).isEmpty());
    QCOMPARE(k.nameByCode(QStringLiteral("mkn")), QString());

    // One error per failed call, each tagged with its method, first [findall] then [findByCode].
    QCOMPARE(errors.count(), 2);
    QVERIFY(errors.at(0).at(0).toString().startsWith(QStringLiteral("[findall] ")));
    QVERIFY(errors.at(1).at(0).toString().startsWith(QStringLiteral("[findByCode] ")));
    // errorString joins both messages, each ending with CRLF, and names the table; after it is
    // read, neither the business object nor the mapper reports an error.
    const QString text = k.business->errorString();
    QCOMPARE(text.count(QStringLiteral("\r\n")), 2);
    QVERIFY(text.contains(k.table));
    QVERIFY(!k.business->hasErrors());
    QVERIFY(!k.mapper->hasError());
}

void TestItemTypesAndUnits::uniqueness_data()
{
    addKindColumn();
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<bool>("stored");
    // Item-type codes must be unique in exact case while names may repeat; unit names must be
    // unique in exact case while codes may repeat.
    QTest::newRow("item type: same code")
        << QStringLiteral("item type") << QStringLiteral("mkn") << QStringLiteral("Other") << false;
    QTest::newRow("item type: code in other case")
        << QStringLiteral("item type") << QStringLiteral("MKN") << QStringLiteral("Other") << true;
    QTest::newRow("item type: same name")
        << QStringLiteral("item type") << QStringLiteral("new") << QStringLiteral("Foods") << true;
    QTest::newRow("unit: same name") << QStringLiteral("unit") << QStringLiteral("new") << QStringLiteral("Foods")
                                     << false;
    QTest::newRow("unit: name in other case")
        << QStringLiteral("unit") << QStringLiteral("new") << QStringLiteral("FOODS") << true;
    QTest::newRow("unit: same code") << QStringLiteral("unit") << QStringLiteral("mkn") << QStringLiteral("Other")
                                     << true;
    // 21 characters exceed the 20-character code width, so the insert is refused for both kinds.
    QTest::newRow("item type: code too long")
        << QStringLiteral("item type") << QString(21, QLatin1Char('x')) << QStringLiteral("Other") << false;
    QTest::newRow("unit: code too long") << QStringLiteral("unit") << QString(21, QLatin1Char('x'))
                                         << QStringLiteral("Other") << false;
}

void TestItemTypesAndUnits::uniqueness()
{
    QFETCH(QString, which);
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(bool, stored);
    const Kind k = kind(which);
    QCOMPARE(k.add(kode, nama) > 0, stored);
    const int rows = TestDatabase::scalar(QStringLiteral("select count(*) from ") + k.table).toInt();
    // A stored row makes four rows, a refused one leaves the three seeded.
    QCOMPARE(rows, stored ? 4 : 3);
    // A refusal reaches the caller as the database's text.
    QCOMPARE(k.business->errorString().isEmpty(), stored);
}

void TestItemTypesAndUnits::updateAndRemove_data()
{
    addKindColumn();
    QTest::newRow("item type") << QStringLiteral("item type");
    QTest::newRow("unit") << QStringLiteral("unit");
}

void TestItemTypesAndUnits::updateAndRemove()
{
    QFETCH(QString, which);
    const Kind k = kind(which);
    const int id = TestDatabase::scalar(QStringLiteral("select id from %1 where kode = 'snk'").arg(k.table)).toInt();
    // find returns the entity, freed here by unique_ptr.
    std::unique_ptr<HYXEntity> row(k.business->find(id));
    QVERIFY(row);
    // Set through the property system because the row is held as a generic HYXEntity.
    row->setProperty("Nama", QStringLiteral("Sweets"));
    QVERIFY(k.business->update(row.get()));
    // Updating the same object a second time must succeed as well.
    QVERIFY(k.business->update(row.get()));
    QCOMPARE(k.nameByCode(QStringLiteral("snk")), QStringLiteral("Sweets"));
    QVERIFY(k.business->remove(row.get()));
    QCOMPARE(k.nameByCode(QStringLiteral("snk")), QString());
    // After remove, find by the old id returns nothing.
    QVERIFY(!k.business->find(id));
    QVERIFY(!k.business->hasErrors());
}

void TestItemTypesAndUnits::permissions_data()
{
    addKindColumn();
    QTest::addColumn<QString>("shown");
    QTest::newRow("item type") << QStringLiteral("item type") << QStringLiteral("0 Manage item type");
    QTest::newRow("unit") << QStringLiteral("unit") << QStringLiteral("0 Manage unit");
}

void TestItemTypesAndUnits::permissions()
{
    QFETCH(QString, which);
    QFETCH(QString, shown);
    // The list and its entries are freed here: unique_ptr for the list, qDeleteAll for the
    // entities.
    std::unique_ptr<QList<EntityPermission *>> list(kind(which).business->permissions());
    QStringList texts;
    for (const EntityPermission *permission : *list)
        texts << QString::number(permission->getPermissionKey()) + QLatin1Char(' ') + permission->getPermissionName();
    qDeleteAll(*list);
    // Each kind has exactly one permission, key 0, whose name is the one the screen tests grant.
    QCOMPARE(texts, QStringList {shown});
}

void TestItemTypesAndUnits::migration_data()
{
    addKindColumn();
    QTest::newRow("item type") << QStringLiteral("item type");
    QTest::newRow("unit") << QStringLiteral("unit");
}

void TestItemTypesAndUnits::migration()
{
    QFETCH(QString, which);
    const Kind k = kind(which);
    const QList<HYXMigration *> migrations = k.mapper->getMigrations();
    // A single migration at version 1.1 narrows kode to varchar(20); on the new table its up step
    // must succeed.
    QCOMPARE(migrations.size(), 1);
    HYXMigration *migration = migrations.first();
    QCOMPARE(migration->version(), 1.1);
    QCOMPARE(migration->description(), QStringLiteral("update kode column to varchar(20)"));
    QVERIFY2(migration->up(), qPrintable(migration->getError()));

    // Codes that outgrew the width are kept, and the failure says why.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table %1 alter column kode type varchar(40)").arg(k.table)));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update %1 set kode = 'a-code-of-thirty-characters-x' where kode = 'snk'").arg(k.table)));
    QVERIFY(!migration->up());
    // The error contains the failed statement and a CRLF between its parts.
    QVERIFY(migration->getError().contains(
        QStringLiteral("ALTER TABLE %1 ALTER COLUMN kode TYPE varchar(20)").arg(k.table)));
    QVERIFY(migration->getError().contains(QStringLiteral("\r\n")));
    // The migration objects are deleted here after use.
    qDeleteAll(migrations);
}

// QTEST_MAIN runs the private slots in declaration order, each data row between init and cleanup.
QTEST_MAIN(TestItemTypesAndUnits)
#include "tst_itemtypesandunits.moc"
