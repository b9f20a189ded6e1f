/*
 * Checks the item-history and stock-take mappers against a real test database. Both mappers are
 * fetched once from the registry, after the security, master-data and inventory modules are
 * registered, and every test shares them. Each test, and each data row, gets a newly created
 * database and tables in init, and cleanup drops it, so stored rows never reach the next test.
 * History rows are inserted and read back by transaction and through the stock-card filter. Stock
 * takes are inserted and found by id, date and item code, and their table creation and migration
 * are checked against the database catalog.
 */
#include "appcontext.h"
#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "datamapperstocktakemigration11.h"
#include "entityitemhistory.h"
#include "entitystocktake.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "kartustokfilter.h"
#include "masterdatamodule.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace StockFixture;

// The movement rows and stock takes as their mappers store and find them.
class TestStockMovements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void newEntities();
    void historyRoundTrip();
    void historyRefusesRowWithoutPriceOrItem();
    void findByTransaction();
    void kartuStokRangeAndOrder_data();
    void kartuStokRangeAndOrder();
    void stockTakeRoundTrip();
    void stockTakeRefusesUnknownAccount();
    void stokTakeByDate_data();
    void stokTakeByDate();
    void stockTakesByItemCode_data();
    void stockTakesByItemCode();
    void stockTakeTableCreatedTwice();
    void stockTakeMigration();

private:
    // Collects transaction ids in the order the rows arrive, so comparing the result checks both
    // which rows came back and their order.
    QList<int> ids(const QList<EntityItemHistory *> &rows) const;

    // Fetched once in initTestCase and reused by every test, so cleanup must clear its error state
    // or a failure would show in the next test's hasError checks.
    DataMapperItemHistory *m_history = nullptr;
    DataMapperStockTake *m_stockTakes = nullptr;
};

// The modules are registered before the registry is asked for the mappers; a failed QVERIFY in
// initTestCase skips every test in the class.
void TestStockMovements::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    m_history = PosMapperRegistry::instance()->getItemHistory();
    m_stockTakes = PosMapperRegistry::instance()->getStockTake();
    QVERIFY(m_history);
    QVERIFY(m_stockTakes);
}

// Runs before every test function and every data row, so each data row also starts from an empty
// database with only the tables created here.
void TestStockMovements::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(createTables());
}

