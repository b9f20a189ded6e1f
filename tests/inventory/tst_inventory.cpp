/*
 * Runs QtTest cases against the inventory business object taken from the registry, each case on a
 * freshly created database that also holds the sales and payables tables. Fixtures store items
 * with opening stock, purchases, sales, credit notes, stock takes and raw stock-card movements.
 * The cases then check what the business object returns: stock on hand for one item, for a list
 * and for all items; stock takes with their movement rows; and the stock card with its balances
 * and paging. Several cases change the database directly, by dropping tables, deleting opening
 * rows or bumping versions, to check behaviour under those conditions. Errors gathered on the
 * shared business object are cleared in cleanup before the database is dropped.
 */
#include "appcontext.h"
#include "businessinventory.h"
#include "datamapperitem.h"
#include "datamapperitemhistory.h"
#include "entityitemhistory.h"
#include "entitypermission.h"
#include "entitystocktake.h"
#include "hyxpaging.h"
#include "datamapperstocktake.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "salesfixture.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "stockfixture.h"
#include "stockquantities.h"
#include "testdatabase.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace StockFixture;

// Stock on hand, stock takes with their movement rows, and the stock card.
class TestInventory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void permissions();
    // Each *_data slot fills the table that QtTest uses to run the slot of the same name once per
    // row, read there with QFETCH.
    void qtyOnHand_data();
    void qtyOnHand();
    void qtyOnHandWithoutOpeningRow();
    void openingStockOfItsItem();
    void qtyOnHandOfManyEqualsOneByOne();
    void stockCardNeedsNoDocumentTable();
    void stockCardAgreesWithTheDocuments_data();
    void stockCardAgreesWithTheDocuments();
    void menuItemsKeepNoStock();
    void failedPrepareIsNotExecuted();
    void addAdjustmentWritesMovement_data();
    void addAdjustmentWritesMovement();
    void addAdjustmentRefused_data();
    void addAdjustmentRefused();
    void addAdjustmentWithoutAccountRefused_data();
    void addAdjustmentWithoutAccountRefused();
    void removeAdjustment();
    void removeStaleAdjustmentKeepsBoth();
    void removeAdjustmentWithoutMovement();
    void kartuStok_data();
    void kartuStok();
    void kartuStokByPages_data();
    void kartuStokByPages();
    void kartuStokWithoutItem();
    void clearTransactions();

private:
    std::unique_ptr<EntityItem> loadItem(int id);
    std::unique_ptr<EntityStockTake> newStockTake(EntityItem *item, int adjustment);
    // The worked example: opening 10, purchase 5 on 2 March, sale 3 on 4 March,
    // return 1 on 6 March.
    int workedExample();

    // One business object is shared by every test function, so its error list outlives a case
    // unless cleanup clears it; the test never deletes it.
    BusinessInventory *m_business = nullptr;
};

void TestInventory::initTestCase()
{
    // The modules are registered before the registry is asked for the inventory business object,
    // which QVERIFY then requires to be non-null.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
    registerSalesModule();
    // Sales are stored in rupiah.
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    m_business = PosBusinessRegistry::instance()->getInventory();
    QVERIFY(m_business);
}

void TestInventory::init()
{
    // Every test function gets a new database, so the ids and row counts that cases compare start
    // from an empty store each time.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    QVERIFY(PayablesFixture::createPayablesTables());
}

