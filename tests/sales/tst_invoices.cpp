/*
 * Tests the sales invoice header and its lines, covering their default values, money arithmetic,
 * tables, keys and indexes, how they are stored and read back, the quantity-sold query, and the
 * stock-card rows that lines of stock items write. The modules are registered once for the run;
 * init then builds a fresh database before every test, holding one stock item and one service
 * item, and cleanup drops it afterwards. storeInvoice writes a header and its lines through one
 * DocumentWrite. stockRows renders an item's stock-card rows as a single string, so a test can
 * compare the whole card with one expected text.
 */
#include "appcontext.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicedetail.h"
#include "datamapperitem.h"
#include "datamappermember.h"
#include "documentwrite.h"
#include "entityinvoicedetail.h"
#include "entityitemhistory.h"
#include "iinvoice.h"
#include "invoice.h"
#include "itemsfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "salesfixture.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// The sales invoice header and lines as their mappers store them, the
// quantities sold that stock on hand reads, and the stock-card rows that
// lines of stock items write.
class TestInvoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newEntities();
    void setSplitQty_data();
    void setSplitQty();
    void calculateNetDue_data();
    void calculateNetDue();
    void changeSubtotal_data();
    void changeSubtotal();
    void registeredBetweenItemsAndStock();
    void tablesKeysAndIndexes();
    void createTableAgainKeepsData();
    void headerRoundTrip();
    void numberIsUnique();
    void quantityUsed_data();
    void quantityUsed();
    void quantityUsedWithoutTablesIsZero();
    void stockCardFollowsLines_data();
    void stockCardFollowsLines();
    void stockCardFollowsHeaderDate();
    void lineWithoutStockCardIsNotStored();
    void stockCardAgreesWithStockOnHand();

private:
    // The mapper is looked up from the registry on every call, so nothing here holds a pointer
    // across tests.
    DataMapperInvoice *invoices() const { return PosMapperRegistry::instance()->getInvoice(); }
    // The line mapper belongs to the invoice mapper; registeredBetweenItemsAndStock checks that it
    // is the invoice mapper's child.
    DataMapperInvoiceDetail *lines() const { return invoices()->getDetailMapper(); }
    // A stored header of the date with one line per (item, quantity), in
    // one document write; its id, or -1.
    int storeInvoice(const QString &no, const QDate &date, const QList<SalesFixture::Line> &entries);
    // The account code set here goes to acct_code, which has a foreign key to bank(kode), so
    // inserts only succeed where bank holds that code.
    std::unique_ptr<Invoice> newHeader(const QString &no, const QDate &date) const;
    // Returns an empty string when the item has no sale rows on its card.
    static QString stockRows(int itemId);

    // Set by init before every test, so each test sees the ids from its own fresh database.
    int m_stockItem = 0;
    int m_menuItem = 0;
};

void TestInvoices::initTestCase()
{
    // Registration happens once for the whole run, while the tables are rebuilt per test in init.
    SalesFixture::registerModules();
    registerPurchasingModule();
    registerPayablesModule();
    // Every test goes through invoices(), so the run stops here if the invoice mapper was never
    // registered.
    QVERIFY(invoices());
}

void TestInvoices::init()
{
    // A new database per test keeps rows and ids from leaking between tests or between rows of
    // data-driven tests.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    // The 10 is this item's opening quantity; stockCardAgreesWithStockOnHand starts its expected
    // balance from 10.
    m_stockItem = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    // A SERVICE item stands in as the menu item that keeps no stock card.
    std::unique_ptr<EntityItem> menu =
        ItemsFixture::newItem(QStringLiteral("NSG"), QStringLiteral("Fried rice"), EntityItem::SERVICE);
    QVERIFY(PosBusinessRegistry::instance()->getItem()->insert(menu.get()));
    m_menuItem = menu->getId();
    // Error state lives on the registry-owned mappers, which outlive each test, so an error left
    // by one test would otherwise show up in the next.
    invoices()->clearError();
    lines()->clearError();
}

