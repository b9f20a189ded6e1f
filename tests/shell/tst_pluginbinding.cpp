/*
 * Tests how the main window finds a reports plug-in in a plugins folder beside the program, hands
 * it the application settings, reports load failures through message boxes, and opens report tabs
 * from menu actions. Each case starts from an empty plugins folder, a fresh MessageBoxAnswers that
 * records the boxes the window raises, and known settings in AppContext. The case then copies a
 * test library under a new name before it constructs a MainWindow, because the window searches the
 * folder and reports problems while it is being built. The helpers reach the plug-in's root object
 * through QPluginLoader and ask it, through its invokable receivedKeys, value and liveWidgets
 * methods, what it was given and what it still holds.
 */
#include "appcontext.h"
#include "mainwindow.h"
#include "messageboxanswers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QPointer>
#include <QTabWidget>
#include <QtTest>

namespace {

// For a plain program folder this is the path that MainWindow::pluginFolder returns (see the
// "plain" row of pluginFolder_data), so the window searches the same folder the cases fill.
QString pluginsDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
}

// Puts a copy of a library into the program's plug-in folder. A library stays
// loaded for the rest of the run, so every case uses names of its own.
void place(const QString &source, const QString &name)
{
    // QFile::copy does not overwrite an existing file, so reusing a name within one case makes
    // this check fail.
    QVERIFY(QFile::copy(source, pluginsDir() + QLatin1Char('/') + name));
}

QObject *rootOf(const QString &name)
{
    // When the window has already loaded this library, the loader hands back the same root
    // instance, so the helpers see what the window gave it. When the window skipped the library,
    // instance() loads it now and returns a fresh root that has received nothing. A null result
    // means the file could not be loaded at all.
    QPluginLoader loader(pluginsDir() + QLatin1Char('/') + name);
    return loader.instance();
}

QStringList receivedKeys(QObject *plugin)
{
    QStringList keys;
    // If the call cannot be made, keys stays empty, and a check on the key count fails instead of
    // crashing.
    QMetaObject::invokeMethod(plugin, "receivedKeys", Q_RETURN_ARG(QStringList, keys));
    return keys;
}

QString received(QObject *plugin, const QString &key)
{
    QString value;
    QMetaObject::invokeMethod(plugin, "value", Q_RETURN_ARG(QString, value), Q_ARG(QString, key));
    return value;
}

int liveWidgets(QObject *plugin)
{
    // Starting at -1 keeps a failed call apart from a plug-in that really holds zero widgets.
    int count = -1;
    QMetaObject::invokeMethod(plugin, "liveWidgets", Q_RETURN_ARG(int, count));
    return count;
}

// The text of the box shown when no plug-in could be loaded at all. Cases compare against it to
// tell that box apart from an error raised by one broken library.
const QString kNoPlugin = QStringLiteral("Could not load the plugin");

}

class TestPluginBinding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pluginFolder_data();
    void pluginFolder();
    void settingsHandedOverByKey();
    void brokenLibraryBeforePlugin();
    void firstOfTwoPluginsWins();
    void upperCaseSuffixNotTried();
    void noPluginsFolder();
    void reportTabsByCategory();
    void screenWithReportTitleBlocksReport();
    void closingReportTab();

private:
    QTabWidget *tabs(MainWindow *window) const { return window->findChild<QTabWidget *>(QStringLiteral("tabWidget")); }

    // Created in init and deleted in cleanup, so every case counts only the boxes raised by its
    // own window.
    MessageBoxAnswers *m_answers = nullptr;
};

void TestPluginBinding::init()
{
    // Removing and recreating the folder gives each case an empty plugins folder. Libraries loaded
    // by earlier cases stay loaded in the process, but their files are gone, so the window cannot
    // find them again.
    QDir(pluginsDir()).removeRecursively();
    QVERIFY(QDir().mkpath(pluginsDir()));
    m_answers = new MessageBoxAnswers;
    AppContext *context = AppContext::instance();
    // These values are the settings that settingsHandedOverByKey expects the plug-in to receive,
    // key by key.
    context->setDateFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    context->setDbHost(QStringLiteral("10.0.0.5"));
    context->setDbPort(QStringLiteral("5433"));
    context->setDbName(QStringLiteral("resto"));
    context->setDbUser(QStringLiteral("kovar"));
    context->setDbPassword(QStringLiteral("Rahasia99"));
}

