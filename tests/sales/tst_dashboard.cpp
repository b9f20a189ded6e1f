/*
 * Tests the dashboard tab, the sales summaries behind it and the web page it shows. Sales are
 * stored either through the sales mappers or as rows in hand-made tables whose invoice date is a
 * moment, and SalesDashboard's daily sums and sold items are checked against both stores.
 * TabDashboard turns those summaries into JSON for the page; the page tests load it in the tab's
 * web view and read the drawn bars, links and texts back through scripts. Each test starts on a
 * fresh database and ends by clearing the logged-in user and the context's memory, and message
 * boxes are captured so that errors are counted rather than shown.
 */
#include "actionbindings.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamapperitem.h"
#include "appcontext.h"
#include "dashboarddataprovider.h"
#include "dashboardpage.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "entityuser.h"
#include "formdriver.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posmapperregistry.h"
#include "salesdashboard.h"
#include "salesfixture.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "shellscreens.h"
#include "tabdashboard.h"
#include "tabfactories.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

namespace {

// The fixed days most cases look at: 1 to 15 May 2024.
const QDate kStart(2024, 5, 1);
const QDate kEnd(2024, 5, 15);

// Collects the entries of a JSON array as strings; a non-string entry gives an empty string and a
// non-array value gives an empty list, so a wrong type shows up as a mismatch in the comparison.
QStringList texts(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray entries = value.toArray();
    for (const QJsonValue &entry : entries)
        list << entry.toString();
    return list;
}

// Text that is not a JSON object, such as the empty string the tab returns when a query fails,
// parses to an empty object, so lookups on it give undefined values instead of crashing.
QJsonObject parse(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Just the invoice columns the summaries read, the way the sales module
// stores them; dateType lets the invoice date be a date or a moment.
bool createInvoiceTable(const QString &dateType)
{
    // The column and table names match what the summaries query, so the same SalesDashboard calls
    // run unchanged on this hand-made schema; with "timestamp" the query has to cut moments into
    // days itself.
    return TestDatabase::exec(
        QStringLiteral("create table invoice (id bigserial primary key, createdby integer, invoice_date %1 not null,"
                       " grandtotal_amount numeric not null, amount_paid_amount numeric not null,"
                       " other_payment_amount numeric not null)")
            .arg(dateType));
}

// The values are spliced into the SQL text: the date is quoted, the amounts are not, so they must
// be plain numbers such as "12345.67". The four-argument arg fills the lowest remaining markers,
// %3 to %6, after id and createdBy have taken %1 and %2.
bool addInvoice(int id, const QString &when, const QString &grandTotal, const QString &paid, const QString &other,
                int createdBy = 1)
{
    return TestDatabase::exec(QStringLiteral("insert into invoice (id, createdby, invoice_date, grandtotal_amount,"
                                             " amount_paid_amount, other_payment_amount)"
                                             " values (%1, %2, '%3', %4, %5, %6)")
                                  .arg(id)
                                  .arg(createdBy)
                                  .arg(when, grandTotal, paid, other));
}

// The rows get fixed ids, items 1 to 3 and jenis 1 and 2, which addLine refers to directly; item 1
// and item 3 share the type FOOD, item 2 is DRINK.
bool createItemTables()
{
    return TestDatabase::exec(QStringLiteral("create table jenis_item (id bigserial primary key, kode varchar(20))"))
        && TestDatabase::exec(QStringLiteral(
            "create table item (id bigserial primary key, kode varchar(20), nama varchar(50), jenis integer)"))
        && TestDatabase::exec(QStringLiteral(
            "create table invoice_detail (id bigserial primary key, invoice_id integer, item_id integer,"
            " qty integer, total_amount numeric)"))
        && TestDatabase::exec(QStringLiteral("insert into jenis_item values (1, 'FOOD'), (2, 'DRINK')"))
        && TestDatabase::exec(QStringLiteral("insert into item values (1, 'NG', 'Nasi Goreng', 1),"
                                             " (2, 'ET', 'Es Teh', 2), (3, 'SA', 'Sate Ayam', 1)"));
}

// Refers to the invoice and item by id only; nothing ties the line to an existing row, so the
// caller has to add the invoice and item first.
bool addLine(int invoiceId, int itemId, int qty, const QString &amount)
{
    return TestDatabase::exec(QStringLiteral("insert into invoice_detail (invoice_id, item_id, qty, total_amount)"
                                             " values (%1, %2, %3, %4)")
                                  .arg(invoiceId)
                                  .arg(itemId)
                                  .arg(qty)
                                  .arg(amount));
}

// A line of a stored sale: the item's code, the quantity and the line total.
struct SoldLine
{
    // The item's kode, looked up by ItemsFixture::idOf, so it has to be one of the codes storeMenu
    // stored.
    const char *item;
    int qty;
    const char *total;
};

// A dine-in sale of the day stored through the sales mappers by the user of
// that id, its amounts in dollars, with its lines.
bool storeSale(const QDate &day, const QString &grandTotal, const QString &paid, const QString &other,
               int createdBy = 1, const QList<SoldLine> &lines = {})
{
    // The sale has to point at a stored dine-in order, so an order without lines is stored first;
    // a negative id is its failure.
    const int order = SalesFixture::storeOrder(QStringLiteral("A1"), day, {});
    if (order < 0)
        return false;
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(order, day, {});
    // Each Money is given a QObject owner, so the header or line that holds it also frees it along
    // with the sale.
    const auto dollars = [](const QString &amount, QObject *owner) {
        return new Money(owner, amount.toDouble(), QStringLiteral("$"));
    };
    Invoice *header = sale->getInvoice();
    header->setGrandTotal(dollars(grandTotal, header));
    header->setAmountPaid(dollars(paid, header));
    header->setOtherPayment(dollars(other, header));
    QList<EntityInvoiceDetail *> details;
    for (const SoldLine &sold : lines) {
        // Lines and their items hang under the sale, and each item carries only an id, enough for
        // the mapper to store the reference.
        auto *line = new EntityInvoiceDetail(sale.get());
        auto *item = new EntityItem(line);
        item->setId(ItemsFixture::idOf(QStringLiteral("item"), QLatin1String(sold.item)));
        line->setItem(item);
        line->setQty(sold.qty);
        // Only the line total is checked by the tests, so the price for each is left at zero.
        line->setPriceEach(dollars(QStringLiteral("0"), line));
        line->setTotal(dollars(QLatin1String(sold.total), line));
        details.append(line);
    }
    sale->setDetails(details);
    EntityUser user;
    user.setId(createdBy);
    // The mapper takes the creator from the logged-in user, which is how createdBy reaches the
    // stored sale; the user is cleared right after, before the local one goes out of scope.
    AppContext::instance()->setUser(&user);
    const bool stored = KovarMapperRegistry::instance()->getInvoiceMakanDitempat()->insert(sale.get());
    AppContext::instance()->setUser(nullptr);
    return stored;
}

// The sales tables and three menu items of two item types, as createItemTables
// makes them by hand.
bool storeMenu()
{
    // The item types are inserted by kode, and the items below name their type by that same kode.
    if (!SalesFixture::createTables()
        || !TestDatabase::exec(QStringLiteral("insert into jenis_item (kode, nama, version) values "
                                              "('FOOD', 'Food', 1), ('DRINK', 'Drink', 1)")))
        return false;
    struct Row
    {
        const char *kode;
        const char *nama;
        const char *jenis;
    };
    static const Row rows[] = {{"NG", "Nasi Goreng", "FOOD"}, {"ET", "Es Teh", "DRINK"}, {"SA", "Sate Ayam", "FOOD"}};
    for (const Row &row : rows) {
        // Every item is stored as a SERVICE, so no stock is needed for the sales stored
        // afterwards.
        std::unique_ptr<EntityItem> item = ItemsFixture::newItem(QLatin1String(row.kode), QLatin1String(row.nama),
                                                                 EntityItem::SERVICE, QLatin1String(row.jenis));
        if (!PosMapperRegistry::instance()->getItem()->insert(item.get()))
            return false;
    }
    return true;
}

}

class TestDashboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void constructionLoadsPageFromProgramFolder();
    void registeredAsScreen();
    void readerProvidesTheSummaries();
    void window_data();
    void window();
    void username_data();
    void username();
    void noSalesGiveEmptyDaysWithoutError();
    void dailySums_data();
    void dailySums();
    void dailySalesOfOneUser();
    void soldItems_data();
    void soldItems();
    void soldItemsRefusesUnknownOrder_data();
    void soldItemsRefusesUnknownOrder();
    void failedQueryShowsError();
    void commands_data();
    void commands();
    void commandReachesMainWindowOnlyAfterBinding();
    void pageDrawsFifteenDays();
    void pageLinksSendCommands_data();
    void pageLinksSendCommands();
    void pageWithoutData();
    void pageReadsTheFiguresAgain_data();
    void pageReadsTheFiguresAgain();
    void pageFollowsTheLanguage();
};

