/*
 * Tests the item and grouped-item business objects on a fresh database per test. It covers the
 * registered mappers, a full round trip of an item's fields, and refused inserts, updates and
 * deletes that must leave the item and stok_awal tables as they were. It also covers the case
 * rules of the searches, the component rows of grouped items, table re-creation and permission
 * lists. store and addComponent write through the same registry singletons the application uses
 * and return the new id or -1, which is why tests check them with > 0. cleanup clears both
 * objects' errors and the loaded entities because these outlive each test.
 */
#include "appcontext.h"
#include "businessgroupeditem.h"
#include "businessitem.h"
#include "datamappergroupeditem.h"
#include "datamapperitem.h"
#include "entitygroupeditem.h"
#include "entityitem.h"
#include "entitypermission.h"
#include "figurechecks.h"
#include "hyxjoinmapper.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace ItemsFixture;

class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void roundTrip();
    void refusedInsert_data();
    void refusedInsert();
    void pricesRefused_data();
    void pricesRefused();
    void insertFailingOpeningStockStoresNothing();
    void insertWithoutTransactionWritesNothing();
    void findByCode_data();
    void findByCode();
    void search_data();
    void search();
    void searchByKind_data();
    void searchByKind();
    void components();
    void removeRefusedWhileComponent();
    void removeDropsOrphansAndOpeningStock();
    void removeWithoutOpeningStock();
    void refusedItemDeleteKeepsOpeningStock();
    void baseClassKeepsOpeningStock();
    void tableCreatedAgain_data();
    void tableCreatedAgain();
    void permissions_data();
    void permissions();

private:
    // Inserts an item built by the fixture. roundTrip shows its other fields: satuan kg, unit cost
    // Rp 12500, sales price 20000 and accounts 4000, 1200 and 5000.
    int store(const QString &kode, const QString &nama, int itemType = EntityItem::INVENTORY,
              const QString &jenis = QStringLiteral("FD"));
    // Builds the component from two stack items that carry only ids. They die on return, so the
    // component serves only for its insert and its id.
    int addComponent(int groupedItemId, int itemId, int jumlah);

    // Registry singletons kept across every test; cleanup clears their errors.
    BusinessItem *m_items = nullptr;
    BusinessGroupedItem *m_components = nullptr;
};

void TestItems::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    m_items = PosBusinessRegistry::instance()->getItem();
    m_components = PosBusinessRegistry::instance()->getGroupedItem();
    QVERIFY(m_items);
    QVERIFY(m_components);
}

void TestItems::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(createTables());
}

void TestItems::cleanup()
{
    m_items->clearErrors();
    m_components->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestItems::store(const QString &kode, const QString &nama, int itemType, const QString &jenis)
{
    std::unique_ptr<EntityItem> item = newItem(kode, nama, itemType, jenis);
    // Returns -1 on a refused insert so that callers' > 0 checks fail.
    return m_items->insert(item.get()) ? item->getId() : -1;
}

int TestItems::addComponent(int groupedItemId, int itemId, int jumlah)
{
    EntityItem parent;
    parent.setId(groupedItemId);
    EntityItem original;
    original.setId(itemId);
    EntityGroupedItem component;
    component.setParent(&parent);
    component.setOriginal(&original);
    component.setJumlah(jumlah);
    return m_components->insert(&component) ? component.getId() : -1;
}

void TestItems::registered()
{
    PosMapperRegistry *mappers = PosMapperRegistry::instance();
    DataMapperItem *itemMapper = mappers->getItem();
    QCOMPARE(itemMapper->getName(), QStringLiteral("item"));
    // The item mapper shares the registry's jenis and satuan mappers rather than holding its own.
    QCOMPARE(itemMapper->getJenisMapper(), mappers->getJenisItem());
    QCOMPARE(itemMapper->getSatuanMapper(), mappers->getSatuan());
    QCOMPARE(mappers->getGroupedItem()->getName(), QStringLiteral("grouped item"));
    // The grouped item's first join leads back to the item mapper.
    QCOMPARE(mappers->getGroupedItem()->getJoins().first()->getRelatedMapper(), itemMapper);
    QCOMPARE(m_items->getName(), QStringLiteral("Item"));
    QCOMPARE(m_items->getDataMapper(), itemMapper);
    QCOMPARE(m_components->getName(), QStringLiteral("Grouped Item"));
    QCOMPARE(m_components->getDataMapper(), mappers->getGroupedItem());
    // The account keys exist under their names.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from pg_constraint where conname in "
                                                 "('sales_acc', 'inv_acc', 'cost_sales_acc')"))
                 .toInt(),
             3);
}

