/*
 * Tests the report plug-in as it runs inside the main window, driving each category tab through
 * its widgets the way a user would. Each test starts with a fresh database, lookup tables, a stub
 * renderer that logs its calls to reports/calls, and a new MainWindow. cleanup deletes these in
 * reverse order and drops the database. Most tests follow one path through the helpers:
 * openCategory triggers a menu action, chooseReport clicks a report in that tab's list, and
 * requestOf presses OK and reads the parameter string back from the stub's log. MessageBoxAnswers
 * and ModalCatcher let tests assert how many boxes or dialogs appeared.
 */
#include "appcontext.h"
#include "formdriver.h"
#include "hyxplugintabinterface.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "modalcatcher.h"
#include "patientwait.h"
#include "reportfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QPluginLoader>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

namespace {

// Folder of the running test binary; the plug-in copy, the stub renderer and its call log all sit
// under it.
QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

// initTestCase copies the plug-in to this path, and the tests load it from here with
// QPluginLoader.
QString pluginPath()
{
    return appDir() + QStringLiteral("/plugins/reportpack.so");
}

}

// Each private slot is one test, run between init and cleanup. m_window, m_modals and m_answers
// are rebuilt for every test, while the URL handler set in initTestCase lasts for the whole run.
class TestReportPack : public QObject
{
    Q_OBJECT

public slots:
    // Takes the place of the desktop's browser.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsWithoutComplaint();
    void categories_data();
    void categories();
    void onlyTheFiveKeys();
    void openCategoryBroughtForward();
    void choosingAReportReplacesTheScreen();
    void parameterStrings_data();
    void parameterStrings();
    void cashFlowForAnAccount();
    void datesOfTheMonth();
    void returnPressesOk();
    void escapeClosesTheTab();
    void saysNothingOfJava_data();
    void saysNothingOfJava();
    void failedListQueryShowsItsStatement();

private:
    // The main window's tab widget, looked up by object name on each call so it always reflects
    // the current window.
    QTabWidget *tabs() const { return m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget")); }
    // openCategory, chooseReport and requestOf are meant to be called in that order: each takes
    // what the previous one returned.
    QWidget *openCategory(const QString &action);
    QWidget *chooseReport(QWidget *tab, const QString &title);
    QString requestOf(QWidget *tab, QWidget *screen);

    // The three pointers are created in init and deleted in cleanup, so each test gets its own
    // instances.
    MessageBoxAnswers *m_answers = nullptr;
    ModalCatcher *m_modals = nullptr;
    MainWindow *m_window = nullptr;
    // URLs that reached openUrl; cleared in init so each test counts only its own.
    QList<QUrl> m_opened;
};

void TestReportPack::initTestCase()
{
    // The program folder holds the plug-in as the build puts it beside kovarpos.
    QDir(appDir() + QStringLiteral("/plugins")).removeRecursively();
    // The folder was emptied just before this, so the QFile::copy below, which will not overwrite
    // an existing file, does not run into an old plug-in.
    QVERIFY(QDir().mkpath(appDir() + QStringLiteral("/plugins")));
    // KOVAR_REPORTPACK names the built plug-in file; copying it puts the same binary where
    // pluginPath points.
    QVERIFY(QFile::copy(QStringLiteral(KOVAR_REPORTPACK), pluginPath()));
    // From here on, QDesktopServices::openUrl with an https URL calls this object's openUrl slot
    // by name, so that slot must stay a slot taking a QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

void TestReportPack::init()
{
    QString error;
    QVERIFY2(TestDatabase::createFresh(&error), qPrintable(error));
    QVERIFY(createLookupTables());
    // The old call log is removed next, so a test reads only calls made during that test.
    QVERIFY(writeStubRenderer(appDir()));
    QFile::remove(appDir() + QStringLiteral("/reports/calls"));
    AppContext *context = AppContext::instance();
    // Date format for the screens' date edits; datesOfTheMonth checks that the edits display it.
    context->setDateFormat(QStringLiteral("dd/MM/yyyy"));
    context->setDbHost(QStringLiteral("10.0.0.5"));
    context->setDbPort(QStringLiteral("5433"));
    context->setDbName(QStringLiteral("resto"));
    context->setDbUser(QStringLiteral("kovar"));
    context->setDbPassword(QStringLiteral("Rahasia99"));
    // Created before the window, so boxes and dialogs raised while the window opens are already
    // answered and counted.
    m_answers = new MessageBoxAnswers;
    m_modals = new ModalCatcher;
    m_window = new MainWindow;
    m_window->show();
    // Clicks and shortcuts sent later need the window to be shown on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window, PatientWait::Ms));
    m_opened.clear();
}

void TestReportPack::cleanup()
{
    // The window goes first, while the answerer and catcher still exist; the database is dropped
    // last, after everything that used it is gone.
    delete m_window;
    delete m_modals;
    delete m_answers;
    TestDatabase::dropCurrent();
}

QWidget *TestReportPack::openCategory(const QString &action)
{
    // Triggering the action acts like a menu click; the tab it opens or brings forward is then the
    // current one, which the return value relies on.
    m_window->findChild<QAction *>(action)->trigger();
    return tabs()->currentWidget();
}

QWidget *TestReportPack::chooseReport(QWidget *tab, const QString &title)
{
    auto *list = tab->findChild<QListWidget *>(QStringLiteral("reports"));
    // Only an exact, single match counts: a missing title or two items with the same title return
    // null, and the caller's QVERIFY fails.
    const QList<QListWidgetItem *> found = list->findItems(title, Qt::MatchExactly);
    if (found.size() != 1)
        return nullptr;
    const QRect rect = list->visualItemRect(found.first());
    // A real click at the item's centre on the viewport, so the list reacts as it does to a user's
    // click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // The screen for the chosen report is the current page of the tab's inner tab widget.
    return tab->findChild<QTabWidget *>(QStringLiteral("tabReportPrm"))->currentWidget();
}

// Presses the screen's OK and gives back the parameter string the renderer got.
QString TestReportPack::requestOf(QWidget *tab, QWidget *screen)
{
    // Removing the log again lets a second press in the same test be judged only by its own calls.
    QFile::remove(appDir() + QStringLiteral("/reports/calls"));
    // Screens name their OK button either btnShow or pushButton, so both are tried.
    QPushButton *ok = screen->findChild<QPushButton *>(QStringLiteral("btnShow"));
    if (!ok)
        ok = screen->findChild<QPushButton *>(QStringLiteral("pushButton"));
    ok->click();
    auto *status = tab->findChild<QPlainTextEdit *>(QStringLiteral("txtStatus"));
    // The status box gets "Process exited" once the renderer finishes; if that text never appears,
    // the result is "(no run)".
    if (!QTest::qWaitFor([status] { return status->toPlainText().contains(QStringLiteral("Process exited")); },
                         PatientWait::Ms))
        return QStringLiteral("(no run)");
    const QStringList calls = stubCalls(appDir());
    return calls.size() > 7 ? calls.at(6).mid(4) + QLatin1Char(' ') + calls.at(7).mid(4) : QStringLiteral("(no call)");
}

void TestReportPack::loadsWithoutComplaint()
{
    // Counts boxes raised while init opened the window, before any test action.
    QCOMPARE(m_answers->count(), 0);
    // The cast succeeds only if the loaded instance implements HYXPluginTabInterface.
    QVERIFY(qobject_cast<HYXPluginTabInterface *>(QPluginLoader(pluginPath()).instance()));
}

void TestReportPack::categories_data()
{
    // Columns: the action's object name, the tab title expected, and the report titles in list
    // order.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("Master Data") << "actionMaster_Data"
                                 << "Master Data" << QStringList {"Items", "Suppliers"};
    QTest::newRow("Persediaan") << "actionPersediaan"
                                << "Inventory" << QStringList {"Item History"};
    QTest::newRow("Penjualan") << "actionPenjualan"
                               << "Sales" << QStringList {"Customer Payments", "Sold Items"};
    QTest::newRow("Pembelian") << "actionPembelian"
                               << "Purchases" << QStringList {"Purchases"};
    QTest::newRow("Kas") << "actionKas"
                         << "Cash Flow" << QStringList {"General Journal Entries"};
}

void TestReportPack::categories()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QStringList, reports);
    QWidget *tab = openCategory(action);
    QVERIFY(tab);
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), title);
    auto *list = tab->findChild<QListWidget *>(QStringLiteral("reports"));
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // QStringList comparison checks the order of the reports as well as their names.
    QCOMPARE(shown, reports);
    // No screen until a report is chosen.
    QCOMPARE(tab->findChild<QTabWidget *>(QStringLiteral("tabReportPrm"))->count(), 0);
    QCOMPARE(m_modals->count(), 0);
}