// The module registrations also make DashboardDataProvider::create return a SalesDashboard, as
// readerProvidesTheSummaries checks.
void TestDashboard::initTestCase()
{
    // Sales are stored through the sales module, which brings the modules
    // below it and provides the dashboard's summaries.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
    // The en_US locale gives the English texts, dates such as "01 May 2024" and amounts with two
    // decimals that the comparisons expect; cleanupTestCase resets it.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    // The cash book entry is bound, but its screen is not part of this program.
    ActionBindings::bindTab(QStringLiteral("actionArus_Kas"), QStringLiteral("TabArusKas"));
}

void TestDashboard::cleanupTestCase()
{
    AppContext::instance()->setLocale(QString());
}

// Each test gets an empty database and creates only the tables it needs, so a test that creates
// none sees the summaries' queries fail.
void TestDashboard::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestDashboard::cleanup()
{
    // Tests set the user from a local object, so it is cleared before the next test can read it.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestDashboard::constructionLoadsPageFromProgramFolder()
{
    // Building the tab alone, with no event loop run, already sets the names and the requested
    // page, so the URL is checked as requested rather than as loaded.
    TabDashboard tab;
    QCOMPARE(tab.objectName(), QStringLiteral("TabDashboard"));
    QCOMPARE(tab.windowTitle(), QStringLiteral("Dashboard"));
    QWebView *view = DashboardPage::view(tab);
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), &tab);
    // The page is found beside the running program, under html/index.html, and not in a resource.
    QCOMPARE(view->page()->mainFrame()->requestedUrl(),
             QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/html/index.html")));
}