void TestInvoices::cleanup()
{
    // Memory held by the application context is cleared before its database is dropped.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

std::unique_ptr<Invoice> TestInvoices::newHeader(const QString &no, const QDate &date) const
{
    auto header = std::make_unique<Invoice>();
    header->setInvoiceNo(no);
    header->setInvoiceDate(date);
    header->setInvoiceType(QStringLiteral("TRD"));
    header->setAcctCode(QStringLiteral("1010"));
    return header;
}

int TestInvoices::storeInvoice(const QString &no, const QDate &date, const QList<SalesFixture::Line> &entries)
{
    // Each line, and the item stub it points to, is parented to the header, so all of them are
    // freed when this unique_ptr goes out of scope.
    std::unique_ptr<Invoice> header = newHeader(no, date);
    QList<EntityInvoiceDetail *> details;
    for (const SalesFixture::Line &entry : entries) {
        auto *line = new EntityInvoiceDetail(header.get());
        // The item is a stub that carries only its id, which is all a line needs to reference
        // item(id).
        auto *item = new EntityItem(line);
        item->setId(entry.first);
        line->setItem(item);
        line->setQty(entry.second);
        // Every line is priced at 500 with no discount and a total of 500 times its quantity; for
        // a quantity of 3 the total is 1500. That 500 is the unit price stockRows prints.
        line->setPriceEach(new Money(line, 500, QStringLiteral("Rp")));
        line->setDiscount(new Money(line, 0, QStringLiteral("Rp")));
        line->setTotal(new Money(line, 500 * entry.second, QStringLiteral("Rp")));
        details.append(line);
    }
    DocumentWrite write(invoices());
    // If the write cannot begin, nothing has been stored yet and the helper reports -1.
    if (!write.begin())
        return -1;
    // The header is inserted first, because its id does not exist until it is stored. On failure
    // the mapper's error is handed to the write and taken off the mapper, which leaves the mapper
    // clear.
    if (!write.row(header.get(), [&] { return invoices()->insert(header.get()); })) {
        write.fail(invoices()->takeError());
        return -1;
    }
    // The foreign key invoice_id can be filled only after the header insert has given the header
    // its id.
    for (EntityInvoiceDetail *line : qAsConst(details))
        line->setInvoiceId(header->getId());
    // The result of the line inserts is not checked here; commit decides whether the whole
    // document succeeds.
    write.insertLines(lines(), details);
    // Returns the header's id only when the header and all its lines were committed together.
    return write.commit(QStringLiteral("lines failed\r\n")) ? header->getId() : -1;
}

QString TestInvoices::stockRows(int itemId)
{
    // Only rows with tran_type 2 for the item are read, ordered by date and then by id, and joined
    // with ", ". For example, a sale of 3 under number N1 reads "date N1 in 0 out 3 Rp 500". Over
    // zero rows string_agg yields NULL, and toString turns that into the empty string the data
    // rows expect.
    return TestDatabase::scalar(
               QStringLiteral("select string_agg(to_char(trans_date, 'YYYY-MM-DD') || ' ' || no || ' in ' || qty_in "
                              "|| ' out ' || qty_out || ' ' || unit_price_currency || ' ' || unit_price_amount, ', ' "
                              "order by trans_date, id) from item_history where tran_type = 2 and item_id = %1")
                   .arg(itemId))
        .toString();
}

void TestInvoices::newEntities()
{
    Invoice header;
    QCOMPARE(header.getStatus(), 0);
    // An id of -9999 marks an entity that has never been stored; lineWithoutStockCardIsNotStored
    // relies on the same value.
    QCOMPARE(header.getId(), -9999);
    QVERIFY(header.getInvoiceDate().isNull());
    QVERIFY(header.getInvoiceNo().isEmpty());
    QVERIFY(header.getInvoiceType().isEmpty());
    QVERIFY(header.getNote().isEmpty());
    QVERIFY(header.getPemesan().isEmpty());
    QVERIFY(header.getAcctCode().isEmpty());
    QVERIFY(!header.getMember());
    QVERIFY(!header.getEmployee());
    QVERIFY(!header.getAgent());
    const QString currency = QStringLiteral("Rp");
    // The header creates all eight amounts up front, each zero in Rp and owned by the header.
    const QList<Money *> amounts {header.getSubtotal(),     header.getDiscount(),   header.getTax(),
                                  header.getGrandTotal(),   header.getAmountPaid(), header.getNetDue(),
                                  header.getOtherPayment(), header.getService()};
    QSet<Money *> distinct;
    for (Money *amount : amounts) {
        QVERIFY(amount);
        QCOMPARE(amount->getRawAmount(), qint64(0));
        QCOMPARE(amount->getCurrency(), currency);
        QCOMPARE(amount->parent(), &header);
        distinct.insert(amount);
    }
    // Eight distinct pointers prove that no two amounts share one object, so changing one amount
    // cannot change another.
    QCOMPARE(distinct.size(), 8);

    EntityInvoiceDetail line;
    QCOMPARE(line.getInvoiceId(), -9999);
    QCOMPARE(line.getQty(), 0);
    // Unlike the header, a new line starts with no item and no amounts at all.
    QVERIFY(!line.getItem());
    QVERIFY(!line.getPriceEach());
    QVERIFY(!line.getDiscount());
    QVERIFY(!line.getTotal());
    QCOMPARE(line.getSplitQty(), 0);
    QVERIFY(line.getSplitGroup().isEmpty());
}

void TestInvoices::setSplitQty_data()
{
    // The line starts with a quantity of 5 at 10 each and a total of 50. Each split moves n units
    // off the line, and the total is recomputed from the price each times the quantity left.
    QTest::addColumn<QList<int>>("splits");
    QTest::addColumn<bool>("withTotal");
    QTest::addColumn<int>("qty");
    QTest::addColumn<int>("splitQty");
    QTest::addColumn<double>("total"); // -1: no total

    QTest::newRow("two of five") << QList<int> {2} << true << 3 << 2 << 30.0;
    // splitQty is set by each call, not added up: splitting 2 and then 1 leaves a quantity of
    // 5-2-1 = 2, a split quantity of 1 and a total of 2 × 10 = 20.
    QTest::newRow("then one more") << QList<int> {2, 1} << true << 2 << 1 << 20.0;
    // Splitting every unit leaves a quantity of 0 and a total of 0, not a null total.
    QTest::newRow("all of it") << QList<int> {5} << true << 0 << 5 << 0.0;
    // Without a total to begin with, the quantities still move, but no total is created.
    QTest::newRow("without a total") << QList<int> {2} << false << 3 << 2 << -1.0;
}

void TestInvoices::setSplitQty()
{
    QFETCH(QList<int>, splits);
    QFETCH(bool, withTotal);
    QFETCH(int, qty);
    QFETCH(int, splitQty);
    QFETCH(double, total);

    EntityInvoiceDetail line;
    line.setQty(5);
    line.setPriceEach(new Money(&line, 10, QStringLiteral("USD")));
    // The total is only created for the rows that expect one; otherwise the line keeps a null
    // total.
    Money *before = withTotal ? new Money(&line, 50, QStringLiteral("USD")) : nullptr;
    line.setTotal(before);
    for (int n : splits)
        line.setSplitQty(n);
    QCOMPARE(line.getQty(), qty);
    QCOMPARE(line.getSplitQty(), splitQty);
    if (total < 0) {
        QVERIFY(!line.getTotal());
        return;
    }
    // The recomputed total keeps the price's currency, not a default one.
    QCOMPARE(line.getTotal()->getAmount(), total);
    QCOMPARE(line.getTotal()->getCurrency(), QStringLiteral("USD"));
    // The new total dies with the line.
    QCOMPARE(line.getTotal()->parent(), &line);
}

void TestInvoices::calculateNetDue_data()
{
    // The net due is the grand total minus the amount paid minus the other payment.
    QTest::addColumn<double>("grandTotal");
    QTest::addColumn<double>("paid");
    QTest::addColumn<double>("other"); // -1: no value
    QTest::addColumn<double>("netDue");

    QTest::newRow("part paid, part other") << 100.0 << 60.0 << 15.0 << 25.0;
    QTest::newRow("overpaid") << 100.0 << 120.0 << 0.0 << -20.0;
    QTest::newRow("fully paid") << 100.0 << 100.0 << 0.0 << 0.0;
    // 10.05 - 3.02 - 0.01 = 7.02; the comparison in cents catches any floating-point drift.
    QTest::newRow("cents") << 10.05 << 3.02 << 0.01 << 7.02;
    // A null other payment counts as zero: 100 - 40 = 60.
    QTest::newRow("no other payment") << 100.0 << 40.0 << -1.0 << 60.0;
    // 30,000,000 × 100 = 3,000,000,000 cents, which is beyond a 32-bit signed integer.
    QTest::newRow("past 2^31 minor units") << 30000000.0 << 0.0 << 0.0 << 30000000.0;
}

void TestInvoices::calculateNetDue()
{
    QFETCH(double, grandTotal);
    QFETCH(double, paid);
    QFETCH(double, other);
    QFETCH(double, netDue);

    Invoice header;
    Money *old = header.getNetDue();
    header.setGrandTotal(new Money(&header, grandTotal, QStringLiteral("USD")));
    header.setAmountPaid(new Money(&header, paid, QStringLiteral("USD")));
    // A negative data value means the other payment is set to null rather than to an amount.
    header.setOtherPayment(other < 0 ? nullptr : new Money(&header, other, QStringLiteral("USD")));
    header.calculateNetDue();
    // calculateNetDue replaces the net-due object instead of changing the old one in place.
    QVERIFY(header.getNetDue() != old);
    // Raw amounts in USD are whole cents, so the expected value is rounded from the amount times
    // 100.
    QCOMPARE(header.getNetDue()->getRawAmount(), qRound64(netDue * 100));
    QCOMPARE(header.getNetDue()->getCurrency(), QStringLiteral("USD"));
    // The old value may still be shown somewhere: it stays, the invoice's.
    QCOMPARE(old->parent(), &header);
}

void TestInvoices::changeSubtotal_data()
{
    // On the new subtotal, tax is 10 % and service 5 %; the grand total is the subtotal minus the
    // discount plus tax plus service.
    QTest::addColumn<double>("discPerc");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("newSubtotal");
    QTest::addColumn<double>("newDiscPerc");
    QTest::addColumn<double>("newDiscount");
    QTest::addColumn<double>("grandTotal");
    // On a subtotal of 1,500,000 with tax 10 % (150,000) and service 5 %
    // (75,000): the tax and service given as percentages follow every time.
    QTest::newRow("discount as a percentage, more units")
        << 10.0 << 150000.0 << 2000000.0 << 10.0 << 200000.0 << 2100000.0;
    // Traced: 500,000 - 50,000 + 50,000 + 25,000 = 525,000.
    QTest::newRow("discount as a percentage, fewer units")
        << 10.0 << 150000.0 << 500000.0 << 10.0 << 50000.0 << 525000.0;
    // 40,000 is 2.667 % of 1,500,000, whose amount is 40,005: the discount
    // was given as an amount.
    QTest::newRow("discount as an amount") << 2.667 << 40000.0 << 2000000.0 << 2.0 << 40000.0 << 2260000.0;
    // With a zero subtotal, every amount becomes zero, while the discount percentage stays at 10.
    QTest::newRow("nothing left") << 10.0 << 150000.0 << 0.0 << 10.0 << 0.0 << 0.0;
}

// The lines of a stored bill changed: what was given as a percentage of the
// subtotal follows it, an amount stays.
void TestInvoices::changeSubtotal()
{
    QFETCH(double, discPerc);
    QFETCH(double, discount);
    QFETCH(double, newSubtotal);
    const QString rp = QStringLiteral("Rp");
    Invoice header;
    header.setSubtotal(new Money(&header, 1500000.0, rp));
    header.setDiscountPerc(discPerc);
    header.setDiscount(new Money(&header, discount, rp));
    header.setTaxPerc(10.0);
    header.setTax(new Money(&header, 150000.0, rp));
    header.setServicePerc(5.0);
    header.setService(new Money(&header, 75000.0, rp));
    // A payment of 10,000 is set so that the recomputed net due can be checked as the grand total
    // minus 10,000.
    header.setAmountPaid(new Money(&header, 10000.0, rp));

    // The new subtotal has no parent when it is passed in; the next check shows the header adopts
    // it.
    header.changeSubtotal(new Money(nullptr, newSubtotal, rp));
    QCOMPARE(header.getSubtotal()->parent(), &header);
    QCOMPARE(header.getSubtotal()->getAmount(), newSubtotal);
    QTEST(header.getDiscountPerc(), "newDiscPerc");
    QTEST(header.getDiscount()->getAmount(), "newDiscount");
    QCOMPARE(header.getTaxPerc(), 10.0);
    // Tax is taken on the new subtotal, not on the subtotal after the discount.
    QCOMPARE(header.getTax()->getAmount(), newSubtotal / 10);
    QCOMPARE(header.getService()->getAmount(), newSubtotal / 20);
    QTEST(header.getGrandTotal()->getAmount(), "grandTotal");
    // QTEST has already compared the grand total; this fetch only provides it for working out the
    // net due.
    QFETCH(double, grandTotal);
    QCOMPARE(header.getNetDue()->getAmount(), grandTotal - 10000.0);
    QCOMPARE(header.getGrandTotal()->getCurrency(), rp);
}

void TestInvoices::registeredBetweenItemsAndStock()
{
    const QStringList order = PosMapperRegistry::registrationOrder();
    // The invoice mapper must be registered after the item mapper, directly after the grouped-item
    // mapper and directly before the stock-take mapper.
    QVERIFY(order.indexOf(QStringLiteral("item")) < order.indexOf(QStringLiteral("invoice")));
    QCOMPARE(order.indexOf(QStringLiteral("invoice")), order.indexOf(QStringLiteral("grouped item")) + 1);
    QCOMPARE(order.indexOf(QStringLiteral("stock take")), order.indexOf(QStringLiteral("invoice")) + 1);
    QCOMPARE(invoices()->getName(), QStringLiteral("invoice"));
    QCOMPARE(invoices()->getTableName(), QStringLiteral("invoice"));
    QCOMPARE(lines()->getName(), QStringLiteral("invoice detail"));
    QCOMPARE(lines()->getTableName(), QStringLiteral("invoice_detail"));
    QCOMPARE(lines()->parent(), invoices());
    PosMapperRegistry *pos = PosMapperRegistry::instance();
    // Each related mapper is cast to the common base type, so the check compares pointer identity
    // with the instance the registry hands out.
    QCOMPARE(static_cast<HYXDataMapper *>(invoices()->getEmployeeMapper()), pos->get(QStringLiteral("employee")));
    QCOMPARE(static_cast<HYXDataMapper *>(invoices()->getMemberMapper()), pos->get(QStringLiteral("member")));
    QCOMPARE(static_cast<HYXDataMapper *>(invoices()->getAgentMapper()), pos->get(QStringLiteral("agent")));
    QCOMPARE(static_cast<HYXDataMapper *>(invoices()->getItemMapper()), pos->get(QStringLiteral("item")));
}

void TestInvoices::tablesKeysAndIndexes()
{
    // Both tables are dropped with cascade so that createTable builds them and their keys from
    // nothing.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table invoice_detail, invoice cascade")));
    // Creating the invoice tables also creates invoice_detail, which the later queries read.
    QVERIFY2(invoices()->createTable(1), qPrintable(invoices()->errorText()));
    // Object ids grow with each table created: the headers come first.
    QVERIFY(TestDatabase::scalar(QStringLiteral("select 'invoice'::regclass::oid < 'invoice_detail'::regclass::oid"))
                .toBool());
    // The foreign keys are read from the PostgreSQL catalog as their definition text, so they are
    // checked by substring regardless of their order.
    const QString keys =
        TestDatabase::scalar(QStringLiteral("select string_agg(pg_get_constraintdef(oid), ' | ' order by 1) from "
                                            "pg_constraint where contype = 'f' and conrelid = 'invoice'::regclass"))
            .toString();
    for (const char *key :
         {"FOREIGN KEY (acct_code) REFERENCES bank(kode)",
          "FOREIGN KEY (employee_id) REFERENCES "
          "employee(id)",
          "FOREIGN KEY (agent_id) REFERENCES agent(id)", "FOREIGN KEY (member_id) REFERENCES member(id)"})
        QVERIFY2(keys.contains(QLatin1String(key)), qPrintable(keys));
    const QString lineKeys =
        TestDatabase::scalar(
            QStringLiteral("select string_agg(pg_get_constraintdef(oid), ' | ' order by 1) from "
                           "pg_constraint where contype = 'f' and conrelid = 'invoice_detail'::regclass"))
            .toString();
    QVERIFY2(lineKeys.contains(QLatin1String("FOREIGN KEY (invoice_id) REFERENCES invoice(id)")), qPrintable(lineKeys));
    QVERIFY2(lineKeys.contains(QLatin1String("FOREIGN KEY (item_id) REFERENCES item(id)")), qPrintable(lineKeys));
    // The index definitions of the three tables are gathered into one string and checked by
    // substring.
    const QString indexes =
        TestDatabase::scalar(QStringLiteral("select string_agg(indexdef, ' | ') from pg_indexes where tablename in "
                                            "('invoice', 'invoice_detail', 'item_history')"))
            .toString();
    for (const char *index : {"UNIQUE INDEX invoice_no_unique ON public.invoice USING btree (no)",
                              "INDEX invoice_date_id ON public.invoice USING btree (invoice_date, id)",
                              "INDEX invoice_member ON public.invoice USING btree (member_id)",
                              "INDEX invoice_detail_item ON public.invoice_detail USING btree (item_id, invoice_id)",
                              "INDEX invoice_detail_invoice ON public.invoice_detail USING btree (invoice_id)",
                              "INDEX item_history_transaction ON public.item_history USING btree (tran_type, tran_id)"})
        QVERIFY2(indexes.contains(QLatin1String(index)), qPrintable(indexes));
    // With the INCLUDE columns, queries by item and date can read the quantities and transaction
    // type from the index itself.
    const QString movesIndex = QStringLiteral("INDEX item_history_item_date_moves ON public.item_history USING btree "
                                              "(item_id, trans_date, id) INCLUDE (qty_in, qty_out, tran_type)");
    QVERIFY2(indexes.contains(movesIndex), qPrintable(indexes));
}

void TestInvoices::createTableAgainKeepsData()
{
    // One header with one line is stored before createTable runs a second time.
    QVERIFY(storeInvoice(QStringLiteral("TRD0001"), QDate(2025, 3, 1), {{m_stockItem, 1}}) > 0);
    // An installed database: its account key and indexes exist already.
    QVERIFY2(invoices()->createTable(2), qPrintable(invoices()->errorText()));
    QVERIFY(!invoices()->hasError());
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice_detail")), 1);
    // Exactly one constraint named acct_code proves the second run added no duplicate key.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from pg_constraint where conname = 'acct_code'"))
                 .toInt(),
             1);
}