void TestItems::roundTrip()
{
    std::unique_ptr<EntityItem> item = newItem(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    item->setNotes(QStringLiteral("long grain"));
    // Set so the round trip shows that a true flag survives.
    item->setIsGroup(true);
    QVERIFY2(m_items->insert(item.get()), qPrintable(m_items->errorString()));
    QVERIFY(item->getId() > 0);

    // find returns the base entity type. The cast holds because m_items maps items, and the caller
    // owns the result.
    std::unique_ptr<EntityItem> loaded(static_cast<EntityItem *>(m_items->find(item->getId())));
    QVERIFY(loaded);
    QCOMPARE(loaded->getKode(), QStringLiteral("BRG1"));
    QCOMPARE(loaded->getNama(), QStringLiteral("Beras"));
    QCOMPARE(loaded->getNotes(), QStringLiteral("long grain"));
    QCOMPARE(loaded->getItemType(), int(EntityItem::INVENTORY));
    QVERIFY(loaded->getIsGroup());
    QVERIFY(loaded->getJenis());
    QCOMPARE(loaded->getJenis()->getKode(), QStringLiteral("FD"));
    QVERIFY(loaded->getSatuan());
    QCOMPARE(loaded->getSatuan()->getKode(), QStringLiteral("kg"));
    // Raw amounts are the stored minor units, matching the fixture's 12500.
    QCOMPARE(loaded->getHargaBeli()->getRawAmount(), qint64(12500));
    QCOMPARE(loaded->getHargaBeli()->getCurrency(), QStringLiteral("Rp"));
    QCOMPARE(loaded->getHargaJualLokal()->getRawAmount(), qint64(20000));
    QCOMPARE(loaded->getSalesAcctCode(), QStringLiteral("4000"));
    QCOMPARE(loaded->getInventoryAcctCode(), QStringLiteral("1200"));
    QCOMPARE(loaded->getCostOfSalesAcctCode(), QStringLiteral("5000"));

    // What was loaded with the item dies with it.
    QPointer<EntityJenisItem> jenis = loaded->getJenis();
    // QPointer turns null when its object is destroyed, which the checks after the reset depend
    // on.
    QPointer<Money> price = loaded->getHargaBeli();

    loaded->setNama(QStringLiteral("Beras merah"));
    loaded->setItemType(EntityItem::SERVICE);
    QVERIFY2(m_items->update(loaded.get()), qPrintable(m_items->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from item")).toString(), QStringLiteral("Beras merah"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select item_type from item")).toInt(), int(EntityItem::SERVICE));
    // Prices the fixture never set are stored as NULL in both the currency column and the amount
    // column.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item where harga_jual_luar_currency is null "
                                                 "and harga_jual_luar_amount is null"))
                 .toInt(),
             1);
    loaded.reset();
    QVERIFY(!jenis);
    QVERIFY(!price);
}

void TestItems::refusedInsert_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("account");

    // Same code as the item stored first, so the database refuses it with a constraint violation.
    QTest::newRow("code taken") << QStringLiteral("BRG1") << QStringLiteral("4000");
    // 9999 is not an account, so the sales account key refuses it.
    QTest::newRow("unknown account") << QStringLiteral("BRG2") << QStringLiteral("9999");
}