void TestDashboard::registeredAsScreen()
{
    registerShellScreens();
    // The screen is looked up by the same name the tab gives itself as its objectName.
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabDashboard"));
    QVERIFY(factory);
    std::unique_ptr<QWidget> screen(factory());
    QVERIFY(qobject_cast<TabDashboard *>(screen.get()));
    // The factory's widget has no parent, so whoever asks for it owns it, as the unique_ptr does
    // here.
    QVERIFY(!screen->parent());
}

void TestDashboard::readerProvidesTheSummaries()
{
    QObject owner;
    DashboardDataProvider *provider = DashboardDataProvider::create(&owner);
    QVERIFY(qobject_cast<SalesDashboard *>(provider));
    QCOMPARE(provider->parent(), &owner);
}

void TestDashboard::window_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // The window is the 15 days that end on the day of now; the time of day does not move it, not
    // even a minute before midnight.
    QTest::newRow("mid-month") << QDateTime(QDate(2024, 5, 15), QTime(23, 59)) << kStart << kEnd;
    // 2024 is a leap year: 25 to 29 February is 5 days and 1 to 10 March is 10, so the window
    // starts on 25 February and not on the 24th.
    QTest::newRow("over a leap February")
        << QDateTime(QDate(2024, 3, 10), QTime(0, 1)) << QDate(2024, 2, 25) << QDate(2024, 3, 10);
    // 20 to 31 December is 12 days and 1 to 3 January is 3, so the window reaches back into the
    // previous year.
    QTest::newRow("over the year end") << QDateTime(QDate(2025, 1, 3), QTime(12, 0)) << QDate(2024, 12, 20)
                                       << QDate(2025, 1, 3);
}

void TestDashboard::window()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QCOMPARE(TabDashboard::windowStart(now), start);
    QCOMPARE(TabDashboard::windowEnd(now), end);
    QCOMPARE(start.daysTo(end) + 1, qint64(15));
}

void TestDashboard::username_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("expected");
    // Nobody logged in gives an empty name; both names empty falls back to the user name "kasir1".
    QTest::newRow("nobody") << false << QString() << QString() << QString();
    QTest::newRow("full name") << true << "Budi"
                               << "Santoso"
                               << "Budi Santoso";
    QTest::newRow("no names") << true << QString() << QString() << "kasir1";
    // The first and last names are joined with one space even when one of them is empty, so the
    // space stays at the end or the start.
    QTest::newRow("first name only") << true << "Budi" << QString() << "Budi ";
    QTest::newRow("last name only") << true << QString() << "Santoso"
                                    << " Santoso";
}

void TestDashboard::username()
{
    QFETCH(bool, loggedIn);
    QFETCH(QString, firstName);
    QFETCH(QString, lastName);
    QFETCH(QString, expected);
    if (loggedIn) {
        EntityUser user;
        user.setUserName(QStringLiteral("kasir1"));
        user.setFirstName(firstName);
        user.setLastName(lastName);
        AppContext::instance()->setUser(&user);
    }
    TabDashboard tab;
    QCOMPARE(tab.getUsername(), expected);
}

void TestDashboard::noSalesGiveEmptyDaysWithoutError()
{
    // The tables exist but are empty, so the queries succeed and give no rows.
    QVERIFY(SalesFixture::createTables());
    MessageBoxAnswers boxes;
    TabDashboard tab;

    const QJsonObject sales = parse(tab.salesChartData(kStart, kEnd));
    // With no sales the arrays stay empty; the page, not the tab, fills in the 15 days, as
    // pageWithoutData shows.
    QVERIFY(sales.value(QStringLiteral("dates")).toArray().isEmpty());
    QVERIFY(sales.value(QStringLiteral("nsales")).toArray().isEmpty());
    QVERIFY(sales.value(QStringLiteral("totalsales")).toArray().isEmpty());
    // The period is still reported, in "dd MMM yyyy" form, so the page can show the days even
    // without any sales.
    QCOMPARE(sales.value(QStringLiteral("fromdate")).toString(), kStart.toString(QStringLiteral("dd MMM yyyy")));
    QCOMPARE(sales.value(QStringLiteral("todate")).toString(), kEnd.toString(QStringLiteral("dd MMM yyyy")));

    const QJsonObject items = parse(tab.soldItemsData(kStart, kEnd));
    QVERIFY(items.value(QStringLiteral("items")).toArray().isEmpty());
    QVERIFY(items.value(QStringLiteral("nsales")).toArray().isEmpty());
    QVERIFY(items.value(QStringLiteral("totalsales")).toArray().isEmpty());
    QCOMPARE(items.value(QStringLiteral("fromdate")).toString(), kStart.toString(QStringLiteral("dd MMM yyyy")));

    // The slots the page calls take today's days.
    const QDateTime now = QDateTime::currentDateTime();
    const QJsonObject today = parse(tab.getSalesChartData());
    QCOMPARE(today.value(QStringLiteral("todate")).toString(),
             TabDashboard::windowEnd(now).toString(QStringLiteral("dd MMM yyyy")));
    // No error box may come up while the tab is built or asked for the figures.
    QVERIFY(!tab.getSoldItemsData().isEmpty());
    QCOMPARE(boxes.count(), 0);
}

