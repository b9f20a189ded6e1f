/*
 * Tests the dine-in sale mapper against a database created anew for each test: the TRD running
 * number, the insert that writes the invoice header, the dine-in row and the lines with their
 * stock-card rows together or not at all, the update that rewrites the lines under a header
 * version check, the finders, and many tills saving at the same moment. init stores two stock
 * items of 50 each, a service item and an order for table A1, and cleanup drops the database, so
 * each test starts with the counter at 1. The same program also acts as a till: when the station
 * database variable is set, main calls runStation instead of the tests, and
 * stationsInProcessesAtOnce uses this to start copies of itself. Assertions read counts and stored
 * values straight from SQL, so they check what the database holds and not only the entities.
 */
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessinventory.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicedetail.h"
#include "datamapperitem.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamappermakanditempat.h"
#include "entityitemhistory.h"
#include "itemsfixture.h"
#include "kovarmapperregistry.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "salesfixture.h"
#include "sqltransaction.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QThread>

#include <memory>
#include <vector>

using SalesFixture::Line;

namespace {

// The environment that makes this program a till saving sales into the
// named database instead of running the tests.
const char *StationDatabase = "KOVAR_SALES_STATION_DATABASE";
// How many sales to save, the order they belong to and the item each sale sells once; runStation
// reads all three as integers.
const char *StationSales = "KOVAR_SALES_STATION_SALES";
const char *StationOrder = "KOVAR_SALES_STATION_ORDER";
const char *StationItem = "KOVAR_SALES_STATION_ITEM";

// Saves the sales one after the other and prints each number; the exit
// code is the number of sales that failed.
int runStation()
{
    // The child process never runs initTestCase, so it registers the same modules itself before
    // any mapper is used.
    SalesFixture::registerModules();
    registerPurchasingModule();
    registerPayablesModule();
    // Added without a connection name, so it becomes the process's default connection; only the
    // database name comes from the parent, the rest from the same TestDatabase settings the tests
    // use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    db.setHostName(TestDatabase::host());
    db.setPort(TestDatabase::port());
    db.setUserName(TestDatabase::user());
    db.setPassword(TestDatabase::password());
    db.setDatabaseName(qEnvironmentVariable(StationDatabase));
    // A failed connection exits with 100, which is not 0, so the parent's exit-code check fails.
    if (!db.open())
        return 100;
    // qEnvironmentVariableIntValue gives 0 for an unset or unreadable value, so a missing count
    // saves nothing and exits with 0.
    const int sales = qEnvironmentVariableIntValue(StationSales);
    const int orderId = qEnvironmentVariableIntValue(StationOrder);
    const int itemId = qEnvironmentVariableIntValue(StationItem);
    int failed = 0;
    QTextStream out(stdout);
    for (int i = 0; i < sales; ++i) {
        // One line of one unit of the given item, dated the day the station runs.
        std::unique_ptr<EntityInvoiceMakanDitempat> sale =
            SalesFixture::newSale(orderId, QDate::currentDate(), {{itemId, 1}});
        DataMapperInvoiceMakanDitempat *mapper = KovarMapperRegistry::instance()->getInvoiceMakanDitempat();
        // Only a stored sale prints its number, so the parent can count the lines of output
        // against the sales it asked for and check that no number repeats across processes.
        if (mapper->insert(sale.get()))
            out << sale->getInvoice()->getInvoiceNo() << '\n';
        else
            ++failed;
    }
    // 0 when every sale was stored; the parent requires exactly that.
    return failed;
}

}

// Dine-in sales: their numbers, their three tables written together, the
// lines replaced on an edit, the stock card, and tills saving at once.
class TestDineInInvoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newEntity();
    void registered();
    void numbers_data();
    void numbers();
    void newInvoiceNoInTransaction();
    void insertWritesThreeTables();
    void insertReplacesNumber();
    void insertWithoutLines();
    void insertFailure_data();
    void insertFailure();
    void updateReplacesLines();
    void updateOfStaleHeaderChangesNothing();
    void findByOrderAndInvoice();
    void readBackInFull();
    void removeTakesTheRowAlone();
    void stockCardAgreesWithStockOnHand();
    void stockCardStatementReused_data();
    void stockCardStatementReused();
    void tillsSavingAtOnce();
    void stationsInProcessesAtOnce();

