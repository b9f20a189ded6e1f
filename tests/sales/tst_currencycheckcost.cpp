#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "businesspenjualan.h"
#include "datamapperappconfig.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "kovarbusinessregistry.h"
#include "restaurantcurrency.h"
#include "salesfixture.h"
#include "sqltransaction.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// What the check of every amount against the restaurant's currency costs
// the till's saves: the shared lock and the stored currency are read in one
// statement, prepared once per connection, so a save waits for the server
// once more than it would without the check, however many amounts it checks.
class TestCurrencyCheckCost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneRoundTripPerSave_data();
    void oneRoundTripPerSave();

private:
    // Saves one document of the kind through the sales object, as the till's
    // screens save it.
    bool save(const QString &kind);
    // The statements of one save of the kind, in a transaction of the
    // test's that is rolled back, so that the same save can be measured
    // again; with the currency read in it first, the save's own checks find
    // it read and send nothing.
    StockFixture::StatementCount statementsOfSave(const QString &kind, bool currencyReadFirst);

    int m_item = -1;
    int m_order = -1;
};

void TestCurrencyCheckCost::initTestCase()
{
    SalesFixture::registerModules();
}

void TestCurrencyCheckCost::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    // The restaurant counts money in rupiah, as the fixture's amounts.
    QVERIFY(AppMapperRegistry::instance()->getAppConfig()->createTable(HYXDataMapper::CreateIfMissing));
    QVERIFY(AppBusinessRegistry::instance()->getConfiguration()->insertInitialData(QStringLiteral("id_ID")));
    m_item = StockFixture::storeItem(QStringLiteral("BRG1"), 1000);
    m_order = SalesFixture::storeOrder(QStringLiteral("A1"), QDate::currentDate(), {{m_item, 2}});
    QVERIFY(m_item > 0 && m_order > 0);
}

void TestCurrencyCheckCost::cleanup()
{
    KovarBusinessRegistry::instance()->getSales()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

bool TestCurrencyCheckCost::save(const QString &kind)
{
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    sales->clearErrors();
    const QDate today = QDate::currentDate();
    bool stored = false;
    if (kind == QLatin1String("order")) {
        auto order = SalesFixture::newOrder(QStringLiteral("B2"), today, {{m_item, 1}, {m_item, 2}});
        stored = sales->insertNewOrder(order.get());
    } else if (kind == QLatin1String("bill")) {
        auto bill = SalesFixture::newSale(m_order, today, {{m_item, 2}});
        stored = sales->insertInvoice(bill.get());
    } else {
        EntityInvoiceFastFood sale;
        SalesFixture::fillSale(&sale, today, {{m_item, 1}, {m_item, 3}});
        stored = sales->insertInvoice(&sale);
    }
    if (!stored)
        qWarning("%s", qPrintable(sales->errorString()));
    return stored;
}

StockFixture::StatementCount TestCurrencyCheckCost::statementsOfSave(const QString &kind, bool currencyReadFirst)
{
    SqlTransaction measured;
    if (!measured.begin())
        return {};
    if (currencyReadFirst) {
        QString currency, error;
        if (!RestaurantCurrency::read(&currency, &error) || currency != QLatin1String("Rp"))
            return {};
    }
    const StockFixture::StatementCount before = StockFixture::StatementCount::now();
    if (!save(kind))
        return {};
    const StockFixture::StatementCount after = StockFixture::StatementCount::now();
    measured.rollback();
    return {after.committed - before.committed, after.failed - before.failed, after.roundTrips - before.roundTrips};
}

void TestCurrencyCheckCost::oneRoundTripPerSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a dine-in order") << "order";
    QTest::newRow("its bill") << "bill";
    QTest::newRow("a fast-food sale") << "fast food";
}

void TestCurrencyCheckCost::oneRoundTripPerSave()
{
    QFETCH(QString, kind);
    // The first save on the connection prepares what the saves reuse, the
    // check's statement among them.
    QVERIFY(statementsOfSave(kind, false).roundTrips > 0);
    const StockFixture::StatementCount checked = statementsOfSave(kind, false);
    const StockFixture::StatementCount unchecked = statementsOfSave(kind, true);
    QVERIFY(checked.roundTrips > 0 && unchecked.roundTrips > 0);
    QCOMPARE(checked.failed, 0);
    QCOMPARE(unchecked.failed, 0);
    QCOMPARE(checked.committed - unchecked.committed, qint64(1));
    QCOMPARE(checked.roundTrips - unchecked.roundTrips, qint64(1));
    // Saved in a transaction of its own, as the till saves, it is stored.
    QVERIFY(save(kind));
}

QTEST_MAIN(TestCurrencyCheckCost)
#include "tst_currencycheckcost.moc"