void TestInventory::cleanup()
{
    // Clearing errors here keeps one case's failures from showing up in the next case's hasErrors
    // or errorString checks.
    m_business->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

std::unique_ptr<EntityItem> TestInventory::loadItem(int id)
{
    // The mapper's find result is cast to EntityItem and handed to the caller to own; an id with
    // no row gives an empty pointer that callers go on to use.
    return std::unique_ptr<EntityItem>(static_cast<EntityItem *>(PosMapperRegistry::instance()->getItem()->find(id)));
}

std::unique_ptr<EntityStockTake> TestInventory::newStockTake(EntityItem *item, int adjustment)
{
    // Builds an unsaved stock take with fixed figures that stay consistent: qty is qtyBefore plus
    // adjustment, so adjustment -3 gives 10 before and 7 counted, dated 4 March 2016 and booked
    // against account code 5000.
    auto stockTake = std::make_unique<EntityStockTake>();
    stockTake->setItem(item);
    stockTake->setStockTakeDate(QDate(2016, 3, 4));
    stockTake->setQtyBefore(10);
    stockTake->setQtyAdj(adjustment);
    stockTake->setQty(10 + adjustment);
    stockTake->setReason(QStringLiteral("Loss"));
    stockTake->setSourceAcctCode(QStringLiteral("5000"));
    return stockTake;
}

int TestInventory::workedExample()
{
    // Returns -1 as soon as any fixture step fails, which callers catch with QVERIFY(itemId > 0);
    // the four movements give stock of 10, 15 from 2 March, 12 from 4 March and 11 from 6 March.
    const int itemId = storeItem(QStringLiteral("BRG1"), 10);
    if (!PurchasingFixture::purchase(itemId, QDate(2016, 3, 2), 5) || !SalesFixture::sale(itemId, QDate(2016, 3, 4), 3)
        || !PayablesFixture::creditNote(itemId, QDate(2016, 3, 6), 1))
        return -1;
    return itemId;
}

void TestInventory::registered()
{
    QCOMPARE(m_business->getName(), QStringLiteral("Inventory"));
}

void TestInventory::permissions()
{
    // The caller owns both the list and its entries: qDeleteAll frees the permissions and the
    // unique_ptr frees the list.
    std::unique_ptr<QList<EntityPermission *>> list(m_business->permissions());
    QCOMPARE(list->size(), 2);
    QCOMPARE(list->at(0)->getPermissionKey(), 10);
    QCOMPARE(list->at(0)->getPermissionName(), QStringLiteral("Insert Inventory Adjustment"));
    QCOMPARE(list->at(1)->getPermissionKey(), 11);
    QCOMPARE(list->at(1)->getPermissionName(), QStringLiteral("Delete Inventory Adjustment"));
    qDeleteAll(*list);
}

void TestInventory::qtyOnHand_data()
{
    QTest::addColumn<bool>("withStockTake");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("expected");
    // Worked figures: opening 10; +5 on 2 March gives 15; -3 on 4 March gives 12; -1 on 6 March
    // gives 11. With a count of 20 on 4 March, that day's sale of 3 still comes off (17) and the
    // return takes it to 16.
    QTest::newRow("opening only") << false << QDate(2016, 3, 1) << 10;
    QTest::newRow("purchase on the day counts") << false << QDate(2016, 3, 2) << 15;
    QTest::newRow("after the sale") << false << QDate(2016, 3, 5) << 12;
    QTest::newRow("return on the day counts") << false << QDate(2016, 3, 6) << 11;
    QTest::newRow("before the stock take") << true << QDate(2016, 3, 3) << 15;
    QTest::newRow("sale on the stock take's day") << true << QDate(2016, 3, 4) << 17;
    QTest::newRow("after the stock take") << true << QDate(2016, 3, 6) << 16;
}

void TestInventory::qtyOnHand()
{
    QFETCH(bool, withStockTake);
    QFETCH(QDate, date);
    QFETCH(int, expected);
    const int itemId = workedExample();
    QVERIFY(itemId > 0);
    // A cancelled credit note never lowers stock.
    QVERIFY(PayablesFixture::creditNote(itemId, QDate(2016, 3, 1), 7, StockQuantities::CreditNoteCancelled));
    if (withStockTake)
        QVERIFY(stockTake(itemId, QDate(2016, 3, 4), 20));
    std::unique_ptr<EntityItem> item = loadItem(itemId);
    // The same figure must come from all three ways of asking: one entity, a one-id list, and all
    // items; -1 as the default flags an item missing from a hash.
    QCOMPARE(m_business->getQtyOnHand(item.get(), date), expected);
    QCOMPARE(m_business->getQtyOnHand(QList<int> {itemId}, date).value(itemId, -1), expected);
    QCOMPARE(m_business->getQtyOnHandOfAll(date).value(itemId, -1), expected);
}

void TestInventory::qtyOnHandWithoutOpeningRow()
{
    const int itemId = storeItem(QStringLiteral("BRG1"), 10);
    // With no opening-stock row the item starts from 0, so the 2 March figure is the purchase of 5
    // alone.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from stok_awal")));
    QVERIFY(PurchasingFixture::purchase(itemId, QDate(2016, 3, 2), 5));
    std::unique_ptr<EntityItem> item = loadItem(itemId);
    QCOMPARE(m_business->getQtyOnHand(item.get(), QDate(2016, 3, 2)), 5);
    QCOMPARE(m_business->getQtyOnHandOfAll(QDate(2016, 3, 2)).value(itemId, -1), 5);
}

void TestInventory::openingStockOfItsItem()
{
    const QList<int> openings {10, 20};
    const QList<int> itemIds {storeItem(QStringLiteral("BRG1"), openings.at(0)),
                              storeItem(QStringLiteral("BRG2"), openings.at(1))};
    // Each item's opening-stock row under the other item's id.
    QVERIFY(TestDatabase::exec(QStringLiteral("update stok_awal set id = id + 100")));
    for (int i = 0; i < 2; ++i) {
        // After the loop, item 0's opening row carries item 1's id and the reverse, so correct
        // figures prove the reader matches opening stock on item_id, not on the row id.
        QVERIFY(TestDatabase::exec(QStringLiteral("update stok_awal set id = %1 where item_id = %2")
                                       .arg(itemIds.at(1 - i))
                                       .arg(itemIds.at(i))));
    }
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<EntityItem> item = loadItem(itemIds.at(i));
        QCOMPARE(m_business->getQtyOnHand(item.get(), QDate(2016, 3, 1)), openings.at(i));
        KartuStokFilter filter;
        filter.dateFrom = QDate(2016, 3, 1);
        filter.dateTo = QDate(2016, 3, 31);
        filter.itemId = itemIds.at(i);
        const QList<EntityItemHistory *> rows = m_business->findAllKartuStok(filter);
        // The stock card for March has just the opening row, whose remaining qty is the item's own
        // opening figure.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->getQtyRemain(), openings.at(i));
        qDeleteAll(rows);
    }
    QVERIFY(!m_business->hasErrors());
}