void TestDashboard::dailySums_data()
{
    // Sales as the sales module stores them (a date), and invoice dates that
    // are moments.
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored sales") << true;
    QTest::newRow("time stamp column") << false;
}

void TestDashboard::dailySums()
{
    QFETCH(bool, stored);
    // The hand-made table uses "timestamp", so both stores are checked against the same 15 days.
    QVERIFY(stored ? SalesFixture::createTables() : createInvoiceTable(QStringLiteral("timestamp")));
    const auto add = [stored](int id, const QString &when, const QString &grandTotal, const QString &paid,
                              const QString &other) {
        // Only the date part of the moment reaches the sale stored through the mappers, and the id
        // is left to the database; times matter only in the hand-made table.
        if (stored)
            return storeSale(QDateTime::fromString(when, Qt::ISODate).date(), grandTotal, paid, other);
        return addInvoice(id, when, grandTotal, paid, other);
    };
    // Outside: the day before the first day (15 days before the last) and the day after the last.
    QVERIFY(add(1, QStringLiteral("2024-04-30 23:59:59"), QStringLiteral("999"), QStringLiteral("999"),
                QStringLiteral("0")));
    QVERIFY(add(2, QStringLiteral("2024-05-16 00:00:00"), QStringLiteral("888"), QStringLiteral("888"),
                QStringLiteral("0")));
    // First day, at midnight, with cents.
    QVERIFY(add(3, QStringLiteral("2024-05-01 00:00:00"), QStringLiteral("12345.67"), QStringLiteral("12345.67"),
                QStringLiteral("0")));
    // Last day: one paid with change (150000 for 100000), one partly on credit,
    // one a minute before the day ends.
    QVERIFY(add(4, QStringLiteral("2024-05-15 08:00:00"), QStringLiteral("100000"), QStringLiteral("150000"),
                QStringLiteral("0")));
    QVERIFY(add(5, QStringLiteral("2024-05-15 12:30:00"), QStringLiteral("50000"), QStringLiteral("20000"),
                QStringLiteral("30000")));
    QVERIFY(add(6, QStringLiteral("2024-05-15 23:59:00"), QStringLiteral("7500"), QStringLiteral("7500"),
                QStringLiteral("0")));

    SalesDashboard sales;
    // An id of -1 takes the sales of every user; only the days that have sales come back, two of
    // the fifteen here.
    const QList<EntitySalesSummaryInfo *> rows = sales.getDailySales(kStart, kEnd, -1);
    QVERIFY2(!sales.hasErrors(), qPrintable(sales.errorString()));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->getDate(), kStart);
    // The first day counts as one sale even though it was made at midnight exactly.
    QCOMPARE(rows.at(0)->getNoTrans(), 1);
    QCOMPARE(rows.at(0)->getTotalTrans(), 12345.67);
    QCOMPARE(rows.at(1)->getDate(), kEnd);
    QCOMPARE(rows.at(1)->getNoTrans(), 3);
    // The total is the grand totals, 100000 + 50000 + 7500 = 157500. The cash leaves out the
    // change and the credit, 100000 + 20000 + 7500 = 127500, and the credit is the 30000 of other
    // payment.
    QCOMPARE(rows.at(1)->getTotalTrans(), 157500);
    QCOMPARE(rows.at(1)->getTotalCash(), 127500);
    QCOMPARE(rows.at(1)->getTotalCredit(), 30000);
    // The rows are parented to the context's entity parent rather than owned by the caller.
    QCOMPARE(rows.at(1)->parent(), AppContext::instance()->getEntityParent());

    MessageBoxAnswers boxes;
    TabDashboard tab;
    // The tab uses the same summaries for the chart, with the dates as "dd MMM" and one entry for
    // each day that has sales.
    const QJsonObject json = parse(tab.salesChartData(kStart, kEnd));
    QCOMPARE(texts(json.value(QStringLiteral("dates"))),
             QStringList({kStart.toString(QStringLiteral("dd MMM")), kEnd.toString(QStringLiteral("dd MMM"))}));
    QCOMPARE(texts(json.value(QStringLiteral("nsales"))), QStringList({"1", "3"}));
    // With the dollar's two decimals.
    QCOMPARE(texts(json.value(QStringLiteral("totalsales"))), QStringList({"12345.67", "127500.00"}));
    QCOMPARE(boxes.count(), 0);
}

void TestDashboard::dailySalesOfOneUser()
{
    QVERIFY(SalesFixture::createTables());
    // Both sales fall on the same day, one created by user 7 and one by user 8.
    QVERIFY(storeSale(QDate(2024, 5, 3), QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("0"), 7));
    QVERIFY(storeSale(QDate(2024, 5, 3), QStringLiteral("2000"), QStringLiteral("2000"), QStringLiteral("0"), 8));

    SalesDashboard sales;
    // With user 7 only that user's 1000 is counted; with -1 both sales of the day add up to one
    // row of 3000.
    QList<EntitySalesSummaryInfo *> rows = sales.getDailySales(kStart, kEnd, 7);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0)->getTotalTrans(), 1000);
    rows = sales.getDailySales(kStart, kEnd, -1);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0)->getTotalTrans(), 3000);
    QVERIFY(!sales.hasErrors());
}

