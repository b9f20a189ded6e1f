/*
 * Measures how many statements reading each sales list costs, to show the count does not grow with
 * the number of rows. Each slot starts from a fresh database that init fills with one stock item
 * and one dine-in order with two lines. store adds documents of a named list kind, and read
 * fetches that list through the sales or inventory business object and frees the rows, so both
 * must accept the same list names. The slots compare statement counts between two snapshots of the
 * fixture's counter, and some also check the shape of what a batched read hands back.
 */
#include "appcontext.h"
#include "allkomisiagenfilter.h"
#include "businessinventory.h"
#include "businesspenjualan.h"
#include "entityallkomisiagen.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityitem.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entityitemhistory.h"
#include "entitymakanditempatdetail.h"
#include "entitykomisiagen.h"
#include "entitymember.h"
#include "entitypenjualaninfo.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "hyxpaging.h"
#include "kartustokfilter.h"
#include "komisiagenfilter.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "datamapperbawapulang.h"
#include "datamapperinvoicemakanditempat.h"
#include "penjualanfilter.h"
#include "piutangfilter.h"
#include "posbusinessregistry.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>

// Every list over documents reads in a fixed number of statements, whatever
// its length: what a row shows of its member, agent, item, lines or order is
// read joined or in one batch for the whole list, never row by row.
class TestListStatements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameStatementsForOneAndFiftyRows_data();
    void sameStatementsForOneAndFiftyRows();
    void billsOfAnOrderEachHaveTheirOwnOrder();
    void stockCardPageInFourStatements();
    void takeAwayPageInTwoStatements();

private:
    // Stores the document number n of the list's kind.
    bool store(const QString &list, int n);
    // Reads the list as its screen does (one page of up to 100 rows) and
    // frees it; the rows read.
    int read(const QString &list);

    // Id of the stock item init stores. Every document store writes refers to it, and the stock
    // card filter reads by it; it is -1 until init succeeds.
    int m_stockItem = -1;
    // Id of the order init stores with two lines of the stock item, quantities 2 and 3. Bills of
    // an order are stored against it and read back by it.
    int m_order = -1;
};

namespace {

// Base date of every stored document: store moves document n forward by n % 5 days, so n = 7 falls
// on kDay + 2. The date filters in read span 30 days either side, so every stored row falls inside
// them.
const QDate kDay(2025, 3, 10);

// Shorthand for the sales business object. Its errors are checked after reads and cleared in
// cleanup.
BusinessPenjualan *sales()
{
    return KovarBusinessRegistry::instance()->getSales();
}

// Takes the count before deleting the rows, so a read leaves no rows behind yet still reports how
// many it gave.
template<class T> int freed(const QList<T *> &rows)
{
    const int size = rows.size();
    qDeleteAll(rows);
    return size;
}

}

void TestListStatements::initTestCase()
{
    // Runs once, before init runs for the first slot.
    SalesFixture::registerModules();
}

void TestListStatements::init()
{
    // Each slot gets a new database, so documents stored by one slot never reach the next one's
    // counts. All three table groups must build, or the slot stops here.
    QVERIFY(TestDatabase::createFresh());
    // The sales list reads who entered each sale.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security sales accounts"), [] {
        return SecurityFixture::createTables() && SalesFixture::createTables() && SalesFixture::createAccountTables();
    }));
    // The stock item and the order must exist before any store call, because every document refers
    // to them. QVERIFY stops the slot if either id is not positive.
    m_stockItem = StockFixture::storeItem(QStringLiteral("BRG1"), 100);
    QVERIFY(m_stockItem > 0);
    // Two lines of the same item. The bills test expects each bill's own order to carry exactly
    // these two lines.
    m_order = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_stockItem, 2}, {m_stockItem, 3}});
    QVERIFY(m_order > 0);
}