private:
    // All sales go through the one dine-in mapper held by the registry, so its error state is
    // shared by every call in a test.
    DataMapperInvoiceMakanDitempat *sales() const { return KovarMapperRegistry::instance()->getInvoiceMakanDitempat(); }
    DataMapperInvoiceDetail *lines() const { return sales()->getDetailMapper(); }
    // Takes ownership of what the base finder returns and casts it to the dine-in type; the
    // pointer is null when no sale has that id.
    std::unique_ptr<EntityInvoiceMakanDitempat> find(int id) const
    {
        return std::unique_ptr<EntityInvoiceMakanDitempat>(
            static_cast<EntityInvoiceMakanDitempat *>(sales()->find(id)));
    }
    static int count(const QString &table) { return ItemsFixture::count(table); }
    // The value the next issued number will use; it starts at 1 in a fresh database and rises by
    // one per stored sale.
    static int nextNumber()
    {
        return TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRD'")).toInt();
    }
    // Numbers take month and year from the day of saving, not from the invoice date, so the tests
    // build expected numbers from this.
    static QString thisMonth() { return QDate::currentDate().toString(QStringLiteral("MMyy")); }
    // Each stored line as "item code x qty total/discount", by id.
    static QString storedLines(int invoiceId);
    // Deletes a sale the way the sales business object does: its dine-in
    // row, its lines and its header in one transaction.
    bool deleteSale(int saleId);

    // Ids set by init for each test: the order for table A1, the two stock items and the service
    // item.
    int m_order = 0;
    int m_rice = 0;
    int m_tea = 0;
    int m_menu = 0;
};

void TestDineInInvoices::initTestCase()
{
    SalesFixture::registerModules();
    registerPurchasingModule();
    registerPayablesModule();
}

void TestDineInInvoices::init()
{
    // A fresh database per test keeps counters and row counts exact; a failure here ends the test
    // before its body runs.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    // Each stock item starts with 50 on hand, the base of the quantities checked in
    // stockCardAgreesWithStockOnHand.
    m_rice = StockFixture::storeItem(QStringLiteral("RICE"), 50);
    m_tea = StockFixture::storeItem(QStringLiteral("TEA"), 50);
    // A service item, stored through the item mapper with no stock, used to show that lines
    // without stock write no stock-card row.
    std::unique_ptr<EntityItem> menu =
        ItemsFixture::newItem(QStringLiteral("NSG"), QStringLiteral("Fried rice"), EntityItem::SERVICE);
    QVERIFY(PosMapperRegistry::instance()->getItem()->insert(menu.get()));
    m_menu = menu->getId();
    // The order has two lines, which readBackInFull finds again through the sale.
    m_order = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 2}, {m_tea, 1}});
    QVERIFY(m_order > 0);
    // Clears any error left on the shared mapper, so tests that read takeError or hasError see
    // only their own.
    sales()->clearError();
}

void TestDineInInvoices::cleanup()
{
    AppContext::instance()->clearMemory();
    // Drops the database so the next test's init creates it anew.
    TestDatabase::dropCurrent();
}

QString TestDineInInvoices::storedLines(int invoiceId)
{
    // Lines are joined in id order, so their order follows insertion; each reads as code,
    // quantity, total, then discount currency and amount, e.g. "RICE x2 20000/Rp0".
    return TestDatabase::scalar(
               QStringLiteral("select string_agg(item.kode || ' x' || d.qty || ' ' || d.total_amount || '/' || "
                              "d.discount_currency || d.discount_amount, ', ' order by d.id) from invoice_detail d "
                              "join item on item.id = d.item_id where d.invoice_id = %1")
                   .arg(invoiceId))
        .toString();
}

bool TestDineInInvoices::deleteSale(int saleId)
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = find(saleId);
    if (!sale)
        return false;
    // Every step runs inside one transaction; any failing step returns before commit is reached.
    SqlTransaction transaction;
    // The dine-in row goes first, then each line, and the header last.
    if (!transaction.begin() || !sales()->remove(sale.get()))
        return false;
    for (EntityInvoiceDetail *line : sale->getDetails()) {
        if (!lines()->remove(line))
            return false;
    }
    // The header is removed through the header mapper, since the dine-in mapper's remove takes
    // only its own row (see removeTakesTheRowAlone).
    return PosMapperRegistry::instance()->getInvoice()->remove(sale->getInvoice()) && transaction.commit();
}

void TestDineInInvoices::newEntity()
{
    EntityInvoiceMakanDitempat sale;
    QVERIFY(sale.getInvoice());
    // The header is created with the sale and parented to it, and -9999 marks an entity not yet
    // stored.
    QCOMPARE(sale.getInvoice()->parent(), &sale);
    QCOMPARE(sale.getInvoice()->getId(), -9999);
    QVERIFY(!sale.getMakanDitempat());
    QVERIFY(!sale.getEmployee());
    QVERIFY(!sale.getAgent());
    QVERIFY(sale.getDueDate().isNull());
    QVERIFY(sale.getDetails().isEmpty());
    QCOMPARE(EntityInvoiceMakanDitempat::getInvoiceTypeCode(), QStringLiteral("TRD"));
    QObject *object = &sale;
    // The dine-in sale exposes IInvoice through qobject_cast, while a bare header does not.
    QVERIFY(qobject_cast<IInvoice *>(object));
    Invoice header;
    QVERIFY(!qobject_cast<IInvoice *>(&header));
}