void TestInventory::qtyOnHandOfManyEqualsOneByOne()
{
    QList<int> itemIds;
    for (int i = 0; i < 6; ++i)
        itemIds.append(storeItem(QStringLiteral("BRG%1").arg(i), i * 3));
    for (int day = 1; day <= 20; ++day) {
        // Each day buys day units of one item, sells day % 4 units, and books a credit note of 1
        // that is cancelled every third day; every fifth day adds a stock take of 50 + day.
        const int itemId = itemIds.at(day % itemIds.size());
        QVERIFY(PurchasingFixture::purchase(itemId, QDate(2016, 3, day), day));
        QVERIFY(SalesFixture::sale(itemIds.at((day * 7) % itemIds.size()), QDate(2016, 3, day), day % 4));
        QVERIFY(PayablesFixture::creditNote(itemId, QDate(2016, 3, day), 1,
                                            day % 3 == 0 ? StockQuantities::CreditNoteCancelled : 2));
        if (day % 5 == 0)
            QVERIFY(stockTake(itemIds.at(day % 4), QDate(2016, 3, day), 50 + day));
    }
    // An extra stock take on item 1 and the deleted opening row of item 5 add the cases of a
    // second count and of no opening stock to the comparison.
    QVERIFY(stockTake(itemIds.at(1), QDate(2016, 3, 10), 7));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from stok_awal where item_id = %1").arg(itemIds.at(5))));
    const QList<int> some {itemIds.at(0), itemIds.at(1), itemIds.at(5)};
    // Days 1, 4, 7 … 25 are sampled, the last ones after every movement, so the bulk figures are
    // checked against the per-item figure in every state.
    for (int day = 1; day <= 25; day += 3) {
        const QDate date(2016, 3, day);
        const QHash<int, int> all = m_business->getQtyOnHandOfAll(date);
        const QHash<int, int> chosen = m_business->getQtyOnHand(some, date);
        // The all-items hash must hold every stored item, and the list hash exactly the three
        // asked for, each agreeing with the one-item answer.
        QCOMPARE(all.size(), itemIds.size());
        QCOMPARE(chosen.size(), some.size());
        for (int itemId : qAsConst(itemIds)) {
            std::unique_ptr<EntityItem> item = loadItem(itemId);
            const int one = m_business->getQtyOnHand(item.get(), date);
            QCOMPARE(all.value(itemId), one);
            if (some.contains(itemId))
                QCOMPARE(chosen.value(itemId), one);
        }
    }
}

// Stock on hand reads the stock card, which every stock-moving document
// wrote with its lines: a database without the tables of the modules still
// to come (purchases, credit notes) reads it whole, in one statement that
// never fails.
void TestInventory::stockCardNeedsNoDocumentTable()
{
    const int itemId = workedExample();
    // With both document tables gone, only the stock card is left to give the figure, which must
    // still be 11 from the worked example.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table credit_note_detail, acquisition_detail")));
    std::unique_ptr<EntityItem> item = loadItem(itemId);
    // Once read, the statement is the thread's: a refresh sends its values.
    QCOMPARE(m_business->getQtyOnHand(item.get(), QDate(2016, 3, 6)), 11);
    // The first call falls outside the counted window, so only the repeat call is measured, and it
    // must cause no failed statement.
    const StatementCount before = StatementCount::now();
    QCOMPARE(m_business->getQtyOnHand(item.get(), QDate(2016, 3, 6)), 11);
    const StatementCount after = StatementCount::now();
    QCOMPARE(after.failed - before.failed, qint64(0));
    QCOMPARE(m_business->getQtyOnHand(QList<int> {itemId}, QDate(2016, 3, 6)).value(itemId, -1), 11);
    // Every item costs what one item does.
    QCOMPARE(m_business->getQtyOnHandOfAll(QDate(2016, 3, 6)).value(itemId, -1), 11);
    const StatementCount beforeAll = StatementCount::now();
    QCOMPARE(m_business->getQtyOnHandOfAll(QDate(2016, 3, 6)).value(itemId, -1), 11);
    const StatementCount afterAll = StatementCount::now();
    QCOMPARE(afterAll.failed - beforeAll.failed, qint64(0));
    // The all-items read must commit as many statements as the one-item read did, so its cost does
    // not grow with the number of items.
    QCOMPARE(afterAll.committed - beforeAll.committed, after.committed - before.committed);
}

