/*
 * Runs the built report renderer as its own process against a fresh database and reads the PDF it
 * writes back as laid-out text through pdftotext, checking the company name, headings and the
 * order of table rows. For the sold-items, daily-sales, general journal and item history reports
 * it goes further and matches each printed row, line by line, against what the program's own
 * dashboard or screen shows for the same data. Other tests cover exact printing of amounts beyond
 * 64 bits, running with no display, one-line refusals of bad parameters, and taking the password
 * only from PGPASSWORD. init picks one of two fixtures by the running test function's name; render
 * and run wrap QProcess, and rowLine finds a row of cells in the text.
 */
#include "appcontext.h"
#include "cashbookfixture.h"
#include "entitycashflow.h"
#include "entityuser.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "inventorymodule.h"
#include "businesscreditnote.h"
#include "businesspurchases.h"
#include "datamapperacquisition.h"
#include "entityacquisition.h"
#include "entitycreditnote.h"
#include "entityitemhistory.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "itemsfixture.h"
#include "listscreendriver.h"
#include "masterdatamodule.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "salesdashboard.h"
#include "salesfixture.h"
#include "salesmodule.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "tabfixture.h"
#include "tablemodelcashflow.h"
#include "tabreportprm.h"
#include "testdatabase.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Every report is expected to print this name, which init stores in data_perusahaan; it holds & so
// the name is checked with a character that needs care on its way into a PDF.
const QString kCompany = QStringLiteral("Warung Kovar & Co");

// What the renderer answered: its exit code and everything it printed.
struct Rendered
{
    // Stays -1 when the process does not finish within PatientWait::Ms; run sets -2 when it ends
    // abnormally, otherwise the renderer's own exit code.
    int exitCode = -1;
    // Standard output and error together, since the channels are merged.
    QString output;
};

// Starts the built renderer with the arguments in the environment and waits
// for its end.
Rendered run(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merging lets a test demand that a successful run prints nothing at all, on either channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(KOVAR_RENDERER), arguments);
    Rendered result;
    // On timeout the result keeps exit code -1 and empty output, which fails every check that
    // expects 0.
    if (!process.waitForFinished(PatientWait::Ms))
        return result;
    // A crash, such as Qt aborting for want of a platform plugin, has no meaningful exit code, so
    // it is reported as -2.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// Starts the built renderer as the plug-in does (the password place empty,
// the password in PGPASSWORD unless told otherwise), writing a PDF.
Rendered render(const QString &pdf, const QString &report, const QString &parameters,
                const QString &environmentPassword = TestDatabase::password(),
                const QString &passwordArgument = QString(), bool setPassword = true,
                const QStringList &unset = QStringList())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any PGPASSWORD inherited from the test's own environment is dropped first, so only
    // setPassword decides whether the renderer sees one.
    environment.remove(QStringLiteral("PGPASSWORD"));
    for (const QString &variable : unset)
        environment.remove(variable);
    if (setPassword)
        environment.insert(QStringLiteral("PGPASSWORD"), environmentPassword);
    // The positional arguments in the renderer's order: --pdf and the file, then host, port,
    // database, user, the password place, the report name and its parameter string.
    return run({QStringLiteral("--pdf"), pdf, TestDatabase::host(), QString::number(TestDatabase::port()),
                TestDatabase::currentName(), TestDatabase::user(), passwordArgument, report, parameters},
               environment);
}

// Starts the built renderer with the arguments, with neither a display nor
// a platform named.
Rendered runWithoutDisplay(const QStringList &arguments)
{
    // Taking these three away leaves Qt with neither an X11 nor a Wayland display nor a forced
    // platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(variable));
    return run(arguments, environment);
}

