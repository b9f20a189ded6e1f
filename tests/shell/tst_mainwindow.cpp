/*
 * Tests the main window against the program's global registries and hooks: its frame and widgets,
 * menu order, each action's name, text, shortcut and menu, opening a screen by shortcut, the
 * status bar, the access check run before dialogs and admin services start, reloading connection
 * settings from an INI file, and the delayed update check. initTestCase registers the security
 * module and binds one tab and two dialogs to actions once for the whole run. init puts a user
 * into AppContext and creates the MessageBoxAnswers before the window, and the tests then read its
 * count and entries for every message box the window raises. cleanup deletes the window before the
 * answers and empties every launcher and AdminServices hook, because tests fill those with lambdas
 * that capture their own locals. The reload tests that need a live database create a fresh one
 * through TestDatabase and drop it at the end.
 */
#include "actionbindings.h"
#include "adminservices.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "databasemanager.h"
#include "datamapperappconfig.h"
#include "dialoglaunchers.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "hyxsimpleencrypt.h"
#include "hyxtab.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "tabfactories.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The smallest screen the tab factory can build. Its window title is what shortcutOpensScreen
// expects as the tab's text.
class TabMakanDitempat : public HYXTab
{
    Q_OBJECT
public:
    TabMakanDitempat() { setWindowTitle(QStringLiteral("Dine")); }
};

// Only the start of the refusal message is compared, so any text after it may change freely.
const QString kRefused = QStringLiteral("You don't have access.");

}

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frame();
    void menuBarOrder();
    void actions_data();
    void actions();
    void shortcutOpensScreen();
    void statusBarShowsUser();
    void launchersAskAccess_data();
    void launchersAskAccess();
    void reloadWithoutSettingsFile();
    void reloadAgainstStoppedServer();
    void reloadRefusesNewerDatabase();
    void reloadRefreshesContext();
    void updateCheck_data();
    void updateCheck();

private:
    // Looks the action up by object name among all of the window's descendants. It returns nullptr
    // if no action has that name.
    QAction *action(const QString &name) const { return m_window->findChild<QAction *>(name); }
    // Writes a fresh INI file in the temporary directory and returns its path for setSettingsPath.
    QString writeSettings(const QString &host, int port, const QString &name, const QString &user,
                          const QString &password);

    // Rebuilt for each test in init. Message boxes raised by the window are counted here.
    MessageBoxAnswers *m_answers = nullptr;
    MainWindow *m_window = nullptr;
    // Holds the settings files. The directory goes away with the test object.
    QTemporaryDir m_dir;
};

void TestMainWindow::initTestCase()
{
    // Registered before any window is built, so the access checks in launchersAskAccess have a
    // module to ask.
    registerSecurityModule();
    // As the modules of these screens and dialogs will bind them.
    TabFactories::add(QStringLiteral("TabMakanDitempat"), newTabInstance<TabMakanDitempat>);
    ActionBindings::bindTab(QStringLiteral("actionMakan_Ditempat"), QStringLiteral("TabMakanDitempat"));
    // The first argument names the action and the second the business whose access is checked, as
    // launchersAskAccess pairs them.
    ActionBindings::bindDialog(QStringLiteral("actionPerusahaan"), QStringLiteral("Company Profile"),
                               QStringLiteral("DialogDataPerusahaan"));
    ActionBindings::bindDialog(QStringLiteral("actionPrinter_Kasir"), QStringLiteral("Printer Config"),
                               QStringLiteral("DialogCashierAndKitchenPrinter"));
}

// The user is set before the window is built, so the status bar can show its name.
void TestMainWindow::init()
{
    EntityUser user;
    user.setId(3);
    user.setUserName(QStringLiteral("kasir1"));
    AppContext::instance()->setUser(&user);
    m_answers = new MessageBoxAnswers;
    m_window = new MainWindow;
    // Drops any boxes raised while the window was built, so every test counts only the boxes it
    // causes itself.
    m_answers->clear();
}

void TestMainWindow::cleanup()
{
    // The window goes before the answers and before the context is reset, so nothing it tears down
    // finds those already gone.
    delete m_window;
    m_window = nullptr;
    delete m_answers;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setShowSidebar(false);
    AppContext::instance()->setShowDashboard(false);
    // Empty launchers replace the lambdas from launchersAskAccess, which capture that test's local
    // list and must not outlive it.
    DialogLaunchers::add(QStringLiteral("DialogDataPerusahaan"), {});
    DialogLaunchers::add(QStringLiteral("DialogCashierAndKitchenPrinter"), {});
    // The same applies to these hooks: updateCheck and launchersAskAccess fill them with lambdas
    // over locals, and reloadRefusesNewerDatabase sets installerVersion.
    AdminServices::runDatabaseManagement = {};
    AdminServices::runClearTransactions = {};
    AdminServices::needsUpdate = {};
    AdminServices::runUpdaterWizard = {};
    AdminServices::installerVersion = {};
}