void TestItems::refusedInsert()
{
    QFETCH(QString, kode);
    QFETCH(QString, account);
    QVERIFY(store(QStringLiteral("BRG1"), QStringLiteral("Beras")) > 0);

    std::unique_ptr<EntityItem> item = newItem(kode, QStringLiteral("Gula"));
    item->setSalesAcctCode(account);
    QVERIFY(!m_items->insert(item.get()));
    QCOMPARE(item->getId(), int(HYXEntity::NoValue));
    QVERIFY(m_items->errorString().contains(QLatin1String("violates")));
    QCOMPARE(count(QStringLiteral("item")), 1);
    // The one stok_awal row is the first item's; the refused insert left none of its own.
    QCOMPARE(count(QStringLiteral("stok_awal")), 1);
}

void TestItems::pricesRefused_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("price");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("refusal");
    // One minor unit past the largest amount FigureChecks allows.
    const qint64 beyond = FigureChecks::LargestMinorUnits + 1;
    QTest::newRow("a sales price of -1") << false << "HargaJualLokal" << qint64(-1)
                                         << "The sales price must be an amount of 0 or more, not -1.";
    QTest::newRow("a sales price beyond the largest amount")
        << false << "HargaJualLokal" << beyond
        << "The sales price must be an amount of at most 1.000.000.000.000.000, not 1.000.000.000.000.001.";
    QTest::newRow("a unit cost of -1") << false << "HargaBeli" << qint64(-1)
                                       << "The unit cost must be an amount of 0 or more, not -1.";
    QTest::newRow("a sales price of -1 on a stored item")
        << true << "HargaJualLokal" << qint64(-1) << "The sales price must be an amount of 0 or more, not -1.";
    QTest::newRow("a unit cost beyond the largest amount on a stored item")
        << true << "HargaBeli" << beyond
        << "The unit cost must be an amount of at most 1.000.000.000.000.000, not 1.000.000.000.000.001.";
}

// The prices the item form refuses are refused by the business object too,
// whoever calls it, naming the price; nothing is stored.
void TestItems::pricesRefused()
{
    QFETCH(bool, stored);
    QFETCH(QString, price);
    QFETCH(qint64, raw);
    QFETCH(QString, refusal);
    const QString before = AppContext::instance()->getLocale();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    // The guard restores the locale even when a failed check returns early.
    const auto restore = qScopeGuard([before] { AppContext::instance()->setLocale(before); });
    std::unique_ptr<EntityItem> item = newItem(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    if (stored)
        QVERIFY2(m_items->insert(item.get()), qPrintable(m_items->errorString()));
    // Builds one string from the item count, every item's unit cost and sales price, and the
    // stok_awal count. Equal strings before and after show nothing was written.
    const auto prices = [] {
        return TestDatabase::scalar(
                   QStringLiteral("select count(*) || ': ' || coalesce(string_agg(harga_beli_amount || ' ' || "
                                  "harga_jual_lokal_amount, ','), '') || ' ' || (select count(*) from stok_awal) "
                                  "from item"))
            .toString();
    };
    const QString storedPrices = prices();
    // setProperty returns true only for a declared property, so a wrong name fails here. The Money
    // is parented to the item.
    QVERIFY(item->setProperty(price.toLatin1().constData(),
                              QVariant::fromValue(Money::fromRaw(raw, QStringLiteral("Rp"), item.get()))));
    // A new item is tried through insert and a stored one through update.
    QVERIFY(!(stored ? m_items->update(item.get()) : m_items->insert(item.get())));
    // The error list ends each message with CR LF.
    QCOMPARE(m_items->errorString(), refusal + QStringLiteral("\r\n"));
    QCOMPARE(prices(), storedPrices);
}

void TestItems::insertFailingOpeningStockStoresNothing()
{
    // The opening-stock row of a new item (quantity 0) cannot be written.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table stok_awal add constraint refuse_all check (jumlah < 0)")));
    std::unique_ptr<EntityItem> item = newItem(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    QVERIFY(!m_items->insert(item.get()));
    QCOMPARE(item->getId(), int(HYXEntity::NoValue));
    // The database's error text, which names the constraint, reaches errorString.
    QVERIFY(m_items->errorString().contains(QLatin1String("refuse_all")));
    // The item table staying empty shows that the refused stok_awal row takes the item row with
    // it.
    QCOMPARE(count(QStringLiteral("item")), 0);
    QCOMPARE(count(QStringLiteral("stok_awal")), 0);

    // Once the row can be written, the same item goes in with it.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table stok_awal drop constraint refuse_all")));
    // The entity still has no id after the refusal, so the same object can be inserted.
    QVERIFY2(m_items->insert(item.get()), qPrintable(m_items->errorString()));
    // The new stok_awal row has quantity 0 and the item's unit cost as its price.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from stok_awal s join item i on i.id = s.item_id "
                                                 "where s.jumlah = 0 and s.harga_currency = 'Rp' "
                                                 "and s.harga_amount = 12500"))
                 .toInt(),
             1);
}