// Stock on hand from the stock card is what the documents give: the latest
// stock take on or before the day (else the opening stock), plus purchases,
// less sales and returns from that day on, summed from the document lines
// (StockQuantities). Both ways, per item and per list, at every day.
void TestInventory::stockCardAgreesWithTheDocuments_data()
{
    QTest::addColumn<bool>("withStockTakes");
    QTest::newRow("opening stock only") << false;
    QTest::newRow("with stock takes") << true;
}

void TestInventory::stockCardAgreesWithTheDocuments()
{
    QFETCH(bool, withStockTakes);
    QList<int> itemIds;
    for (int i = 0; i < 4; ++i)
        itemIds.append(storeItem(QStringLiteral("BRG%1").arg(i), 5 * i));
    const int menuItem = SalesFixture::storeMenuItem(QStringLiteral("NASI"));
    QVERIFY(menuItem > 0);
    const QDate first(2016, 3, 1);
    for (int day = 0; day < 14; ++day) {
        const QDate date = first.addDays(day);
        // Over 14 days from 1 March each day buys one item, sells another, sells 2 of the menu
        // item and books a credit note that is cancelled every third day.
        const int itemId = itemIds.at(day % 4);
        QVERIFY(PurchasingFixture::purchase(itemId, date, 3 + day));
        QVERIFY(SalesFixture::sale(itemIds.at((day * 3) % 4), date, 1 + day % 3));
        QVERIFY(SalesFixture::sale(menuItem, date, 2));
        QVERIFY(PayablesFixture::creditNote(itemIds.at((day + 1) % 4), date, 1 + day % 2,
                                            day % 3 == 0 ? StockQuantities::CreditNoteCancelled : 2));
        // Stock takes fall on days 2, 6 and 10, on items day % 3, so items 2, 0 and 1 get one each
        // and item 3 none.
        if (withStockTakes && day % 4 == 2) {
            // A stock take as the inventory screen stores one: what was
            // counted, against what was on hand then.
            std::unique_ptr<EntityItem> item = loadItem(itemIds.at(day % 3));
            std::unique_ptr<EntityStockTake> take = newStockTake(item.get(), 0);
            take->setStockTakeDate(date);
            // qtyBefore is read from the business object on the stock take's own day, and the
            // adjustment is the counted qty minus that figure.
            take->setQtyBefore(m_business->getQtyOnHand(item.get(), date));
            take->setQty(20 + day);
            take->setQtyAdj(take->getQty() - take->getQtyBefore());
            QVERIFY2(m_business->addInventoryAdjustment(take.get()), qPrintable(m_business->errorString()));
        }
    }
    DataMapperStockTake *takes = PosMapperRegistry::instance()->getStockTake();
    // The documents' figure, as stock on hand was computed before the stock
    // card was read.
    const auto fromDocuments = [&](int itemId, const QDate &date) {
        EntityItem item;
        item.setId(itemId);
        // The item passed only needs its id; the latest stock take on or before the date decides
        // which formula applies.
        std::unique_ptr<EntityStockTake> take(takes->getStokTakeByDate(date, &item));
        if (take) {
            const QDate from = take->getStockTakeDate();
            // With a stock take, movements are summed from its date through the given date;
            // without one, from the opening row up to the date.
            return take->getQty() + StockQuantities::purchased(from, date, itemId)
                - StockQuantities::sold(from, date, itemId) - StockQuantities::returned(from, date, itemId);
        }
        const int opening =
            TestDatabase::scalar(QStringLiteral("select jumlah from stok_awal where item_id = %1").arg(itemId)).toInt();
        return opening + StockQuantities::purchased(date, itemId) - StockQuantities::sold(date, itemId)
            - StockQuantities::returned(date, itemId);
    };
    // Dates run from the day before the first movement to two days past the last one, covering the
    // states before, during and after the documents.
    for (QDate date = first.addDays(-1); date <= first.addDays(15); date = date.addDays(1)) {
        const QHash<int, int> all = m_business->getQtyOnHandOfAll(date);
        const QHash<int, int> listed = m_business->getQtyOnHand(itemIds, date);
        QCOMPARE(all.size(), itemIds.size());
        QCOMPARE(listed.size(), itemIds.size());
        for (int itemId : qAsConst(itemIds)) {
            std::unique_ptr<EntityItem> item = loadItem(itemId);
            const int expected = fromDocuments(itemId, date);
            QCOMPARE(m_business->getQtyOnHand(item.get(), date), expected);
            QCOMPARE(all.value(itemId, -1), expected);
            QCOMPARE(listed.value(itemId, -1), expected);
        }
    }
    // StockFixture's check for item 0 over the whole span must find no disagreement between the
    // stock card and the documents.
    QVERIFY(StockFixture::stockCardDisagreements(itemIds.at(0), first, first.addDays(15)).isEmpty());
}