void TestDashboard::soldItems_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored sales") << true;
    QTest::newRow("time stamp column") << false;
}

void TestDashboard::soldItems()
{
    QFETCH(bool, stored);
    const QString zero = QStringLiteral("0");
    if (stored) {
        QVERIFY(storeMenu());
        // Inside the window ET is sold 3 + 4 = 7 for 15000 + 20000.50 = 35000.50, NG 2 for 50000
        // and SA 1 for 30000. The 99 SA of 30 April fall outside the window.
        QVERIFY(storeSale(QDate(2024, 5, 2), zero, zero, zero, 1, {{"NG", 2, "50000"}, {"ET", 3, "15000"}}));
        QVERIFY(storeSale(QDate(2024, 5, 15), zero, zero, zero, 1, {{"ET", 4, "20000.50"}, {"SA", 1, "30000"}}));
        QVERIFY(storeSale(QDate(2024, 4, 30), zero, zero, zero, 1, {{"SA", 99, "999"}}));
    } else {
        QVERIFY(createInvoiceTable(QStringLiteral("timestamp")));
        QVERIFY(createItemTables());
        // The hand-made rows repeat the stored sales: invoices 1 to 3 on the same days, the lines
        // by item id 1 for NG, 2 for ET and 3 for SA.
        QVERIFY(addInvoice(1, QStringLiteral("2024-05-02 10:00"), zero, zero, zero));
        // At 23:59 on the last day the second invoice still counts, so the query cannot end the
        // window at midnight of kEnd.
        QVERIFY(addInvoice(2, QStringLiteral("2024-05-15 23:59"), zero, zero, zero));
        QVERIFY(addInvoice(3, QStringLiteral("2024-04-30 12:00"), zero, zero, zero));
        QVERIFY(addLine(1, 1, 2, QStringLiteral("50000")));
        QVERIFY(addLine(1, 2, 3, QStringLiteral("15000")));
        QVERIFY(addLine(2, 2, 4, QStringLiteral("20000.50")));
        QVERIFY(addLine(2, 3, 1, QStringLiteral("30000")));
        QVERIFY(addLine(3, 3, 99, QStringLiteral("999")));
    }

    SalesDashboard sales;
    const QList<EntitySoldItem *> rows =
        sales.getSoldItems(kStart, kEnd, QString(), QStringLiteral("total_qty"), QStringLiteral("desc"));
    QVERIFY2(!sales.hasErrors(), qPrintable(sales.errorString()));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0)->getKode(), QStringLiteral("ET"));
    QCOMPARE(rows.at(0)->getNama(), QStringLiteral("Es Teh"));
    QCOMPARE(rows.at(0)->getItemType(), QStringLiteral("DRINK"));
    QCOMPARE(rows.at(0)->getTotalQty(), 7);
    // The cents of the 20000.50 line survive the sum: 15000 + 20000.50.
    QCOMPARE(rows.at(0)->getTotalPrice(), 35000.5);
    QCOMPARE(rows.at(2)->getNama(), QStringLiteral("Sate Ayam"));
    QCOMPARE(rows.at(2)->getTotalQty(), 1);

    const QList<EntitySoldItem *> food =
        sales.getSoldItems(kStart, kEnd, QStringLiteral("FOOD"), QStringLiteral("total_price"), QStringLiteral("asc"));
    QCOMPARE(food.size(), 2);
    QCOMPARE(food.at(0)->getKode(), QStringLiteral("SA"));
    QCOMPARE(food.at(1)->getKode(), QStringLiteral("NG"));

    MessageBoxAnswers boxes;
    TabDashboard tab;
    const QJsonObject json = parse(tab.soldItemsData(kStart, kEnd));
    // The tab lists the item names in the same order as the quantities, with every price given two
    // decimals.
    QCOMPARE(texts(json.value(QStringLiteral("items"))), QStringList({"Es Teh", "Nasi Goreng", "Sate Ayam"}));
    QCOMPARE(texts(json.value(QStringLiteral("nsales"))), QStringList({"7", "2", "1"}));
    QCOMPARE(texts(json.value(QStringLiteral("totalsales"))), QStringList({"35000.50", "50000.00", "30000.00"}));
    QCOMPARE(json.value(QStringLiteral("todate")).toString(), kEnd.toString(QStringLiteral("dd MMM yyyy")));
    QCOMPARE(boxes.count(), 0);
}

void TestDashboard::soldItemsRefusesUnknownOrder_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("direction");
    // Each text carries a second statement after a semicolon; the summaries must not use it for
    // ordering.
    QTest::newRow("unknown column") << "qty; drop table invoice"
                                    << "desc";
    QTest::newRow("unknown direction") << "total_qty"
                                       << "desc; drop table invoice";
}

void TestDashboard::soldItemsRefusesUnknownOrder()
{
    QFETCH(QString, column);
    QFETCH(QString, direction);
    // A "date" column is enough here, since the call has to fail before it reads any rows.
    QVERIFY(createInvoiceTable(QStringLiteral("date")));
    QVERIFY(createItemTables());
    SalesDashboard sales;
    // The order is refused before any query runs: no rows, an error, and an error text that names
    // the refused value.
    QVERIFY(sales.getSoldItems(kStart, kEnd, QString(), column, direction).isEmpty());
    QVERIFY(sales.hasErrors());
    QVERIFY(sales.errorString().contains(column));
    // to_regclass gives null when no table of that name exists, so true means the invoice table
    // was not dropped.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select to_regclass('invoice') is not null")).toBool(), true);
}

