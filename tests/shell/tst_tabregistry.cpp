#include "actionbindings.h"
#include "appcontext.h"
#include "hyxtab.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "tabfactories.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Stand-ins for the screens of other modules: a title, one field whose text
// shows whether a screen kept its state, and a count of live instances.
class TabSatuan : public HYXTab
{
    Q_OBJECT
public:
    // The txtFilter field lets a test type text and later tell whether it got back the same
    // instance or a new one.
    TabSatuan()
    {
        setWindowTitle(QStringLiteral("Units"));
        (new QLineEdit(this))->setObjectName(QStringLiteral("txtFilter"));
    }
};

class TabMeja : public HYXTab
{
    Q_OBJECT
public:
    TabMeja() { setWindowTitle(QStringLiteral("Tables")); }
};

class TabCashFlow : public HYXTab
{
    Q_OBJECT
public:
    TabCashFlow() { setWindowTitle(QStringLiteral("General Journal Entries")); }
};

class TabDashboard : public HYXTab
{
    Q_OBJECT
public:
    TabDashboard() { setWindowTitle(QStringLiteral("Dashboard")); }
};

// Delivers every pending deleteLater() request at once, so a QPointer to a closed screen reads
// null without running an event loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}

class TestTabRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuEntryTwiceGivesOneTabWithItsState();
    void entriesWithoutModuleDisabled_data();
    void entriesWithoutModuleDisabled();
    void unknownClassShowsError_data();
    void unknownClassShowsError();
    void closedScreenOpensFresh();
    void tabButtonClosesOnlyThatTab();
    void screenCloseButtonRemovesItsTab();
    void closeAllFreesEveryTab();
    void dashboardToggle();
    void dashboardAtStart_data();
    void dashboardAtStart();
    void commands_data();
    void commands();

private:
    // Looks the tab widget up by object name on each call, so it follows m_window after
    // dashboardAtStart replaces the window.
    QTabWidget *tabs() const { return m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget")); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    // Class names of the open screens in tab order, used to check both which tabs exist and their
    // order.
    QStringList tabClasses() const;

    MessageBoxAnswers *m_answers = nullptr;
    MainWindow *m_window = nullptr;
};

void TestTabRegistry::initTestCase()
{
    // The factories and bindings outlive every MainWindow built in init, so each test's window
    // sees the same names.
    TabFactories::add(QStringLiteral("TabSatuan"), newTabInstance<TabSatuan>);
    TabFactories::add(QStringLiteral("TabMeja"), newTabInstance<TabMeja>);
    TabFactories::add(QStringLiteral("TabCashFlow"), newTabInstance<TabCashFlow>);
    TabFactories::add(QStringLiteral("TabDashboard"), newTabInstance<TabDashboard>);
    // What the modules that own these screens bind; the kitchen printers'
    // module binds its entry, but its screen is not part of this program.
    ActionBindings::bindTab(QStringLiteral("actionSatuan"), QStringLiteral("TabSatuan"));
    ActionBindings::bindTab(QStringLiteral("actionMeja"), QStringLiteral("TabMeja"));
    ActionBindings::bindTab(QStringLiteral("actionArus_Kas"), QStringLiteral("TabCashFlow"));
    // TabKitchenPrinter gets no factory: the entry stays enabled, but opening it fails with the
    // "can not load tab" box, as the kitchenprinter row of commands expects.
    ActionBindings::bindTab(QStringLiteral("actionDapur"), QStringLiteral("TabKitchenPrinter"));
}

void TestTabRegistry::init()
{
    // Created before the window and deleted after it in cleanup, so it exists for the window's
    // whole life.
    m_answers = new MessageBoxAnswers;
    m_window = new MainWindow;
    // No plug-in beside the test program: that box is the binding's business.
    m_answers->clear();
}

void TestTabRegistry::cleanup()
{
    // The window goes first and deferred deletes are flushed before m_answers is freed, so nothing
    // tied to the window is still pending once the recorder is gone.
    delete m_window;
    m_window = nullptr;
    flushDeletes();
    delete m_answers;
    // AppContext is a singleton shared by all tests; dashboardAtStart sets the flag, and without
    // this reset the next window would start with a dashboard tab.
    AppContext::instance()->setShowDashboard(false);
}

QStringList TestTabRegistry::tabClasses() const
{
    QStringList classes;
    // For example, after opening Units and showing the dashboard this yields {"TabSatuan",
    // "TabDashboard"}.
    for (int i = 0; i < tabs()->count(); ++i)
        classes << QString::fromLatin1(tabs()->widget(i)->metaObject()->className());
    return classes;
}