void TestDineInInvoices::registered()
{
    QCOMPARE(sales()->getName(), QStringLiteral("invoice makan ditempat"));
    QCOMPARE(sales()->getTableName(), QStringLiteral("invoice_makan_ditempat"));
    // The dine-in mapper holds the same order mapper that the registry hands out.
    QCOMPARE(sales()->getMakanDitempatMapper(), KovarMapperRegistry::instance()->getMakanDitempat());
    // The lines are written through the one line mapper of the headers.
    QCOMPARE(lines(), PosMapperRegistry::instance()->getInvoice()->getDetailMapper());
}

void TestDineInInvoices::numbers_data()
{
    // Numbers pad the counter to at least four digits; a longer counter is printed in full, e.g.
    // 12345 gives "12345".
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("first") << 1 << "0001";
    QTest::newRow("twelfth") << 12 << "0012";
    QTest::newRow("past four digits") << 12345 << "12345";
}

void TestDineInInvoices::numbers()
{
    QFETCH(int, counter);
    QFETCH(QString, suffix);

    // The running number as installed: the key quoted, then month and year.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select format from keytable where key_name = 'TRD'")).toString(),
             QStringLiteral("'TRD'MMyy"));
    // Qt's date format takes quoted text literally, so 20 March 2025 gives "TRD0325", confirming
    // how the stored format reads.
    QCOMPARE(QDateTime(QDate(2025, 3, 20), QTime(23, 59)).toString(QStringLiteral("'TRD'MMyy")) + suffix,
             QStringLiteral("TRD0325") + suffix);
    // No where clause: every key row gets the counter.
    QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set next_id = %1").arg(counter)));
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(m_order, QDate(2025, 3, 20), {});
    QVERIFY2(sales()->insert(sale.get()), qPrintable(sales()->errorText()));
    const QString number = sale->getInvoice()->getInvoiceNo();
    // The sale is dated March 2025, yet the number carries the current month, because the month
    // comes from the day of saving.
    QCOMPARE(number, QStringLiteral("TRD") + thisMonth() + suffix);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from invoice")).toString(), number);
    QCOMPARE(nextNumber(), counter + 1);
    // The counter goes on; it never restarts with the month.
    std::unique_ptr<EntityInvoiceMakanDitempat> next = SalesFixture::newSale(m_order, QDate(2025, 4, 1), {});
    QVERIFY(sales()->insert(next.get()));
    // With counter 12 the next number ends "0013"; with 12345 the width of 4 is only a minimum, so
    // it ends "12346".
    QCOMPARE(next->getInvoice()->getInvoiceNo(),
             QStringLiteral("TRD") + thisMonth() + QStringLiteral("%1").arg(counter + 1, 4, 10, QLatin1Char('0')));
}

void TestDineInInvoices::newInvoiceNoInTransaction()
{
    {
        SqlTransaction transaction;
        QVERIFY(transaction.begin());
        // Each call inside the open transaction takes the next counter value, so two calls give
        // 0001 and 0002.
        QCOMPARE(sales()->newInvoiceNo(), QStringLiteral("TRD") + thisMonth() + QStringLiteral("0001"));
        QCOMPARE(sales()->newInvoiceNo(), QStringLiteral("TRD") + thisMonth() + QStringLiteral("0002"));
        transaction.rollback();
    }
    // Given back with the rollback.
    QCOMPARE(nextNumber(), 1);
}

void TestDineInInvoices::insertWritesThreeTables()
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale =
        SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, 2}, {m_tea, 1}});
    // Stubs stored through the fixture and parented to the sale, so they are deleted with it.
    auto *waiter = SalesFixture::stubOf<EntityEmployee>(QStringLiteral("employee"), QStringLiteral("E1"), sale.get());
    sale->setEmployee(waiter);
    auto *agent = SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), QStringLiteral("G1"), sale.get());
    sale->setAgent(agent);
    sale->setDueDate(QDate(2025, 4, 14));
    // Whatever discount a line carried, it is stored as none.
    EntityInvoiceDetail *first = sale->getDetails().first();
    // A discount of 700 on the rice line, which the assertions below show stored as zero in the
    // same currency.
    first->setDiscount(new Money(first, 700, QStringLiteral("Rp")));
    QVERIFY2(sales()->insert(sale.get()), qPrintable(sales()->errorText()));

    Invoice *header = sale->getInvoice();
    QVERIFY(sale->getId() > 0);
    QVERIFY(header->getId() > 0);
    QCOMPARE(header->getInvoiceType(), QStringLiteral("TRD"));
    QCOMPARE(header->getEmployee(), waiter);
    // The header's employee is the sale's waiter, written into the invoice row as well.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select invoice_type || ' ' || employee_id from invoice")).toString(),
             QStringLiteral("TRD %1").arg(waiter->getId()));
    // concat_ws joins the dine-in row's columns with spaces, so this one string checks all five
    // columns at once.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select concat_ws(' ', invoice_id, makan_ditempat_id, employee_id, "
                                                 "agent_id, due_date) from invoice_makan_ditempat"))
                 .toString(),
             QStringLiteral("%1 %2 %3 %4 2025-04-14")
                 .arg(header->getId())
                 .arg(m_order)
                 .arg(waiter->getId())
                 .arg(agent->getId()));
    // Two rice at 10000 each total 20000 and one tea 10000; both discounts are stored as Rp0.
    QCOMPARE(storedLines(header->getId()), QStringLiteral("RICE x2 20000/Rp0, TEA x1 10000/Rp0"));
    for (EntityInvoiceDetail *line : sale->getDetails()) {
        // After the insert each line carries the header's new id.
        QCOMPARE(line->getInvoiceId(), header->getId());
        QCOMPARE(line->getDiscount()->getRawAmount(), qint64(0));
        QCOMPARE(line->getDiscount()->getCurrency(), QStringLiteral("Rp"));
    }
}