// A menu item keeps no stock: its sales write no stock-card row, and it has
// no figure, alone or in a list.
void TestInventory::menuItemsKeepNoStock()
{
    const int stockItem = storeItem(QStringLiteral("BRG1"), 10);
    const int menuItem = SalesFixture::storeMenuItem(QStringLiteral("NASI"));
    QVERIFY(SalesFixture::sale(menuItem, QDate(2016, 3, 2), 4));
    QVERIFY(SalesFixture::sale(stockItem, QDate(2016, 3, 2), 4));
    // Only the stock item's sale writes a stock-card row, so the table holds exactly one row after
    // two sales.
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 1);
    const QHash<int, int> listed = m_business->getQtyOnHand(QList<int> {stockItem, menuItem}, QDate(2016, 3, 3));
    // 10 opening less 4 sold gives 6; the menu item is absent from both hashes rather than listed
    // with 0.
    QCOMPARE(listed.value(stockItem, -1), 6);
    QVERIFY(!listed.contains(menuItem));
    QVERIFY(!m_business->getQtyOnHandOfAll(QDate(2016, 3, 3)).contains(menuItem));
    std::unique_ptr<EntityItem> menu = loadItem(menuItem);
    // Asked alone, the menu item gives 0.
    QCOMPARE(m_business->getQtyOnHand(menu.get(), QDate(2016, 3, 3)), 0);
}

void TestInventory::failedPrepareIsNotExecuted()
{
    const int itemId = workedExample();
    // Dropping the purchase detail table makes the prepare in StockQuantities::purchased fail, and
    // the call then reports 0.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table acquisition_detail")));
    const StatementCount before = StatementCount::now();
    QCOMPARE(StockQuantities::purchased(QDate(2016, 3, 6), itemId), 0);
    // The prepare alone fails; nothing runs after it.
    QCOMPARE(StatementCount::now().failed - before.failed, qint64(1));
}

void TestInventory::addAdjustmentWritesMovement_data()
{
    QTest::addColumn<int>("adjustment");
    QTest::addColumn<int>("qtyIn");
    QTest::addColumn<int>("qtyOut");
    // A positive adjustment becomes qtyIn, a negative one qtyOut by its size, and zero still
    // writes a row with both at 0.
    QTest::newRow("raise") << 4 << 4 << 0;
    QTest::newRow("lower") << -3 << 0 << 3;
    QTest::newRow("none") << 0 << 0 << 0;
}

void TestInventory::addAdjustmentWritesMovement()
{
    QFETCH(int, adjustment);
    QFETCH(int, qtyIn);
    QFETCH(int, qtyOut);
    std::unique_ptr<EntityItem> item = loadItem(storeItem(QStringLiteral("BRG1"), 10));
    std::unique_ptr<EntityStockTake> stockTake = newStockTake(item.get(), adjustment);
    QVERIFY2(m_business->addInventoryAdjustment(stockTake.get()), qPrintable(m_business->errorString()));
    // A stored stock take has a positive id, and its movement row is looked up by the ADJUSMENT
    // type and that id.
    QVERIFY(stockTake->getId() > 0);
    std::unique_ptr<EntityItemHistory> row(
        PosMapperRegistry::instance()->getItemHistory()->findByTransaction(EntityItemHistory::ADJUSMENT,
                                                                           stockTake->getId()));
    QVERIFY(row);
    QCOMPARE(row->getQtyIn(), qtyIn);
    QCOMPARE(row->getQtyOut(), qtyOut);
    // The movement row takes the stock take's date, carries no document number and prices the item
    // at 12500.0.
    QCOMPARE(row->getDate(), QDate(2016, 3, 4));
    QCOMPARE(row->getUnitPrice()->getAmount(), 12500.0);
    QCOMPARE(row->getNo(), QString());
    QCOMPARE(row->getItem()->getId(), item->getId());
    std::unique_ptr<EntityStockTake> stored(m_business->findStockTake(stockTake->getId()));
    QVERIFY(stored);
    QCOMPARE(stored->getQty(), 10 + adjustment);
    // The search text is lowercase against the item code BRG1, and exactly one stock take must be
    // found.
    QCOMPARE(m_business->findAllStockTake(QStringLiteral("brg1")).size(), 1);
}