// The PDF's text, laid out as printed (a row of the table is one line).
QStringList pdfLines(const QString &pdf)
{
    QProcess process;
    // -layout keeps a table row on one line, which rowLine relies on; the last "-" sends the text
    // to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // On timeout the list is empty, so every rowLine lookup then gives -1.
    if (!process.waitForFinished(PatientWait::Ms))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// The first line at or after from that holds just these cells, in order
// ("*" for any one word, a last "..." for whatever follows); -1 when there
// is none.
int rowLine(const QStringList &lines, const QStringList &cells, int from = 0)
{
    // Each cell becomes one regex part joined by runs of white space; for example {"NG", "*",
    // "..."} builds ^\s*NG\s+\S+(\s.*)?$, which matches "  NG  Nasi Goreng  FD" since \S+ takes
    // Nasi and the tail takes the rest.
    QStringList parts;
    QString end = QStringLiteral("\\s*$");
    for (const QString &cell : cells) {
        // A "..." anywhere in the list only loosens the line's end; it adds no part of its own.
        if (cell == QLatin1String("..."))
            end = QStringLiteral("(\\s.*)?$");
        else if (!cell.isEmpty())
            parts << (cell == QLatin1String("*") ? QStringLiteral("\\S+") : QRegularExpression::escape(cell));
    }
    const QRegularExpression row(QStringLiteral("^\\s*") + parts.join(QStringLiteral("\\s+")) + end);
    // qMax lets callers pass previous + 1 with previous at -1 or lower without indexing before the
    // first line.
    for (int i = qMax(0, from); i < lines.size(); ++i) {
        if (row.match(lines.at(i)).hasMatch())
            return i;
    }
    return -1;
}

QString dateText(const QDate &date)
{
    // The ISO form the reports print dates in, whatever date format the program is set to.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString amount(double value)
{
    // Fixed en_US grouping and two decimals, as the reports print amounts: 50000 gives
    // "50,000.00".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', 2);
}

QString whole(qlonglong value)
{
    // Whole counts with en_US grouping: 1234 gives "1,234".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

using Rows = QList<QStringList>;

// An amount the cash book screen shows, in hundredths: its money's minor
// units, whatever the currency's decimals.
qint64 hundredths(const Money *money)
{
    // A null money counts as zero; a money with no decimals is scaled by 100, so raw 50 becomes
    // 5000, while one with decimals keeps its raw value, so raw 435 stays 435.
    return money ? money->getRawAmount() * (money->getDecimals() == 0 ? 100 : 1) : 0;
}

QString hundredthsText(qint64 value)
{
    // Back to a printed amount: 435 gives "4.35".
    return amount(double(value) / 100);
}

// A journal entry in the locale's currency, as the cash book's form stores
// it; its number, or empty.
QString journalEntry(const QDate &date, const QString &account, double debit, double credit)
{
    // The Money values carry no currency name; a debit above zero makes a DEBET entry, anything
    // else a CREDIT one.
    return CashbookFixture::journal(date, account, new Money(nullptr, debit, QString()),
                                    new Money(nullptr, credit, QString()),
                                    debit > 0 ? QStringLiteral("DEBET") : QStringLiteral("CREDIT"));
}

}

class TestRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reports_data();
    void reports();
    void soldItemsAsDashboard_data();
    void soldItemsAsDashboard();
    void dailySalesAsDashboard();
    void journalAsCashBook();
    void itemHistoryAsStockCard();
    void amountsExactly_data();
    void amountsExactly();
    void journalBeyondSixtyFourBits();
    void pdfWithoutDisplay();
    void withoutDisplayItSays_data();
    void withoutDisplayItSays();
    void refused_data();
    void refused();
    void passwordOnlyFromEnvironment();

private:
    // Inside the temporary folder, so each run's PDF is removed with it at the end.
    QString pdfPath() const { return m_dir.filePath(QStringLiteral("report.pdf")); }

    // Lives for the whole test case; its validity is checked in initTestCase.
    QTemporaryDir m_dir;
    // Set only by init's sales and purchasing branch; reports() puts it in place of {cashier}.
    int m_cashier = -1;
};

void TestRenderer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The modules are registered once, before any screen, dashboard or fixture in the tests uses
    // them.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerSalesModule();
    CashbookFixture::registerModules();
    // Every test starts in id_ID; cleanup restores it after the tests that switch to en_US.
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

// Four items of three types, sales and purchases in March 2024 and one sale
// after it, two suppliers, and the company's profile.
void TestRenderer::init()
{
    // A PDF left by an earlier test would fool the checks that no file was written.
    QFile::remove(pdfPath());
    QVERIFY(TestDatabase::createFresh());
    // "if not exists" keeps this from failing when a fixture has already made the table.
    const auto company = [] {
        return TestDatabase::exec(QStringLiteral("create table if not exists data_perusahaan"
                                                 " (id serial primary key, nama_perusahaan varchar(200) not null)"))
            && TestDatabase::exec(
                   QStringLiteral("insert into data_perusahaan (nama_perusahaan) values ('%1')").arg(kCompany));
    };
    // The general journal and the stock card stand on the cash book's own
    // fixture, which holds every kind of document.
    const QByteArray function = QTest::currentTestFunction();
    // The journal and stock card tests need the cash book's tables instead of the sales ones, so
    // they skip everything below.
    if (function == "journalAsCashBook" || function == "journalBeyondSixtyFourBits"
        || function == "itemHistoryAsStockCard") {
        QVERIFY(CashbookFixture::createTables());
        QVERIFY(company());
        return;
    }
    QVERIFY(SecurityFixture::createTables());
    // Its id is kept for the purchases-by-user row, whose parameters name it through {cashier}.
    m_cashier = SecurityFixture::user(QStringLiteral("kasir"), QStringLiteral("secret"),
                                      SecurityFixture::group(QStringLiteral("Cashiers")));
    QVERIFY(m_cashier > 0);
    QVERIFY(StockFixture::createTables());
    QVERIFY(SalesFixture::createSalesTables());
    QVERIFY(PurchasingFixture::createPurchasingTables());
    QVERIFY(company());
    // A type whose code holds & and =, for the rows that pass it through escapeValue.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into jenis_item (kode, nama, version) values ('A&B=C', 'Mixed & Matched', 1)")));

    // The reports expect NG in FD Foods and ET in DR Drinks; the third item's type is the one made
    // just above.
    const int nasi = SalesFixture::storeMenuItem(QStringLiteral("NG"), QStringLiteral("Nasi Goreng"));
    const int teh = SalesFixture::storeMenuItem(QStringLiteral("ET"), QStringLiteral("Es Teh"), QStringLiteral("DR"));
    const int mixed = SalesFixture::storeMenuItem(QStringLiteral("X&Y=Z"), QStringLiteral("Teh = Susu & Gula"),
                                                  QStringLiteral("A&B=C"));
    const int beras = StockFixture::storeItem(QStringLiteral("BR"));
    QVERIFY(nasi > 0 && teh > 0 && mixed > 0 && beras > 0);
    // Named so the reports can show it; every sold and bought unit comes to 10,000.00 in the
    // expected rows.
    QVERIFY(TestDatabase::exec(QStringLiteral("update item set nama = 'Beras' where kode = 'BR'")));

    // Stored with no user set, so it is left out of the cashier's purchases report.
    QVERIFY(PurchasingFixture::purchase(beras, QDate(2024, 3, 10), 5));
    // The cashier buys once; the rest is stored without a user.
    EntityUser cashier;
    cashier.setId(m_cashier);
    // The user is set for this one purchase only and cleared before the check, so the sales below
    // are stored without a user.
    AppContext::instance()->setUser(&cashier);
    const bool bought = PurchasingFixture::purchase(beras, QDate(2024, 3, 25), 2);
    AppContext::instance()->setUser(nullptr);
    QVERIFY(bought);
    // Five March sales on three days: the 5th holds two invoices worth 50,000.00, the 20th two
    // worth 50,000.00, the 21st one worth 20,000.00, giving the daily report's totals of 5
    // invoices and 120,000.00.
    QVERIFY(SalesFixture::sale(nasi, QDate(2024, 3, 5), 2));
    QVERIFY(SalesFixture::sale(teh, QDate(2024, 3, 5), 3));
    QVERIFY(SalesFixture::sale(nasi, QDate(2024, 3, 20), 1));
    QVERIFY(SalesFixture::sale(beras, QDate(2024, 3, 20), 4));
    QVERIFY(SalesFixture::sale(mixed, QDate(2024, 3, 21), 2));
    // Falls outside March; only the monthly row ending in April counts it, as one invoice of
    // 90,000.00.
    QVERIFY(SalesFixture::sale(nasi, QDate(2024, 4, 1), 9));
}

void TestRenderer::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    // Clears whatever the previous test's screens and mappers left in the shared context before
    // the database goes.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestRenderer::reports_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("heading");
    // The table's rows in the order they must appear, the totals last.
    QTest::addColumn<Rows>("rows");

    // Months and days go unpadded, so the renderer must read 2024-3-1 as a date while the PDF
    // prints 2024-03-01.
    const QString march = QStringLiteral("&from=2024-3-1&to=2024-3-31");
    // The last row is the count line.
    QTest::newRow("items by code") << QStringLiteral("items") << QStringLiteral("orderby=item.kode%20asc")
                                   << QStringList {QStringLiteral("Items"), QStringLiteral("Order by: item.kode asc")}
                                   << Rows {{"BR", "Beras", "..."},
                                            {"ET", "Es Teh", "DR Drinks", "..."},
                                            {"NG", "Nasi Goreng", "FD Foods", "..."},
                                            {"X&Y=Z", "..."},
                                            {"4 items"}};
    // Descending by name puts the item named Teh = Susu & Gula first and Beras last.
    QTest::newRow("items by name, descending") << QStringLiteral("items") << QStringLiteral("orderby=item.nama%20desc")
                                               << QStringList {QStringLiteral("Order by: item.nama desc")}
                                               << Rows {{"X&Y=Z", "..."},
                                                        {"NG", "Nasi Goreng", "FD Foods", "..."},
                                                        {"ET", "Es Teh", "DR Drinks", "..."},
                                                        {"BR", "Beras", "..."},
                                                        {"4 items"}};
    QTest::newRow("suppliers by name, descending")
        << QStringLiteral("suppliers") << QStringLiteral("orderby=nama%20desc")
        << QStringList {QStringLiteral("Suppliers"), QStringLiteral("Order by: nama desc")}
        << Rows {{"S2", "Supplier Two", "-", "-", "-"}, {"S1", "Supplier One", "-", "-", "-"}, {"2 suppliers"}};
    // The balance runs 0, +5 to 5, -4 to 1, +2 to 3; the totals row sums 7 in, 4 out and ends at
    // 3.
    QTest::newRow("item history") << QStringLiteral("stock") << QStringLiteral("code=BR") + march
                                  << QStringList {QStringLiteral("Item History"), QStringLiteral("Item: BR Beras"),
                                                  QStringLiteral("From 2024-03-01 to 2024-03-31")}
                                  << Rows {{"2024-03-01", "Opening Balance", "0"},
                                           {"2024-03-10", "*", "5", "0", "5", "10,000.00"},
                                           {"2024-03-20", "*", "0", "4", "1", "*"},
                                           {"2024-03-25", "*", "2", "0", "3", "10,000.00"},
                                           {"Total", "7", "4", "3"}};
    // escapeValue keeps & and = inside the code from splitting the parameter string; the item
    // never moved, so only the opening row and zero totals show.
    QTest::newRow("item history of a code with & and =")
        << QStringLiteral("stock")
        << QStringLiteral("code=") + TabReportPrm::escapeValue(QStringLiteral("X&Y=Z")) + march
        << QStringList {QStringLiteral("Item: X&Y=Z Teh = Susu & Gula")}
        << Rows {{"2024-03-01", "Opening Balance", "0"}, {"Total", "0", "0", "0"}};
    QTest::newRow("customer payments, daily")
        << QStringLiteral("sales") << QStringLiteral("reporttype=0") + march + QStringLiteral("&userid=-1")
        << QStringList {QStringLiteral("Customer Payments"), QStringLiteral("Daily"), QStringLiteral("User: All")}
        << Rows {{"2024-03-05", "2", "50,000.00", "*", "*"},
                 {"2024-03-20", "2", "50,000.00", "*", "*"},
                 {"2024-03-21", "1", "20,000.00", "*", "*"},
                 {"Total", "5", "120,000.00", "*", "*"}};
    // April's single sale adds one invoice of 90,000.00 to March's 120,000.00.
    QTest::newRow("customer payments, monthly")
        << QStringLiteral("sales") << QStringLiteral("reporttype=1&from=2024-3-1&to=2024-4-30&userid=-1")
        << QStringList {QStringLiteral("Monthly"), QStringLiteral("From 2024-03-01 to 2024-04-30")}
        << Rows {{"2024-03", "5", "120,000.00", "*", "*"},
                 {"2024-04", "1", "90,000.00", "*", "*"},
                 {"Total", "6", "210,000.00", "*", "*"}};
    // Five units on the 10th and two on the 25th, at 10,000.00 each, with nothing discounted.
    QTest::newRow("purchases, daily") << QStringLiteral("purchase")
                                      << QStringLiteral("reporttype=0") + march + QStringLiteral("&userid=-1")
                                      << QStringList {QStringLiteral("Purchases"), QStringLiteral("Daily")}
                                      << Rows {{"2024-03-10", "1", "50,000.00", "0.00", "50,000.00"},
                                               {"2024-03-25", "1", "20,000.00", "0.00", "20,000.00"},
                                               {"Total", "2", "70,000.00", "0.00", "70,000.00"}};
    // Only the purchase made while the cashier was set belongs to this user.
    QTest::newRow("purchases of one user, monthly")
        << QStringLiteral("purchase") << QStringLiteral("reporttype=1") + march + QStringLiteral("&userid={cashier}")
        << QStringList {QStringLiteral("Monthly"), QStringLiteral("User: kasir")}
        << Rows {{"2024-03", "1", "20,000.00", "0.00", "20,000.00"}, {"Total", "1", "20,000.00", "0.00", "20,000.00"}};
    // The April sale is outside the range, so NG counts 2 + 1 = 3 here; the quantities sum to 12
    // and the amounts to 120,000.00.
    QTest::newRow("sold items") << QStringLiteral("solditems")
                                << QStringLiteral("reporttype=0") + march
            + QStringLiteral("&order=total_qty&sort=desc&itemtype=")
                                << QStringList {QStringLiteral("Sold Items"), QStringLiteral("Sales per Item"),
                                                QStringLiteral("Type: All")}
                                << Rows {{"BR", "Beras", "FD", "4", "40,000.00"},
                                         {"ET", "Es Teh", "DR", "3", "30,000.00"},
                                         {"NG", "Nasi Goreng", "FD", "3", "30,000.00"},
                                         {"X&Y=Z", "Teh = Susu & Gula", "A&B=C", "2", "20,000.00"},
                                         {"Total", "12", "120,000.00"}};
    // Filtering by the escaped type leaves only the item made in it.
    QTest::newRow("sold items of a type with & and =")
        << QStringLiteral("solditems")
        << QStringLiteral("reporttype=0") + march + QStringLiteral("&order=item.kode&sort=asc&itemtype=")
            + TabReportPrm::escapeValue(QStringLiteral("A&B=C"))
        << QStringList {QStringLiteral("Type: A&B=C Mixed & Matched")}
        << Rows {{"X&Y=Z", "Teh = Susu & Gula", "A&B=C", "2", "20,000.00"}, {"Total", "2", "20,000.00"}};
}