// Checks the fixed frame: its name and title, the maximized state, a fixed-width navigation tree
// without a header, closable tabs, an empty toolbar and 48-pixel icons.
void TestMainWindow::frame()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Kovar POS"));
    QVERIFY(m_window->isMaximized());
    auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QVERIFY(tree);
    // As wide as its headings and entries need, whatever the screen beside it.
    QCOMPARE(tree->minimumWidth(), tree->maximumWidth());
    // Every button inside the tree must fit within its fixed width. A failure names the button
    // that is too wide.
    for (const QAbstractButton *heading : tree->findChildren<QAbstractButton *>())
        QVERIFY2(heading->sizeHint().width() < tree->minimumWidth(), qPrintable(heading->text()));
    QVERIFY(tree->isHeaderHidden());
    QVERIFY(m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabsClosable());
    auto *toolBar = m_window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    QVERIFY(toolBar->actions().isEmpty());
    QCOMPARE(m_window->iconSize(), QSize(48, 48));
}

void TestMainWindow::menuBarOrder()
{
    QStringList names;
    QStringList titles;
    // Each entry in the menu bar is a submenu's action, so menu() is expected to be non-null for
    // all of them.
    for (QAction *entry : m_window->menuBar()->actions()) {
        names << entry->menu()->objectName();
        titles << entry->text();
    }
    QCOMPARE(names,
             (QStringList {"menuMaster_Data", "menuPersediaan", "menuPembelia", "menuPenjualan", "menuKas",
                           "menuReports", "menuConfiguration", "menuAbout"}));
    QCOMPARE(titles,
             (QStringList {"Master Data", "Invento&ry", "Purchases", "Sales", "Cash Flow", "Reports", "Configuration",
                           "Help"}));

    const QList<QAction *> sales = m_window->findChild<QMenu *>(QStringLiteral("menuPenjualan"))->actions();
    // Sales holds seven entries, and the last is the agent-commission submenu, not a plain action.
    QCOMPARE(sales.size(), 7);
    QCOMPARE(sales.last()->menu()->objectName(), QStringLiteral("menuKomisi_Agen"));
    QCOMPARE(sales.last()->menu()->title(), QStringLiteral("Agent Commissions"));
    const QList<QAction *> configuration = m_window->findChild<QMenu *>(QStringLiteral("menuConfiguration"))->actions();
    // Entries 2, 7 and 8 of the nine are checked by position, so inserting an entry before them
    // changes the expected indexes.
    QCOMPARE(configuration.size(), 9);
    QCOMPARE(configuration.at(2)->menu()->objectName(), QStringLiteral("menuPrinter"));
    QCOMPARE(configuration.at(7)->objectName(), QStringLiteral("actionConverter"));
    QCOMPARE(configuration.last()->menu()->objectName(), QStringLiteral("menuLanguage_2"));
}