void TestReportPack::onlyTheFiveKeys()
{
    auto *plugin = qobject_cast<HYXPluginTabInterface *>(QPluginLoader(pluginPath()).instance());
    QVERIFY(plugin);
    // Keys are matched exactly: a different case ("kas", "Master data"), the English title
    // "Inventory", or an empty string creates no tab.
    for (const char *key : {"kas", "Inventory", "", "Master data"})
        QVERIFY2(!plugin->createTab(QString::fromLatin1(key)), key);
    for (const char *key : {"Master Data", "Persediaan", "Penjualan", "Pembelian", "Kas"}) {
        // Each call builds a new widget with the same title; the test owns both and deletes them.
        QWidget *first = plugin->createTab(QString::fromLatin1(key));
        QWidget *second = plugin->createTab(QString::fromLatin1(key));
        QVERIFY2(first && second && first != second, key);
        QCOMPARE(first->windowTitle(), second->windowTitle());
        delete first;
        delete second;
    }
}

void TestReportPack::openCategoryBroughtForward()
{
    // Reopening a category brings its existing tab forward, giving back the same widget, instead
    // of adding a third tab.
    QWidget *inventory = openCategory(QStringLiteral("actionPersediaan"));
    QWidget *sales = openCategory(QStringLiteral("actionPenjualan"));
    QVERIFY(inventory != sales);
    QCOMPARE(openCategory(QStringLiteral("actionPersediaan")), inventory);
    QCOMPARE(tabs()->count(), 2);
}