void TestPluginBinding::cleanup()
{
    delete m_answers;
    QDir(pluginsDir()).removeRecursively();
}

// The rows give the rule. A last folder named release or debug, in any letter case, puts the
// plugins folder beside it in the parent. Any other name, even one that merely starts with
// "release", gets the plugins folder inside it.
void TestPluginBinding::pluginFolder_data()
{
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/opt/kovar"
                           << "/opt/kovar/plugins";
    QTest::newRow("Release") << "/opt/build/Release"
                             << "/opt/build/plugins";
    QTest::newRow("debug") << "/opt/build/debug"
                           << "/opt/build/plugins";
    QTest::newRow("RELEASE") << "/opt/build/RELEASE"
                             << "/opt/build/plugins";
    QTest::newRow("releases is no build folder") << "/opt/releases"
                                                 << "/opt/releases/plugins";
}

void TestPluginBinding::pluginFolder()
{
    QFETCH(QString, programDir);
    QFETCH(QString, folder);
    QCOMPARE(MainWindow::pluginFolder(programDir), folder);
}

void TestPluginBinding::settingsHandedOverByKey()
{
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("settings_reports.so"));
    MainWindow window;
    // No box at all means the library loaded and accepted the settings.
    QCOMPARE(m_answers->count(), 0);
    QObject *plugin = rootOf(QStringLiteral("settings_reports.so"));
    QVERIFY(plugin);
    // Seven keys arrive in this order. Besides the six AppContext values, the window passes the
    // program's own folder as app_path.
    QCOMPARE(receivedKeys(plugin),
             (QStringList {"date_format", "app_path", "db_host", "db_port", "db_name", "db_username", "db_password"}));
    QCOMPARE(received(plugin, "date_format"), QStringLiteral("dd/MM/yyyy HH:mm"));
    QCOMPARE(received(plugin, "app_path"), QCoreApplication::applicationDirPath());
    QCOMPARE(received(plugin, "db_host"), QStringLiteral("10.0.0.5"));
    QCOMPARE(received(plugin, "db_port"), QStringLiteral("5433"));
    QCOMPARE(received(plugin, "db_name"), QStringLiteral("resto"));
    QCOMPARE(received(plugin, "db_username"), QStringLiteral("kovar"));
    QCOMPARE(received(plugin, "db_password"), QStringLiteral("Rahasia99"));
}

// A library that is not a plug-in sorts first by name, followed by a text file, then a real
// plug-in. The single box it expects shows that one bad library raises its own error, that the
// text file raises none, and that the search goes on to load the plug-in after it.
void TestPluginBinding::brokenLibraryBeforePlugin()
{
    place(QStringLiteral(KOVAR_NOT_A_PLUGIN), QStringLiteral("a_plain.so"));
    QFile junk(pluginsDir() + QStringLiteral("/notes.txt"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.close();
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("b_reports.so"));
    MainWindow window;
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().icon, QMessageBox::Information);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QVERIFY(!m_answers->last().text.isEmpty());
    // The text comes from the failed load itself, not from the general "no plug-in" message.
    QVERIFY(m_answers->last().text != kNoPlugin);
    // The later plug-in still gets all seven settings.
    QCOMPARE(receivedKeys(rootOf(QStringLiteral("b_reports.so"))).size(), 7);
}

void TestPluginBinding::firstOfTwoPluginsWins()
{
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("Two_second.so"));
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("two_first.so"));
    MainWindow window;
    QCOMPARE(m_answers->count(), 0);
    // Name order ignores case: "Two_second" comes after "two_first".
    QCOMPARE(receivedKeys(rootOf(QStringLiteral("two_first.so"))).size(), 7);
    // The window stopped at the first plug-in, so rootOf loads this copy only now, and its root
    // has received no keys.
    QCOMPARE(receivedKeys(rootOf(QStringLiteral("Two_second.so"))).size(), 0);
}

void TestPluginBinding::upperCaseSuffixNotTried()
{
    // A suffix written in capitals is not taken for a library, so the folder counts as holding no
    // plug-in.
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("upper_reports.DLL"));
    MainWindow window;
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().text, kNoPlugin);
    // The report entries have no plug-in to ask.
    window.findChild<QAction *>(QStringLiteral("actionPenjualan"))->trigger();
    // With no plug-in loaded, the report action opens no tab.
    QCOMPARE(tabs(&window)->count(), 0);
}