void TestItems::insertWithoutTransactionWritesNothing()
{
    std::unique_ptr<EntityItem> item = newItem(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    // The server ends the session, so the transaction cannot begin.
    TestDatabase::terminateSessions();
    // A lost session makes insert fail with an error and leaves the entity without an id.
    QVERIFY(!m_items->insert(item.get()));
    QVERIFY(!m_items->errorString().isEmpty());
    QCOMPARE(item->getId(), int(HYXEntity::NoValue));
    QCOMPARE(count(QStringLiteral("item")), 0);
    QCOMPARE(count(QStringLiteral("stok_awal")), 0);
}

void TestItems::findByCode_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");

    // The stored code is in small letters, so the capitals row shows that matching ignores case.
    QTest::newRow("same") << QStringLiteral("brg1") << true;
    QTest::newRow("capitals") << QStringLiteral("BRG1") << true;
    QTest::newRow("missing") << QStringLiteral("brg2") << false;
}

void TestItems::findByCode()
{
    QFETCH(QString, asked);
    QFETCH(bool, found);
    const int id = store(QStringLiteral("brg1"), QStringLiteral("Beras"));
    QVERIFY(id > 0);
    std::unique_ptr<EntityItem> item(m_items->findByCode(asked));
    // A code that matches nothing is not an error.
    QVERIFY(!m_items->hasErrors());
    QCOMPARE(item != nullptr, found);
    if (found)
        QCOMPARE(item->getId(), id);
}

void TestItems::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("everything") << QString() << QString()
                                << QStringList {QStringLiteral("BRG1"), QStringLiteral("MN1"), QStringLiteral("MN2")};
    // nasi finds the name NASI Goreng, so the text filter ignores case on names.
    QTest::newRow("small letters find capitals")
        << QStringLiteral("nasi") << QString() << QStringList {QStringLiteral("MN1")};
    QTest::newRow("by code") << QStringLiteral("mn") << QString()
                             << QStringList {QStringLiteral("MN1"), QStringLiteral("MN2")};
    QTest::newRow("one item type") << QString() << QStringLiteral("DR") << QStringList {QStringLiteral("MN2")};
    // Unlike the text filter, the jenis code must match exactly, so dr finds nothing.
    QTest::newRow("type code compared exactly") << QString() << QStringLiteral("dr") << QStringList {};
}

void TestItems::search()
{
    QFETCH(QString, filter);
    QFETCH(QString, jenis);
    QFETCH(QStringList, codes);
    QVERIFY(store(QStringLiteral("BRG1"), QStringLiteral("Beras")) > 0);
    QVERIFY(store(QStringLiteral("MN1"), QStringLiteral("NASI Goreng"), EntityItem::SERVICE) > 0);
    QVERIFY(store(QStringLiteral("MN2"), QStringLiteral("Es Teh"), EntityItem::SERVICE, QStringLiteral("DR")) > 0);

    // The caller owns the returned items and deletes them below.
    const QList<EntityItem *> items = m_items->search(filter, jenis);
    QStringList found;
    for (EntityItem *item : items)
        found << item->getKode();
    qDeleteAll(items);
    found.sort();
    QCOMPARE(found, codes);
}