void TestInvoices::headerRoundTrip()
{
    std::unique_ptr<Invoice> header = newHeader(QStringLiteral("TRD03250001"), QDate(2025, 3, 14));
    header->setNote(QStringLiteral("by the window"));
    header->setStatus(Invoice::PartlyPaid);
    header->setPemesan(QStringLiteral("Budi"));
    header->setDiscountPerc(10);
    header->setTaxPerc(11.5);
    header->setServicePerc(5);
    // The amounts are in Rp, where the raw amount equals the amount given. Values past the 32-bit
    // range must survive the round trip.
    header->setSubtotal(new Money(header.get(), 3000000000.0, QStringLiteral("Rp")));
    header->setGrandTotal(new Money(header.get(), 2750000000.0, QStringLiteral("Rp")));
    header->setAmountPaid(new Money(header.get(), 1000, QStringLiteral("Rp")));
    header->setOtherPayment(new Money(header.get(), 250, QStringLiteral("Rp")));
    // In Rp: 2,750,000,000 - 1,000 - 250 = 2,749,998,750, which is the net due read back below.
    header->calculateNetDue();
    // The fixture's member, employee and agent are parented to the header and referenced by their
    // codes.
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), header.get());
    header->setMember(member);
    auto *employee =
        SalesFixture::stubOf<EntityEmployee>(QStringLiteral("employee"), QStringLiteral("E1"), header.get());
    header->setEmployee(employee);
    auto *agent = SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), QStringLiteral("G1"), header.get());
    header->setAgent(agent);
    QVERIFY2(invoices()->insert(header.get()), qPrintable(invoices()->errorText()));

    // The agent is never written from the header.
    QVERIFY(TestDatabase::scalar(QStringLiteral("select agent_id from invoice")).isNull());

    // find hands back the base type, which the test casts and owns.
    std::unique_ptr<Invoice> read(static_cast<Invoice *>(invoices()->find(header->getId())));
    QVERIFY(read);
    QCOMPARE(read->getInvoiceNo(), QStringLiteral("TRD03250001"));
    QCOMPARE(read->getInvoiceDate(), QDate(2025, 3, 14));
    QCOMPARE(read->getNote(), QStringLiteral("by the window"));
    QCOMPARE(read->getStatus(), int(Invoice::PartlyPaid));
    QCOMPARE(read->getPemesan(), QStringLiteral("Budi"));
    QCOMPARE(read->getDiscountPerc(), 10.0);
    QCOMPARE(read->getTaxPerc(), 11.5);
    QCOMPARE(read->getServicePerc(), 5.0);
    QCOMPARE(read->getSubtotal()->getRawAmount(), qint64(3000000000));
    QCOMPARE(read->getGrandTotal()->getRawAmount(), qint64(2750000000));
    QCOMPARE(read->getNetDue()->getRawAmount(), qint64(2749998750));
    // The net due read back belongs to the header that was read, so it is freed along with that
    // header.
    QCOMPARE(read->getNetDue()->parent(), read.get());
    QVERIFY(read->getMember());
    QCOMPARE(read->getMember()->getKode(), QStringLiteral("M1"));
    QVERIFY(read->getEmployee());
    QCOMPARE(read->getEmployee()->getKode(), QStringLiteral("E1"));
    QVERIFY(!read->getAgent());
    QCOMPARE(read->getAcctCode(), QStringLiteral("1010"));
}