void TestPluginBinding::noPluginsFolder()
{
    // This removes the folder that init created, so the window finds no folder at all and falls
    // back to the general message.
    QDir(pluginsDir()).removeRecursively();
    MainWindow window;
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->last().text, kNoPlugin);
}

void TestPluginBinding::reportTabsByCategory()
{
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("category_reports.so"));
    MainWindow window;
    QObject *plugin = rootOf(QStringLiteral("category_reports.so"));
    // Widgets the plug-in holds before any report opens. Later counts are compared against this
    // baseline.
    const int before = liveWidgets(plugin);

    window.findChild<QAction *>(QStringLiteral("actionPenjualan"))->trigger();
    window.findChild<QAction *>(QStringLiteral("actionPersediaan"))->trigger();
    // Triggering Sales a second time adds no tab, and Sales stays the current tab.
    window.findChild<QAction *>(QStringLiteral("actionPenjualan"))->trigger();
    QTabWidget *tabWidget = tabs(&window);
    QCOMPARE(tabWidget->count(), 2);
    QCOMPARE(tabWidget->tabText(0), QStringLiteral("Sales"));
    QCOMPARE(tabWidget->tabText(1), QStringLiteral("Inventory"));
    QCOMPARE(tabWidget->currentIndex(), 0);
    // The second "Sales" widget was discarded at once.
    QCOMPARE(liveWidgets(plugin), before + 2);

    window.findChild<QAction *>(QStringLiteral("actionKas"))->trigger();
    window.findChild<QAction *>(QStringLiteral("actionMaster_Data"))->trigger();
    window.findChild<QAction *>(QStringLiteral("actionPembelian"))->trigger();
    QStringList titles;
    for (int i = 0; i < tabWidget->count(); ++i)
        titles << tabWidget->tabText(i);
    // Tabs appear in the order their actions were triggered, one tab per category.
    QCOMPARE(titles, (QStringList {"Sales", "Inventory", "Cash Flow", "Master Data", "Purchases"}));

    window.closeAll();
    // Closed report widgets are deleted only when the deferred-delete events are sent. Without
    // this call the plug-in would still count them as alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(liveWidgets(plugin), before);
}

void TestPluginBinding::screenWithReportTitleBlocksReport()
{
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("title_reports.so"));
    MainWindow window;
    // A plain screen whose title matches the Sales report is put in by hand.
    auto *screen = new QWidget;
    screen->setWindowTitle(QStringLiteral("Sales"));
    tabs(&window)->addTab(screen, screen->windowTitle());
    // The window refuses to add a null report widget.
    QVERIFY(!window.addReportTab(nullptr));

    window.findChild<QAction *>(QStringLiteral("actionPenjualan"))->trigger();
    // The hand-made tab titled "Sales" counts as that report already being open, so the action
    // adds nothing and leaves the hand-made screen in place.
    QCOMPARE(tabs(&window)->count(), 1);
    QCOMPARE(tabs(&window)->widget(0), screen);
}

void TestPluginBinding::closingReportTab()
{
    place(QStringLiteral(KOVAR_TEST_PLUGIN), QStringLiteral("close_reports.so"));
    MainWindow window;
    window.findChild<QAction *>(QStringLiteral("actionPenjualan"))->trigger();
    window.findChild<QAction *>(QStringLiteral("actionKas"))->trigger();
    // A QPointer lets the case see the widget's deletion without touching a dangling pointer.
    QPointer<QWidget> sales = tabs(&window)->widget(0);

    // The report widget's own closeReport slot removes its tab, and the other report moves to
    // index 0.
    QVERIFY(QMetaObject::invokeMethod(sales, "closeReport"));
    QCOMPARE(tabs(&window)->count(), 1);
    QCOMPARE(tabs(&window)->tabText(0), QStringLiteral("Cash Flow"));
    // Sending the deferred deletes makes the removed widget actually go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sales.isNull());

    window.findChild<QAction *>(QStringLiteral("actionPenjualan"))->trigger();
    // Once closed, the same report can be opened again as a new tab.
    QCOMPARE(tabs(&window)->count(), 2);
}

QTEST_MAIN(TestPluginBinding)
#include "tst_pluginbinding.moc"