void TestInventory::addAdjustmentRefused_data()
{
    QTest::addColumn<bool>("unknownAccount");
    QTest::addColumn<QString>("cause");
    QTest::newRow("stock take refused") << true << QStringLiteral("source_acc");
    // An item without a purchase price gives a movement row that cannot be
    // stored; the stock take is not kept without it.
    QTest::newRow("movement refused") << false << QStringLiteral("unit_price");
}

void TestInventory::addAdjustmentRefused()
{
    QFETCH(bool, unknownAccount);
    QFETCH(QString, cause);
    std::unique_ptr<EntityItem> item = loadItem(storeItem(QStringLiteral("BRG1"), 10));
    std::unique_ptr<EntityStockTake> stockTake = newStockTake(item.get(), -3);
    // One row breaks the stock take itself with account code 9999; the other clears the item's
    // purchase price so that only the movement row fails.
    if (unknownAccount)
        stockTake->setSourceAcctCode(QStringLiteral("9999"));
    else
        item->setHargaBeli(nullptr);
    QVERIFY(!m_business->addInventoryAdjustment(stockTake.get()));
    const QString errors = m_business->errorString();
    // errorString must name the column that caused the refusal, source_acc or unit_price.
    QVERIFY2(errors.contains(cause), qPrintable(errors));
    // The id stays at -9999 and both tables stay empty, so a failure in either write leaves
    // nothing stored.
    QCOMPARE(stockTake->getId(), -9999);
    QCOMPARE(ItemsFixture::count(QStringLiteral("stock_take")), 0);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 0);
}

void TestInventory::addAdjustmentWithoutAccountRefused_data()
{
    QTest::addColumn<bool>("inIndonesian");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("in English") << false << "Choose the account the stock take is booked against.";
    QTest::newRow("in Indonesian") << true << "Pilih akun yang menjadi lawan penyesuaian stok.";
}

// A stock take given without the account it is booked against is refused
// before anything is written, saying what to choose.
void TestInventory::addAdjustmentWithoutAccountRefused()
{
    QFETCH(bool, inIndonesian);
    QFETCH(QString, refusal);
    QTranslator translation;
    if (inIndonesian) {
        // The Indonesian row loads the compiled translation from KOVAR_LANGUAGES_DIR and installs
        // it, so the refusal is produced through the translator.
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    std::unique_ptr<EntityItem> item = loadItem(storeItem(QStringLiteral("BRG1"), 10));
    std::unique_ptr<EntityStockTake> stockTake = newStockTake(item.get(), -3);
    stockTake->setSourceAcctCode(QString());
    const bool stored = m_business->addInventoryAdjustment(stockTake.get());
    // The translator is removed before any check, so a failing QVERIFY that returns early cannot
    // leave it installed for later cases.
    QCoreApplication::removeTranslator(&translation);
    QVERIFY(!stored);
    // The refusal is the only error, followed by the \r\n that errorString puts after each
    // message.
    QCOMPARE(m_business->errorString(), refusal + QStringLiteral("\r\n"));
    QCOMPARE(stockTake->getId(), -9999);
    QCOMPARE(ItemsFixture::count(QStringLiteral("stock_take")), 0);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 0);
}

void TestInventory::removeAdjustment()
{
    std::unique_ptr<EntityItem> item = loadItem(storeItem(QStringLiteral("BRG1"), 10));
    std::unique_ptr<EntityStockTake> kept = newStockTake(item.get(), 2);
    std::unique_ptr<EntityStockTake> removed = newStockTake(item.get(), -3);
    QVERIFY(m_business->addInventoryAdjustment(kept.get()));
    QVERIFY(m_business->addInventoryAdjustment(removed.get()));
    QVERIFY2(m_business->stockTakeRemove(removed.get()), qPrintable(m_business->errorString()));
    // string_agg joins the remaining ids with commas, so toInt only matches a single id; two rows
    // would give a text that toInt turns into 0.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(id::text, ',') from stock_take")).toInt(),
             kept->getId());
    // The single stock-card row left must belong to the kept stock take, so removing one
    // adjustment takes only its own movement row.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(tran_id::text, ',') from item_history")).toInt(),
             kept->getId());
}