// Errors are cleared before the database is dropped so that the hasError checks of the next test
// see only that test's own failures.
void TestStockMovements::cleanup()
{
    m_history->clearError();
    m_stockTakes->clearError();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QList<int> TestStockMovements::ids(const QList<EntityItemHistory *> &rows) const
{
    QList<int> result;
    for (EntityItemHistory *row : rows)
        result.append(row->getIdTrans());
    return result;
}

// The table names checked here are the ones the raw SQL in these tests queries, such as
// item_history in the row count.
void TestStockMovements::registered()
{
    QCOMPARE(m_history->getName(), QStringLiteral("item history"));
    QCOMPARE(m_history->getTableName(), QStringLiteral("item_history"));
    QCOMPARE(m_stockTakes->getName(), QStringLiteral("stock take"));
    QCOMPARE(m_stockTakes->getTableName(), QStringLiteral("stock_take"));
}

// Checks the defaults of entities built without the database: id -9999, version 1, a null date,
// zero quantities, and no item, unit price or number attached.
void TestStockMovements::newEntities()
{
    EntityStockTake stockTake;
    QCOMPARE(stockTake.getId(), -9999);
    QCOMPARE(stockTake.getVersion(), 1);
    QVERIFY(stockTake.getStockTakeDate().isNull());
    QVERIFY(!stockTake.getItem());
    EntityItemHistory row;
    QCOMPARE(row.getQtyIn() + row.getQtyOut() + row.getQtyRemain(), 0);
    QVERIFY(!row.getUnitPrice());
    QCOMPARE(row.getNo(), QString());
}

// The item passed in has code X and only the stored id, yet the row read back has code BRG1 and
// unit kg, so the mapper loads the item from the database by id rather than reusing the object
// given.
void TestStockMovements::historyRoundTrip()
{
    const int itemId = storeItem(QStringLiteral("BRG1"));
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(QStringLiteral("X"), QStringLiteral("X"));
    item->setId(itemId);
    EntityItemHistory row;
    row.setItem(item.get());
    row.setDate(QDate(2016, 3, 5));
    row.setQtyIn(4);
    row.setQtyRemain(99);
    row.setUnitPrice(new Money(&row, 12500.0, QStringLiteral("Rp")));
    row.setTransType(EntityItemHistory::PURCHASE);
    row.setIdTrans(71);
    row.setNo(QStringLiteral("NB0316001"));
    QVERIFY2(m_history->insert(&row), qPrintable(m_history->errorText()));

    // The test takes ownership of the returned row through unique_ptr.
    std::unique_ptr<EntityItemHistory> read(m_history->findByTransaction(EntityItemHistory::PURCHASE, 71));
    QVERIFY(read);
    QCOMPARE(read->getId(), row.getId());
    QCOMPARE(read->getDate(), QDate(2016, 3, 5));
    QCOMPARE(read->getQtyIn(), 4);
    // Quantity out was never set, so 0 here is the default surviving the round trip.
    QCOMPARE(read->getQtyOut(), 0);
    QCOMPARE(read->getNo(), QStringLiteral("NB0316001"));
    QVERIFY(read->getUnitPrice());
    QCOMPARE(read->getUnitPrice()->getAmount(), 12500.0);
    QVERIFY(read->getItem());
    QCOMPARE(read->getItem()->getKode(), QStringLiteral("BRG1"));
    QVERIFY(read->getItem()->getJenis());
    QCOMPARE(read->getItem()->getSatuan()->getKode(), QStringLiteral("kg"));
    // The loaded item goes with its row.
    QCOMPARE(read->getItem()->parent(), read.get());
}

// Two refusals in turn: first the missing unit price, reported by column name, then an unknown
// item, reported as a foreign key error; the final count shows that neither attempt left a row.
void TestStockMovements::historyRefusesRowWithoutPriceOrItem()
{
    const int itemId = storeItem(QStringLiteral("BRG1"));
    EntityItem item;
    item.setId(itemId);
    EntityItemHistory row;
    row.setItem(&item);
    row.setDate(QDate(2016, 3, 5));
    row.setTransType(EntityItemHistory::ADJUSMENT);
    row.setIdTrans(1);
    QVERIFY(!m_history->insert(&row));
    QVERIFY(m_history->takeError().contains(QStringLiteral("unit_price")));

    // Only one item was stored in this fresh database, so itemId + 100 names no item.
    item.setId(itemId + 100);
    row.setUnitPrice(new Money(&row, 1.0, QStringLiteral("Rp")));
    QVERIFY(!m_history->insert(&row));
    QVERIFY(m_history->takeError().contains(QStringLiteral("foreign key")));
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 0);
}

// A purchase with transaction id 5 and an adjustment with id 6 are stored on one day; asking for
// an adjustment with id 5 finds nothing, so type and id must match together, and a miss sets no
// error.
void TestStockMovements::findByTransaction()
{
    const int itemId = storeItem(QStringLiteral("BRG1"));
    QVERIFY(movement(itemId, QDate(2016, 3, 1), EntityItemHistory::PURCHASE, 5, 2, 0));
    QVERIFY(movement(itemId, QDate(2016, 3, 1), EntityItemHistory::ADJUSMENT, 6, 0, 1));
    QVERIFY(!m_history->findByTransaction(EntityItemHistory::ADJUSMENT, 5));
    QVERIFY(!m_history->hasError());
    std::unique_ptr<EntityItemHistory> row(m_history->findByTransaction(EntityItemHistory::ADJUSMENT, 6));
    QVERIFY(row);
    QCOMPARE(row->getQtyOut(), 1);
    QCOMPARE(row->getQtyRemain(), 0);
}

void TestStockMovements::kartuStokRangeAndOrder_data()
{
    // In the whole-month row, transactions 1 on 1 March and 6 on 31 March are listed, so both ends
    // are inclusive, while 0 on 29 February and 7 on 1 April fall outside.
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("oneItem");
    QTest::addColumn<QList<int>>("transIds");
    // Newest first: by date, and on one day the row stored last first.
    QTest::newRow("whole month, both ends")
        << QDate(2016, 3, 1) << QDate(2016, 3, 31) << true << QList<int> {6, 2, 4, 3, 1};
    // On 5 March the rice rows were stored as 3, 4, then 2, so newest first gives 2, 4, 3; rows 3
    // and 4 share number NB1 and both still appear.
    QTest::newRow("inner days") << QDate(2016, 3, 5) << QDate(2016, 3, 5) << true << QList<int> {2, 4, 3};
    // With no item filter, sugar's row 5, stored after rice's three, leads that day.
    QTest::newRow("every item") << QDate(2016, 3, 5) << QDate(2016, 3, 5) << false << QList<int> {5, 2, 4, 3};
}