void TestReportPack::choosingAReportReplacesTheScreen()
{
    QWidget *tab = openCategory(QStringLiteral("actionMaster_Data"));
    auto *page = tab->findChild<QTabWidget *>(QStringLiteral("tabReportPrm"));
    QWidget *items = chooseReport(tab, QStringLiteral("Items"));
    QVERIFY(items);
    QCOMPARE(items->windowTitle(), QStringLiteral("Items"));
    QWidget *suppliers = chooseReport(tab, QStringLiteral("Suppliers"));
    QCOMPARE(page->count(), 1);
    QCOMPARE(page->tabText(0), QStringLiteral("Suppliers"));
    // A choice made on the screen, so the check below can show that choosing the report again
    // starts over.
    suppliers->findChild<QComboBox *>(QStringLiteral("ddlTypes"))->setCurrentIndex(1);
    // Choosing the same report again builds a new screen with defaults (index 0), and the page
    // still holds only one screen.
    QWidget *again = chooseReport(tab, QStringLiteral("Suppliers"));
    QVERIFY(again != suppliers);
    QCOMPARE(page->count(), 1);
    QCOMPARE(again->findChild<QComboBox *>(QStringLiteral("ddlTypes"))->currentIndex(), 0);
}

void TestReportPack::parameterStrings_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("report");
    // Object name and index to choose; "rbDesc" checks descending.
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("expected");
    const QDate from(2024, 3, 1);
    // Dates appear as year-month-day with no zero padding, "@tavo" is replaced by that user's id
    // in the test, and userid=-1 stands for all users.
    QTest::newRow("items defaults") << "actionMaster_Data"
                                    << "Items" << QStringList() << "items orderby=item.kode%20asc";
    QTest::newRow("items by type") << "actionMaster_Data"
                                   << "Items" << QStringList {"ddlTypes=2", "rbDesc"}
                                   << "items orderby=jenis_item.kode%20desc";
    QTest::newRow("suppliers defaults") << "actionMaster_Data"
                                        << "Suppliers" << QStringList() << "suppliers orderby=kode%20asc";
    QTest::newRow("suppliers by name descending")
        << "actionMaster_Data"
        << "Suppliers" << QStringList {"ddlTypes=1", "rbDesc"} << "suppliers orderby=nama%20desc";
    QTest::newRow("customer payments monthly, all users") << "actionPenjualan"
                                                          << "Customer Payments" << QStringList {"listType=1"}
                                                          << "sales reporttype=1&from=2024-3-1&to=2024-3-31&userid=-1";
    QTest::newRow("purchases daily, one user")
        << "actionPembelian"
        << "Purchases" << QStringList {"ddlUser=2"} << "purchase reporttype=0&from=2024-3-1&to=2024-3-31&userid=@tavo";
    QTest::newRow("sold items defaults")
        << "actionPenjualan"
        << "Sold Items" << QStringList()
        << "solditems reporttype=0&from=2024-3-1&to=2024-3-31&order=total_qty&sort=asc&itemtype=";
    QTest::newRow("sold items by type and name")
        << "actionPenjualan"
        << "Sold Items" << QStringList {"ddlType=2", "ddlOrder=2", "rbDesc"}
        << "solditems reporttype=0&from=2024-3-1&to=2024-3-31&order=item.nama&sort=desc&itemtype=MNM";
    QTest::newRow("item history") << "actionPersediaan"
                                  << "Item History" << QStringList {"ddlItem=1"}
                                  << "stock code=B02&from=2024-3-1&to=2024-3-31";
    QTest::newRow("cash flow for all")
        << "actionKas"
        << "General Journal Entries" << QStringList()
        << "cashflow reporttype=0&from=2024-3-1&to=2024-3-31&accountcode=&accountname=All";
    Q_UNUSED(from);
}