void TestDineInInvoices::insertReplacesNumber()
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(m_order, QDate(2025, 3, 14), {});
    // A number and type set by the caller are replaced: the mapper issues its own TRD number and
    // sets type TRD.
    sale->getInvoice()->setInvoiceNo(QStringLiteral("MINE"));
    sale->getInvoice()->setInvoiceType(QStringLiteral("TRF"));
    QVERIFY(sales()->insert(sale.get()));
    QCOMPARE(sale->getInvoice()->getInvoiceNo(), QStringLiteral("TRD") + thisMonth() + QStringLiteral("0001"));
    QCOMPARE(sale->getInvoice()->getInvoiceType(), QStringLiteral("TRD"));
}

void TestDineInInvoices::insertWithoutLines()
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(m_order, QDate(2025, 3, 14), {});
    QVERIFY(sales()->insert(sale.get()));
    QCOMPARE(count(QStringLiteral("invoice")), 1);
    QCOMPARE(count(QStringLiteral("invoice_makan_ditempat")), 1);
    QCOMPARE(count(QStringLiteral("invoice_detail")), 0);
    // A sale with no lines still writes the header and the dine-in row and takes a number, so the
    // counter moves from 1 to 2.
    QCOMPARE(nextNumber(), 2);
}

void TestDineInInvoices::insertFailure_data()
{
    // Each row breaks one step of the insert and gives the start of the error text it must
    // produce.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("errorStart");

    QTest::newRow("no running number") << "key"
                                       << "There is no running number TRD.";
    QTest::newRow("header refused") << "header"
                                    << "error: insert dine invoice failed ";
    QTest::newRow("dine-in row refused, no lines") << "row"
                                                   << "error: insert dine invoice failed ";
    // The error from a refused line and from a refused stock-card row begins the same way, ending
    // in CRLF before the details.
    QTest::newRow("a line refused") << "line"
                                    << "error: insert dine invoice detail failed.\r\n";
    QTest::newRow("stock card refused") << "stock"
                                        << "error: insert dine invoice detail failed.\r\n";
}

void TestDineInInvoices::insertFailure()
{
    QFETCH(QString, fault);
    QFETCH(QString, errorStart);

    // The row case uses no lines, so the refused dine-in row is the step that fails rather than a
    // line after it.
    const QList<Line> entries = fault == QLatin1String("row") ? QList<Line>() : QList<Line> {{m_rice, 1}, {m_tea, 1}};
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(m_order, QDate(2025, 3, 14), entries);
    // A known number the failed insert must leave on the header.
    sale->getInvoice()->setInvoiceNo(QStringLiteral("DRAFT"));
    if (fault == QLatin1String("key"))
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable")));
    if (fault == QLatin1String("header"))
        sale->getInvoice()->setAcctCode(QStringLiteral("9999"));
    if (fault == QLatin1String("row"))
        sale->getMakanDitempat()->setId(424242);
    if (fault == QLatin1String("line"))
        sale->getDetails().at(1)->getItem()->setId(424242);
    if (fault == QLatin1String("stock"))
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table item_history rename to item_history_gone")));
    // With the key rows deleted there is no counter to read, so the counter check is skipped below
    // for that case.
    const int counter = fault == QLatin1String("key") ? 0 : nextNumber();

    QVERIFY(!sales()->insert(sale.get()));
    const QString error = sales()->takeError();
    // Only the start is compared, since the text goes on with details from the database.
    QVERIFY2(error.startsWith(errorStart), qPrintable(error));
    // None of the three tables keeps a row, whichever step failed, so the whole insert is undone.
    for (const char *table : {"invoice", "invoice_detail", "invoice_makan_ditempat"})
        QCOMPARE(count(QLatin1String(table)), 0);
    if (fault != QLatin1String("key"))
        QCOMPARE(nextNumber(), counter);
    // Nothing looks stored: the header keeps the number it had.
    QCOMPARE(sale->getId(), -9999);
    QCOMPARE(sale->getInvoice()->getId(), -9999);
    QCOMPARE(sale->getInvoice()->getInvoiceNo(), QStringLiteral("DRAFT"));
    // Lines written before the failure lose their ids again as well.
    for (EntityInvoiceDetail *line : sale->getDetails())
        QCOMPARE(line->getId(), -9999);
}