void TestRenderer::reports()
{
    QFETCH(QString, report);
    QFETCH(QString, parameters);
    QFETCH(QStringList, heading);
    QFETCH(Rows, rows);

    const Rendered rendered =
        render(pdfPath(), report, parameters.replace(QStringLiteral("{cashier}"), QString::number(m_cashier)));
    // A successful run prints nothing; any output is treated as a failure.
    QCOMPARE(rendered.output, QString());
    QCOMPARE(rendered.exitCode, 0);
    const QStringList lines = pdfLines(pdfPath());
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(text.contains(kCompany), qPrintable(text));
    for (const QString &line : heading)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text));
    // Each row must be found after the one before it, though not necessarily on the next line; a
    // row not found gives -1 and fails the check.
    int previous = -1;
    for (const QStringList &row : rows) {
        const int at = rowLine(lines, row, previous + 1);
        QVERIFY2(at > previous, qPrintable(row.join(QLatin1Char('|')) + QStringLiteral(" not next in:\n") + text));
        previous = at;
    }
}

void TestRenderer::soldItemsAsDashboard_data()
{
    // order is the renderer's parameter and column is the dashboard's name for the same sort
    // field.
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("itemType");
    QTest::addColumn<QDate>("to");

    // The first row ends at March's end; later rows reach April to take in the 9 NG sold on April
    // 1.
    QTest::newRow("quantity, descending") << "total_qty"
                                          << "total_qty"
                                          << "desc"
                                          << "" << QDate(2024, 3, 31);
    QTest::newRow("name") << "item.nama"
                          << "nama"
                          << "asc"
                          << "" << QDate(2024, 4, 30);
    QTest::newRow("type, descending, foods") << "jenis_item.kode"
                                             << "item_type"
                                             << "desc"
                                             << "FD" << QDate(2024, 4, 30);
    QTest::newRow("code, one day") << "item.kode"
                                   << "kode"
                                   << "asc"
                                   << "" << QDate(2024, 3, 5);
    // Upper-case ASC reaches the renderer as given, while the dashboard is given the lowered form.
    QTest::newRow("type with & and =") << "item.kode"
                                       << "kode"
                                       << "ASC"
                                       << "A&B=C" << QDate(2024, 3, 31);
}