// Each row gives the menu's object name, the action's object name, its text and its shortcut in
// QKeySequence::toString form. An empty shortcut means none is set.
void TestMainWindow::actions_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("users") << "menuMaster_Data"
                           << "actionUser"
                           << "Users"
                           << "Alt+U";
    QTest::newRow("company") << "menuMaster_Data"
                             << "actionPerusahaan"
                             << "Company Profile"
                             << "Alt+P";
    QTest::newRow("employees") << "menuMaster_Data"
                               << "actionKaryawan"
                               << "Employees"
                               << "Alt+W";
    QTest::newRow("items") << "menuMaster_Data"
                           << "actionItem"
                           << "Items"
                           << "Alt+I";
    QTest::newRow("item history") << "menuPersediaan"
                                  << "actionKartu_Stok"
                                  << "Item History"
                                  << "Alt+X";
    QTest::newRow("purchases") << "menuPembelia"
                               << "actionPurchases_Receive_Inventory"
                               << "Purchases / Receive Inventory"
                               << "Alt+V";
    QTest::newRow("pay bills") << "menuPembelia"
                               << "actionHutang_Payments"
                               << "Pay Bills"
                               << "Alt+Y";
    QTest::newRow("dine") << "menuPenjualan"
                          << "actionMakan_Ditempat"
                          << "Dine"
                          << "Ctrl+M";
    QTest::newRow("incoming") << "menuPenjualan"
                              << "actionPesanan_Masuk"
                              << "Incoming Orders "
                              << "Ctrl+K";
    QTest::newRow("commission payments") << "menuKomisi_Agen"
                                         << "actionDaftar_Pembayaran_Komisi"
                                         << "Agent Commission Payments"
                                         << "Ctrl+D";
    QTest::newRow("transfer") << "menuKas"
                              << "actionTransfer"
                              << "Transferring Funds"
                              << "Alt+H";
    QTest::newRow("report inventory") << "menuReports"
                                      << "actionPersediaan"
                                      << "Inventory"
                                      << "";
    QTest::newRow("report cash") << "menuReports"
                                 << "actionKas"
                                 << "Cash Flow"
                                 << "";
    QTest::newRow("general") << "menuConfiguration"
                             << "actionConfig"
                             << "General"
                             << "Alt+C";
    QTest::newRow("running numbers") << "menuConfiguration"
                                     << "actionRunning_Numbers"
                                     << "Running Numbers"
                                     << "Alt+Q";
    QTest::newRow("cashier printer") << "menuPrinter"
                                     << "actionPrinter_Kasir"
                                     << "Cashier Printer"
                                     << "Alt+Z";
    QTest::newRow("kitchen printers") << "menuPrinter"
                                      << "actionDapur"
                                      << "Kitchen Printers"
                                      << "";
    QTest::newRow("database") << "menuConfiguration"
                              << "actionBackup_Database"
                              << "Database Management"
                              << "";
    QTest::newRow("about") << "menuAbout"
                           << "actionAbout"
                           << "About"
                           << "";
}

// Besides text and shortcut, each action must sit in the named menu and be parented directly by
// the window, not by the menu.
void TestMainWindow::actions()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QAction *entry = action(name);
    QVERIFY(entry);
    QCOMPARE(entry->text(), text);
    QCOMPARE(entry->shortcut().toString(), shortcut);
    QVERIFY(m_window->findChild<QMenu *>(menu)->actions().contains(entry));
    QCOMPARE(entry->parent(), m_window);
}

// Ctrl+M reaches actionMakan_Ditempat, which initTestCase bound to the TabMakanDitempat factory,
// so exactly one tab titled "Dine" opens.
void TestMainWindow::shortcutOpensScreen()
{
    QVERIFY(action(QStringLiteral("actionShow_Sidebar"))->isCheckable());
    QVERIFY(action(QStringLiteral("actionShow_Dashboard"))->isCheckable());
    // Window shortcuts only fire in the active window, so the test waits until it really is
    // active.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window, PatientWait::Ms));
    QTest::keyClick(m_window, Qt::Key_M, Qt::ControlModifier);
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Dine"));
}

// The status bar may hold several labels. Only one of them needs the user line, and a failure
// prints all their texts joined by |.
void TestMainWindow::statusBarShowsUser()
{
    const QList<QLabel *> labels = m_window->statusBar()->findChildren<QLabel *>();
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("Username: kasir1")), qPrintable(texts.join('|')));
}

// Each launcher appears once refused and once granted. Configuration is checked only as refused.
void TestMainWindow::launchersAskAccess_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("business");
    QTest::addColumn<bool>("granted");
    for (bool granted : {false, true}) {
        const char *suffix = granted ? " granted" : " refused";
        QTest::newRow(QByteArray("company profile").append(suffix).constData()) << "actionPerusahaan"
                                                                                << "Company Profile" << granted;
        QTest::newRow(QByteArray("cashier printer").append(suffix).constData()) << "actionPrinter_Kasir"
                                                                                << "Printer Config" << granted;
        QTest::newRow(QByteArray("database management").append(suffix).constData()) << "actionBackup_Database"
                                                                                    << "Printer Config" << granted;
        QTest::newRow(QByteArray("clear transactions").append(suffix).constData()) << "actionClear_Transactions"
                                                                                   << "Printer Config" << granted;
    }
    QTest::newRow("configuration refused") << "actionConfig"
                                           << "Configuration" << false;
}