void TestDineInInvoices::updateReplacesLines()
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale =
        SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, 2}, {m_tea, 1}});
    QVERIFY(sales()->insert(sale.get()));
    Invoice *header = sale->getInvoice();
    const QString number = header->getInvoiceNo();
    QList<EntityInvoiceDetail *> details = sale->getDetails();
    const int firstId = details.at(0)->getId();

    // Rice up to five, tea taken out, the menu item added.
    details.at(0)->setQty(5);
    details.at(0)->setTotal(new Money(details.at(0), 50000, QStringLiteral("Rp")));
    // The new line and its item are parented so they are deleted with the sale; the item carries
    // only the id of the service item.
    auto *menu = new EntityInvoiceDetail(sale.get());
    auto *item = new EntityItem(menu);
    item->setId(m_menu);
    menu->setItem(item);
    menu->setQty(1);
    menu->setPriceEach(new Money(menu, 25000, QStringLiteral("Rp")));
    menu->setTotal(new Money(menu, 25000, QStringLiteral("Rp")));
    // The sale now holds the rice line and the new line; the tea line is dropped from it.
    sale->setDetails({details.at(0), menu});
    header->setNote(QStringLiteral("changed"));
    QVERIFY2(sales()->update(sale.get()), qPrintable(sales()->errorText()));
    QCOMPARE(storedLines(header->getId()), QStringLiteral("RICE x5 50000/Rp0, NSG x1 25000/Rp0"));
    // The rice line has a new id, so the update stores lines anew instead of changing the existing
    // rows.
    QVERIFY(details.at(0)->getId() != firstId);
    QCOMPARE(header->getInvoiceNo(), number);
    // One update raises the header version from 1 to 2 and keeps the number.
    QCOMPARE(header->getVersion(), 2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no || ' ' || invoice_type || ' ' || note from invoice"))
                 .toString(),
             number + QStringLiteral(" TRD changed"));

    // Saved again: new ids again, nothing stale.
    const int secondId = details.at(0)->getId();
    QVERIFY2(sales()->update(sale.get()), qPrintable(sales()->errorText()));
    QVERIFY(details.at(0)->getId() != secondId);
    QCOMPARE(count(QStringLiteral("invoice_detail")), 2);
    // Updates take no number, so the counter stays at 2 after the one insert.
    QCOMPARE(nextNumber(), 2);
}

void TestDineInInvoices::updateOfStaleHeaderChangesNothing()
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale =
        SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, 2}});
    QVERIFY(sales()->insert(sale.get()));
    // A second copy read from the database; its update raises the stored version to 2 while sale
    // still holds 1.
    std::unique_ptr<EntityInvoiceMakanDitempat> other = find(sale->getId());
    other->getInvoice()->setNote(QStringLiteral("first"));
    QVERIFY(sales()->update(other.get()));

    sale->getInvoice()->setNote(QStringLiteral("second"));
    sale->setDetails({});
    // The stale copy's update is refused, with the header's version error in the text.
    QVERIFY(!sales()->update(sale.get()));
    const QString error = sales()->takeError();
    QVERIFY2(error.startsWith(QLatin1String("error: insert dine invoice failed Table: invoice has been updated")),
             qPrintable(error));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select note from invoice")).toString(), QStringLiteral("first"));
    // The line stays, so the lines were not rewritten either: the failed update changes nothing.
    QCOMPARE(count(QStringLiteral("invoice_detail")), 1);
    // The refused update leaves the entity's version at 1.
    QCOMPARE(sale->getInvoice()->getVersion(), 1);
}