void TestRenderer::soldItemsAsDashboard()
{
    QFETCH(QString, order);
    QFETCH(QString, column);
    QFETCH(QString, sort);
    QFETCH(QString, itemType);
    QFETCH(QDate, to);
    const QDate from(2024, 3, 1);

    // dateValue and escapeValue are the plug-in's own formatting, so this run uses what the
    // parameter screen sends.
    const Rendered rendered =
        render(pdfPath(), QStringLiteral("solditems"),
               QStringLiteral("reporttype=0&from=") + TabReportPrm::dateValue(from) + QStringLiteral("&to=")
                   + TabReportPrm::dateValue(to) + QStringLiteral("&order=") + order + QStringLiteral("&sort=") + sort
                   + QStringLiteral("&itemtype=") + TabReportPrm::escapeValue(itemType));
    QCOMPARE(rendered.output, QString());
    QCOMPARE(rendered.exitCode, 0);
    const QStringList lines = pdfLines(pdfPath());

    SalesDashboard dashboard;
    // The dashboard's list for the same range, type, field and direction sets the rows the PDF
    // must hold, in its order.
    const QList<EntitySoldItem *> sold = dashboard.getSoldItems(from, to, itemType, column, sort.toLower());
    QVERIFY(!dashboard.hasErrors());
    QVERIFY(!sold.isEmpty());
    // Every data row is looked for from just below this header.
    const int header = rowLine(lines, {"Code", "Name", "Type", "Qty", "Total"});
    QVERIFY(header >= 0);
    int previous = header;
    qlonglong qty = 0;
    double total = 0;
    for (EntitySoldItem *row : sold) {
        const int at = rowLine(lines,
                               {row->getKode(), row->getNama(), row->getItemType(), whole(row->getTotalQty()),
                                amount(row->getTotalPrice())},
                               previous + 1);
        // Unlike reports(), each row must sit on the very next line, so an extra or missing row
        // fails.
        QCOMPARE(at, previous + 1);
        previous = at;
        qty += row->getTotalQty();
        total += row->getTotalPrice();
    }
    // The totals line must follow the last row directly, with the summed quantity and amount.
    QCOMPARE(rowLine(lines, {"Total", whole(qty), amount(total)}, previous + 1), previous + 1);
}

void TestRenderer::dailySalesAsDashboard()
{
    const QDate from(2024, 3, 1);
    const QDate to(2024, 4, 30);
    const Rendered rendered =
        render(pdfPath(), QStringLiteral("sales"), QStringLiteral("reporttype=0&from=2024-3-1&to=2024-4-30&userid=-1"));
    QCOMPARE(rendered.exitCode, 0);
    const QStringList lines = pdfLines(pdfPath());
    SalesDashboard dashboard;
    const QList<EntitySalesSummaryInfo *> days = dashboard.getDailySales(from, to, -1);
    // The sales fall on four days: March 5, 20 and 21 and April 1.
    QCOMPARE(days.size(), 4);
    // The daily rows must follow this header line by line, in the dashboard's order.
    int previous = rowLine(lines, {"Date", "Invoices", "Sales", "Paid", "Other Payments"});
    QVERIFY(previous >= 0);
    for (EntitySalesSummaryInfo *day : days) {
        const int at =
            rowLine(lines,
                    {day->getDate().toString(QStringLiteral("yyyy-MM-dd")), whole(day->getNoTrans()),
                     amount(day->getTotalTrans()), amount(day->getTotalCash()), amount(day->getTotalCredit())},
                    previous + 1);
        QCOMPARE(at, previous + 1);
        previous = at;
    }
}