void TestMainWindow::launchersAskAccess()
{
    QFETCH(QString, actionName);
    QFETCH(QString, business);
    QFETCH(bool, granted);
    // The user may do everything but the one permission under test.
    const QStringList businesses {"Company Profile", "Printer Config", "Configuration"};
    for (const QString &name : businesses) {
        if (granted || name != business)
            AppContext::instance()->addAccess(name, 0, EntityAccess::ALL);
    }
    QStringList ran;
    // Each stub records its name, so the count shows whether the action got past the access check.
    DialogLaunchers::add(QStringLiteral("DialogDataPerusahaan"), [&ran]() { ran << "company"; });
    DialogLaunchers::add(QStringLiteral("DialogCashierAndKitchenPrinter"), [&ran]() { ran << "cashier"; });
    // The database management hook also checks that it was handed no parent widget.
    AdminServices::runDatabaseManagement = [&ran](QWidget *parent, const std::function<void()> &) {
        QVERIFY(!parent);
        ran << "database";
    };
    AdminServices::runClearTransactions = [&ran](QWidget *) { ran << "clear"; };

    // When granted, exactly one stub runs and no box appears. When refused, nothing runs and one
    // box starting with kRefused is shown.
    action(actionName)->trigger();
    QCOMPARE(ran.size(), granted ? 1 : 0);
    QCOMPARE(m_answers->count(), granted ? 0 : 1);
    if (!granted)
        QVERIFY2(m_answers->last().text.startsWith(kRefused), qPrintable(m_answers->last().text));
}

QString TestMainWindow::writeSettings(const QString &host, int port, const QString &name, const QString &user,
                                      const QString &password)
{
    const QString path = m_dir.filePath(QStringLiteral("settings.ini"));
    // Removed first so that keys from an earlier call in the same test run cannot remain in the
    // file.
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    // The connection fields are stored encrypted and the port as a plain number, the layout
    // loadSettings reads back.
    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(host));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(name));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(user));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(password));
    settings.setValue(QStringLiteral("dbport"), port);
    // Both flags are true so that reloadRefreshesContext can see them reach AppContext.
    settings.setValue(QStringLiteral("showsidebar"), true);
    settings.setValue(QStringLiteral("showdashboard"), true);
    return path;
}

// A missing file makes loadSettings fail with one Error box naming the path, and leaves the host
// already in AppContext unchanged.
void TestMainWindow::reloadWithoutSettingsFile()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.ini"));
    AppContext::instance()->setDbHost(QStringLiteral("before"));
    m_window->setSettingsPath(path);
    QVERIFY(!m_window->loadSettings());
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->last().text,
             QStringLiteral(
                 "Can't open settings file: %1.\r\nPlease fill the db connection fields and install the initial data")
                 .arg(path));
    QCOMPARE(AppContext::instance()->getDbHost(), QStringLiteral("before"));
}

// Expects two boxes in order: the connection failure, with the password masked and the driver's
// error after it, and then the message that the Config table is corrupted.
void TestMainWindow::reloadAgainstStoppedServer()
{
    // A privileged port nobody listens on stands for a stopped server.
    const int port = 1;
    m_window->setSettingsPath(writeSettings("127.0.0.1", port, "kovar", "kasir", "Rahasia99"));

    QVERIFY(!m_window->loadSettings());
    QCOMPARE(m_answers->count(), 2);
    const QString failed = m_answers->shown().at(0).text;
    QVERIFY2(failed.startsWith(
                 QStringLiteral(
                     "Failed open db. Host: 127.0.0.1, dbname: kovar, dbuser: kasir, dbpass: ****,  port: %1. ")
                     .arg(port)),
             qPrintable(failed));
    QVERIFY(!failed.contains(QStringLiteral("Rahasia99")));
    // With port 1 the fixed text ends 9 characters after "port:", so more than 3 further
    // characters must follow for the driver's error to be there.
    QVERIFY(failed.length() > failed.indexOf(QStringLiteral("port:")) + 12); // the driver's error follows
    QCOMPARE(m_answers->shown().at(1).text,
             QStringLiteral(
                 "Table: Config corrupted.\r\nPlease fill the db connection fields and install the initial data"));
    // The manager was parented to the window, which cleanup deletes, so the context lets go of it
    // first.
    AppContext::instance()->setDatabaseManager(nullptr);
}