void TestTabRegistry::menuEntryTwiceGivesOneTabWithItsState()
{
    action("actionSatuan")->trigger();
    QCOMPARE(tabs()->count(), 1);
    QCOMPARE(tabs()->tabText(0), QStringLiteral("Units"));
    QWidget *units = tabs()->widget(0);
    QTest::keyClicks(units->findChild<QLineEdit *>(QStringLiteral("txtFilter")), QStringLiteral("kg"));

    action("actionMeja")->trigger();
    QCOMPARE(tabs()->currentIndex(), 1);

    // A class that is already open gives false and no second tab; the window switches back to the
    // existing screen, and the "kg" still in its filter proves it is the same object.
    QVERIFY(!m_window->openTab(QStringLiteral("TabSatuan")));
    QCOMPARE(tabs()->count(), 2);
    QCOMPARE(tabs()->currentWidget(), units);
    QCOMPARE(units->findChild<QLineEdit *>(QStringLiteral("txtFilter"))->text(), QStringLiteral("kg"));
    // QTabWidget keeps its pages in an internal stack, so the screen's grandparent being the tab
    // widget shows that it sits inside a tab rather than in a window of its own.
    QCOMPARE(units->parentWidget()->parentWidget(), tabs());
    QCOMPARE(m_answers->count(), 0);
}

void TestTabRegistry::entriesWithoutModuleDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("bound") << "actionSatuan" << true;
    // Being enabled depends only on a binding, not on whether the screen's factory exists; the
    // window's own entries and reports stay enabled without any binding.
    QTest::newRow("bound, screen missing") << "actionDapur" << true;
    QTest::newRow("window's own") << "actionConfig" << true;
    QTest::newRow("report") << "actionKas" << true;
    QTest::newRow("no module") << "actionMakan_Ditempat" << false;
    QTest::newRow("no module, dialog") << "actionPerusahaan" << false;
}

void TestTabRegistry::entriesWithoutModuleDisabled()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QAction *entry = action(name.toLatin1().constData());
    QCOMPARE(entry->isEnabled(), enabled);
    if (enabled)
        return;
    // Triggering a disabled QAction does nothing, so there must be neither a tab nor an error box.
    entry->trigger();
    QCOMPARE(tabs()->count(), 0);
    QCOMPARE(m_answers->count(), 0);
}

void TestTabRegistry::unknownClassShowsError_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("never registered") << QStringLiteral("TabNothing");
    // Lookup is case-sensitive: "tabsatuan" fails even though "TabSatuan" is registered.
    QTest::newRow("other letter case") << QStringLiteral("tabsatuan");
    QTest::newRow("named by a menu, module not built") << QStringLiteral("TabItem");
}

void TestTabRegistry::unknownClassShowsError()
{
    QFETCH(QString, className);
    QVERIFY(!m_window->openTab(className));
    QCOMPARE(tabs()->count(), 0);
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().icon, QMessageBox::Critical);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    // For example, the first row expects the text "can not load tab: TabNothing".
    QCOMPARE(m_answers->last().text, QStringLiteral("can not load tab: %1").arg(className));
}

void TestTabRegistry::closedScreenOpensFresh()
{
    QVERIFY(m_window->openTab(QStringLiteral("TabSatuan")));
    QPointer<QWidget> first = tabs()->widget(0);
    QTest::keyClicks(first->findChild<QLineEdit *>(QStringLiteral("txtFilter")), QStringLiteral("pcs"));
    // The tab is deleted later, so the flush must happen before the QPointer can read null;
    // reopening must then build a new screen with an empty filter.
    m_window->closeTabX(0);
    flushDeletes();
    QVERIFY(first.isNull());

    QVERIFY(m_window->openTab(QStringLiteral("TabSatuan")));
    QVERIFY(tabs()->widget(0)->findChild<QLineEdit *>(QStringLiteral("txtFilter"))->text().isEmpty());
}

void TestTabRegistry::tabButtonClosesOnlyThatTab()
{
    m_window->openTab(QStringLiteral("TabSatuan"));
    m_window->openTab(QStringLiteral("TabMeja"));
    m_window->openTab(QStringLiteral("TabCashFlow"));
    QPointer<QWidget> tables = tabs()->widget(1);

    // The close button in the tab bar sits on the right side of the tab at index 1, which is
    // Tables; only that tab may go, and the other two keep their order.
    QWidget *closeButton = tabs()->tabBar()->tabButton(1, QTabBar::RightSide);
    QVERIFY(closeButton);
    QTest::mouseClick(closeButton, Qt::LeftButton);
    QCOMPARE(tabClasses(), (QStringList {QStringLiteral("TabSatuan"), QStringLiteral("TabCashFlow")}));
    // Removing the tab and freeing the screen are separate steps.
    QVERIFY(!tables.isNull()); // deleted only once control returns to the event loop
    flushDeletes();
    QVERIFY(tables.isNull());
}