// The general journal lists the cash book screen's rows (oldest first where
// the screen shows the newest first) with its totals, to the hundredth, for
// every account and for one, from one fixture of documents of every kind,
// journal entries with cents and a transfer.
void TestRenderer::journalAsCashBook()
{
    // Dollars keep cents where rupiah would round them away.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    // The cash book screen opened below is opened by a logged-in user holding every grant.
    QVERIFY(ListScreen::loginWithEveryGrant());
    CashbookFixture::Numbers numbers;
    // Stores documents of every kind on March 12; those rows make up the single-day case below.
    QVERIFY(CashbookFixture::storeEveryKind(QDate(2024, 3, 12), &numbers));
    // A second cash account whose name holds & and = for the single-account case.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                              "('1300', 'Kas & Bank = Kecil', 1, true, 1)")));
    // Amounts with cents, to check that rows and totals keep the hundredths.
    QVERIFY(!journalEntry(QDate(2024, 3, 1), QStringLiteral("1300"), 1234.56, 0).isEmpty());
    QVERIFY(!journalEntry(QDate(2024, 3, 20), QStringLiteral("1010"), 4.35, 0).isEmpty());
    QVERIFY(!journalEntry(QDate(2024, 3, 31), QStringLiteral("1300"), 0, 0.07).isEmpty());
    QVERIFY(!journalEntry(QDate(2024, 3, 31), QStringLiteral("1300"), 0.29, 0).isEmpty());
    // Just outside March.
    QVERIFY(!journalEntry(QDate(2024, 2, 29), QStringLiteral("1300"), 99, 0).isEmpty());
    QVERIFY(!journalEntry(QDate(2024, 4, 1), QStringLiteral("1010"), 0, 77).isEmpty());
    // A transfer of 300 from 1300 to 1010 on the last day, giving a row on each account.
    QVERIFY(
        !CashbookFixture::transfer(QDate(2024, 3, 31), QStringLiteral("1300"), QStringLiteral("1010"), 300).isEmpty());

    std::unique_ptr<HYXTab> screen(TabFixture::open(QStringLiteral("TabCashFlow")));
    QVERIFY(screen);
    struct Asked
    {
        QString account;
        QDate from;
        QDate to;
        int rows;
    };
    // Each case gives the account (empty for all), the range and how many rows the screen must
    // show.
    const QList<Asked> cases = {{QString(), QDate(2024, 3, 1), QDate(2024, 3, 31), 16},
                                {QStringLiteral("1010"), QDate(2024, 3, 1), QDate(2024, 3, 31), 6},
                                {QStringLiteral("1300"), QDate(2024, 3, 1), QDate(2024, 3, 31), 4},
                                {QString(), QDate(2024, 3, 12), QDate(2024, 3, 12), 10}};
    for (const Asked &asked : cases) {
        // The account name sent to the renderer and expected in its heading: All, or the name
        // stored for the code.
        const QString name = asked.account.isEmpty()
            ? QStringLiteral("All")
            : TestDatabase::scalar(QStringLiteral("select nama from bank where kode = '%1'").arg(asked.account))
                  .toString();
        // Prefixes failure messages so the case that failed can be told apart.
        const QString label = asked.account + QLatin1Char(' ') + TabReportPrm::dateValue(asked.to);
        screen->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(asked.from);
        screen->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(asked.to);
        screen->findChild<QLineEdit *>(QStringLiteral("txtBank"))->setText(asked.account);
        QTest::mouseClick(screen->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
        // The model is looked up after each search, so its rows are the current case's.
        auto *model = screen->findChild<TableModelCashFlow *>();
        QVERIFY(model);
        QList<HYXEntity *> shown = model->entities();
        QCOMPARE(shown.size(), asked.rows);
        // The screen lists the newest first and the report the oldest first, so the screen's rows
        // are reversed before matching.
        std::reverse(shown.begin(), shown.end());

        const Rendered rendered =
            render(pdfPath(), QStringLiteral("cashflow"),
                   QStringLiteral("reporttype=0&from=") + TabReportPrm::dateValue(asked.from) + QStringLiteral("&to=")
                       + TabReportPrm::dateValue(asked.to) + QStringLiteral("&accountcode=")
                       + TabReportPrm::escapeValue(asked.account) + QStringLiteral("&accountname=")
                       + TabReportPrm::escapeValue(name));
        QVERIFY2(rendered.output.isEmpty(), qPrintable(label + QLatin1Char(' ') + rendered.output));
        QCOMPARE(rendered.exitCode, 0);
        const QStringList lines = pdfLines(pdfPath());
        const QString text = lines.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("General Journal Entries")), qPrintable(text));
        QVERIFY2(text.contains(asked.account.isEmpty()
                                   ? QStringLiteral("Account: All")
                                   : QStringLiteral("Account: ") + asked.account + QLatin1Char(' ') + name),
                 qPrintable(text));
        // The trailing "..." lets the header hold further columns after Credit.
        int previous = rowLine(lines, {"Date", "Account Code", "Account Name", "Debit", "Credit", "..."});
        QVERIFY2(previous >= 0, qPrintable(text));
        for (const HYXEntity *entity : shown) {
            const auto *row = static_cast<const EntityCashFlow *>(entity);
            // Debit and credit go through hundredths so both sides compare to the cent; an empty
            // notes or user cell drops out of the match.
            const QStringList cells = {row->getDate().toString(QStringLiteral("yyyy-MM-dd")),
                                       row->getAccountCode(),
                                       row->getAccountName(),
                                       hundredthsText(hundredths(row->getDebet())),
                                       hundredthsText(hundredths(row->getCredit())),
                                       row->getTransNo(),
                                       row->getTransType(),
                                       row->getNotes(),
                                       row->getUserName()};
            // Each row must be on the very next line after the previous one, so an extra or
            // missing row fails.
            const int at = rowLine(lines, cells, previous + 1);
            QVERIFY2(at == previous + 1,
                     qPrintable(label + QLatin1Char(' ') + cells.join(QLatin1Char('|'))
                                + QStringLiteral(" not next in:\n") + text));
            previous = at;
        }
        // The screen's totals, to the hundredth.
        const auto total = [&screen](const char *field) {
            // Reads a total straight from the screen's money field, in hundredths.
            return hundredths(screen->findChild<MoneyEdit *>(QLatin1String(field))->getMoney());
        };
        const int totals = rowLine(lines,
                                   {QStringLiteral("Total"), hundredthsText(total("txtDebitTotal")),
                                    hundredthsText(total("txtCreditTotal"))},
                                   previous + 1);
        // The totals line must follow the last row directly.
        QVERIFY2(totals == previous + 1, qPrintable(label + QStringLiteral("\n") + text));
        QVERIFY2(text.contains(QStringLiteral("Ending Balance: ") + hundredthsText(total("txtLastTotal"))),
                 qPrintable(label + QStringLiteral("\n") + text));
    }
}

