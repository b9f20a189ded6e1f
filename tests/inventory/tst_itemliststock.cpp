/*
 * Checks that the TabItem tab lists all 400 seeded items and fills each stock cell with a bounded
 * number of SQL statements, whether none, some or all of the later document tables exist. init
 * builds a fresh database per test with items, their stok_awal rows and stock takes. Each test
 * then adds documents, builds the tab through its factory and compares column 6 with
 * BusinessInventory::getQtyOnHand for the same item and date. cleanup deletes the tab, clears the
 * loaded entities and the inventory's shared error string, then drops the database, so no state
 * carries into the next test.
 */
#include "salesfixture.h"
#include "securityfixture.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "stockfixture.h"

#include "appcontext.h"
#include "businessinventory.h"
#include "entityitem.h"
#include "hyxtab.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "tabfactories.h"

#include <QTableView>
#include <QtTest>

#include <memory>

using namespace StockFixture;

namespace {

// Large enough that one statement per item would go far past the limit of 40 checked below. It is
// also the highest item id, since the expected figures rely on the seeded items getting ids 1 to
// 400.
constexpr int ItemCount = 400;

// Which document tables a row of fillReadsStockInFewStatements sets up: none; purchases with
// invoice_detail and credit_note_detail dropped; or every table, with sales and credit notes
// added.
enum Documents { NoDocuments, PurchasesOnly, EveryDocument };

}

// Lets addColumn and QFETCH carry the enum as test data.
Q_DECLARE_METATYPE(Documents)

// The item list reads the stock of all its items at once, also on a
// database where the later modules' document tables do not exist yet.
class TestItemListStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fillReadsStockInFewStatements_data();
    void fillReadsStockInFewStatements();
    void menuItemsShowNoStock();

private:
    // Finds the grid by its object name, so callers use it only after m_tab has been verified.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }

    // Owned here, deleted in cleanup and null between tests.
    HYXTab *m_tab = nullptr;
};

void TestItemListStock::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
    registerSalesModule();
}

void TestItemListStock::init()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    // The lambda creates the security and stock tables; jenis FD and satuan kg, which the inserts
    // below select, must exist afterwards.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security stock"),
                                       [] { return SecurityFixture::createTables() && StockFixture::createTables(); }));
    // Many items, each with its opening stock; every fifth was counted three
    // days ago.
    QVERIFY(TestDatabase::exec(
        QStringLiteral(
            "insert into item (kode, item_type, is_group, nama, jenis, satuan, harga_beli_currency, harga_beli_amount, "
            "harga_jual_lokal_currency, harga_jual_lokal_amount, sales_acct_code, inventory_acct_code, "
            "cost_of_sales_acct_code, version) "
            "select 'B' || lpad(g::text, 4, '0'), 1, false, 'Barang ' || g, (select id from jenis_item where kode = "
            "'FD'), "
            "(select id from satuan where kode = 'kg'), 'Rp', 12500, 'Rp', 20000, '4000', '1200', '5000', 1 "
            "from generate_series(1, %1) g")
            .arg(ItemCount)));
    // Quantities id % 7 run from 0 to 6, so item 1 holds 1 and item 7 holds 0 before any
    // documents.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into stok_awal (item_id, harga_currency, harga_amount, jumlah, "
                                              "version) select id, 'Rp', 12500, id % 7, 1 from item")));
    // Gives every fifth id a stock take of 50 + id % 11; for id 5 that is 55, which replaces its
    // stok_awal figure of 5 in the expected stock.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into stock_take (item_id, tanggal, qty, qty_before, qty_adj, source_acct_code, version) "
                       "select id, current_date - 3, 50 + id % 11, 0, 0, '1200', 1 from item where id % 5 = 0")));
}

void TestItemListStock::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    // The inventory is a registry singleton, so an error left on it would fail the next test's
    // errorString check.
    PosBusinessRegistry::instance()->getInventory()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestItemListStock::fillReadsStockInFewStatements_data()
{
    QTest::addColumn<Documents>("documents");

    QTest::newRow("installed: no document tables yet") << NoDocuments;
    QTest::newRow("purchases only") << PurchasesOnly;
    QTest::newRow("every document table") << EveryDocument;
}