void TestReportPack::parameterStrings()
{
    QFETCH(QString, action);
    QFETCH(QString, report);
    QFETCH(QStringList, choices);
    QFETCH(QString, expected);
    QWidget *tab = openCategory(action);
    QWidget *screen = chooseReport(tab, report);
    QVERIFY(screen);
    // Only screens with a dateFrom get the fixed March 2024 range; screens without dates, such as
    // Items, skip this.
    if (auto *from = screen->findChild<QDateEdit *>(QStringLiteral("dateFrom"))) {
        from->setDate(QDate(2024, 3, 1));
        screen->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2024, 3, 31));
    }
    for (const QString &choice : choices) {
        // A choice without "=" names a radio button to check; otherwise the name is tried as a
        // combo box (index) and then as a list widget (row).
        const QStringList parts = choice.split(QLatin1Char('='));
        if (parts.size() == 1) {
            screen->findChild<QRadioButton *>(parts.first())->setChecked(true);
        } else if (auto *box = screen->findChild<QComboBox *>(parts.first())) {
            box->setCurrentIndex(parts.at(1).toInt());
        } else {
            screen->findChild<QListWidget *>(parts.first())->setCurrentRow(parts.at(1).toInt());
        }
    }
    // The id is assigned by the database, so it is read back instead of written into the table.
    const QString userId =
        TestDatabase::scalar(QStringLiteral("select id from users where username = 'tavo'")).toString();
    expected.replace(QStringLiteral("@tavo"), userId);
    // For example, "ddlUser=2" on Purchases should send that user's id in place of -1.
    QCOMPARE(requestOf(tab, screen), expected);
    // The request's lines go into the status box of the tab that shows the screen.
    QVERIFY(tab->findChild<QPlainTextEdit *>(QStringLiteral("txtStatus"))
                ->toPlainText()
                .startsWith(QStringLiteral("executing: reports/reports")));
    // No dialog may open along the way.
    QCOMPARE(m_modals->count(), 0);
}

void TestReportPack::cashFlowForAnAccount()
{
    QWidget *tab = openCategory(QStringLiteral("actionKas"));
    QWidget *screen = chooseReport(tab, QStringLiteral("General Journal Entries"));
    auto *accounts = screen->findChild<QComboBox *>(QStringLiteral("ddlCashAccount"));
    // Three entries; entry 1 shows the code and the name together.
    QCOMPARE(accounts->count(), 3);
    QCOMPARE(accounts->itemText(1), QStringLiteral("1-101 Kas & Bank = Utama"));
    accounts->setCurrentIndex(1);
    // The account name contains "&" and "=", which would add fields to the query string if it were
    // not encoded.
    const QString request = requestOf(tab, screen);
    // The name's "&" and "=" cannot split the string.
    QVERIFY2(request.endsWith(QStringLiteral("&accountcode=1-101&accountname=Kas %26 Bank %3D Utama")),
             qPrintable(request));
    // An account deleted since the list was filled starts no report.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from bank where kode = '1-101'")));
    // With the account gone, the renderer gets no request at all, which requestOf reports as "(no
    // call)".
    QCOMPARE(requestOf(tab, screen), QStringLiteral("(no call)"));
}