// The Item History report prints the Item History screen's rows, in its
// order, with its opening, running and closing balances, for the same item
// and dates: opening stock, movements before the range, purchases, a
// credit note on the day of its purchase, a sale, a stock take's row and a
// purchase saved again after its credit note.
void TestRenderer::itemHistoryAsStockCard()
{
    // The item whose history is traced, coded BR as the report's parameters name it.
    const int item = StockFixture::storeItem(QStringLiteral("BR"), 10);
    QVERIFY(item > 0);
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    // A purchase in February, before every range, which only moves the opening balance.
    QVERIFY(PurchasingFixture::purchase(item, QDate(2024, 2, 20), 3));
    auto bought = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2024, 3, 10), {{item, 5}});
    // Stored through the business layer, so its credit note below can refer to it.
    QVERIFY2(purchases->insert(bought.get()), qPrintable(purchases->errorString()));
    // Re-reads the purchase by id each time it is needed; the unique_ptr owns what find returns.
    const auto stored = [&bought] {
        return std::unique_ptr<EntityAcquisition>(
            static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(bought->getId())));
    };
    std::unique_ptr<EntityAcquisition> purchase = stored();
    QVERIFY(purchase);
    // A credit note dated the same day as its purchase.
    auto note = PayablesFixture::newReturn(purchase.get(), QDate(2024, 3, 10), {{0, 2}});
    BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
    QVERIFY2(notes->insert(note.get()), qPrintable(notes->errorString()));
    QVERIFY(SalesFixture::sale(item, QDate(2024, 3, 20), 4));
    // The stock take's movement on March 22.
    QVERIFY(StockFixture::movement(item, QDate(2024, 3, 22), EntityItemHistory::ADJUSMENT, 1, 0, 1));
    QVERIFY(PurchasingFixture::purchase(item, QDate(2024, 3, 25), 2));
    purchase = stored();
    QVERIFY(purchase);
    // The purchase is saved again after its credit note, with only its note changed.
    purchase->setNote(QStringLiteral("invoice checked"));
    QVERIFY2(purchases->update(purchase.get()), qPrintable(purchases->errorString()));

    const QString format = QStringLiteral("dd/MM/yyyy");
    // The screen then shows dates as dd/MM/yyyy; each is parsed back with this format and printed
    // as ISO.
    AppContext::instance()->setDateFormat(format);
    std::unique_ptr<HYXTab> screen(TabFixture::open(QStringLiteral("TabKartuStok")));
    QVERIFY(screen);
    // Loads BR's history into the screen before any range is set.
    QVERIFY(Form::lookUp(screen.get(), "txtKode", QStringLiteral("BR")));
    auto *table = screen->findChild<QTableView *>(QStringLiteral("tbl"));

    struct Range
    {
        QDate from;
        QDate to;
        int movements;
    };
    // Each range gives how many movement rows it must show besides the opening row; April has
    // none.
    const QList<Range> ranges = {{QDate(2024, 3, 1), QDate(2024, 3, 31), 5},
                                 {QDate(2024, 3, 11), QDate(2024, 3, 22), 2},
                                 {QDate(2024, 4, 1), QDate(2024, 4, 30), 0}};
    for (const Range &range : ranges) {
        const QString label =
            TabReportPrm::dateValue(range.from) + QLatin1Char(' ') + TabReportPrm::dateValue(range.to);
        screen->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(range.from);
        screen->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(range.to);
        // F5 reloads the table for the new dates.
        Form::shortcut(table, Qt::Key_F5);
        // Newest first, the row the range opens with last.
        QList<QStringList> shown;
        // Columns 0, 2, 3, 4 and 5 of the table; shown.at(1) holds the dates and shown.at(4) the
        // balances.
        for (int column : {0, 2, 3, 4, 5})
            shown.append(Form::column(table, column));
        // The screen holds one row per movement plus the opening row.
        QCOMPARE(shown.first().size(), range.movements + 1);

        const Rendered rendered = render(pdfPath(), QStringLiteral("stock"),
                                         QStringLiteral("code=BR&from=") + TabReportPrm::dateValue(range.from)
                                             + QStringLiteral("&to=") + TabReportPrm::dateValue(range.to));
        QVERIFY2(rendered.output.isEmpty(), qPrintable(label + QLatin1Char(' ') + rendered.output));
        QCOMPARE(rendered.exitCode, 0);
        const QStringList lines = pdfLines(pdfPath());
        const QString text = lines.join(QLatin1Char('\n'));
        // The last row's balance is the range's opening balance, which must equal the screen's own
        // field.
        const QString opening = shown.at(4).last();
        QCOMPARE(Form::text(screen.get(), "txtBeginingBalance"), opening);
        // The report's first row is the opening balance dated the range's first day.
        int previous = rowLine(lines, {dateText(range.from), QStringLiteral("Opening Balance"), opening});
        QVERIFY2(previous >= 0, qPrintable(label + QStringLiteral("\n") + text));
        // Walks from the oldest movement to the newest, since the screen lists them newest first.
        for (int row = range.movements - 1; row >= 0; --row) {
            const QStringList cells = {dateText(QDate::fromString(shown.at(1).at(row), format)),
                                       shown.at(0).at(row),
                                       shown.at(2).at(row),
                                       shown.at(3).at(row),
                                       shown.at(4).at(row),
                                       QStringLiteral("...")};
            const int at = rowLine(lines, cells, previous + 1);
            QVERIFY2(at == previous + 1,
                     qPrintable(label + QLatin1Char(' ') + cells.join(QLatin1Char('|'))
                                + QStringLiteral(" not next in:\n") + text));
            previous = at;
        }
        // The two totals are not compared; the closing balance must equal the screen's last
        // balance.
        const int totals = rowLine(lines,
                                   {QStringLiteral("Total"), QStringLiteral("*"), QStringLiteral("*"),
                                    Form::text(screen.get(), "txtLastBalance")},
                                   previous + 1);
        QVERIFY2(totals == previous + 1, qPrintable(label + QStringLiteral("\n") + text));
    }
}