void TestDashboard::failedQueryShowsError()
{
    // Tables that lack the columns the summaries read.
    QVERIFY(SalesFixture::createTables());
    // With the grand total renamed, the daily sums query fails on a missing column.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice rename column grandtotal_amount to total")));
    MessageBoxAnswers boxes;
    TabDashboard tab;

    // A failed query gives the page an empty string, and one critical "Error" box names the
    // missing column, its text ending in a CR LF pair.
    QCOMPARE(tab.salesChartData(kStart, kEnd), QString());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    QVERIFY2(boxes.last().text.contains(QStringLiteral("grandtotal_amount")), qPrintable(boxes.last().text));
    QVERIFY(boxes.last().text.endsWith(QStringLiteral("\r\n")));

    // The sold items query reads invoice_detail.total_amount, so renaming that column makes this
    // second call fail too.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice_detail rename column total_amount to total")));
    QCOMPARE(tab.soldItemsData(kStart, kEnd), QString());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    QVERIFY2(boxes.last().text.contains(QStringLiteral("total_amount")), qPrintable(boxes.last().text));

    // The errors were shown once and cleared: a later good answer shows nothing.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice rename column total to grandtotal_amount")));
    // Only the invoice column is renamed back, which is all the daily sums read; the count staying
    // at 2 shows the first error was not shown a second time.
    QVERIFY(!tab.salesChartData(kStart, kEnd).isEmpty());
    QCOMPARE(boxes.count(), 2);
}

void TestDashboard::commands_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("command");
    QTest::newRow("companyprofile") << "companyprofile"
                                    << "companyprofile";
    // This row is the one whose command text, "cashier", differs from its slot name; every other
    // slot sends its own name.
    QTest::newRow("cashierprinter") << "cashierprinter"
                                    << "cashier";
    QTest::newRow("kitchenprinter") << "kitchenprinter"
                                    << "kitchenprinter";
    QTest::newRow("itemtype") << "itemtype"
                              << "itemtype";
    QTest::newRow("unit") << "unit"
                          << "unit";
    QTest::newRow("table") << "table"
                           << "table";
    QTest::newRow("item") << "item"
                          << "item";
    QTest::newRow("beginingbalance") << "beginingbalance"
                                     << "beginingbalance";
    QTest::newRow("cash") << "cash"
                          << "cash";
    QTest::newRow("salesorder") << "salesorder"
                                << "salesorder";
    QTest::newRow("fastfood") << "fastfood"
                              << "fastfood";
}

void TestDashboard::commands()
{
    QFETCH(QString, slot);
    QFETCH(QString, command);
    // The page reads the figures as it loads.
    QVERIFY(SalesFixture::createTables());
    TabDashboard tab;
    QSignalSpy sent(&tab, &TabDashboard::callMainWindowCmd);
    // The slot is called by name through the meta-object, so each one has to be invokable without
    // arguments.
    QVERIFY(QMetaObject::invokeMethod(&tab, slot.toLatin1().constData()));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().toString(), command);

    // The page's scripts reach the same slot through the "dashboard" object.
    QVERIFY(DashboardPage::load(tab));
    // Once the page is loaded, the script call reaches the same slot and sends the same command as
    // the direct call.
    DashboardPage::evaluate(tab, QStringLiteral("dashboard.%1()").arg(slot));
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.last().first().toString(), command);
}

void TestDashboard::commandReachesMainWindowOnlyAfterBinding()
{
    MessageBoxAnswers boxes;
    // Building the main window may bring up boxes of its own, so the count is cleared before the
    // dashboard is tested.
    MainWindow window;
    AppContext::instance()->setMainWindow(&window);
    boxes.clear();

    // The cash book screen is not part of this program, so the main window
    // answers the command with its "can not load tab" box.
    TabDashboard tab;
    // No event has been processed yet, so the tab is not bound to the main window and the command
    // reaches nothing.
    tab.cash();
    QCOMPARE(boxes.count(), 0);

    // Running the pending events binds the tab; now the main window answers "cash" with a box that
    // names TabArusKas, the screen bound in initTestCase.
    QCoreApplication::processEvents();
    tab.cash();
    // The context drops the window, but the window object still lives, so the binding made earlier
    // still delivers.
    AppContext::instance()->setMainWindow(nullptr);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains(QStringLiteral("TabArusKas")));

    // Binding twice still delivers a command once.
    tab.bindMainWnd();
    AppContext::instance()->setMainWindow(&window);
    tab.bindMainWnd();
    AppContext::instance()->setMainWindow(nullptr);
    tab.cash();
    QCOMPARE(boxes.count(), 2);
}