void TestItemListStock::fillReadsStockInFewStatements()
{
    QFETCH(Documents, documents);
    const QDate today = QDate::currentDate();
    // Mixes ids that have a stock take (5, 10, 100, 250, 400) with ids that have none, and
    // includes the last id.
    const QList<int> moved = {3, 5, 6, 10, 42, 99, 100, 250, ItemCount};
    if (documents != NoDocuments) {
        QVERIFY(PayablesFixture::createPayablesTables());
        QVERIFY(SalesFixture::createSalesTables());
        for (int id : moved) {
            // Five days back is before the stock take and one day back is after it, so a counted
            // item gains only 7 while an uncounted one gains 4 + 7 = 11.
            QVERIFY(PurchasingFixture::purchase(id, today.addDays(-5), 4));
            QVERIFY(PurchasingFixture::purchase(id, today.addDays(-1), 7));
        }
    }
    // Dropping these two tables leaves only some document tables, which the stock reading must
    // handle without a failing statement.
    if (documents == PurchasesOnly)
        QVERIFY(TestDatabase::exec(QStringLiteral("drop table invoice_detail, credit_note_detail")));
    if (documents == EveryDocument) {
        for (int id : moved) {
            // Each moved item loses 2 by the sale and 1 by the credit note; these are the 3
            // subtracted in the expected figures.
            QVERIFY(SalesFixture::sale(id, today.addDays(-2), 2));
            QVERIFY(PayablesFixture::creditNote(id, today, 1));
        }
    }
    MessageBoxAnswers answers;

    // The counters are read around the tab's construction only, so the fixture's inserts above are
    // not counted.
    const StatementCount before = StatementCount::now();
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabItem"));
    QVERIFY(factory);
    m_tab = qobject_cast<HYXTab *>(factory());
    QVERIFY(m_tab);
    const StatementCount after = StatementCount::now();

    QCOMPARE(table()->model()->rowCount(), ItemCount);
    QCOMPARE(answers.count(), 0);
    // The items, the document tables there are, the stock of all of them
    // and the item types (ten, counting each prepare and release); never a
    // statement per item, and none that fails.
    const qint64 statements = after.committed - before.committed;
    // With 400 items, a statement per item would give more than 400. On failure the message shows
    // the actual count.
    QVERIFY2(statements <= 40, qPrintable(QStringLiteral("%1 statements").arg(statements)));
    // This also holds with absent document tables, so no statement may fail on a missing table.
    QCOMPARE(after.failed - before.failed, qint64(0));

    // Each figure is what the item's own stock function gives.
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    EntityItem item;
    for (int row = 0; row < ItemCount; ++row) {
        // Column 0 holds the item id and column 6 the stock, so rows are matched by id rather than
        // by position.
        item.setId(table()->model()->index(row, 0).data().toInt());
        QCOMPARE(table()->model()->index(row, 6).data().toString(),
                 QString::number(inventory->getQtyOnHand(&item, today)));
    }
    // A few figures worked out by hand: opening stock, a stock take, and
    // the documents after it.
    const auto stockOf = [&](int id) {
        item.setId(id);
        return inventory->getQtyOnHand(&item, today);
    };
    // Item 1 has stok_awal 1, no stock take and no documents.
    QCOMPARE(stockOf(1), 1);
    // With every document, item 5 gives 55 from the stock take, plus 7, minus 3, which is 59.
    QCOMPARE(stockOf(5), 50 + 5 % 11 + (documents == NoDocuments ? 0 : 7) - (documents == EveryDocument ? 3 : 0));
    // With every document, item 6 gives 6 + 11 − 3 = 14; with purchases only it gives 17.
    QCOMPARE(stockOf(6), 6 % 7 + (documents == NoDocuments ? 0 : 11) - (documents == EveryDocument ? 3 : 0));
    QCOMPARE(inventory->errorString(), QString());
}

// A menu item keeps no stock: its stock cell is empty, whatever its sales;
// a stock item's is its stock on hand.
void TestItemListStock::menuItemsShowNoStock()
{
    const QDate today = QDate::currentDate();
    // Only the sales tables exist, so among the stock items only item 9 changes, through its sale.
    QVERIFY(SalesFixture::createSalesTables());
    // Every fourth id, 100 items in all, becomes item_type 2, the menu items.
    QVERIFY(TestDatabase::exec(QStringLiteral("update item set item_type = 2 where id % 4 = 0")));
    // Items 4 and 8 are menu items with sales; item 9 is a stock item.
    for (int id : {4, 8, 9})
        QVERIFY(SalesFixture::sale(id, today.addDays(-1), 2));
    MessageBoxAnswers answers;
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabItem"));
    QVERIFY(factory);
    m_tab = qobject_cast<HYXTab *>(factory());
    QVERIFY(m_tab);
    QCOMPARE(table()->model()->rowCount(), ItemCount);
    int menuRows = 0;
    for (int row = 0; row < ItemCount; ++row) {
        const int id = table()->model()->index(row, 0).data().toInt();
        const QString stock = table()->model()->index(row, 6).data().toString();
        if (id % 4 == 0) {
            ++menuRows;
            QCOMPARE(stock, QString());
        } else {
            // Item 9 gives 2 − 2 = 0, item 10 gives 50 + 10 = 60 and item 1 gives 1. Item 20 has a
            // stock take but is a menu item, so its cell stays empty.
            QCOMPARE(stock, QString::number(id == 9 ? 9 % 7 - 2 : (id % 5 == 0 ? 50 + id % 11 : id % 7)));
        }
    }
    QCOMPARE(menuRows, ItemCount / 4);
    QCOMPARE(answers.count(), 0);
}

QTEST_MAIN(TestItemListStock)
#include "tst_itemliststock.moc"
