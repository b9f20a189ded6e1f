/*
 * Tests the opening stock business object BusinessStokAwal and its mapper, each test against a
 * fresh database. The tests rely on an item stored through BusinessItem having a stok_awal row,
 * which they find, update, list and clear through m_business. initTestCase takes m_business from
 * the registry once, and cleanup clears its errors after each test. Several tests change the
 * database directly with SQL to set up cases the business object must handle, such as a missing
 * row, a moved sequence or a dropped table.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "businessstokawal.h"
#include "datamapperstokawal.h"
#include "entitypermission.h"
#include "entitystokawal.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

using namespace ItemsFixture;

class TestOpeningStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void findByItemId();
    void updateStoresAndInsertsNew();
    void findAll_data();
    void findAll();
    void clearTransactions();
    void permissions();

private:
    int store(const QString &kode, const QString &nama);

    BusinessStokAwal *m_business = nullptr;
};

void TestOpeningStock::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    m_business = PosBusinessRegistry::instance()->getBeginningBalance();
    QVERIFY(m_business);
}

void TestOpeningStock::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(createTables());
}

void TestOpeningStock::cleanup()
{
    m_business->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestOpeningStock::store(const QString &kode, const QString &nama)
{
    // Returns -1 when the insert fails, so callers check for an id above 0.
    std::unique_ptr<EntityItem> item = newItem(kode, nama);
    BusinessItem *items = PosBusinessRegistry::instance()->getItem();
    return items->insert(item.get()) ? item->getId() : -1;
}

void TestOpeningStock::registered()
{
    // The business object must use the very mapper the mapper registry holds.
    DataMapperStokAwal *mapper = PosMapperRegistry::instance()->getStokAwal();
    QCOMPARE(mapper->getName(), QStringLiteral("stok awal"));
    QCOMPARE(m_business->getName(), QStringLiteral("Beginning Balance"));
    QCOMPARE(m_business->getDataMapper(), mapper);
}

void TestOpeningStock::findByItemId()
{
    // Row ids far from item ids, so a lookup by row id would find nothing.
    QVERIFY(TestDatabase::exec(QStringLiteral("select setval('stok_awal_id_seq', 100)")));
    const int rice = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    const int sugar = store(QStringLiteral("BRG2"), QStringLiteral("Gula"));
    QVERIFY(rice > 0 && sugar > 0);
    // Removing rice's row makes find(rice) the case of an item without opening stock, which must
    // give null.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from stok_awal where item_id = %1").arg(rice)));

    std::unique_ptr<EntityStokAwal> row(static_cast<EntityStokAwal *>(m_business->find(sugar)));
    QVERIFY(row);
    QCOMPARE(row->getItem()->getId(), sugar);
    QCOMPARE(row->getItem()->getKode(), QStringLiteral("BRG2"));
    // The item comes back with its satuan kg but no jenis; the row holds a price of 12500 and a
    // quantity of 0.
    QCOMPARE(row->getItem()->getSatuan()->getKode(), QStringLiteral("kg"));
    QVERIFY(!row->getItem()->getJenis());
    QCOMPARE(row->getHarga()->getRawAmount(), qint64(12500));
    QCOMPARE(row->getJumlah(), 0);
    QVERIFY(!m_business->find(rice));
    // A missing row is not reported as an error.
    QVERIFY(!m_business->hasErrors());
}

void TestOpeningStock::updateStoresAndInsertsNew()
{
    const int rice = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    std::unique_ptr<EntityStokAwal> row(static_cast<EntityStokAwal *>(m_business->find(rice)));
    QVERIFY(row);
    row->setJumlah(15);
    row->setHarga(new Money(row.get(), 13000.0, QStringLiteral("Rp")));
    row->setDateTime(QDateTime::currentDateTime());
    QVERIFY2(m_business->update(row.get()), qPrintable(m_business->errorString()));
    // Saving the same object a second time must succeed as well.
    QVERIFY2(m_business->update(row.get()), qPrintable(m_business->errorString()));

    std::unique_ptr<EntityStokAwal> reloaded(static_cast<EntityStokAwal *>(m_business->find(rice)));
    QCOMPARE(reloaded->getJumlah(), 15);
    QCOMPARE(reloaded->getHarga()->getRawAmount(), qint64(13000));
    // The date set before saving is not stored: the reloaded row has a null date.
    QVERIFY(reloaded->getDateTime().isNull());

    // A row never stored is inserted; a second one for the item is refused.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from stok_awal")));
    EntityItem item;
    item.setId(rice);
    Money price(nullptr, 100.0, QStringLiteral("Rp"));
    EntityStokAwal fresh;
    fresh.setItem(&item);
    fresh.setHarga(&price);
    fresh.setJumlah(4);
    QVERIFY2(m_business->update(&fresh), qPrintable(m_business->errorString()));
    // The insert gives the fresh row an id above 0.
    QVERIFY(fresh.getId() > 0);
    EntityStokAwal second;
    second.setItem(&item);
    second.setHarga(&price);
    QVERIFY(!m_business->update(&second));
    // The refused insert reports a unique violation and leaves the first row, with jumlah 4, as
    // the only one.
    QVERIFY(m_business->errorString().contains(QLatin1String("unique")));
    QCOMPARE(count(QStringLiteral("stok_awal")), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select jumlah from stok_awal")).toInt(), 4);
}

void TestOpeningStock::findAll_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("codes");

    // The empty filter gives every row, BRG2 before brg1; a code matches only when its case
    // matches too.
    QTest::newRow("every row, by item") << QString() << QStringList {QStringLiteral("BRG2"), QStringLiteral("brg1")};
    QTest::newRow("one item") << QStringLiteral("brg1") << QStringList {QStringLiteral("brg1")};
    QTest::newRow("capitals find nothing") << QStringLiteral("BRG1") << QStringList {};
}

void TestOpeningStock::findAll()
{
    QFETCH(QString, code);
    QFETCH(QStringList, codes);
    QVERIFY(store(QStringLiteral("BRG2"), QStringLiteral("Gula")) > 0);
    QVERIFY(store(QStringLiteral("brg1"), QStringLiteral("Beras")) > 0);

    const QList<EntityStokAwal *> rows = m_business->findAll(code);
    QVERIFY(!m_business->hasErrors());
    QStringList found;
    for (EntityStokAwal *row : rows)
        found << row->getItem()->getKode();
    // The caller owns the returned rows, hence qDeleteAll once their codes are read.
    qDeleteAll(rows);
    QCOMPARE(found, codes);
}

void TestOpeningStock::clearTransactions()
{
    QVERIFY(store(QStringLiteral("BRG1"), QStringLiteral("Beras")) > 0);
    QVERIFY(store(QStringLiteral("BRG2"), QStringLiteral("Gula")) > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral("update stok_awal set jumlah = 9")));
    // Clearing sets both rows back to quantity 0 at 0 Rp while keeping them, so 2 such rows are
    // counted.
    QVERIFY(m_business->clearTransactions());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from stok_awal where jumlah = 0 and "
                                                 "harga_amount = 0 and harga_currency = 'Rp'"))
                 .toInt(),
             2);

    // With the table gone the clear fails, and its error names the table.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table stok_awal")));
    QVERIFY(!m_business->clearTransactions());
    QVERIFY(m_business->errorString().contains(QLatin1String("stok_awal")));
}

void TestOpeningStock::permissions()
{
    // The caller owns the list and its entries: the unique_ptr frees the list and qDeleteAll the
    // permissions.
    std::unique_ptr<QList<EntityPermission *>> list(m_business->permissions());
    QCOMPARE(list->size(), 1);
    QCOMPARE(list->first()->getPermissionKey(), int(BusinessStokAwal::UPDATE_STOK_AWAL));
    QCOMPARE(list->first()->getPermissionName(), QStringLiteral("Update Beginning Balance"));
    qDeleteAll(*list);
}

QTEST_MAIN(TestOpeningStock)
#include "tst_openingstock.moc"