void TestDashboard::pageDrawsFifteenDays()
{
    QVERIFY(storeMenu());
    const QDate today = QDate::currentDate();
    const QString zero = QStringLiteral("0");
    // The sale paid 50000 for 40000, but its bar shows 40000, the cash without the change.
    QVERIFY(storeSale(today, QStringLiteral("40000"), QStringLiteral("50000"), zero, 1, {{"NG", 2, "40000"}}));
    QVERIFY(
        storeSale(today.addDays(-3), QStringLiteral("25000"), QStringLiteral("25000"), zero, 1, {{"ET", 5, "25000"}}));
    QVERIFY(storeSale(today.addDays(-14), QStringLiteral("10000"), QStringLiteral("10000"), zero));
    // The sale of 15 days ago is just outside the window: its 99000 shows up on no bar.
    QVERIFY(storeSale(today.addDays(-15), QStringLiteral("99000"), QStringLiteral("99000"), zero));

    EntityUser user;
    user.setUserName(QStringLiteral("kasir1"));
    user.setFirstName(QStringLiteral("Budi"));
    user.setLastName(QStringLiteral("Santoso"));
    AppContext::instance()->setUser(&user);

    MessageBoxAnswers boxes;
    TabDashboard tab;
    QVERIFY(DashboardPage::load(tab));
    // The page always draws 15 bars, one for each day, even though only three days have sales.
    QCOMPARE(DashboardPage::evaluate(tab, QStringLiteral("document.querySelectorAll('#salesChart .bar').length"))
                 .toInt(),
             15);
    const QStringList values =
        DashboardPage::evaluate(tab,
                                QStringLiteral("Array.prototype.map.call(document.querySelectorAll('#salesChart .bar'),"
                                               " function (b) { return b.getAttribute('data-value'); }).join(',')"))
            .toString()
            .split(QLatin1Char(','));
    QStringList expected;
    for (int day = 0; day < 15; ++day)
        expected << QStringLiteral("0");
    // The bars run from the oldest day to today: index 0 is 14 days ago, index 11 is 3 days ago
    // and index 14 is today.
    expected[0] = QStringLiteral("10000");
    expected[11] = QStringLiteral("25000");
    expected[14] = QStringLiteral("40000");
    QCOMPARE(values, expected);
    // Only two of the sales have lines, so the sold items table gets two rows.
    QCOMPARE(DashboardPage::evaluate(tab,
                                     QStringLiteral("document.querySelectorAll('#soldItemsTable .item-row').length"))
                 .toInt(),
             2);
    QVERIFY(DashboardPage::evaluate(tab, QStringLiteral("document.getElementById('greeting').textContent"))
                .toString()
                .contains(QStringLiteral("Budi Santoso")));
    QCOMPARE(boxes.count(), 0);

    // A reload gets the script object again.
    QSignalSpy finished(DashboardPage::view(tab), &QWebView::loadFinished);
    DashboardPage::view(tab)->reload();
    QVERIFY(finished.wait(PatientWait::Ms));
    QCOMPARE(DashboardPage::evaluate(tab, QStringLiteral("typeof dashboard.getSalesChartData")).toString(),
             QStringLiteral("function"));
    QCOMPARE(DashboardPage::evaluate(tab, QStringLiteral("document.querySelectorAll('#salesChart .bar').length"))
                 .toInt(),
             15);
}

void TestDashboard::pageLinksSendCommands_data()
{
    // The same rows are used, so each link's id is "cmd-" followed by the command, which gives
    // "cmd-cashier" for the cashier printer.
    commands_data();
}

void TestDashboard::pageLinksSendCommands()
{
    QFETCH(QString, command);
    QVERIFY(SalesFixture::createTables());
    TabDashboard tab;
    QVERIFY(DashboardPage::load(tab));
    QSignalSpy sent(&tab, &TabDashboard::callMainWindowCmd);
    const QString click = QStringLiteral("(function () { var link = document.getElementById('cmd-%1');"
                                         " if (!link) return false; link.click(); return true; })()")
                              .arg(command);
    // The script returns false when no link has that id, so a missing link fails here and not on
    // the count.
    QVERIFY(DashboardPage::evaluate(tab, click).toBool());
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.first().first().toString(), command);
}

void TestDashboard::pageWithoutData()
{
    // No sales at all: still fifteen (empty) days and an empty list.
    QVERIFY(SalesFixture::createTables());
    MessageBoxAnswers boxes;
    TabDashboard tab;
    QVERIFY(DashboardPage::load(tab));
    // Days without sales are drawn as bars of the "empty" class, and with no sold items there is
    // no table at all, not even an empty one.
    QCOMPARE(DashboardPage::evaluate(tab, QStringLiteral("document.querySelectorAll('#salesChart .bar.empty').length"))
                 .toInt(),
             15);
    QCOMPARE(DashboardPage::evaluate(tab, QStringLiteral("document.querySelectorAll('#soldItemsTable').length"))
                 .toInt(),
             0);
    QCOMPARE(boxes.count(), 0);
}

void TestDashboard::pageReadsTheFiguresAgain_data()
{
    QTest::addColumn<bool>("pressF5");
    QTest::newRow("F5") << true;
    QTest::newRow("the tab shown again") << false;
}