// Against a fresh database whose config table says version 1.1, a reload succeeds with no boxes
// and copies every connection field and both flags into AppContext.
void TestMainWindow::reloadRefreshesContext()
{
    QVERIFY(TestDatabase::createFresh());
    // The config table has to exist before app_version can be stored in it.
    QVERIFY(AppMapperRegistry::instance()->getAppConfig()->createTable(1));
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    QVERIFY(configuration->setValue(QStringLiteral("app_version"), QStringLiteral("1.1")));
    m_window->setSettingsPath(writeSettings(TestDatabase::host(), TestDatabase::port(), TestDatabase::currentName(),
                                            TestDatabase::user(), TestDatabase::password()));

    const bool loaded = m_window->loadSettings();
    AppContext *context = AppContext::instance();
    QVERIFY(loaded);
    QCOMPARE(m_answers->count(), 0);
    QCOMPARE(context->getDbHost(), TestDatabase::host());
    // The context keeps the port as text, so the number written to the file comes back as its
    // string form.
    QCOMPARE(context->getDbPort(), QString::number(TestDatabase::port()));
    QCOMPARE(context->getDbName(), TestDatabase::currentName());
    QCOMPARE(context->getDbUser(), TestDatabase::user());
    QCOMPARE(context->getDbPassword(), TestDatabase::password());
    QVERIFY(context->getShowSidebar());
    QVERIFY(context->getShowDashboard());
    QCOMPARE(context->getDateFormat(), BusinessConfiguration::getDefaultDateFormat());
    QVERIFY(context->getDatabaseManager());
    // The database manager belongs to the window, so it is deleted with it.
    QCOMPARE(context->getDatabaseManager()->parent(), m_window);
    // The flags wait for the next start or toggle: the window does not follow at once.
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("actionShow_Dashboard"))->isChecked());
    // Cleared before the drop, so the context holds nothing from the database that is about to go.
    context->clearMemory();
    TestDatabase::dropCurrent();
}

// A database stamped version 2 against an installer reporting 1.1 is refused with one critical box
// that names both versions. The database name in the context stays unchanged and the default
// connection is left closed.
void TestMainWindow::reloadRefusesNewerDatabase()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(AppMapperRegistry::instance()->getAppConfig()->createTable(1));
    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    QVERIFY(configuration->setValue(QStringLiteral("app_version"), QStringLiteral("2")));
    // This hook supplies the program version the reload compares with the database's app_version.
    AdminServices::installerVersion = [] { return 1.1; };
    AppContext::instance()->setDbName(QStringLiteral("before"));
    m_window->setSettingsPath(writeSettings(TestDatabase::host(), TestDatabase::port(), TestDatabase::currentName(),
                                            TestDatabase::user(), TestDatabase::password()));

    QVERIFY(!m_window->loadSettings());
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().icon, QMessageBox::Critical);
    QVERIFY2(m_answers->last().text.startsWith(QStringLiteral("This database was made by a newer version of KovarPOS "
                                                              "(database version 2, this program 1.1).")),
             qPrintable(m_answers->last().text));
    QCOMPARE(AppContext::instance()->getDbName(), QStringLiteral("before"));
    QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
    AppContext::instance()->clearMemory();
    // The window owns the manager and goes first.
    AppContext::instance()->setDatabaseManager(nullptr);
    TestDatabase::dropCurrent();
}

// Runs the check twice: once reporting the database as older and once as current.
void TestMainWindow::updateCheck_data()
{
    QTest::addColumn<bool>("older");
    QTest::newRow("database older") << true;
    QTest::newRow("database current") << false;
}

// The window is rebuilt after the hooks are set, because the check is scheduled when the window is
// constructed.
void TestMainWindow::updateCheck()
{
    QFETCH(bool, older);
    int wizards = 0;
    int checks = 0;
    qint64 checkedAfter = -1;
    QElapsedTimer clock;
    AdminServices::needsUpdate = [older, &checks, &checkedAfter, &clock]() {
        ++checks;
        checkedAfter = clock.elapsed();
        return older;
    };
    AdminServices::runUpdaterWizard = [&wizards](QWidget *) { ++wizards; };
    // This removes the window that init built before the hooks existed. cleanup deletes the new
    // one.
    delete m_window;
    // Started just before construction, so checkedAfter measures from the window's creation.
    clock.start();
    m_window = new MainWindow;
    // The window shows first and asks a moment later (a coarse timer may
    // fire a little early, a loaded machine any time later).
    QCOMPARE(checks, 0);
    QTRY_COMPARE_WITH_TIMEOUT(checks, 1, PatientWait::Ms);
    // At least 1500 ms must pass before the check. Only an older database opens the updater
    // wizard.
    QVERIFY2(checkedAfter >= 1500, qPrintable(QString::number(checkedAfter)));
    QCOMPARE(wizards, older ? 1 : 0);
}

// Builds the QApplication and runs every private slot, each one wrapped in init and cleanup.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