void TestDineInInvoices::findByOrderAndInvoice()
{
    QList<int> headers;
    // Three sales on one order, with 1, 2 and 3 rice, so each found sale can be matched by its
    // quantity.
    for (int split = 1; split <= 3; ++split) {
        std::unique_ptr<EntityInvoiceMakanDitempat> sale =
            SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, split}});
        QVERIFY(sales()->insert(sale.get()));
        headers.append(sale->getInvoice()->getId());
    }
    const int otherOrder = SalesFixture::storeOrder(QStringLiteral("B2"), QDate(2025, 3, 14), {});
    const QList<EntityInvoiceMakanDitempat *> found = sales()->findByOrderId(m_order);
    // Found in the order they were stored, each with its own one line.
    QCOMPARE(found.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(found.at(i)->getInvoice()->getId(), headers.at(i));
        QCOMPARE(found.at(i)->getDetails().size(), 1);
        QCOMPARE(found.at(i)->getDetails().first()->getQty(), i + 1);
    }
    // The finder hands over the entities, so the test deletes them.
    qDeleteAll(found);
    QVERIFY(sales()->findByOrderId(otherOrder).isEmpty());

    std::unique_ptr<EntityInvoiceMakanDitempat> byHeader(sales()->findByInvoiceId(headers.at(1)));
    QVERIFY(byHeader);
    QCOMPARE(byHeader->getInvoice()->getId(), headers.at(1));
    // A header of another kind of sale is no dine-in sale.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into invoice (invoice_date, no, status, invoice_type, "
                                              "sub_total_currency, sub_total_amount, disc_perc, discount_currency, "
                                              "discount_amount, tax_perc, tax_currency, tax_amount, "
                                              "grandtotal_currency, grandtotal_amount, amount_paid_currency, "
                                              "amount_paid_amount, net_due_currency, net_due_amount, "
                                              "other_payment_currency, other_payment_amount, service_perc, "
                                              "service_currency, service_amount, acct_code, version) values "
                                              "('2025-03-14', 'TRF03250001', 1, 'TRF', 'Rp', 0, 0, 'Rp', 0, 0, "
                                              "'Rp', 0, 'Rp', 0, 'Rp', 0, 'Rp', 0, 'Rp', 0, 0, 'Rp', 0, '1010', 1)")));
    const int fastFood =
        TestDatabase::scalar(QStringLiteral("select id from invoice where invoice_type = 'TRF'")).toInt();
    QVERIFY(!sales()->findByInvoiceId(fastFood));
    QVERIFY(!sales()->find(424242));
    // Finders record no error, also when the query fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice_makan_ditempat rename to gone")));
    QVERIFY(sales()->findByOrderId(m_order).isEmpty());
    QVERIFY(!sales()->findByInvoiceId(headers.at(0)));
    QVERIFY(!sales()->hasError());
}

void TestDineInInvoices::readBackInFull()
{
    std::unique_ptr<EntityInvoiceMakanDitempat> plain = SalesFixture::newSale(m_order, QDate(2025, 3, 14), {});
    QVERIFY(sales()->insert(plain.get()));
    std::unique_ptr<EntityInvoiceMakanDitempat> read = find(plain->getId());
    QVERIFY(read);
    // A sale stored without employee, agent or due date reads back with all three empty.
    QVERIFY(!read->getEmployee());
    QVERIFY(!read->getAgent());
    QVERIFY(read->getDueDate().isNull());
    EntityMakanDitempat *order = read->getMakanDitempat();
    QVERIFY(order);
    // The order is read with the sale, parented to it, with its table and its two lines.
    QCOMPARE(order->parent(), read.get());
    QCOMPARE(order->getId(), m_order);
    QCOMPARE(order->getMeja()->getKode(), QStringLiteral("A1"));
    QCOMPARE(order->getDetails().size(), 2);

    std::unique_ptr<EntityInvoiceMakanDitempat> full = SalesFixture::newSale(m_order, QDate(2025, 3, 15), {{m_tea, 3}});
    auto *waiter = SalesFixture::stubOf<EntityEmployee>(QStringLiteral("employee"), QStringLiteral("E1"), full.get());
    full->setEmployee(waiter);
    auto *agent = SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), QStringLiteral("G1"), full.get());
    full->setAgent(agent);
    // A member stub and an orderer name set on the header, to check that both read back.
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), full.get());
    full->getInvoice()->setMember(member);
    full->getInvoice()->setPemesan(QStringLiteral("Sari"));
    QVERIFY(sales()->insert(full.get()));

    read = find(full->getId());
    QVERIFY(read);
    QCOMPARE(read->getEmployee()->getKode(), QStringLiteral("E1"));
    QCOMPARE(read->getAgent()->getKode(), QStringLiteral("G1"));
    Invoice *header = read->getInvoice();
    QCOMPARE(header->parent(), read.get());
    QCOMPARE(header->getInvoiceDate(), QDate(2025, 3, 15));
    QCOMPARE(header->getPemesan(), QStringLiteral("Sari"));
    QCOMPARE(header->getEmployee()->getKode(), QStringLiteral("E1"));
    QVERIFY(header->getMember());
    QCOMPARE(header->getMember()->getKode(), QStringLiteral("M1"));
    // Three tea at 10000 each: line total and grand total 30000.
    QCOMPARE(header->getGrandTotal()->getRawAmount(), qint64(30000));
    QCOMPARE(read->getDetails().size(), 1);
    EntityInvoiceDetail *line = read->getDetails().first();
    // Lines read back are parented to the sale, not to the header.
    QCOMPARE(line->parent(), read.get());
    QCOMPARE(line->getItem()->getKode(), QStringLiteral("TEA"));
    QCOMPARE(line->getTotal()->getRawAmount(), qint64(30000));
}