void TestItems::searchByKind_data()
{
    QTest::addColumn<bool>("stock");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("stock, every type") << true << QString() << QString()
                                       << QStringList {QStringLiteral("BRG1"), QStringLiteral("BRG2")};
    // BRG2 is the only stock item of jenis DR.
    QTest::newRow("stock, drinks") << true << QString() << QStringLiteral("DR") << QStringList {QStringLiteral("BRG2")};
    QTest::newRow("stock, filter") << true << QStringLiteral("GULA") << QString()
                                   << QStringList {QStringLiteral("BRG2")};
    QTest::newRow("menu, every type") << false << QString() << QString() << QStringList {QStringLiteral("MN1")};
    // The only menu item is of jenis FD, so a DR search finds none.
    QTest::newRow("menu, drinks") << false << QString() << QStringLiteral("DR") << QStringList {};
}

void TestItems::searchByKind()
{
    QFETCH(bool, stock);
    QFETCH(QString, filter);
    QFETCH(QString, jenis);
    QFETCH(QStringList, codes);
    QVERIFY(store(QStringLiteral("BRG1"), QStringLiteral("Beras")) > 0);
    QVERIFY(store(QStringLiteral("BRG2"), QStringLiteral("Gula"), EntityItem::INVENTORY, QStringLiteral("DR")) > 0);
    QVERIFY(store(QStringLiteral("MN1"), QStringLiteral("Nasi Goreng"), EntityItem::SERVICE) > 0);

    // -1 asks for every jenis.
    const int jenisId = jenis.isEmpty() ? -1 : idOf(QStringLiteral("jenis_item"), jenis);
    const QList<EntityItem *> items =
        stock ? m_items->searchInventory(filter, jenisId) : m_items->searchService(filter, jenisId);
    QStringList found;
    for (EntityItem *item : items)
        found << item->getKode();
    qDeleteAll(items);
    found.sort();
    QCOMPARE(found, codes);
}

void TestItems::components()
{
    const int rice = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    const int egg = store(QStringLiteral("BRG2"), QStringLiteral("Telur"));
    const int menu = store(QStringLiteral("MN1"), QStringLiteral("Nasi Goreng"), EntityItem::SERVICE);
    QVERIFY(rice > 0 && egg > 0 && menu > 0);
    // Two units of rice go into the menu item.
    const int riceRow = addComponent(menu, rice, 2);
    QVERIFY2(riceRow > 0, qPrintable(m_components->errorString()));
    QVERIFY(addComponent(menu, egg, 1) > 0);

    // The item's id comes first, the grouped item's second.
    std::unique_ptr<EntityGroupedItem> row(m_components->getGroupedItemByParentIdAndItemId(rice, menu));
    QVERIFY(row);
    QCOMPARE(row->getId(), riceRow);
    QCOMPARE(row->getJumlah(), 2);
    // This lookup loads no parent and only part of the original: its code and unit cost, but not
    // its jenis or satuan.
    QVERIFY(!row->getParent());
    QCOMPARE(row->getOriginal()->getKode(), QStringLiteral("BRG1"));
    QVERIFY(!row->getOriginal()->getJenis());
    QVERIFY(!row->getOriginal()->getSatuan());
    QCOMPARE(row->getOriginal()->getHargaBeli()->getRawAmount(), qint64(12500));
    // Swapped ids find no row.
    QVERIFY(!m_components->getGroupedItemByParentIdAndItemId(menu, rice));

    const QList<EntityGroupedItem *> found = m_components->search(QStringLiteral("tel"), menu);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->getOriginal()->getNama(), QStringLiteral("Telur"));
    QCOMPARE(found.first()->getParent()->getId(), menu);
    const QList<EntityGroupedItem *> all = m_components->search(QString(), menu);
    QCOMPARE(all.size(), 2);
    // Both rows share one parent object.
    QCOMPARE(all.at(0)->getParent(), all.at(1)->getParent());
    // tel finds Telur but TEL finds nothing.
    QVERIFY(m_components->search(QStringLiteral("TEL"), menu).isEmpty());
    qDeleteAll(found);
    qDeleteAll(all);

    // The components page names the grouped item again before saving.
    EntityItem parent;
    parent.setId(menu);
    // The row was loaded without a parent, so a stack item holding only the menu's id is set
    // before the update.
    row->setParent(&parent);
    row->setJumlah(3);
    QVERIFY2(m_components->update(row.get()), qPrintable(m_components->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select jumlah from grouped_item where id = %1").arg(riceRow)).toInt(),
             3);
}