void TestInvoices::numberIsUnique()
{
    std::unique_ptr<Invoice> first = newHeader(QStringLiteral("TRD03250001"), QDate(2025, 3, 1));
    QVERIFY(invoices()->insert(first.get()));
    std::unique_ptr<Invoice> second = newHeader(QStringLiteral("TRD03250001"), QDate(2025, 3, 2));
    // The second header differs only in its date, so only the number can be what is refused.
    QVERIFY(!invoices()->insert(second.get()));
    QVERIFY2(invoices()->takeError().contains(QLatin1String("invoice_no_unique")), "the unique index refused it");
    // The refused insert left no row behind.
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice")), 1);
}

void TestInvoices::quantityUsed_data()
{
    // With a null from, the one-date form is used, which counts every sale up to and including the
    // given date.
    QTest::addColumn<QDate>("from"); // null: the one-date form
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("stockItem");
    QTest::addColumn<int>("menuItem");

    // Sales of 3 on 2 March, 4 on 5 March (unpaid) and 5 on 9 March; the
    // menu item 2 on 5 March.
    QTest::newRow("before any sale") << QDate() << QDate(2025, 3, 1) << 0 << 0;
    QTest::newRow("the sale's own day counts") << QDate() << QDate(2025, 3, 2) << 3 << 0;
    QTest::newRow("paid or not") << QDate() << QDate(2025, 3, 5) << 7 << 2;
    QTest::newRow("everything") << QDate() << QDate(2025, 12, 31) << 12 << 2;
    // Both bounds are inclusive: 3 + 4 + 5 = 12.
    QTest::newRow("both bounds count") << QDate(2025, 3, 2) << QDate(2025, 3, 9) << 12 << 2;
    // Only N2 falls strictly between the first and third sales, giving 4 of the stock item and 2
    // of the menu item.
    QTest::newRow("between") << QDate(2025, 3, 3) << QDate(2025, 3, 8) << 4 << 2;
    QTest::newRow("nothing in range") << QDate(2025, 3, 10) << QDate(2025, 3, 31) << 0 << 0;
}