void TestRenderer::amountsExactly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");
    // 92233720368547758.08 in hundredths is 9223372036854775808, one more than a 64-bit signed
    // integer holds.
    QTest::newRow("just beyond 64 bits of hundredths") << "92233720368547758.08"
                                                       << "92,233,720,368,547,758.08";
    // Eighteen digits before the point are more than a double stores exactly.
    QTest::newRow("beyond what a double keeps") << "123456789012345678.91"
                                                << "123,456,789,012,345,678.91";
    QTest::newRow("a hundred quintillion") << "100000000000000000000"
                                           << "100,000,000,000,000,000,000.00";
    // 0.125 must round up to 0.13, not to the even 0.12.
    QTest::newRow("a half goes up") << "0.125"
                                    << "0.13";
    // Only the digits as stored decide: the value is below 2.005, so it prints 2.00.
    QTest::newRow("less than a half goes down") << "2.00499999999999999"
                                                << "2.00";
    // Rounding the half carries through every digit to a new leading 1.
    QTest::newRow("a half that carries") << "999999999999999999.995"
                                         << "1,000,000,000,000,000,000.00";
}

// Every amount prints from its stored value, exactly, however large.
void TestRenderer::amountsExactly()
{
    QFETCH(QString, stored);
    QFETCH(QString, printed);
    // The stored value is written into the statement as is, so the database keeps every digit
    // given.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update item set harga_jual_lokal_amount = %1 where kode = 'NG'").arg(stored)));
    const Rendered rendered = render(pdfPath(), QStringLiteral("items"), QStringLiteral("orderby=item.kode%20asc"));
    QCOMPARE(rendered.output, QString());
    QCOMPARE(rendered.exitCode, 0);
    const QStringList lines = pdfLines(pdfPath());
    // The price is the seventh cell, after code, name, type code, type name and two other columns.
    QVERIFY2(rowLine(lines, {"NG", "Nasi Goreng", "FD", "Foods", "*", "*", printed}) >= 0,
             qPrintable(lines.join(QLatin1Char('\n'))));
}

// The general journal's rows, totals and ending balance beyond what 64 bits
// hold in hundredths: never negative, to the hundredth.
void TestRenderer::journalBeyondSixtyFourBits()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(ListScreen::loginWithEveryGrant());
    // Ordinary entries are stored first; their amounts are then raised directly in the table.
    const QString big = journalEntry(QDate(2024, 3, 4), QStringLiteral("1010"), 1, 0);
    const QString small = journalEntry(QDate(2024, 3, 5), QStringLiteral("1010"), 0.01, 0);
    const QString out = journalEntry(QDate(2024, 3, 6), QStringLiteral("1010"), 0, 1);
    QVERIFY(!big.isEmpty() && !small.isEmpty() && !out.isEmpty());
    // 92233720368547758.07 in hundredths is the largest 64-bit signed integer; adding the 0.01
    // entry takes the debit total one past it.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update cash_flow set debet_amount = 92233720368547758.07 where trans_no = '%1'").arg(big)));
    // The extra thousandth must not show: it prints as .00.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update cash_flow set credit_amount = 100000000000000000000.004 where trans_no = '%1'")
            .arg(out)));
    const Rendered rendered =
        render(pdfPath(), QStringLiteral("cashflow"),
               QStringLiteral("reporttype=0&from=2024-3-1&to=2024-3-31&accountcode=1010&accountname=Kas"));
    QCOMPARE(rendered.output, QString());
    QCOMPARE(rendered.exitCode, 0);
    const QStringList lines = pdfLines(pdfPath());
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(rowLine(lines, {"2024-03-04", "1010", "Cash on Hand", "92,233,720,368,547,758.07", "0.00", big, "..."})
                 >= 0,
             qPrintable(text));
    QVERIFY2(rowLine(lines,
                     {"2024-03-06", "1010", "Cash on Hand", "0.00", "100,000,000,000,000,000,000.00", out, "..."})
                 >= 0,
             qPrintable(text));
    // The debit total is 92,233,720,368,547,758.07 + 0.01.
    QVERIFY2(rowLine(lines, {"Total", "92,233,720,368,547,758.08", "100,000,000,000,000,000,000.00"}) >= 0,
             qPrintable(text));
    // 92,233,720,368,547,758.08 less 100,000,000,000,000,000,000.00 gives
    // -99,907,766,279,631,452,241.92.
    QVERIFY2(text.contains(QStringLiteral("Ending Balance: -99,907,766,279,631,452,241.92")), qPrintable(text));
}

// With --pdf the renderer needs no display: it writes the PDF and prints
// nothing, with neither a display nor a platform named.
void TestRenderer::pdfWithoutDisplay()
{
    const Rendered rendered =
        render(pdfPath(), QStringLiteral("items"), QStringLiteral("orderby=item.kode%20asc"), TestDatabase::password(),
               QString(), true,
               {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")});
    QCOMPARE(rendered.output, QString());
    QCOMPARE(rendered.exitCode, 0);
    // The PDF must still hold the table's rows.
    QVERIFY(rowLine(pdfLines(pdfPath()), {"NG", "Nasi Goreng", "..."}) >= 0);
}

void TestRenderer::withoutDisplayItSays_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    // The "" marks the password place, which stays empty because the password comes from
    // PGPASSWORD.
    const QString usage =
        QStringLiteral("Usage: reports [--pdf FILE] HOST PORT DATABASE USER \"\" REPORT PARAMETERS\n");
    // No arguments is an error (exit 1), while --help, wherever it stands, exits 0; both print the
    // usage.
    QTest::newRow("nothing") << QStringList() << 1 << usage;
    QTest::newRow("--help") << QStringList {QStringLiteral("--help")} << 0 << usage;
    QTest::newRow("--help after others") << QStringList {QStringLiteral("localhost"), QStringLiteral("--help")} << 0
                                         << usage;
    // Qt ends the program; what it says is told all the same.
    QTest::newRow("a preview") << QStringList {QStringLiteral("localhost"),
                                               QStringLiteral("5432"),
                                               QStringLiteral("kovar"),
                                               QStringLiteral("kovar"),
                                               QString(),
                                               QStringLiteral("items"),
                                               QStringLiteral("orderby=item.kode%20asc")}
                               << -2 << QStringLiteral("platform plugin");
}

// Without a display the renderer says what it needs, never nothing: the
// usage when given nothing or --help, and why no preview can be shown.
void TestRenderer::withoutDisplayItSays()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    const Rendered rendered = runWithoutDisplay(arguments);
    QCOMPARE(rendered.exitCode, exitCode);
    QVERIFY2(rendered.output.contains(said), qPrintable(rendered.output));
    if (said.startsWith(QLatin1String("Usage"))) {
        // The usage must come first in the output and be followed by the list of report names.
        QVERIFY2(rendered.output.startsWith(said), qPrintable(rendered.output));
        QVERIFY2(rendered.output.contains(QStringLiteral(
                     "REPORT is one of: items, suppliers, stock, sales, purchase, cashflow, solditems.\n")),
                 qPrintable(rendered.output));
    }
}

