/*
 * Checks the item types and unit a fresh installation seeds, the administrators' grants on the
 * Item Type and Unit businesses, and that an update does not add them a second time. Each test
 * function gets its own database from init; cleanup resets the user and cached entities and drops
 * it.
 */
#include "installmode.h"
#include "appcontext.h"
#include "installerfixture.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

// A fresh installation seeds two item types and one unit, with their modules'
// permissions granted to the administrators; an update seeds nothing.
class TestSeededItemTypesUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void updateAddsNothing();
};

void TestSeededItemTypesUnits::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestSeededItemTypesUnits::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededItemTypesUnits::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSeededItemTypesUnits::freshInstallation()
{
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);

    // Rows are joined as kode=nama in id order, so their insertion order is checked too.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(kode || '=' || nama, ',' order by id) "
                                                 "from jenis_item"))
                 .toString(),
             QStringLiteral("mkn=Foods,mnm=Drinks"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(kode || '=' || nama, ',' order by id) from satuan"))
                 .toString(),
             QStringLiteral("kg=Kilogram"));
    // Two grants in all across the two businesses.
    QCOMPARE(InstallerFixture::count(
                 QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                                "join business b on b.id = p.business_id where b.name in ('Item Type', 'Unit')")),
             2);
    // None of the status lines statusesAt picks for 50 may mention jenis_item or satuan; a failing
    // line is printed.
    for (const QString &status : InstallerFixture::statusesAt(lines, 50))
        QVERIFY2(!status.contains(QStringLiteral("jenis_item")) && !status.contains(QStringLiteral("satuan")),
                 qPrintable(status));
}

void TestSeededItemTypesUnits::updateAddsNothing()
{
    InstallerFixture::install(InstallMode::Fresh);
    // An update straight after the fresh install must leave the two types and the one unit as they
    // were.
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from jenis_item")), 2);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from satuan")), 1);
}

QTEST_MAIN(TestSeededItemTypesUnits)
#include "tst_seededitemtypesunits.moc"