void TestItems::removeRefusedWhileComponent()
{
    const int rice = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    const int friedRice = store(QStringLiteral("MN1"), QStringLiteral("Nasi Goreng"), EntityItem::SERVICE);
    const int porridge = store(QStringLiteral("MN2"), QStringLiteral("Bubur"), EntityItem::SERVICE);
    QVERIFY(addComponent(friedRice, rice, 1) > 0);
    QVERIFY(addComponent(porridge, rice, 1) > 0);

    std::unique_ptr<HYXEntity> item(m_items->find(rice));
    // A stock item used by grouped items cannot be removed. The message lists each user's name on
    // its own line.
    QVERIFY(!m_items->remove(item.get()));
    QCOMPARE(m_items->errorString(),
             QStringLiteral("This item is used by: Nasi Goreng\nBubur. Please delete it first!\r\n"));
    QCOMPARE(count(QStringLiteral("item")), 3);
    // The refusal removed no stok_awal row either.
    QCOMPARE(count(QStringLiteral("stok_awal")), 3);
    QCOMPARE(count(QStringLiteral("grouped_item")), 2);
}

void TestItems::removeDropsOrphansAndOpeningStock()
{
    const int rice = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    const int menu = store(QStringLiteral("MN1"), QStringLiteral("Nasi Goreng"), EntityItem::SERVICE);
    QVERIFY(addComponent(menu, rice, 1) > 0);
    // The grouped item goes first; its component row stays behind.
    std::unique_ptr<HYXEntity> grouped(m_items->find(menu));
    QVERIFY2(m_items->remove(grouped.get()), qPrintable(m_items->errorString()));
    // Only the component row remains, because removing the grouped item leaves its components in
    // place.
    QCOMPARE(count(QStringLiteral("grouped_item")), 1);

    std::unique_ptr<HYXEntity> item(m_items->find(rice));
    // Removing the component's item also removes the orphaned row and the item's stok_awal row.
    QVERIFY2(m_items->remove(item.get()), qPrintable(m_items->errorString()));
    QCOMPARE(count(QStringLiteral("item")), 0);
    QCOMPARE(count(QStringLiteral("stok_awal")), 0);
    QCOMPARE(count(QStringLiteral("grouped_item")), 0);
}

void TestItems::removeWithoutOpeningStock()
{
    const int rice = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    // Removal must succeed even when the stok_awal row is absent.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from stok_awal")));
    std::unique_ptr<HYXEntity> item(m_items->find(rice));
    QVERIFY2(m_items->remove(item.get()), qPrintable(m_items->errorString()));
    QCOMPARE(count(QStringLiteral("item")), 0);
}

void TestItems::refusedItemDeleteKeepsOpeningStock()
{
    const int rice = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    // A document line still refers to the item, so its delete is refused
    // after the opening-stock row has gone.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table doc_line (item_id integer references item(id))")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into doc_line values (%1)").arg(rice)));
    // Marks the row so the check below proves that this same row survived the refused delete.
    QVERIFY(TestDatabase::exec(QStringLiteral("update stok_awal set jumlah = 7")));

    std::unique_ptr<HYXEntity> item(m_items->find(rice));
    QVERIFY(!m_items->remove(item.get()));
    QVERIFY(m_items->errorString().contains(QLatin1String("doc_line")));
    QCOMPARE(count(QStringLiteral("item")), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select jumlah from stok_awal where item_id = %1").arg(rice)).toInt(),
             7);

    // Without the reference the same item goes, with its row.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from doc_line")));
    // The same loaded entity is removed once the reference is gone.
    QVERIFY2(m_items->remove(item.get()), qPrintable(m_items->errorString()));
    QCOMPARE(count(QStringLiteral("item")), 0);
    QCOMPARE(count(QStringLiteral("stok_awal")), 0);
}

