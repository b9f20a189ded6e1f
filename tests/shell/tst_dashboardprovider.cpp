/*
 * Tests that the dashboard tab builds its sales-chart and sold-items JSON from whatever
 * DashboardDataProvider the registered factory makes, and builds empty payloads when there is
 * none. FixedProvider returns one fixed row per read or, when built to fail, records an error and
 * returns nothing. OtherProvider differs from it only in type, so a test can tell which factory
 * was used. cleanup runs after each test and clears both the factory and the context's loaded
 * objects, so no provider or row carries over into the next test.
 */
#include "appcontext.h"
#include "dashboarddataprovider.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "messageboxanswers.h"
#include "tabdashboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The range every test queries. The tab is expected to format these two dates as "01 May 2024" and
// "15 May 2024" in fromdate and todate.
const QDate kStart(2024, 5, 1);
const QDate kEnd(2024, 5, 15);

// A module's provider: one day and one item, or a failure of both reads.
class FixedProvider : public DashboardDataProvider
{
    Q_OBJECT

public:
    // fails decides the outcome of both reads together: each read either returns one row or
    // records an error and returns an empty list.
    FixedProvider(QObject *parent, bool fails)
        : DashboardDataProvider(parent)
        , m_fails(fails)
    {
    }

    // The end date is ignored. The single row is dated two days after start, so kStart gives "03
    // May". Its transaction count is 3 only when userId is -1, so the expected "3" proves the tab
    // asks for all users with -1.
    QList<EntitySalesSummaryInfo *> getDailySales(const QDate &start, const QDate &, int userId) override
    {
        if (m_fails) {
            addError(QStringLiteral("getDailySales"), QStringLiteral("sales are away"));
            return {};
        }
        // The row is parented to the context's entity parent, the object cleanup clears, rather
        // than to the provider.
        auto row = new EntitySalesSummaryInfo(AppContext::instance()->getEntityParent());
        row->setDate(start.addDays(2));
        row->setNoTrans(userId == -1 ? 3 : 0);
        row->setTotalCash(45000);
        return {row};
    }

    // orderBy and direction are echoed into the item name, so the expected "total_qty desc" shows
    // which ordering the tab requests.
    QList<EntitySoldItem *> getSoldItems(const QDate &, const QDate &, const QString &, const QString &orderBy,
                                         const QString &direction) override
    {
        if (m_fails) {
            addError(QStringLiteral("getSoldItems"), QStringLiteral("sales are away"));
            return {};
        }
        auto row = new EntitySoldItem(AppContext::instance()->getEntityParent());
        row->setNama(orderBy + QLatin1Char(' ') + direction);
        row->setTotalQty(7);
        row->setTotalPrice(70000);
        return {row};
    }

private:
    bool m_fails;
};

// Behaviour is inherited unchanged; only the class type differs, which qobject_cast can detect.
class OtherProvider : public FixedProvider
{
    Q_OBJECT

public:
    using FixedProvider::FixedProvider;
};

// Invalid or empty JSON gives an empty object, so later lookups on it find nothing instead of
// failing.
QJsonObject parse(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

}

// The dashboard shows what the module that holds the sales provides, and
// nothing without one.
class TestDashboardProvider : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void withoutProviderEmptyWithoutError();
    void providerRowsReachThePage();
    void providerFailureShownOnce();
    void laterModuleReplacesProvider();
};

void TestDashboardProvider::cleanup()
{
    DashboardDataProvider::setFactory({});
    AppContext::instance()->clearMemory();
}

// With no factory set, create returns null. The tab must still build both payloads, with empty
// arrays and formatted dates, and must show no message box.
void TestDashboardProvider::withoutProviderEmptyWithoutError()
{
    QObject owner;
    QVERIFY(!DashboardDataProvider::create(&owner));
    MessageBoxAnswers boxes;
    TabDashboard tab;
    const QJsonObject sales = parse(tab.salesChartData(kStart, kEnd));
    QVERIFY(sales.value(QStringLiteral("dates")).toArray().isEmpty());
    QVERIFY(sales.value(QStringLiteral("nsales")).toArray().isEmpty());
    QCOMPARE(sales.value(QStringLiteral("fromdate")).toString(), QStringLiteral("01 May 2024"));
    const QJsonObject items = parse(tab.soldItemsData(kStart, kEnd));
    QVERIFY(items.value(QStringLiteral("items")).toArray().isEmpty());
    QCOMPARE(items.value(QStringLiteral("todate")).toString(), QStringLiteral("15 May 2024"));
    QCOMPARE(boxes.count(), 0);
}

void TestDashboardProvider::providerRowsReachThePage()
{
    DashboardDataProvider::setFactory([](QObject *parent) { return new FixedProvider(parent, false); });
    MessageBoxAnswers boxes;
    TabDashboard tab;
    const QJsonObject sales = parse(tab.salesChartData(kStart, kEnd));
    QCOMPARE(sales.value(QStringLiteral("dates")).toArray(), QJsonArray({QStringLiteral("03 May")}));
    QCOMPARE(sales.value(QStringLiteral("nsales")).toArray(), QJsonArray({QStringLiteral("3")}));
    QCOMPARE(sales.value(QStringLiteral("totalsales")).toArray(), QJsonArray({QStringLiteral("45000.00")}));
    const QJsonObject items = parse(tab.soldItemsData(kStart, kEnd));
    QCOMPARE(items.value(QStringLiteral("items")).toArray(), QJsonArray({QStringLiteral("total_qty desc")}));
    QCOMPARE(items.value(QStringLiteral("nsales")).toArray(), QJsonArray({QStringLiteral("7")}));
    QCOMPARE(items.value(QStringLiteral("totalsales")).toArray(), QJsonArray({QStringLiteral("70000.00")}));
    QCOMPARE(boxes.count(), 0);
}

// Each failing read returns an empty string and raises one critical box with the provider's text.
// The second box must carry the text exactly once, not once per failure so far.
void TestDashboardProvider::providerFailureShownOnce()
{
    DashboardDataProvider::setFactory([](QObject *parent) { return new FixedProvider(parent, true); });
    MessageBoxAnswers boxes;
    TabDashboard tab;
    QVERIFY(tab.salesChartData(kStart, kEnd).isEmpty());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QVERIFY(boxes.last().text.contains(QStringLiteral("sales are away")));
    QVERIFY(tab.soldItemsData(kStart, kEnd).isEmpty());
    QCOMPARE(boxes.count(), 2);
    // The first failure was cleared when it was shown.
    QCOMPARE(boxes.last().text.count(QStringLiteral("sales are away")), 1);
}

void TestDashboardProvider::laterModuleReplacesProvider()
{
    DashboardDataProvider::setFactory([](QObject *parent) { return new FixedProvider(parent, false); });
    // The second setFactory call replaces the first instead of adding to it, so create must build
    // an OtherProvider.
    DashboardDataProvider::setFactory([](QObject *parent) { return new OtherProvider(parent, false); });
    QObject owner;
    QVERIFY(qobject_cast<OtherProvider *>(DashboardDataProvider::create(&owner)));
}

QTEST_MAIN(TestDashboardProvider)
#include "tst_dashboardprovider.moc"