// Every data row stores the same eight movements, and the fourth argument of movement is the
// transaction id that the expected lists name.
void TestStockMovements::kartuStokRangeAndOrder()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, oneItem);
    QFETCH(QList<int>, transIds);
    const int rice = storeItem(QStringLiteral("BRG1"));
    const int sugar = storeItem(QStringLiteral("BRG2"));
    QVERIFY(movement(rice, QDate(2016, 2, 29), EntityItemHistory::PURCHASE, 0, 1, 0));
    QVERIFY(movement(rice, QDate(2016, 3, 1), EntityItemHistory::PURCHASE, 1, 1, 0));
    QVERIFY(movement(rice, QDate(2016, 3, 5), EntityItemHistory::PURCHASE, 3, 1, 0, QStringLiteral("NB1")));
    QVERIFY(movement(rice, QDate(2016, 3, 5), EntityItemHistory::PURCHASE, 4, 1, 0, QStringLiteral("NB1")));
    QVERIFY(movement(rice, QDate(2016, 3, 5), EntityItemHistory::CREDIT_NOTE, 2, 0, 1));
    QVERIFY(movement(sugar, QDate(2016, 3, 5), EntityItemHistory::PURCHASE, 5, 1, 0));
    QVERIFY(movement(rice, QDate(2016, 3, 31), EntityItemHistory::ADJUSMENT, 6, 1, 0));
    QVERIFY(movement(rice, QDate(2016, 4, 1), EntityItemHistory::ADJUSMENT, 7, 1, 0));
    KartuStokFilter filter;
    filter.dateFrom = from;
    filter.dateTo = to;
    // NoValue as the item id leaves only the date range as a filter, as the every-item row shows.
    filter.itemId = oneItem ? rice : HYXEntity::NoValue;
    const QList<EntityItemHistory *> rows = m_history->findAllKartuStok(filter);
    QVERIFY(!m_history->hasError());
    QCOMPARE(ids(rows), transIds);
}

// The item object carries only the stored id, so the code and unit read back come from the
// database; -3 checks that a negative adjustment is stored as given.
void TestStockMovements::stockTakeRoundTrip()
{
    const int itemId = storeItem(QStringLiteral("BRG1"));
    EntityItem item;
    item.setId(itemId);
    EntityStockTake stockTake;
    stockTake.setItem(&item);
    stockTake.setStockTakeDate(QDate(2016, 3, 4));
    stockTake.setQtyBefore(12);
    stockTake.setQtyAdj(-3);
    stockTake.setQty(9);
    stockTake.setReason(QStringLiteral("Broken"));
    stockTake.setSourceAcctCode(QStringLiteral("5000"));
    QVERIFY2(m_stockTakes->insert(&stockTake), qPrintable(m_stockTakes->errorText()));
    // find returns the base entity type, and the cast relies on this mapper building stock takes.
    std::unique_ptr<EntityStockTake> read(static_cast<EntityStockTake *>(m_stockTakes->find(stockTake.getId())));
    QVERIFY(read);
    QCOMPARE(read->getStockTakeDate(), QDate(2016, 3, 4));
    QCOMPARE(read->getQtyBefore(), 12);
    QCOMPARE(read->getQtyAdj(), -3);
    QCOMPARE(read->getQty(), 9);
    QCOMPARE(read->getReason(), QStringLiteral("Broken"));
    QCOMPARE(read->getSourceAcctCode(), QStringLiteral("5000"));
    QVERIFY(read->getItem());
    QCOMPARE(read->getItem()->getKode(), QStringLiteral("BRG1"));
    QCOMPARE(read->getItem()->getSatuan()->getKode(), QStringLiteral("kg"));
}

// No account exists in this test's database, so code 9999 is refused, with the error naming the
// source_acc constraint.
void TestStockMovements::stockTakeRefusesUnknownAccount()
{
    EntityItem item;
    item.setId(storeItem(QStringLiteral("BRG1")));
    EntityStockTake stockTake;
    stockTake.setItem(&item);
    stockTake.setStockTakeDate(QDate(2016, 3, 4));
    stockTake.setSourceAcctCode(QStringLiteral("9999"));
    QVERIFY(!m_stockTakes->insert(&stockTake));
    QVERIFY(m_stockTakes->takeError().contains(QStringLiteral("source_acc")));
}

