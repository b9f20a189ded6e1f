/*
 * Checks the items, opening stock and item components a fresh installation seeds, and that an
 * update repeats none of them. Each test function installs into its own database from init, and
 * cleanup resets the user and cached entities and drops it. The queries join item to jenis_item
 * and satuan, stok_awal to item, and grouped_item to both of its items, so each row is compared
 * together with what it points at.
 */
#include "installmode.h"
#include "appcontext.h"
#include "installerfixture.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

// A fresh installation seeds four items of the type "mkn" in kilograms, each
// with its opening-stock row, and the grouped item "fr" made of two of them;
// an update seeds nothing.
class TestSeededItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void updateAddsNothing();
};

void TestSeededItems::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestSeededItems::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededItems::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSeededItems::freshInstallation()
{
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);

    // Prices are multiplied by 100 and cast to bigint so the text has no decimal formatting: "fr"
    // shows 300 and 500 for a purchase price of 3.00 and a local sales price of 5.00. is_group
    // prints as true or false, and the three account codes are joined by slashes.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select string_agg(i.kode || ':' || i.nama || ':' || i.item_type || ':' || i.is_group "
                                "|| ':' || j.kode || ':' || s.kode || ':' || (i.harga_beli_amount * 100)::bigint "
                                "|| ':' || (i.harga_jual_lokal_amount * 100)::bigint || ':' || i.sales_acct_code "
                                "|| '/' || i.inventory_acct_code || '/' || i.cost_of_sales_acct_code, ',' "
                                "order by i.id) "
                                "from item i join jenis_item j on j.id = i.jenis join satuan s on s.id = i.satuan"))
                 .toString(),
             QStringLiteral("aym:Fried Chicken:1:false:mkn:kg:100:200:4050/1200/5000,"
                            "ns:Rice:1:false:mkn:kg:100:200:4050/1200/5000,"
                            "fr:Fried Rice:2:true:mkn:kg:300:500:4050/1200/5000,"
                            "llp:Rice with fresh vegetables:2:true:mkn:kg:400:600:4050/1200/5000"));
    // The inner joins drop items without a type or unit, so this count rules out items beyond the
    // four matched above.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from item")), 4);

    // Quantity 0 at the purchase price, in the purchase price's currency.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select string_agg(i.kode || ':' || a.jumlah || ':' || (a.harga_amount * 100)::bigint "
                                "|| ':' || (a.harga_currency = i.harga_beli_currency and a.harga_currency <> ''), "
                                "',' order by i.id) from stok_awal a join item i on i.id = a.item_id"))
                 .toString(),
             QStringLiteral("aym:0:100:true,ns:0:100:true,fr:0:300:true,llp:0:400:true"));
    // One opening-stock row per seeded item, e.g. "fr" stocked at 300, its purchase price of 3.00
    // times 100.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from stok_awal")), 4);

    // Component rows print as parent>component=quantity in id order: "fr" holds two "ns" and one
    // "aym", and "llp" has no rows in grouped_item although it is a group.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(p.kode || '>' || o.kode || '=' || g.jumlah, ',' "
                                                 "order by g.id) from grouped_item g "
                                                 "join item p on p.id = g.parent_id "
                                                 "join item o on o.id = g.original_item_id"))
                 .toString(),
             QStringLiteral("fr>ns=2,fr>aym=1"));
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from grouped_item")), 2);

    // None of the status lines statusesAt picks for 50 may mention item or stok_awal; a failing
    // line is printed.
    for (const QString &status : InstallerFixture::statusesAt(lines, 50))
        QVERIFY2(!status.contains(QStringLiteral("item")) && !status.contains(QStringLiteral("stok_awal")),
                 qPrintable(status));
}

void TestSeededItems::updateAddsNothing()
{
    InstallerFixture::install(InstallMode::Fresh);
    // Updating right after a fresh install, with nothing deleted, must leave the counts at 4, 4
    // and 2.
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from item")), 4);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from stok_awal")), 4);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from grouped_item")), 2);
}

QTEST_MAIN(TestSeededItems)
#include "tst_seededitems.moc"