void TestInvoices::quantityUsed()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, stockItem);
    QFETCH(int, menuItem);

    QVERIFY(storeInvoice(QStringLiteral("N1"), QDate(2025, 3, 2), {{m_stockItem, 3}}) > 0);
    QVERIFY(storeInvoice(QStringLiteral("N2"), QDate(2025, 3, 5), {{m_stockItem, 4}, {m_menuItem, 2}}) > 0);
    // Status 2 is set directly in SQL on N2; the rows show that the count includes it either way.
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set status = 2 where no = 'N2'")));
    QVERIFY(storeInvoice(QStringLiteral("N3"), QDate(2025, 3, 9), {{m_stockItem, 5}}) > 0);
    EntityItem stock;
    stock.setId(m_stockItem);
    EntityItem menu;
    menu.setId(m_menuItem);
    // Chooses between the one-date and the two-date form according to the data row.
    const auto used = [&](EntityItem *item) {
        return from.isNull() ? invoices()->getQuantityUsed(to, item) : invoices()->getQuantityUsed(from, to, item);
    };
    QCOMPARE(used(&stock), stockItem);
    // The menu item is counted too, although it keeps no stock card.
    QCOMPARE(used(&menu), menuItem);
    // A null item counts 0 and sets no error.
    QCOMPARE(used(nullptr), 0);
    QVERIFY(!invoices()->hasError());
}