void TestDineInInvoices::removeTakesTheRowAlone()
{
    std::unique_ptr<EntityInvoiceMakanDitempat> sale =
        SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, 1}});
    QVERIFY(sales()->insert(sale.get()));
    // remove deletes the dine-in row only; header and line stay, which is why deleteSale removes
    // them itself.
    QVERIFY(sales()->remove(sale.get()));
    QCOMPARE(count(QStringLiteral("invoice_makan_ditempat")), 0);
    QCOMPARE(count(QStringLiteral("invoice")), 1);
    QCOMPARE(count(QStringLiteral("invoice_detail")), 1);
}

// Sales, an edit and a deletion: at every date the stock card's balance of
// each stock item is its stock on hand.
void TestDineInInvoices::stockCardAgreesWithStockOnHand()
{
    QVERIFY(PayablesFixture::createPayablesTables());
    // A separate sale of four rice on 2 March, outside the dine-in mapper.
    QVERIFY(SalesFixture::sale(m_rice, QDate(2025, 3, 2), 4));
    std::unique_ptr<EntityInvoiceMakanDitempat> edited =
        SalesFixture::newSale(m_order, QDate(2025, 3, 3), {{m_rice, 3}, {m_tea, 2}, {m_menu, 1}});
    QVERIFY(sales()->insert(edited.get()));
    std::unique_ptr<EntityInvoiceMakanDitempat> deleted =
        SalesFixture::newSale(m_order, QDate(2025, 3, 4), {{m_rice, 10}, {m_tea, 10}});
    QVERIFY(sales()->insert(deleted.get()));
    QVERIFY(SalesFixture::sale(m_tea, QDate(2025, 3, 6), 1));

    // The edit: a later date, rice down to one, the tea gone.
    edited->getInvoice()->setInvoiceDate(QDate(2025, 3, 5));
    // Keeps the rice and menu lines; the tea line is dropped.
    edited->setDetails({edited->getDetails().at(0), edited->getDetails().at(2)});
    edited->getDetails().at(0)->setQty(1);
    QVERIFY2(sales()->update(edited.get()), qPrintable(sales()->errorText()));
    // The 4 March sale of ten rice and ten tea is deleted whole.
    QVERIFY(deleteSale(deleted->getId()));

    // A menu item keeps no stock card.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history where item_id = %1").arg(m_menu))
                 .toInt(),
             0);
    for (int itemId : {m_rice, m_tea}) {
        // Each date from 1 to 7 March is compared; the returned list names every disagreement.
        const QStringList apart = StockFixture::stockCardDisagreements(itemId, QDate(2025, 3, 1), QDate(2025, 3, 7));
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1String("; "))));
    }
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    EntityItem rice;
    rice.setId(m_rice);
    EntityItem tea;
    tea.setId(m_tea);
    // Rice: 50, less 4 on 2 March and the 1 left in the sale moved to 5 March; the 3 and the
    // deleted 10 no longer count, giving 45.
    QCOMPARE(inventory->getQtyOnHand(&rice, QDate(2025, 3, 7)), 50 - 4 - 1);
    // Tea: the edited sale's 2 and the deleted 10 are gone, leaving only the 1 sold on 6 March, so
    // 49.
    QCOMPARE(inventory->getQtyOnHand(&tea, QDate(2025, 3, 7)), 50 - 1);
    // On 4 March rice is 46, since the edit moved its rice to 5 March and the sale of that day is
    // deleted.
    QCOMPARE(inventory->getQtyOnHand(&rice, QDate(2025, 3, 4)), 50 - 4);
}

// Tills on threads of their own, each with its own connection, save at
// the same moment: every sale is stored and no number is issued twice.
void TestDineInInvoices::stockCardStatementReused_data()
{
    QTest::addColumn<bool>("serverForgets");
    QTest::newRow("kept by the server") << false;
    QTest::newRow("forgotten by the server") << true;
}

