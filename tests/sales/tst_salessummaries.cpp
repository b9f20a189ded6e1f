/*
 * Checks the summaries SalesSummaries computes over three dine-in sales stored before each test
 * function: rows per day or per month between two dates, optionally for one creating user, and
 * item totals sorted by a caller-given column and direction. init builds a fresh database with two
 * items and the three invoices, and cleanup drops it, so every data row starts from the same
 * sales. The sold-items check also passes bad sort text and confirms it is refused with an error
 * while the invoice table survives.
 */
#include "appcontext.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "salesfixture.h"
#include "salesmodule.h"
#include "salessummaries.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

// The sales summaries over invoices stored through the sales mappers: per
// day or month, per user, and the items sold in an order from a fixed list.
class TestSalesSummaries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sales_data();
    void sales();
    void soldItemsOrder_data();
    void soldItemsOrder();

private:
    // Ids of the two items stored in init, renewed for every test function along with the
    // database.
    int m_rice = 0;
    int m_tea = 0;
};

void TestSalesSummaries::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

void TestSalesSummaries::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    m_rice = StockFixture::storeItem(QStringLiteral("RICE"), 100);
    m_tea = StockFixture::storeItem(QStringLiteral("TEA"), 100);
    // Each line is one item at 10,000. 31 January; 1 February (paid 15,000 of 20,000 in cash, 5,000 on
    // credit); 28 February (paid 30,000 for 25,000: the change is no sale).
    const auto store = [&](int item, const QDate &date, int total, int paid, int credit) {
        SalesFixture::DineIn sale;
        sale.date = date;
        sale.grandTotal = total;
        sale.amountPaid = paid;
        const int id = SalesFixture::storeDineIn(item, sale);
        // The fixture sets neither credit nor creator, so both are written afterwards; the 28
        // February sale is the only one created by user 7 and the others by user 3, which the
        // per-user row relies on.
        return id > 0
            && TestDatabase::exec(
                   QStringLiteral("update invoice set other_payment_amount = %1, createdby = %2 where id = %3")
                       .arg(credit)
                       .arg(date.month() == 2 && date.day() == 28 ? 7 : 3)
                       .arg(id));
    };
    QVERIFY(store(m_rice, QDate(2025, 1, 31), 10000, 10000, 0));
    QVERIFY(store(m_tea, QDate(2025, 2, 1), 20000, 15000, 5000));
    QVERIFY(store(m_rice, QDate(2025, 2, 28), 25000, 30000, 0));
}

void TestSalesSummaries::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSalesSummaries::sales_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("user");
    QTest::addColumn<QStringList>("rows"); // date count total cash credit

    // With user -1 every creator counts. The 28 February row shows that the end date includes that
    // whole day and that cash is capped at the total: 30,000 paid on 25,000 reads as 25,000 cash,
    // while 1 February's 20,000 splits into 15,000 cash and 5,000 credit.
    QTest::newRow("days, last day whole")
        << int(SalesSummaries::Daily) << QDate(2025, 2, 1) << QDate(2025, 2, 28) << -1
        << QStringList {"2025-02-01 1 20000 15000 5000", "2025-02-28 1 25000 25000 0"};
    // Monthly rows are dated the first of the month: February adds 20,000 and 25,000 to 45,000,
    // with cash 15,000 + 25,000 = 40,000.
    QTest::newRow("months") << int(SalesSummaries::Monthly) << QDate(2025, 1, 1) << QDate(2025, 2, 28) << -1
                            << QStringList {"2025-01-01 1 10000 10000 0", "2025-02-01 2 45000 40000 5000"};
    // Only user 7's 28 February sale remains; March is in range but has no sales, so it yields no
    // row.
    QTest::newRow("one user's months") << int(SalesSummaries::Monthly) << QDate(2025, 1, 1) << QDate(2025, 3, 31) << 7
                                       << QStringList {"2025-02-01 1 25000 25000 0"};
    QTest::newRow("nothing in range") << int(SalesSummaries::Daily) << QDate(2025, 3, 1) << QDate(2025, 3, 31) << -1
                                      << QStringList {};
}

void TestSalesSummaries::sales()
{
    QFETCH(int, period);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, user);
    QFETCH(QStringList, rows);

    QString error;
    const QList<EntitySalesSummaryInfo *> found =
        SalesSummaries::sales(SalesSummaries::Period(period), start, end, user, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList texts;
    for (EntitySalesSummaryInfo *row : found) {
        texts.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(row->getDate().toString(Qt::ISODate))
                         .arg(row->getNoTrans())
                         .arg(row->getTotalTrans())
                         .arg(row->getTotalCash())
                         .arg(row->getTotalCredit()));
    }
    // The caller owns the returned rows and must delete them.
    qDeleteAll(found);
    QCOMPARE(texts, rows);
}

void TestSalesSummaries::soldItemsOrder_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QStringList>("items"); // empty with an error: refused

    // Rice was sold on two invoices, one line each at 10,000, so it totals 2 and 20,000; the
    // direction is accepted in either case.
    QTest::newRow("quantity, most first") << "total_qty"
                                          << "DESC" << QStringList {"RICE 2 20000", "TEA 1 10000"};
    QTest::newRow("price, least first") << "total_price"
                                        << "asc" << QStringList {"TEA 1 10000", "RICE 2 20000"};
    // A column outside the accepted names, or SQL statements in either argument, are refused: no
    // rows and a non-empty error.
    QTest::newRow("unknown column") << "item.harga"
                                    << "asc" << QStringList {};
    QTest::newRow("statement in the column") << "kode; drop table invoice"
                                             << "asc" << QStringList {};
    QTest::newRow("statement in the direction") << "kode"
                                                << "asc; drop table invoice" << QStringList {};
}

void TestSalesSummaries::soldItemsOrder()
{
    QFETCH(QString, column);
    QFETCH(QString, direction);
    QFETCH(QStringList, items);

    QString error;
    const QList<EntitySoldItem *> found =
        SalesSummaries::soldItems(QDate(2025, 1, 1), QDate(2025, 2, 28), QString(), column, direction, &error);
    QStringList texts;
    for (EntitySoldItem *row : found)
        texts.append(QStringLiteral("%1 %2 %3").arg(row->getKode()).arg(row->getTotalQty()).arg(row->getTotalPrice()));
    qDeleteAll(found);
    QCOMPARE(texts, items);
    // An error is set exactly when the data row expects no items, which here always means a
    // refused sort.
    QCOMPARE(error.isEmpty(), !items.isEmpty());
    // The invoice table must still exist after the statements placed in the sort text.
    QVERIFY(TestDatabase::scalar(QStringLiteral("select to_regclass('invoice') is not null")).toBool());
}

QTEST_MAIN(TestSalesSummaries)
#include "tst_salessummaries.moc"