void TestInvoices::quantityUsedWithoutTablesIsZero()
{
    QVERIFY(storeInvoice(QStringLiteral("N1"), QDate(2025, 3, 2), {{m_stockItem, 3}}) > 0);
    // With the line table gone, both forms must answer 0 instead of failing or setting an error.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table invoice_detail cascade")));
    EntityItem stock;
    stock.setId(m_stockItem);
    QCOMPARE(invoices()->getQuantityUsed(QDate(2025, 3, 31), &stock), 0);
    QCOMPARE(invoices()->getQuantityUsed(QDate(2025, 3, 1), QDate(2025, 3, 31), &stock), 0);
    QVERIFY(!invoices()->hasError());
}

void TestInvoices::stockCardFollowsLines_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("rows");

    // The card row carries the header's number, quantity out and the line's price each.
    QTest::newRow("stored") << "none"
                            << "2025-03-02 N1 in 0 out 3 Rp 500";
    QTest::newRow("quantity changed") << "qty"
                                      << "2025-03-02 N1 in 0 out 7 Rp 500";
    QTest::newRow("item changed to a menu item") << "item"
                                                 << "";
    QTest::newRow("line removed") << "remove"
                                  << "";
}

void TestInvoices::stockCardFollowsLines()
{
    QFETCH(QString, change);
    QFETCH(QString, rows);

    // The stock line is stored before the menu line, and the next checks rely on that order.
    const int id = storeInvoice(QStringLiteral("N1"), QDate(2025, 3, 2), {{m_stockItem, 3}, {m_menuItem, 1}});
    QVERIFY(id > 0);
    // A menu item keeps no stock card.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history")).toInt(), 1);
    // The caller owns the lines returned, which are deleted below.
    QList<EntityInvoiceDetail *> stored = lines()->findByInvoiceId(id);
    QCOMPARE(stored.size(), 2);
    EntityInvoiceDetail *line = stored.first();
    QCOMPARE(line->getItem()->getId(), m_stockItem);
    bool ok = true;
    if (change == QLatin1String("qty")) {
        line->setQty(7);
        ok = lines()->update(line);
    } else if (change == QLatin1String("item")) {
        // Only the stub's id is changed, turning this into a line for the service item, so its
        // stock-card row must go.
        line->getItem()->setId(m_menuItem);
        ok = lines()->update(line);
    } else if (change == QLatin1String("remove")) {
        ok = lines()->remove(line);
    }
    // The lines are deleted before the checks, so a failing check does not leak them.
    qDeleteAll(stored);
    QVERIFY2(ok, qPrintable(lines()->errorText()));
    // A quantity change rewrites the row in place; a change of item or a removal leaves the card
    // empty.
    QCOMPARE(stockRows(m_stockItem), rows);
}