void TestDashboard::pageReadsTheFiguresAgain()
{
    QFETCH(bool, pressF5);
    QVERIFY(storeMenu());
    MessageBoxAnswers boxes;
    TabDashboard tab;
    QVERIFY(DashboardPage::load(tab));
    // The tab is shown and made active, so that F5 reaches it as a key and hiding and showing it
    // are real changes.
    tab.resize(1024, 700);
    tab.show();
    QVERIFY(Form::activate(&tab));
    const auto shown = [&tab](const char *id) {
        return DashboardPage::evaluate(tab,
                                       QStringLiteral("document.getElementById('%1').textContent")
                                           .arg(QLatin1String(id)))
            .toString();
    };
    // No sales yet, so the total shows zero in the configured currency, "$0.00".
    QCOMPARE(shown("statTotal"), QStringLiteral("$0.00"));

    // Sales made while the dashboard is open, in cents.
    const QDate today = QDate::currentDate();
    QVERIFY(
        storeSale(today, QStringLiteral("56.50"), QStringLiteral("60"), QStringLiteral("0"), 1, {{"NG", 1, "56.50"}}));
    QVERIFY(
        storeSale(today, QStringLiteral("8.25"), QStringLiteral("8.25"), QStringLiteral("0"), 1, {{"ET", 3, "8.25"}}));
    // Sales stored after the page loaded do not appear until the page reads the figures again.
    QCOMPARE(shown("statTotal"), QStringLiteral("$0.00"));

    // Either F5 on the tab or showing the tab again makes the page read the figures anew.
    if (pressF5) {
        Form::shortcut(&tab, Qt::Key_F5);
    } else {
        tab.hide();
        tab.show();
    }
    // The total is 56.50 + 8.25 = 64.75, the change on the 60 paid for 56.50 left out. The average
    // is 64.75 / 2 = 32.375, shown as $32.38.
    QCOMPARE(shown("statTotal"), QStringLiteral("$64.75"));
    QCOMPARE(shown("statToday"), QStringLiteral("$64.75"));
    QCOMPARE(shown("statCount"), QStringLiteral("2"));
    QCOMPARE(shown("statTodayCount"), QStringLiteral("2 invoices"));
    QCOMPARE(shown("statAverage"), QStringLiteral("average $32.38 per invoice"));
    // Each sold item row has a quantity cell and a total cell; ET with 3 comes before NG with 1.
    QCOMPARE(DashboardPage::evaluate(tab,
                                     QStringLiteral("Array.prototype.map.call(document.querySelectorAll("
                                                    "'#soldItemsTable .item-row td.num'), function (c) {"
                                                    " return c.textContent; }).join('|')"))
                 .toString(),
             QStringLiteral("3|$8.25|1|$56.50"));
    QCOMPARE(boxes.count(), 0);
}

void TestDashboard::pageFollowsTheLanguage()
{
    QVERIFY(storeMenu());
    QVERIFY(storeSale(QDate::currentDate(), QStringLiteral("56.50"), QStringLiteral("56.50"), QStringLiteral("0"), 1,
                      {{"NG", 1, "56.50"}}));
    MessageBoxAnswers boxes;
    TabDashboard tab;
    QVERIFY(DashboardPage::load(tab));
    const auto shown = [&tab](const QString &selector) {
        return DashboardPage::evaluate(tab, QStringLiteral("document.querySelector(\"%1\").textContent").arg(selector))
            .toString();
    };
    QCOMPARE(shown(QStringLiteral("[data-text=cashSales]")), QStringLiteral("Cash sales"));

    // The language switch: the program's translations and the language's locale.
    QTranslator indonesian;
    // KOVAR_LANGUAGES_DIR is where the build puts the translations; a failed load fails the test
    // before the locale is changed.
    QVERIFY(indonesian.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("id")));
    // Installing a translator sends the program a language change event, which the page follows
    // without a reload; it happens later, hence the waiting comparison.
    QCoreApplication::installTranslator(&indonesian);
    QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("[data-text=cashSales]")), QStringLiteral("Penjualan tunai"),
                              PatientWait::Ms);
    QCOMPARE(shown(QStringLiteral("[data-text=dailySales]")), QStringLiteral("Penjualan harian"));
    QCOMPARE(shown(QStringLiteral("[data-text=fastFood]")), QStringLiteral("Makanan cepat saji"));
    // The count of invoices is worded in the language shown, with singular and plural, as "1
    // invoice" after the switch back shows.
    QCOMPARE(shown(QStringLiteral("#statTodayCount")), QStringLiteral("1 faktur"));
    QCOMPARE(shown(QStringLiteral("#soldItemsTable th.num")), QStringLiteral("Jml"));
    // The month in the language shown; the amounts in the configured currency.
    const QDate today = QDate::currentDate();
    QVERIFY2(shown(QStringLiteral("#period"))
                 .endsWith(QLocale(QStringLiteral("id")).toString(today, QStringLiteral("dd MMM yyyy"))),
             qPrintable(shown(QStringLiteral("#period"))));
    // The currency is not taken from the locale: the amount keeps the configured "$" in Indonesian
    // too.
    QCOMPARE(shown(QStringLiteral("#statTotal")), QStringLiteral("$56.50"));

    // Both the translator and the locale are set back, so later tests see English again; the page
    // follows this change back too.
    QCoreApplication::removeTranslator(&indonesian);
    QLocale::setDefault(before);
    QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("[data-text=cashSales]")), QStringLiteral("Cash sales"),
                              PatientWait::Ms);
    QCOMPARE(shown(QStringLiteral("#statTodayCount")), QStringLiteral("1 invoice"));
    QCOMPARE(boxes.count(), 0);
}

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