void TestStockMovements::stokTakeByDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("expectedId");
    // Takes with ids 8 and 9 share 10 March; the one stored later, with the higher id, is
    // returned.
    QTest::newRow("latest day, stored last wins") << QDate(2016, 3, 10) << 9;
    // On 9 March the result is take 7 from 1 March, because take 10 on the 9th belongs to the
    // other item.
    QTest::newRow("day before") << QDate(2016, 3, 9) << 7;
    QTest::newRow("after both") << QDate(2016, 4, 1) << 9;
    // The test turns a null result into -1, so this row expects no take found.
    QTest::newRow("before any") << QDate(2016, 2, 28) << -1;
}

void TestStockMovements::stokTakeByDate()
{
    QFETCH(QDate, date);
    QFETCH(int, expectedId);
    const int itemId = storeItem(QStringLiteral("BRG1"));
    const int otherId = storeItem(QStringLiteral("BRG2"));
    // setval with 6 makes the next ids 7, 8, 9 and 10, given in the order the four takes below are
    // stored, which fixes the ids the data rows expect.
    QVERIFY(TestDatabase::exec(QStringLiteral("select setval('stock_take_id_seq', 6)")));
    QVERIFY(stockTake(itemId, QDate(2016, 3, 1), 1));
    QVERIFY(stockTake(itemId, QDate(2016, 3, 10), 2));
    QVERIFY(stockTake(itemId, QDate(2016, 3, 10), 3));
    QVERIFY(stockTake(otherId, QDate(2016, 3, 9), 4));
    EntityItem item;
    item.setId(itemId);
    // Only the item's id is set on the object passed, so the lookup goes by item id and date.
    std::unique_ptr<EntityStockTake> found(m_stockTakes->getStokTakeByDate(date, &item));
    QCOMPARE(found ? found->getId() : -1, expectedId);
    QVERIFY(!m_stockTakes->hasError());
}

void TestStockMovements::stockTakesByItemCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("quantities");
    QTest::newRow("lower-cased code") << QStringLiteral("abc") << QList<int> {1};
    QTest::newRow("code as stored") << QStringLiteral("ABC") << QList<int> {};
    // An empty code lists every take ordered by item: ABC's quantity 1 comes before DEF's 2,
    // although DEF's take was stored first.
    QTest::newRow("every item, by item") << QString() << QList<int> {1, 2};
}

void TestStockMovements::stockTakesByItemCode()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, quantities);
    const int abc = storeItem(QStringLiteral("ABC"));
    const int other = storeItem(QStringLiteral("DEF"));
    // DEF's take is stored first so that the empty-code row shows ordering by item rather than by
    // storage.
    QVERIFY(stockTake(other, QDate(2016, 3, 1), 2));
    QVERIFY(stockTake(abc, QDate(2016, 3, 2), 1));
    QList<int> found;
    for (EntityStockTake *row : m_stockTakes->findAllByItemCode(code))
        found.append(row->getQty());
    QCOMPARE(found, quantities);
}

// init has already created the table, so this call meets an existing table and must still succeed
// without error; the count of 1 shows it did not add a second key.
void TestStockMovements::stockTakeTableCreatedTwice()
{
    QVERIFY(m_stockTakes->createTable(HYXDataMapper::CreateIfMissing));
    QVERIFY(!m_stockTakes->hasError());
    // The account key is there after a fresh creation too.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from information_schema.table_constraints "
                                                 "where constraint_name = 'source_acc'"))
                 .toInt(),
             1);
}

// The column is first narrowed to varchar(10) so that up() has something to widen, and the length
// 20 read back shows that it ran; only the first of the two migrations is run here, and the test
// deletes all of them.
void TestStockMovements::stockTakeMigration()
{
    const QList<HYXMigration *> migrations = m_stockTakes->getMigrations();
    // The column's widening, then the index of stock on hand.
    QCOMPARE(migrations.size(), 2);
    HYXMigration *migration = migrations.first();
    QCOMPARE(migration->version(), 1.1);
    QCOMPARE(migration->description(), QStringLiteral("update source_acct_code column to varchar(20)"));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("alter table stock_take alter column source_acct_code type varchar(10)")));
    QVERIFY2(migration->up(), qPrintable(migration->getError()));
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select character_maximum_length from information_schema.columns "
                                "where table_name = 'stock_take' and column_name = 'source_acct_code'"))
                 .toInt(),
             20);
    qDeleteAll(migrations);
}

QTEST_MAIN(TestStockMovements)
#include "tst_stockmovements.moc"
