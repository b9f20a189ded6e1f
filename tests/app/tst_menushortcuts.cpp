/*
 * Checks the main window's keyboard shortcuts in English and after a switch to Indonesian.
 * initTestCase installs a fresh database with an admin account, logs in and loads the Indonesian
 * translation once. init builds a new main window with the sidebar shown for every data row, and
 * cleanup removes the translator and destroys the window. Each test first calls showIn, which
 * exposes the window, installs the translator for Indonesian rows and activates the window. The
 * tests compare the window's shortcuts with the Shortcuts table, press each one expecting exactly
 * its screen or form, and press the Inventory menu's mnemonic expecting that menu to pop up.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuser.h"
#include "formdriver.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "programmodules.h"
#include "testdatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The account the installer creates and initTestCase logs in with before any window is built.
const QString AdminName = QStringLiteral("pemilik");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

// Every shortcut of the menus and the screen (a tab) or form (a dialog) it
// opens, by class name.
const QList<QPair<const char *, const char *>> Shortcuts = {
    {"Alt+U", "TabUser"},
    {"Alt+G", "TabUserGroup"},
    {"Alt+A", "TabUserAccess"},
    {"Alt+P", "DialogDataPerusahaan"},
    {"Alt+J", "TabJenisItem"},
    {"Alt+S", "TabSatuan"},
    {"Alt+M", "TabMeja"},
    {"Alt+B", "TabBank"},
    {"Alt+L", "TabSupplier"},
    {"Alt+E", "TabMember"},
    {"Alt+N", "TabAgent"},
    {"Alt+W", "TabEmployee"},
    {"Alt+I", "TabItem"},
    {"Alt+K", "TabStokAwal"},
    {"Alt+D", "TabInventoryAdj"},
    {"Alt+X", "TabKartuStok"},
    {"Alt+O", "TabPurchaseOrder"},
    {"Alt+V", "TabPurchases"},
    {"Alt+T", "TabCreditNote"},
    {"Alt+Y", "TabPayment"},
    {"Ctrl+M", "TabMakanDitempat"},
    {"Ctrl+O", "TabFastFood"},
    {"Ctrl+P", "TabBawaPulang"},
    {"Ctrl+K", "TabPesananMasuk"},
    {"Ctrl+L", "TabDaftarPenjualan"},
    {"Ctrl+I", "TabPiutang"},
    {"Ctrl+G", "TabAllKomisiAgen"},
    {"Ctrl+D", "TabKomisiAgen"},
    {"Alt+F", "TabCashFlow"},
    {"Alt+H", "TabTransfer"},
    {"Alt+C", "ConfigDialog"},
    {"Alt+Q", "TabKeyTable"},
    {"Alt+Z", "DialogCashierAndKitchenPrinter"},
};

// Only "id" installs a translator in showIn; "en" rows use the untranslated texts.
const QStringList Languages = {QStringLiteral("en"), QStringLiteral("id")};

}

// The keys of the main window as a clerk presses them, with the sidebar
// shown, in English and after a switch to Indonesian: each shortcut of the
// menus opens its screen, and a menu's mnemonic opens its menu. A key that
// two owners claim opens neither, so the menus and the sidebar's headings
// must claim none that a screen uses.
class TestMenuShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyShortcutIsPressedHere_data();
    void everyShortcutIsPressedHere();
    void shortcutOpensItsScreen_data();
    void shortcutOpensItsScreen();
    void mnemonicOpensItsMenu_data();
    void mnemonicOpensItsMenu();

private:
    // The window in the language, active.
    void showIn(const QString &language);
    static void press(QWidget *target, const QKeySequence &keys);

    // Loaded once in initTestCase, installed by showIn for Indonesian rows and removed in cleanup.
    QTranslator m_indonesian;
    std::unique_ptr<MessageBoxAnswers> m_boxes;
    // Rebuilt for every data row so no tab or language of one row carries into the next. cleanup
    // resets it before m_boxes.
    std::unique_ptr<MainWindow> m_window;
};

void TestMenuShortcuts::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    registerProgramModules();
    QVERIFY(TestDatabase::createFresh());
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    installer.run();
    QVERIFY(AppBusinessRegistry::instance()->getUser()->login(AdminName, AdminPassword));
    // A file that fails to load ends the whole test case here.
    QVERIFY(m_indonesian.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
}

void TestMenuShortcuts::cleanupTestCase()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestMenuShortcuts::init()
{
    m_boxes = std::make_unique<MessageBoxAnswers>();
    AppContext::instance()->setShowSidebar(true);
    // Set before the window is built in the next line. shortcutOpensItsScreen expects that window
    // to start with no tab.
    AppContext::instance()->setShowDashboard(false);
    m_window = std::make_unique<MainWindow>();
    AppContext::instance()->setMainWindow(m_window.get());
}

void TestMenuShortcuts::cleanup()
{
    QCoreApplication::removeTranslator(&m_indonesian);
    AppContext::instance()->setMainWindow(nullptr);
    m_window.reset();
    m_boxes.reset();
    // Sidebar turned off again so the setting does not outlast this test's windows.
    AppContext::instance()->setShowSidebar(false);
}

void TestMenuShortcuts::showIn(const QString &language)
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), PatientWait::Ms));
    if (language == QLatin1String("id")) {
        // Switched while the window is up, as the Language menu does.
        QCoreApplication::installTranslator(&m_indonesian);
        // Waits until actionUser reads its Indonesian text, proof that the window has retranslated
        // before any key is pressed.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->findChild<QAction *>(QStringLiteral("actionUser"))->text(),
                                  QStringLiteral("Pengguna"), PatientWait::Ms);
    }
    // Key presses reach the window's shortcuts only once it is the active window.
    QVERIFY(Form::activate(m_window.get()));
}

void TestMenuShortcuts::press(QWidget *target, const QKeySequence &keys)
{
    // The first chord holds key and modifiers in one int. Masking splits Ctrl+M into Qt::Key_M and
    // ControlModifier. Every entry of the table has a single chord.
    const int combined = keys[0];
    Form::shortcut(target, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                   Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
}

void TestMenuShortcuts::everyShortcutIsPressedHere_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestMenuShortcuts::everyShortcutIsPressedHere()
{
    QFETCH(QString, language);
    showIn(language);
    QStringList inWindow;
    // Every action's shortcut is collected. After sorting the order no longer matters, but a
    // shortcut held by two actions appears twice and makes the lists differ.
    for (const QAction *action : m_window->findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            inWindow << action->shortcut().toString();
    }
    QStringList pressed;
    for (const auto &entry : Shortcuts)
        pressed << QString::fromLatin1(entry.first);
    std::sort(inWindow.begin(), inWindow.end());
    std::sort(pressed.begin(), pressed.end());
    QCOMPARE(inWindow, pressed);
}

void TestMenuShortcuts::shortcutOpensItsScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("opens");
    for (const QString &language : Languages) {
        for (const auto &entry : Shortcuts) {
            // Row names such as "id Ctrl+M".
            QTest::addRow("%s %s", qPrintable(language), entry.first)
                << language << QString::fromLatin1(entry.first) << QString::fromLatin1(entry.second);
        }
    }
}

void TestMenuShortcuts::shortcutOpensItsScreen()
{
    QFETCH(QString, language);
    QFETCH(QString, keys);
    QFETCH(QString, opens);
    showIn(language);
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    // With no tab before the press, a current tab afterwards can only be the one the key opened.
    QCOMPARE(tabs->count(), 0);

    FormDriver driver;
    driver.onNextForm([](QDialog *form) { form->reject(); });
    press(m_window.get(), QKeySequence(keys));

    // Forms seen and the opened tab together must be exactly the expected class. Alt+C gives
    // {"ConfigDialog"} and no tab.
    QStringList opened = driver.formsSeen();
    if (QWidget *tab = tabs->currentWidget())
        opened << QString::fromLatin1(tab->metaObject()->className());
    QCOMPARE(opened, QStringList {opens});
    // A key that two owners claim opens a menu instead, or nothing.
    QVERIFY(!QApplication::activePopupWidget());
}

void TestMenuShortcuts::mnemonicOpensItsMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    // The & marks the mnemonic letter: r in both languages, so QKeySequence::mnemonic yields
    // Alt+R.
    QTest::newRow("en") << "en"
                        << "Invento&ry";
    QTest::newRow("id") << "id"
                        << "Pe&rsediaan";
}

void TestMenuShortcuts::mnemonicOpensItsMenu()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    showIn(language);
    auto *inventory = m_window->findChild<QMenu *>(QStringLiteral("menuPersediaan"));
    QCOMPARE(inventory->title(), title);
    press(m_window.get(), QKeySequence::mnemonic(title));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), inventory, PatientWait::Ms);
    // Closes the popup so it does not outlast the row.
    inventory->close();
}

QTEST_MAIN(TestMenuShortcuts)
#include "tst_menushortcuts.moc"