// The stock-card row of every line runs one statement prepared once per
// connection. When the server has forgotten it, the sale fails whole and
// the next one prepares it anew and is stored in full.
void TestDineInInvoices::stockCardStatementReused()
{
    QFETCH(bool, serverForgets);
    // Matches any prepared statement whose text inserts into item_history.
    const QString prepared =
        QStringLiteral("from pg_prepared_statements where statement like '%insert into item_history%'");
    const auto statements = [&] { return TestDatabase::scalar(QStringLiteral("select count(*) ") + prepared).toInt(); };
    const auto cardRows = [] {
        return TestDatabase::scalar(QStringLiteral("select count(*) || ' ' || coalesce(sum(qty_out), 0) from "
                                                   "item_history where tran_type = %1")
                                        .arg(int(EntityItemHistory::SALE)))
            .toString();
    };
    std::unique_ptr<EntityInvoiceMakanDitempat> first =
        SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, 1}, {m_tea, 1}, {m_menu, 1}});
    QVERIFY2(sales()->insert(first.get()), qPrintable(sales()->errorText()));
    QCOMPARE(statements(), 1);
    // Two rows with one unit each: "2 2".
    QCOMPARE(cardRows(), QStringLiteral("2 2"));

    const int number = nextNumber();
    std::unique_ptr<EntityInvoiceMakanDitempat> second =
        SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, 2}, {m_tea, 3}});
    if (serverForgets) {
        // The name the server gave the statement, used to deallocate it as if the server had
        // forgotten it.
        const QString name = TestDatabase::scalar(QStringLiteral("select name ") + prepared).toString();
        QVERIFY(TestDatabase::exec(QStringLiteral("deallocate ") + name));
        // The insert fails and leaves only the first sale: one header, its three lines and its two
        // card rows, and no number taken.
        QVERIFY(!sales()->insert(second.get()));
        QVERIFY(!sales()->takeError().isEmpty());
        QCOMPARE(count(QStringLiteral("invoice")), 1);
        QCOMPARE(count(QStringLiteral("invoice_detail")), 3);
        QCOMPARE(cardRows(), QStringLiteral("2 2"));
        QCOMPARE(nextNumber(), number);
    }
    // The same entity is saved again and now stored in full.
    QVERIFY2(sales()->insert(second.get()), qPrintable(sales()->errorText()));
    QCOMPARE(statements(), 1);
    // Two more card rows of 2 and 3 units: four rows totalling 7.
    QCOMPARE(cardRows(), QStringLiteral("4 7"));
    QCOMPARE(count(QStringLiteral("invoice_detail")), 5);
    // Only the stored sale took a number, so the counter rose by one.
    QCOMPARE(nextNumber(), number + 1);
}

void TestDineInInvoices::tillsSavingAtOnce()
{
    constexpr int Tills = 6;
    constexpr int Sales = 12;
    QVector<QStringList> numbers(Tills);
    QVector<QStringList> failures(Tills);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Tills; ++t) {
        // Each thread writes only its own slot of numbers and failures; both are read only after
        // every thread has finished.
        threads.emplace_back(QThread::create([this, t, &numbers, &failures] {
            for (int s = 0; s < Sales; ++s) {
                std::unique_ptr<EntityInvoiceMakanDitempat> sale =
                    SalesFixture::newSale(m_order, QDate(2025, 3, 14), {{m_rice, 1}});
                // Each sale sells one rice, so each stored sale writes one stock-card row.
                if (sales()->insert(sale.get()))
                    numbers[t].append(sale->getInvoice()->getInvoiceNo());
                else
                    failures[t].append(sales()->takeError());
            }
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    for (const auto &thread : threads)
        QVERIFY(thread->wait(PatientWait::Ms));
    QSet<QString> all;
    for (int t = 0; t < Tills; ++t) {
        QVERIFY2(failures[t].isEmpty(), qPrintable(failures[t].join(QLatin1Char('\n'))));
        for (const QString &number : qAsConst(numbers[t]))
            all.insert(number);
    }
    // As many different numbers as sales, so no number was issued twice.
    QCOMPARE(all.size(), Tills * Sales);
    // 6 tills of 12 sales take 72 numbers, leaving the counter at 73.
    QCOMPARE(nextNumber(), Tills * Sales + 1);
    QCOMPARE(count(QStringLiteral("invoice")), Tills * Sales);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history")).toInt(), Tills * Sales);
}

// The same with tills in processes of their own.
void TestDineInInvoices::stationsInProcessesAtOnce()
{
    constexpr int Stations = 4;
    constexpr int Sales = 10;
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int s = 0; s < Stations; ++s) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each station gets the current database, the count of sales, the order and the tea item
        // to sell.
        environment.insert(QLatin1String(StationDatabase), TestDatabase::currentName());
        environment.insert(QLatin1String(StationSales), QString::number(Sales));
        environment.insert(QLatin1String(StationOrder), QString::number(m_order));
        environment.insert(QLatin1String(StationItem), QString::number(m_tea));
        process->setProcessEnvironment(environment);
        // Starts this same program with no arguments; the environment makes its main call
        // runStation instead of the tests.
        process->start(QCoreApplication::applicationFilePath(), QStringList());
        stations.push_back(std::move(process));
    }
    QSet<QString> all;
    for (const auto &process : stations) {
        QVERIFY(process->waitForFinished(PatientWait::Ms));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        const QStringList numbers =
            QString::fromUtf8(process->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(numbers.size(), Sales);
        for (const QString &number : numbers)
            all.insert(number);
    }
    QCOMPARE(all.size(), Stations * Sales);
    // 4 stations of 10 sales leave the counter at 41.
    QCOMPARE(nextNumber(), Stations * Sales + 1);
    QCOMPARE(count(QStringLiteral("invoice")), Stations * Sales);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The station check comes before QTest, so a station never runs the test slots.
    if (qEnvironmentVariableIsSet(StationDatabase))
        return runStation();
    TestDineInInvoices test;
    // Sets where QTest looks for files the tests refer to, before running every slot of the class.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dineininvoices.moc"