void TestInventory::removeStaleAdjustmentKeepsBoth()
{
    std::unique_ptr<EntityItem> item = loadItem(storeItem(QStringLiteral("BRG1"), 10));
    std::unique_ptr<EntityStockTake> stockTake = newStockTake(item.get(), -3);
    QVERIFY(m_business->addInventoryAdjustment(stockTake.get()));
    // Bumping the stored version makes the in-memory stock take out of date, so removal is refused
    // with an error and neither row is deleted.
    QVERIFY(TestDatabase::exec(QStringLiteral("update stock_take set version = version + 1")));
    QVERIFY(!m_business->stockTakeRemove(stockTake.get()));
    QVERIFY(!m_business->errorString().isEmpty());
    QCOMPARE(ItemsFixture::count(QStringLiteral("stock_take")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 1);
}

void TestInventory::removeAdjustmentWithoutMovement()
{
    const int itemId = storeItem(QStringLiteral("BRG1"), 10);
    // Stores the stock take through the fixture, and the test then reads it back through the
    // business object to remove it.
    QVERIFY(stockTake(itemId, QDate(2016, 3, 4), 8));
    // value(0) gives null on an empty list, which QVERIFY catches; the unique_ptr takes ownership
    // of the one stock take found.
    std::unique_ptr<EntityStockTake> stored(m_business->findAllStockTake(QString()).value(0));
    QVERIFY(stored);
    // Removal must succeed with no errors and leave the stock_take table empty.
    QVERIFY(m_business->stockTakeRemove(stored.get()));
    QVERIFY(!m_business->hasErrors());
    QCOMPARE(ItemsFixture::count(QStringLiteral("stock_take")), 0);
}

void TestInventory::kartuStok_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QList<int>>("remains");
    // Newest first, the row the range opens with last.
    QTest::newRow("whole month") << QDate(2016, 3, 1) << QDate(2016, 3, 31) << QList<int> {12, 13, 15, 10};
    // What moved before the range is carried into the opening row.
    QTest::newRow("after the purchase") << QDate(2016, 3, 3) << QDate(2016, 3, 31) << QList<int> {12, 13, 15};
    // Ending on 5 March keeps that day's credit note and drops the 8 March adjustment.
    QTest::newRow("last day included") << QDate(2016, 3, 1) << QDate(2016, 3, 5) << QList<int> {13, 15, 10};
}

void TestInventory::kartuStok()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QList<int>, remains);
    const int itemId = storeItem(QStringLiteral("BRG1"), 10);
    const int otherId = storeItem(QStringLiteral("BRG2"), 40);
    // Movements are written straight to the stock card, so the rows and balances do not depend on
    // any document table.
    QVERIFY(movement(itemId, QDate(2016, 3, 2), EntityItemHistory::PURCHASE, 1, 5, 0, QStringLiteral("NB1")));
    QVERIFY(movement(itemId, QDate(2016, 3, 5), EntityItemHistory::CREDIT_NOTE, 2, 0, 2, QStringLiteral("CN1")));
    QVERIFY(movement(otherId, QDate(2016, 3, 1), EntityItemHistory::PURCHASE, 3, 9, 0));
    QVERIFY(movement(itemId, QDate(2016, 3, 8), EntityItemHistory::ADJUSMENT, 4, 0, 1));
    KartuStokFilter filter;
    filter.dateFrom = from;
    filter.dateTo = to;
    filter.itemId = itemId;
    const QList<EntityItemHistory *> rows = m_business->findAllKartuStok(filter);
    QVERIFY(!m_business->hasErrors());
    QList<int> found;
    for (EntityItemHistory *row : rows)
        found.append(row->getQtyRemain());
    QCOMPARE(found, remains);
    // The last row is the BEGINING_BALANCE row, whose qtyIn is the carried opening balance.
    QCOMPARE(rows.last()->getTransType(), int(EntityItemHistory::BEGINING_BALANCE));
    QCOMPARE(rows.last()->getQtyIn(), remains.last());
    int opening = -1;
    int closing = -1;
    // The balances call must agree with the rows: the opening is the last row's remaining qty and
    // the closing is the first's.
    QVERIFY(m_business->kartuStokBalances(filter, &opening, &closing));
    QCOMPARE(opening, remains.last());
    QCOMPARE(closing, remains.first());
    qDeleteAll(rows);
}

// Read a page at a time, the stock card is the same rows with the same
// balances, ties on a day kept in the order stored.
void TestInventory::kartuStokByPages_data()
{
    QTest::addColumn<int>("pageRows");
    QTest::newRow("one row a page") << 1;
    QTest::newRow("three rows a page") << 3;
    QTest::newRow("the movements in one page") << 7;
    QTest::newRow("a larger page") << 50;
}