void TestInvoices::stockCardFollowsHeaderDate()
{
    // Two lines of the same item give two card rows, and both must follow the header.
    const int id = storeInvoice(QStringLiteral("N1"), QDate(2025, 3, 2), {{m_stockItem, 3}, {m_stockItem, 2}});
    QVERIFY(id > 0);
    std::unique_ptr<Invoice> header(static_cast<Invoice *>(invoices()->find(id)));
    header->setInvoiceDate(QDate(2025, 4, 1));
    header->setInvoiceNo(QStringLiteral("N9"));
    QVERIFY2(invoices()->update(header.get()), qPrintable(invoices()->errorText()));
    // One successful update moves the version from 1 to 2.
    QCOMPARE(header->getVersion(), 2);
    QCOMPARE(stockRows(m_stockItem),
             QStringLiteral("2025-04-01 N9 in 0 out 3 Rp 500, 2025-04-01 N9 in 0 out 2 Rp 500"));

    // A stale header moves nothing.
    header->setVersion(1);
    header->setInvoiceDate(QDate(2025, 5, 1));
    QVERIFY(!invoices()->update(header.get()));
    QCOMPARE(header->getVersion(), 1);
    // The card keeps the date from the earlier successful update.
    QVERIFY(stockRows(m_stockItem).startsWith(QLatin1String("2025-04-01")));
}