void TestItems::baseClassKeepsOpeningStock()
{
    // The installer's seeding and the generic screens hold the base class.
    HYXBusinessLogic *business = m_items;
    // Calls through the base pointer still write and remove the stok_awal row, so the item's
    // overrides are reached.
    std::unique_ptr<EntityItem> item = newItem(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    QVERIFY2(business->insert(item.get()), qPrintable(business->errorString()));
    const QString rows = QStringLiteral("select count(*) from stok_awal where item_id = %1").arg(item->getId());
    QCOMPARE(TestDatabase::scalar(rows).toInt(), 1);

    QVERIFY2(business->remove(item.get()), qPrintable(business->errorString()));
    QCOMPARE(count(QStringLiteral("item")), 0);
    QCOMPARE(count(QStringLiteral("stok_awal")), 0);
}

void TestItems::tableCreatedAgain_data()
{
    QTest::addColumn<bool>("accountsKept");

    QTest::newRow("account keys in place") << true;
    QTest::newRow("account table gone") << false;
}

void TestItems::tableCreatedAgain()
{
    QFETCH(bool, accountsKept);
    DataMapperItem *mapper = PosMapperRegistry::instance()->getItem();
    const int id = store(QStringLiteral("BRG1"), QStringLiteral("Beras"));
    QVERIFY(id > 0);
    // Dropping bank with cascade also drops the three account keys, as the zero count below
    // confirms.
    if (!accountsKept)
        QVERIFY(TestDatabase::exec(QStringLiteral("drop table bank cascade")));

    // Keys that exist already are kept; a key that cannot be added fails the
    // creation with its text, and nothing else is left behind.
    QCOMPARE(mapper->createTable(HYXDataMapper::CreateIfMissing), accountsKept);
    // The failure stays on the mapper; the item business object's errors stay empty, as checked at
    // the end.
    QCOMPARE(mapper->hasError(), !accountsKept);
    if (!accountsKept)
        QVERIFY2(mapper->errorText().contains(QLatin1String("bank")), qPrintable(mapper->errorText()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from pg_constraint where conname in "
                                                 "('sales_acc', 'inv_acc', 'cost_sales_acc')"))
                 .toInt(),
             accountsKept ? 3 : 0);

    // The next lookup files nothing it did not cause.
    std::unique_ptr<HYXEntity> found(m_items->find(id));
    QVERIFY(found);
    QVERIFY2(!m_items->hasErrors(), qPrintable(m_items->errorString()));
}

void TestItems::permissions_data()
{
    QTest::addColumn<QString>("business");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("Item") << QStringLiteral("Item")
                          << QStringList {QStringLiteral("Insert item"), QStringLiteral("Update item"),
                                          QStringLiteral("Delete item")};
    QTest::newRow("Grouped Item") << QStringLiteral("Grouped Item")
                                  << QStringList {QStringLiteral("Insert grouped item"),
                                                  QStringLiteral("Update grouped item"),
                                                  QStringLiteral("Delete grouped item")};
}

void TestItems::permissions()
{
    QFETCH(QString, business);
    QFETCH(QStringList, names);
    // The caller owns both the list and its permissions.
    std::unique_ptr<QList<EntityPermission *>> list(PosBusinessRegistry::instance()->get(business)->permissions());
    QStringList found;
    for (EntityPermission *permission : *list) {
        // Keys run 0, 1, 2 in the order insert, update, delete.
        QCOMPARE(permission->getPermissionKey(), found.size());
        found << permission->getPermissionName();
    }
    qDeleteAll(*list);
    QCOMPARE(found, names);
}

QTEST_MAIN(TestItems)
#include "tst_items.moc"