void TestListStatements::cleanup()
{
    // Errors and the state dropped by clearMemory are reset before the database goes, so a failed
    // slot does not leave them for the next one.
    sales()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// All documents share member M1, employee E1 and agent G1, so the related rows a list joins in are
// the same whatever the row count. A name no branch knows gives false, which fails the caller's
// QVERIFY.
bool TestListStatements::store(const QString &list, int n)
{
    SalesFixture::DineIn values;
    values.date = kDay.addDays(n % 5);
    values.member = QStringLiteral("M1");
    values.employee = QStringLiteral("E1");
    values.agent = QStringLiteral("G1");
    // Both lists are read from ordinary dine-in sales.
    if (list == QLatin1String("customer payments") || list == QLatin1String("commissions overview"))
        return SalesFixture::storeDineIn(m_stockItem, values) > 0;
    if (list == QLatin1String("unpaid invoices of a member")) {
        // Nothing paid keeps the sale among the member's unpaid invoices.
        values.amountPaid = 0;
        return SalesFixture::storeDineIn(m_stockItem, values) > 0;
    }
    if (list == QLatin1String("fast food"))
        return SalesFixture::storeFastFood(m_stockItem, values) > 0;
    // Two lines with quantities 1 and 2, in that order. takeAwayPageInTwoStatements checks each
    // line's quantity against its position. The order is inserted through the mapper rather than
    // the business object.
    if (list == QLatin1String("take-away orders")) {
        std::unique_ptr<EntityBawaPulang> order =
            SalesFixture::newTakeAwayOrder(values.date, {{m_stockItem, 1}, {m_stockItem, 2}});
        order->setMember(SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), values.member, order.get()));
        return KovarMapperRegistry::instance()->getBawaPulang()->insert(order.get());
    }
    // Each bill is another sale against the same order m_order, with two lines of quantity 1. The
    // agent is set on the bill and the member on its invoice.
    if (list == QLatin1String("bills of an order")) {
        std::unique_ptr<EntityInvoiceMakanDitempat> bill =
            SalesFixture::newSale(m_order, values.date, {{m_stockItem, 1}, {m_stockItem, 1}});
        bill->setAgent(SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), values.agent, bill.get()));
        bill->getInvoice()->setMember(
            SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), values.member, bill.get()));
        return KovarMapperRegistry::instance()->getInvoiceMakanDitempat()->insert(bill.get());
    }
    if (list == QLatin1String("member payments")) {
        // Written as raw SQL with the number PIU followed by n, so the fifty rows get distinct
        // numbers (PIU1 to PIU50). The bank comes from its code through a subquery.
        return TestDatabase::exec(
            QStringLiteral("insert into piutang (payment_type, member_id, payment_date, no, grandtotal_currency, "
                           "grandtotal_amount, bank_id, version) values (1, %1, %2, 'PIU%3', 'Rp', 1000, "
                           "(select id from bank where kode = '1010'), 1)")
                .arg(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1")))
                .arg(StockFixture::sqlDate(values.date))
                .arg(n));
    }
    if (list == QLatin1String("commission payments")) {
        // The arg calls follow the placeholders: %1 is n (KAG1 to KAG50), %2 the agent's id and %3
        // the date.
        return TestDatabase::exec(
            QStringLiteral("insert into komisi_agen (no, agent_id, payment_date, grandtotal_currency, "
                           "grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency, "
                           "net_due_amount, bank_id, version) values ('KAG%1', %2, %3, 'Rp', 1000, 'Rp', 1000, 'Rp', "
                           "0, (select id from bank where kode = '1010'), 1)")
                .arg(n)
                .arg(SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1")))
                .arg(StockFixture::sqlDate(values.date)));
    }
    // One purchase movement per document, each with its own value taken from n.
    if (list == QLatin1String("stock card"))
        return StockFixture::movement(m_stockItem, values.date, EntityItemHistory::PURCHASE, 1000 + n, 5, 0);
    // Unknown list names fail the store.
    return false;
}

int TestListStatements::read(const QString &list)
{
    // One page of 100 rows holds all fifty documents, so the whole list comes back in one read.
    HYXPaging page;
    page.setPageRows(100);
    if (list == QLatin1String("customer payments")) {
        PenjualanFilter filter;
        // The window runs from kDay - 30 to kDay + 30 and covers every stored date, kDay to kDay +
        // 4.
        filter.setFromDate(kDay.addDays(-30));
        filter.setToDate(kDay.addDays(30));
        filter.setPage(&page);
        return freed(sales()->searchPenjualan(filter));
    }
    // Returns the number of lines, which the test expects to equal the number of unpaid sales
    // stored.
    if (list == QLatin1String("unpaid invoices of a member")) {
        EntityMember member;
        member.setId(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1")));
        const QList<EntityPiutangDetail *> lines = sales()->getUnpaidInvoices(&member);
        // Each line is a child of the row it was read with.
        QSet<QObject *> rows;
        for (EntityPiutangDetail *line : lines)
            rows.insert(line->parent());
        // Deleting the distinct parents once frees every line. Deleting the lines one by one could
        // leave their rows behind, or free a row twice when it holds several lines.
        qDeleteAll(rows);
        return lines.size();
    }
    if (list == QLatin1String("commissions overview")) {
        AllKomisiAgenFilter filter;
        filter.setPage(&page);
        // Reads through the sales business object, like the dine-in lists above.
        return freed(sales()->searchInvoiceForAgentCommision(filter));
    }
    if (list == QLatin1String("fast food")) {
        FastFoodFilter filter;
        filter.page = &page;
        return freed(sales()->getFastFoodList(filter));
    }
    if (list == QLatin1String("take-away orders")) {
        BawaPulangFilter filter;
        filter.page = &page;
        return freed(sales()->getBawaPulangList(filter));
    }
    // Needs no paging; the bills are picked by the order id alone.
    if (list == QLatin1String("bills of an order")) {
        EntityMakanDitempat order;
        order.setId(m_order);
        return freed(sales()->getInvoicesByOrder(&order));
    }
    if (list == QLatin1String("member payments")) {
        PiutangFilter filter;
        filter.setPage(&page);
        // Finds the payments inserted as raw SQL in store.
        return freed(sales()->searchPiutang(filter));
    }
    if (list == QLatin1String("commission payments")) {
        KomisiAgenFilter filter;
        filter.setPage(&page);
        return freed(sales()->searchKomisiAgen(filter));
    }
    // With 50 movements stored, the card gives 51 rows, and subtracting one returns 50.
    if (list == QLatin1String("stock card")) {
        KartuStokFilter filter;
        filter.itemId = m_stockItem;
        filter.dateFrom = kDay.addDays(-30);
        filter.dateTo = kDay.addDays(30);
        filter.page = &page;
        // Its movements and the row the range opens with.
        return freed(PosBusinessRegistry::instance()->getInventory()->findAllKartuStok(filter)) - 1;
    }
    // -1 never equals a row count, so an unknown list fails the comparison.
    return -1;
}

// One row per list kind. Each name must be matched by a branch in both store and read.
void TestListStatements::sameStatementsForOneAndFiftyRows_data()
{
    QTest::addColumn<QString>("list");
    for (const char *list :
         {"customer payments", "unpaid invoices of a member", "commissions overview", "fast food", "take-away orders",
          "bills of an order", "member payments", "commission payments", "stock card"})
        QTest::newRow(list) << QString::fromLatin1(list);
}

void TestListStatements::sameStatementsForOneAndFiftyRows()
{
    QFETCH(QString, list);
    // The statements of one read of the list (an earlier read prepared
    // them), and the rows it gave.
    const auto statements = [&](int expectedRows) {
        // Every measurement starts from the same emptied memory. The first read prepares what the
        // list needs, and only the second read is counted.
        AppContext::instance()->clearMemory();
        const int warm = read(list);
        const StockFixture::StatementCount before = StockFixture::StatementCount::now();
        const int rows = read(list);
        const StockFixture::StatementCount after = StockFixture::StatementCount::now();
        // The checks sit in a lambda of their own because QVERIFY and QCOMPARE return from the
        // function they are in, and a bare return would not fit the outer lambda's qint64 result.
        // A failure is seen afterwards through currentTestFailed.
        [&] {
            QVERIFY2(!sales()->hasErrors(), qPrintable(sales()->errorString()));
            QCOMPARE(warm, expectedRows);
            QCOMPARE(rows, expectedRows);
            // No statement may have failed during the counted read.
            QCOMPARE(after.failed, before.failed);
        }();
        return after.committed - before.committed;
    };

    // With one stored document, the count for one row is taken.
    QVERIFY(store(list, 1));
    const qint64 one = statements(1);
    if (QTest::currentTestFailed())
        return;
    // Adds 49 more documents, making 50 before the second count.
    for (int n = 2; n <= 50; ++n)
        QVERIFY(store(list, n));
    const qint64 fifty = statements(50);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!sales()->hasErrors(), qPrintable(sales()->errorString()));
    // The heart of the test: fifty rows cost exactly as many statements as one.
    QCOMPARE(fifty, one);
}

// Read at once, the bills of one order still each hold a whole order of
// their own, lines and all, as a bill read alone does.
void TestListStatements::billsOfAnOrderEachHaveTheirOwnOrder()
{
    // Stores three bills against the one order.
    for (int n = 1; n <= 3; ++n)
        QVERIFY(store(QStringLiteral("bills of an order"), n));
    EntityMakanDitempat order;
    order.setId(m_order);
    const QList<EntityInvoiceMakanDitempat *> bills = sales()->getInvoicesByOrder(&order);
    QCOMPARE(bills.size(), 3);
    QSet<EntityMakanDitempat *> orders;
    // Each bill must hold its own order object, parented to it, with the order's id, a meja and
    // the two lines from init. The bill also keeps its own two lines.
    for (EntityInvoiceMakanDitempat *bill : bills) {
        EntityMakanDitempat *own = bill->getMakanDitempat();
        QVERIFY(own);
        QCOMPARE(own->parent(), bill);
        QCOMPARE(own->getId(), m_order);
        QVERIFY(own->getMeja());
        QCOMPARE(own->getDetails().size(), 2);
        for (EntityMakanDitempatDetail *line : own->getDetails())
            QCOMPARE(line->parent(), own);
        QCOMPARE(bill->getDetails().size(), 2);
        orders.insert(own);
    }
    // Three distinct pointers show that no order object is shared between bills.
    QCOMPARE(orders.size(), 3);
    // A bill found on its own by id serves as the reference for how many order lines a bill should
    // carry.
    const std::unique_ptr<EntityInvoiceMakanDitempat> alone(sales()->findInvoiceMakanDitempat(bills.first()->getId()));
    QVERIFY(alone && alone->getMakanDitempat());
    QCOMPARE(alone->getMakanDitempat()->getDetails().size(), bills.first()->getMakanDitempat()->getDetails().size());
    // Deleting the bills also frees the orders and lines parented to them.
    qDeleteAll(bills);
}

// The stock card's last page: the count, the rows, the balance its newest
// row ends on and the item's opening stock for the row the range opens
// with, each one statement, prepared once per connection rather than
// prepared and released on every refresh.
void TestListStatements::stockCardPageInFourStatements()
{
    // The first read prepares the statements, and the second is the one counted.
    QVERIFY(store(QStringLiteral("stock card"), 1));
    QCOMPARE(read(QStringLiteral("stock card")), 1);
    const StockFixture::StatementCount before = StockFixture::StatementCount::now();
    QCOMPARE(read(QStringLiteral("stock card")), 1);
    const StockFixture::StatementCount after = StockFixture::StatementCount::now();
    QCOMPARE(after.failed, before.failed);
    // Exactly four statements, which keeps the card from growing back to per-row reads.
    QCOMPARE(after.committed - before.committed, 4);
}

// The take-away orders' first page: the count of the filter, and the
// orders with their lines and items read joined in one statement. The
// orders and lines are the ones stored, newest first, each line its order's.
void TestListStatements::takeAwayPageInTwoStatements()
{
    const QString list = QStringLiteral("take-away orders");
    for (int n = 1; n <= 3; ++n)
        QVERIFY(store(list, n));
    // An order without lines still shows.
    std::unique_ptr<EntityBawaPulang> empty = SalesFixture::newTakeAwayOrder(kDay.addDays(9), {});
    // The empty order is dated kDay + 9, later than any stored one, so newest first puts it at
    // index 0.
    QVERIFY(KovarMapperRegistry::instance()->getBawaPulang()->insert(empty.get()));
    // This warm read also checks that the empty order is counted, giving 4.
    QCOMPARE(read(list), 4);
    const StockFixture::StatementCount before = StockFixture::StatementCount::now();
    HYXPaging page;
    page.setPageRows(100);
    BawaPulangFilter filter;
    filter.page = &page;
    const QList<EntityBawaPulang *> orders = sales()->getBawaPulangList(filter);
    const StockFixture::StatementCount after = StockFixture::StatementCount::now();
    QVERIFY2(!sales()->hasErrors(), qPrintable(sales()->errorString()));
    QCOMPARE(after.failed, before.failed);
    // One statement for the count and one for the joined orders, lines and items.
    QCOMPARE(after.committed - before.committed, 2);
    // The total comes from the count, so the filter's total and the list must agree.
    QCOMPARE(page.getTotal(), qint64(4));
    QCOMPARE(orders.size(), 4);
    QCOMPARE(orders.first()->getId(), empty->getId());
    QVERIFY(orders.first()->getDetails().isEmpty());
    // From index 1 on, dates must not increase. Each order has its member parented to it and the
    // two lines store wrote, in id order, with quantities 1 then 2 and the init item.
    for (int i = 1; i < orders.size(); ++i) {
        EntityBawaPulang *order = orders.at(i);
        QVERIFY(order->getTgl() <= orders.at(i - 1)->getTgl());
        QVERIFY(order->getMember());
        QCOMPARE(order->getMember()->parent(), order);
        const QList<EntityBawaPulangDetail *> lines = order->getDetails();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0)->getId() < lines.at(1)->getId());
        for (int qty = 1; qty <= 2; ++qty) {
            EntityBawaPulangDetail *line = lines.at(qty - 1);
            QCOMPARE(line->parent(), order);
            QCOMPARE(line->getQty(), qty);
            QVERIFY(line->getItem());
            QCOMPARE(line->getItem()->getId(), m_stockItem);
        }
    }
    qDeleteAll(orders);
}

// Builds the application object and runs every slot in turn.
QTEST_MAIN(TestListStatements)
#include "tst_liststatements.moc"