void TestInventory::kartuStokByPages()
{
    QFETCH(int, pageRows);
    const int itemId = storeItem(QStringLiteral("BRG1"), 10);
    // The February purchase of 4 is carried into the March opening row, 10 + 4 = 14.
    QVERIFY(movement(itemId, QDate(2016, 2, 20), EntityItemHistory::PURCHASE, 1, 4, 0));
    // Seven movements over 2, 3 and 4 March, three to a day: even i buys 5 + i (32 in all) and odd
    // i sells i (9 in all), so the newest row, D6, ends at 14 + 32 - 9 = 37.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(movement(itemId, QDate(2016, 3, 2 + i / 3),
                         i % 2 ? EntityItemHistory::SALE : EntityItemHistory::PURCHASE, 10 + i, i % 2 ? 0 : 5 + i,
                         i % 2 ? i : 0, QStringLiteral("D%1").arg(i)));
    }
    KartuStokFilter filter;
    filter.dateFrom = QDate(2016, 3, 1);
    filter.dateTo = QDate(2016, 3, 31);
    filter.itemId = itemId;
    const auto describe = [](const QList<EntityItemHistory *> &rows) {
        QStringList texts;
        for (const EntityItemHistory *row : rows)
            texts.append(row->getNo() + QLatin1Char(':') + QString::number(row->getQtyRemain()));
        return texts;
    };
    const QList<EntityItemHistory *> whole = m_business->findAllKartuStok(filter);
    const QStringList expected = describe(whole);
    qDeleteAll(whole);
    // The whole read gives seven movements plus the opening row, whose number is empty, hence
    // ":14" last.
    QCOMPARE(expected.size(), 8);
    QCOMPARE(expected.first(), QStringLiteral("D6:37"));
    QCOMPARE(expected.last(), QStringLiteral(":14"));

    HYXPaging page;
    page.setPageRows(pageRows);
    filter.page = &page;
    QStringList read;
    // The cap of 10 pages stops the loop if atEnd never turns true.
    for (int pages = 0; !page.atEnd() && pages < 10; ++pages) {
        const QList<EntityItemHistory *> rows = m_business->findAllKartuStok(filter);
        QVERIFY(!m_business->hasErrors());
        // The page total counts the seven movements only, not the opening row.
        QCOMPARE(page.getTotal(), qint64(7));
        read += describe(rows);
        qDeleteAll(rows);
    }
    // Joined, the pages must give the same eight texts in the same order, so balances and same-day
    // order do not change with page size.
    QCOMPARE(read, expected);
}

void TestInventory::kartuStokWithoutItem()
{
    KartuStokFilter filter;
    filter.dateFrom = QDate(2016, 3, 1);
    filter.dateTo = QDate(2016, 3, 31);
    // A filter with no item gives no rows and no error.
    QVERIFY(m_business->findAllKartuStok(filter).isEmpty());
    QVERIFY(!m_business->hasErrors());
    // An item without an opening-stock row starts from 0.
    const int itemId = storeItem(QStringLiteral("BRG1"), 10);
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from stok_awal")));
    filter.itemId = itemId;
    const QList<EntityItemHistory *> rows = m_business->findAllKartuStok(filter);
    // With its opening row deleted the item still gets one opening row, starting from 0.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->getQtyRemain(), 0);
    qDeleteAll(rows);
}

void TestInventory::clearTransactions()
{
    std::unique_ptr<EntityItem> item = loadItem(storeItem(QStringLiteral("BRG1"), 10));
    QVERIFY(PurchasingFixture::purchase(item->getId(), QDate(2016, 3, 2), 5));
    std::unique_ptr<EntityStockTake> stockTake = newStockTake(item.get(), 2);
    QVERIFY(m_business->addInventoryAdjustment(stockTake.get()));
    // Clearing runs after a purchase and a stock take are both stored, so it must tell them apart.
    QVERIFY2(m_business->clearTransactions(), qPrintable(m_business->errorString()));
    // The stock takes leave with their stock-card rows; the purchase's row
    // and the opening stock are not the stock takes' to clear.
    QCOMPARE(ItemsFixture::count(QStringLiteral("stock_take")), 0);
    // The aggregated type list must be the single text "1", one row left, the purchase's.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(tran_type::text, ',') from item_history"))
                 .toString(),
             QStringLiteral("1"));
    QCOMPARE(ItemsFixture::count(QStringLiteral("stok_awal")), 1);
    QCOMPARE(StockFixture::stockCardDisagreements(item->getId(), QDate(2016, 3, 1), QDate(2016, 3, 10)), QStringList());
    // With the stock take gone, stock on 10 March is 10 opening + 5 purchased = 15, and the stock
    // card still agrees with the documents.
    QCOMPARE(m_business->getQtyOnHand(item.get(), QDate(2016, 3, 10)), 15);
}

// QTEST_MAIN builds the application and runs the private slots in their declared order; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestInventory)
#include "tst_inventory.moc"