void TestInvoices::lineWithoutStockCardIsNotStored()
{
    std::unique_ptr<Invoice> header = newHeader(QStringLiteral("N1"), QDate(2025, 3, 2));
    QVERIFY(invoices()->insert(header.get()));
    // With the table renamed, the stock-card write for the line fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table item_history rename to item_history_gone")));
    EntityInvoiceDetail line;
    auto *item = new EntityItem(&line);
    item->setId(m_stockItem);
    line.setItem(item);
    line.setInvoiceId(header->getId());
    line.setQty(1);
    line.setPriceEach(new Money(&line, 500, QStringLiteral("Rp")));
    line.setDiscount(new Money(&line, 0, QStringLiteral("Rp")));
    line.setTotal(new Money(&line, 500, QStringLiteral("Rp")));
    // The line insert fails as a whole: the error names item_history, no id is given and no detail
    // row remains.
    QVERIFY(!lines()->insert(&line));
    QVERIFY2(lines()->takeError().contains(QLatin1String("item_history")), "the stock card's failure");
    QCOMPARE(line.getId(), -9999);
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice_detail")), 0);
}

// Sales, edits and deletions through the line mapper: at every date the
// stock card's balance is the stock on hand.
void TestInvoices::stockCardAgreesWithStockOnHand()
{
    // The payables tables are created before the purchase is recorded.
    QVERIFY(PayablesFixture::createPayablesTables());
    // 20 units are bought before the first sale, on top of the opening 10.
    QVERIFY(PurchasingFixture::purchase(m_stockItem, QDate(2025, 3, 1), 20));
    const int first = storeInvoice(QStringLiteral("N1"), QDate(2025, 3, 2), {{m_stockItem, 3}, {m_menuItem, 1}});
    const int second = storeInvoice(QStringLiteral("N2"), QDate(2025, 3, 4), {{m_stockItem, 4}});
    const int third = storeInvoice(QStringLiteral("N3"), QDate(2025, 3, 6), {{m_stockItem, 6}, {m_stockItem, 1}});
    QVERIFY(first > 0 && second > 0 && third > 0);

    // The second sale edited, the third removed line by line.
    QList<EntityInvoiceDetail *> edited = lines()->findByInvoiceId(second);
    edited.first()->setQty(2);
    QVERIFY(lines()->update(edited.first()));
    qDeleteAll(edited);
    QList<EntityInvoiceDetail *> removed = lines()->findByInvoiceId(third);
    for (EntityInvoiceDetail *line : qAsConst(removed))
        QVERIFY(lines()->remove(line));
    qDeleteAll(removed);
    // The header of N3 is removed only after all its lines have been removed through the line
    // mapper.
    std::unique_ptr<HYXEntity> header(invoices()->find(third));
    QVERIFY(invoices()->remove(header.get()));

    // The fixture lists each date in the range where the card's balance and the stock on hand
    // differ, so an empty list means they agree.
    const QStringList apart = StockFixture::stockCardDisagreements(m_stockItem, QDate(2025, 3, 1), QDate(2025, 3, 7));
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1String("; "))));
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    EntityItem item;
    item.setId(m_stockItem);
    // 10 opening + 20 bought - 3 - 2 sold = 25.
    QCOMPARE(inventory->getQtyOnHand(&item, QDate(2025, 3, 7)), 10 + 20 - 3 - 2);
}

// The moc output is included here because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestInvoices)
#include "tst_invoices.moc"