void TestTabRegistry::screenCloseButtonRemovesItsTab()
{
    m_window->openTab(QStringLiteral("TabSatuan"));
    m_window->openTab(QStringLiteral("TabMeja"));
    QPointer<HYXTab> units = qobject_cast<HYXTab *>(tabs()->widget(0));
    // A screen closing itself through its own closeTab() must also take its tab out of the window.
    units->closeTab();
    QCOMPARE(tabClasses(), QStringList {QStringLiteral("TabMeja")});
    flushDeletes();
    QVERIFY(units.isNull());
}

void TestTabRegistry::closeAllFreesEveryTab()
{
    m_window->openTab(QStringLiteral("TabSatuan"));
    m_window->openTab(QStringLiteral("TabMeja"));
    m_window->openTab(QStringLiteral("TabCashFlow"));
    QList<QPointer<QWidget>> opened;
    for (int i = 0; i < tabs()->count(); ++i)
        opened << tabs()->widget(i);

    // Every tab is removed at once, and after the flush every screen that was open must be freed,
    // not just detached.
    m_window->closeAllTab();
    QCOMPARE(tabs()->count(), 0);
    flushDeletes();
    for (const QPointer<QWidget> &widget : opened)
        QVERIFY(widget.isNull());
}

void TestTabRegistry::dashboardToggle()
{
    m_window->openTab(QStringLiteral("TabSatuan"));
    QAction *toggle = action("actionShow_Dashboard");
    QVERIFY(!toggle->isChecked());

    // Showing the dashboard sets the shared flag and appends its tab after the open ones;
    // triggering again removes the tab and clears the flag.
    toggle->trigger();
    QVERIFY(AppContext::instance()->getShowDashboard());
    QCOMPARE(tabClasses(), (QStringList {QStringLiteral("TabSatuan"), QStringLiteral("TabDashboard")}));

    toggle->trigger();
    QVERIFY(!AppContext::instance()->getShowDashboard());
    QCOMPARE(tabClasses(), QStringList {QStringLiteral("TabSatuan")});

    // Shown again after Tables opened, the dashboard goes to the end once more instead of
    // returning to its former place.
    m_window->openTab(QStringLiteral("TabMeja"));
    toggle->trigger();
    QCOMPARE(tabClasses().last(), QStringLiteral("TabDashboard"));
}

void TestTabRegistry::dashboardAtStart_data()
{
    QTest::addColumn<bool>("show");
    QTest::newRow("flag set") << true;
    QTest::newRow("flag clear") << false;
}

void TestTabRegistry::dashboardAtStart()
{
    QFETCH(bool, show);
    // The window reads the flag only when it is built, so the old window is dropped and the flag
    // set before a new one is made.
    delete m_window;
    AppContext::instance()->setShowDashboard(show);
    m_window = new MainWindow;
    QCOMPARE(action("actionShow_Dashboard")->isChecked(), show);
    QCOMPARE(tabClasses(), show ? QStringList {QStringLiteral("TabDashboard")} : QStringList());
}

void TestTabRegistry::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("error");
    QTest::newRow("cash") << QStringLiteral("cash") << QStringList {QStringLiteral("TabCashFlow")} << QString();
    QTest::newRow("table") << QStringLiteral("table") << QStringList {QStringLiteral("TabMeja")} << QString();
    QTest::newRow("unit") << QStringLiteral("unit") << QStringList {QStringLiteral("TabSatuan")} << QString();
    QTest::newRow("wrong case") << QStringLiteral("Cash") << QStringList() << QString();
    QTest::newRow("unknown word") << QStringLiteral("reports") << QStringList() << QString();
    QTest::newRow("entry without module") << QStringLiteral("salesorder") << QStringList() << QString();
    QTest::newRow("screen not built") << QStringLiteral("kitchenprinter") << QStringList()
                                      << QStringLiteral("can not load tab: TabKitchenPrinter");
}

void TestTabRegistry::commands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, opened);
    QFETCH(QString, error);
    // The slot is called by name through the meta-object; invokeMethod gives false if no such
    // invokable member exists. Lowercase words map to screens, "Cash" and unknown words open
    // nothing, an entry without a module is ignored silently, and a bound but unbuilt screen
    // raises one box.
    QVERIFY(QMetaObject::invokeMethod(m_window, "on_callMainWindowCmd", Q_ARG(QString, command)));
    QCOMPARE(tabClasses(), opened);
    QCOMPARE(m_answers->count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(m_answers->last().text, error);
}

QTEST_MAIN(TestTabRegistry)
#include "tst_tabregistry.moc"