void TestReportPack::datesOfTheMonth()
{
    QWidget *tab = openCategory(QStringLiteral("actionPenjualan"));
    QWidget *screen = chooseReport(tab, QStringLiteral("Sold Items"));
    auto *from = screen->findChild<QDateEdit *>(QStringLiteral("dateFrom"));
    auto *to = screen->findChild<QDateEdit *>(QStringLiteral("dateTo"));
    const QDate today = QDate::currentDate();
    // By default a screen covers the current month, from day 1 to daysInMonth; for example 1 to 29
    // in February 2024.
    QCOMPARE(from->date(), QDate(today.year(), today.month(), 1));
    QCOMPARE(to->date(), QDate(today.year(), today.month(), today.daysInMonth()));
    QCOMPARE(from->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    // February of a leap year, as a screen opened on 15 February 2024 shows it.
    from->setDate(QDate(2024, 2, 1));
    to->setDate(QDate(2024, 2, 29));
    // The edit's text follows the display format set in init, while the request uses
    // year-month-day without padding.
    QCOMPARE(from->text(), QStringLiteral("01/02/2024"));
    QVERIFY(requestOf(tab, screen).contains(QStringLiteral("&from=2024-2-1&to=2024-2-29&")));
    // A range the wrong way round is sent as it stands.
    from->setDate(QDate(2024, 3, 5));
    // From is now after to, and the request still carries both dates unchanged.
    QVERIFY(requestOf(tab, screen).contains(QStringLiteral("&from=2024-3-5&to=2024-2-29&")));
}

void TestReportPack::returnPressesOk()
{
    QWidget *tab = openCategory(QStringLiteral("actionMaster_Data"));
    QWidget *screen = chooseReport(tab, QStringLiteral("Items"));
    QFile::remove(appDir() + QStringLiteral("/reports/calls"));
    QVERIFY(Form::activate(screen));
    Form::shortcut(screen, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(stubCalls(appDir()).value(7), QStringLiteral("arg=orderby=item.kode%20asc"),
                              PatientWait::Ms);
}

void TestReportPack::escapeClosesTheTab()
{
    QWidget *tab = openCategory(QStringLiteral("actionPersediaan"));
    // Escape closes the only open tab, leaving none.
    QVERIFY(Form::activate(tab));
    Form::shortcut(tab, Qt::Key_Escape);
    QCOMPARE(tabs()->count(), 0);
}

void TestReportPack::saysNothingOfJava_data()
{
    QTest::addColumn<QString>("action");
    // One row per category action.
    for (const char *action :
         {"actionMaster_Data", "actionPersediaan", "actionPenjualan", "actionPembelian", "actionKas"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

// The renderer is the program's own: no screen of the reports asks for a
// Java runtime or offers to download one, and F8 opens nothing.
void TestReportPack::saysNothingOfJava()
{
    QFETCH(QString, action);
    QWidget *tab = openCategory(action);
    auto *list = tab->findChild<QListWidget *>(QStringLiteral("reports"));
    // The texts are gathered again after each choice, because each choice replaces the screen with
    // a new one.
    QStringList texts {tab->windowTitle()};
    for (int row = 0; row < list->count(); ++row) {
        QWidget *screen = chooseReport(tab, list->item(row)->text());
        QVERIFY(screen);
        texts << list->item(row)->text() << screen->windowTitle();
        for (const QLabel *label : tab->findChildren<QLabel *>())
            texts << label->text();
        for (const QAbstractButton *button : tab->findChildren<QAbstractButton *>())
            texts << button->text() << button->toolTip();
    }
    // "java" or "jre" in any case, anywhere in the joined text; on failure, all the gathered text
    // is printed.
    const QRegularExpression java(QStringLiteral("java|jre"), QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!texts.join(QLatin1Char('|')).contains(java), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(!tab->findChild<QWidget *>(QStringLiteral("btnDownload")));
    QVERIFY(!tab->findChild<QWidget *>(QStringLiteral("label_2")));
    QVERIFY(Form::activate(tab));
    // F8 must open no URL, keep the tab open and raise no dialog.
    Form::shortcut(tab, Qt::Key_F8);
    QCOMPARE(m_opened.size(), 0);
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(m_modals->count(), 0);
}

void TestReportPack::failedListQueryShowsItsStatement()
{
    // With the users table gone, the query that fills the user list fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table users")));
    QWidget *tab = openCategory(QStringLiteral("actionPembelian"));
    // The list is built once with the tab, and again when the report is chosen.
    QCOMPARE(m_modals->count(), 1);
    QCOMPARE(m_modals->seen().at(0).title, QStringLiteral("Error"));
    const QString text = m_modals->seen().at(0).text;
    // The error text has a message before the statement, not the statement alone.
    QVERIFY(!text.startsWith(QStringLiteral("\nsql:")));
    // Qt keeps a statement run as text without its trailing blank.
    QCOMPARE(text.mid(text.indexOf(QStringLiteral("\nsql: "))),
             QStringLiteral("\nsql: select id,username from users order by username"));
    QWidget *screen = chooseReport(tab, QStringLiteral("Purchases"));
    // The choice reruns the failing query: a second error box.
    QCOMPARE(m_modals->count(), 2);
    auto *users = screen->findChild<QComboBox *>(QStringLiteral("ddlUser"));
    // The failed query leaves only the "All" entry.
    QCOMPARE(users->count(), 1);
    QCOMPARE(users->itemText(0), QStringLiteral("All"));
}

// QTEST_MAIN supplies main(); the moc include is needed because the class with Q_OBJECT is
// declared in this .cpp.
QTEST_MAIN(TestReportPack)
#include "tst_reportpack.moc"