void TestRenderer::refused_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("reason");

    // Each row is a bad parameter string and the words the renderer's one-line refusal must
    // contain.
    const QString march = QStringLiteral("reporttype=0&from=2024-3-1&to=2024-3-31");
    // Each order row must be refused before it runs, whether it holds a second statement, a
    // sub-select, an extra column, no direction or another report's column.
    QTest::newRow("statement in the order") << "items"
                                            << "orderby=item.kode;drop table item%20asc"
                                            << "invalid order";
    QTest::newRow("sub-select in the order") << "items"
                                             << "orderby=(select 1)%20asc"
                                             << "invalid order";
    QTest::newRow("second column after the direction") << "items"
                                                       << "orderby=item.kode%20asc,item.nama"
                                                       << "invalid order";
    QTest::newRow("no direction") << "items"
                                  << "orderby=item.kode"
                                  << "invalid order";
    QTest::newRow("another report's column") << "suppliers"
                                             << "orderby=item.kode%20asc"
                                             << "invalid order";
    // The sold-items report takes its field and direction as separate parameters; each must be one
    // it knows.
    QTest::newRow("sold items' column off the list") << "solditems" << march + "&order=kode;delete from item&sort=asc"
                                                     << "invalid order";
    QTest::newRow("sold items' direction off the list") << "solditems" << march + "&order=item.kode&sort=asc%3B"
                                                        << "invalid order";
    QTest::newRow("report type") << "sales"
                                 << "reporttype=2&from=2024-3-1&to=2024-3-31&userid=-1"
                                 << "invalid report type";
    QTest::newRow("date") << "sales"
                          << "reporttype=0&from=2024-13-1&to=2024-3-31&userid=-1"
                          << "invalid date";
    // A user id that is not a plain number is refused as such.
    QTest::newRow("user id") << "purchase" << march + "&userid=1 or 1=1"
                             << "invalid user id";
    // A well-formed id that no user has is refused with the id it was given.
    QTest::newRow("unknown user") << "purchase" << march + "&userid=4711"
                                  << "no user with id 4711";
    QTest::newRow("unknown item") << "stock"
                                  << "code=ZZ&from=2024-3-1&to=2024-3-31"
                                  << "no item with code";
    QTest::newRow("unknown report") << "journal" << march + "&accountcode=&accountname=All"
                                    << "unknown report";
    QTest::newRow("general journal's report type") << "cashflow"
                                                   << "reporttype=1&from=2024-3-1&to=2024-3-31&accountcode="
                                                      "&accountname=All"
                                                   << "invalid report type";
    // init builds the sales fixture for this test, which holds none of the cash book's tables.
    QTest::newRow("general journal without the cash book's tables")
        << "cashflow" << march + "&accountcode=&accountname=All"
        << "this database has no table";
}

void TestRenderer::refused()
{
    QFETCH(QString, report);
    QFETCH(QString, parameters);
    QFETCH(QString, reason);

    const Rendered rendered = render(pdfPath(), report, parameters);
    // Every refusal ends with a positive exit code and a single line of output ending in a
    // newline.
    QVERIFY(rendered.exitCode > 0);
    QVERIFY2(rendered.output.contains(reason), qPrintable(rendered.output));
    QCOMPARE(rendered.output.count(QLatin1Char('\n')), 1);
    QVERIFY(rendered.output.endsWith(QLatin1Char('\n')));
    // No PDF may be written once a run is refused.
    QVERIFY(!QFileInfo::exists(pdfPath()));
    // The item table still holds its four rows, so none of the statements inside the parameters
    // ran.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item")).toInt(), 4);
}

void TestRenderer::passwordOnlyFromEnvironment()
{
    const QString items = QStringLiteral("items");
    const QString order = QStringLiteral("orderby=item.kode%20asc");

    // The password given only as an argument, with no PGPASSWORD: the renderer names the variable
    // it needs and never echoes the password.
    Rendered rendered = render(pdfPath(), items, order, QString(), TestDatabase::password(), false);
    QCOMPARE(rendered.exitCode, 1);
    QVERIFY2(rendered.output.contains(QStringLiteral("PGPASSWORD")), qPrintable(rendered.output));
    QVERIFY(!rendered.output.contains(TestDatabase::password()));
    QVERIFY(!QFileInfo::exists(pdfPath()));

    // With neither, the connection itself is refused.
    rendered = render(pdfPath(), items, order, QString(), QString(), false);
    QCOMPARE(rendered.exitCode, 1);
    QVERIFY2(rendered.output.contains(QStringLiteral("cannot connect")), qPrintable(rendered.output));

    // A wrong password fails to connect and leaves no PDF.
    rendered = render(pdfPath(), items, order, TestDatabase::password() + QStringLiteral("x"));
    QCOMPARE(rendered.exitCode, 1);
    QVERIFY2(rendered.output.contains(QStringLiteral("cannot connect")), qPrintable(rendered.output));
    QVERIFY(!QFileInfo::exists(pdfPath()));

    // The way the plug-in starts it: the password place empty and the password in PGPASSWORD.
    rendered = render(pdfPath(), items, order);
    QCOMPARE(rendered.output, QString());
    QCOMPARE(rendered.exitCode, 0);
    QVERIFY(QFileInfo(pdfPath()).size() > 0);

    // A folder that cannot take the file: one line, no report.
    rendered = render(m_dir.filePath(QStringLiteral("missing/report.pdf")), items, order);
    // The file cannot be written, so the run ends with exit 1 and a message saying so.
    QCOMPARE(rendered.exitCode, 1);
    QVERIFY2(rendered.output.contains(QStringLiteral("cannot write")), qPrintable(rendered.output));
}

QTEST_MAIN(TestRenderer)
#include "tst_renderer.moc"
