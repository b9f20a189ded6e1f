/*
 * Tests the sidebar of the main window and its SidebarModel. The sidebar is a tree whose top-level
 * items each carry a category button, with one child that hosts a list view of that category's
 * actions. init turns the sidebar setting on before constructing the window, because the window
 * reads it when it is built, and cleanup turns it off again. Cases check the order and look of the
 * categories, that only one category is open at a time, the row labels and list heights, and that
 * clicking a row triggers its action. The last cases use a SidebarModel on its own. initTestCase
 * binds actionSatuan to a test tab, so a row click has something visible to open.
 */
#include "actionbindings.h"
#include "appcontext.h"
#include "hyxtab.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "qtcategorybutton.h"
#include "sidebarmodel.h"
#include "tabfactories.h"

#include <QAction>
#include <QFontMetrics>
#include <QListView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A minimal tab whose "Units" title lets clickingRowTriggersAction see that the row opened it.
class TabSatuan : public HYXTab
{
    Q_OBJECT
public:
    TabSatuan() { setWindowTitle(QStringLiteral("Units")); }
};

}

class TestSidebar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void categoriesInMenuOrder();
    void pressingOpensOnlyThatCategory();
    void categoryRows_data();
    void categoryRows();
    void rowLabels_data();
    void rowLabels();
    void clickingRowTriggersAction();
    void clickingShowSidebarHidesIt();
    void outOfRangeRowDoesNothing();

private:
    // Each top-level item's column 0 holds the category's button widget.
    QTreeWidget *tree() const { return m_window->findChild<QTreeWidget *>(QStringLiteral("treeWidget")); }
    QtCategoryButton *button(int category) const
    {
        return qobject_cast<QtCategoryButton *>(tree()->itemWidget(tree()->topLevelItem(category), 0));
    }
    QListView *list(int category) const
    {
        // The single child of each category hosts that category's list view.
        return qobject_cast<QListView *>(tree()->itemWidget(tree()->topLevelItem(category)->child(0), 0));
    }
    QStringList rows(int category) const;
    void clickRow(int category, int row);

    MessageBoxAnswers *m_answers = nullptr;
    MainWindow *m_window = nullptr;
};

void TestSidebar::initTestCase()
{
    // Registered once for the whole run, under the factory name that the next line binds to
    // actionSatuan.
    TabFactories::add(QStringLiteral("TabSatuan"), newTabInstance<TabSatuan>);
    ActionBindings::bindTab(QStringLiteral("actionSatuan"), QStringLiteral("TabSatuan"));
}

void TestSidebar::init()
{
    AppContext::instance()->setShowSidebar(true);
    m_answers = new MessageBoxAnswers;
    m_window = new MainWindow;
    // Discards any boxes the window raised while starting, so cases count only their own.
    m_answers->clear();
}

void TestSidebar::cleanup()
{
    delete m_window;
    delete m_answers;
    AppContext::instance()->setShowSidebar(false);
}

QStringList TestSidebar::rows(int category) const
{
    QStringList texts;
    const QAbstractItemModel *model = list(category)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

void TestSidebar::clickRow(int category, int row)
{
    // The press opens the category. The list becomes visible only later, so the next step waits
    // for it up to PatientWait::Ms.
    QTest::mousePress(button(category), Qt::LeftButton);
    QListView *view = list(category);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), PatientWait::Ms);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    // Clicks on a list view are delivered to its viewport, at the centre of the row's rectangle.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void TestSidebar::categoriesInMenuOrder()
{
    QVERIFY(tree()->isVisible());
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("actionShow_Sidebar"))->isChecked());
    QCOMPARE(tree()->topLevelItemCount(), 7);
    QStringList texts;
    for (int i = 0; i < 7; ++i) {
        texts << button(i)->text();
        QVERIFY(!tree()->topLevelItem(i)->isExpanded());
        QCOMPARE(tree()->topLevelItem(i)->background(0).color(), QColor(32, 32, 32));
        // The child row holding the list is not enabled, so clicks are handled by the list view
        // inside it and not by the tree.
        QVERIFY(!(tree()->topLevelItem(i)->child(0)->flags() & Qt::ItemIsEnabled));
    }
    QCOMPARE(texts,
             (QStringList {"Master Data", "Inventory", "Purchases", "Sales", "Cash Flow", "Reports", "Configuration"}));
    QCOMPARE(button(0)->iconSize(), QSize(32, 32));
}

void TestSidebar::pressingOpensOnlyThatCategory()
{
    QTest::mousePress(button(0), Qt::LeftButton);
    QVERIFY(tree()->topLevelItem(0)->isExpanded());
    QTest::mousePress(button(3), Qt::LeftButton);
    QVERIFY(tree()->topLevelItem(3)->isExpanded());
    QVERIFY(!tree()->topLevelItem(0)->isExpanded());
    // Pressing an open category again keeps it open rather than closing it.
    QTest::mousePress(button(3), Qt::LeftButton);
    QVERIFY(tree()->topLevelItem(3)->isExpanded());
    for (int i : {0, 1, 2, 4, 5, 6})
        QVERIFY(!tree()->topLevelItem(i)->isExpanded());
}

void TestSidebar::categoryRows_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("heightRows");
    // heightRows is not simply the number of labels: Sales has 8 labels but a height of 9 rows,
    // that is 9 × 24 = 216 pixels plus the frame width.
    QTest::newRow("sales") << 3
                           << QStringList {"  Dine",
                                           "  Fast Foods",
                                           "  Take Away Foods",
                                           "  Incoming Orders ",
                                           "  Customer Payments",
                                           "  Member Payments",
                                           "  Agent Commissions",
                                           "  Agent Commission Payments"}
                           << 9;
    QTest::newRow("purchases") << 2
                               << QStringList {"  Purchase Orders", "  Purchases ", "  Credit Notes", "  Pay Bills"}
                               << 6;
    // The Language submenu is still empty when the sidebar is built.
    QTest::newRow("configuration")
        << 6 << QStringList {"  General",      "  Running Numbers", "  Cashier Printer",     "  Kitchen Printers",
                             "  Show Sidebar", "  Show Dashboard",  "  Database Management", "  Clear Transactions",
                             "  Converter"}
        << 11;
}

void TestSidebar::categoryRows()
{
    QFETCH(int, category);
    QFETCH(QStringList, labels);
    QFETCH(int, heightRows);
    QCOMPARE(rows(category), labels);
    QCOMPARE(list(category)->height(), heightRows * 24 + list(category)->frameWidth());
    // Master Data is checked in every row: 13 entries and a height of 15 rows, that is 360 pixels
    // plus the frame.
    QCOMPARE(rows(0).size(), 13);
    QCOMPARE(list(0)->height(), 15 * 24 + list(0)->frameWidth());
}

// Shown labels get two leading spaces. A slash inside a label cuts it there and keeps the text
// before it, trailing space included. A slash at position 0 leaves the label whole.
void TestSidebar::rowLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Units"
                           << "  Units";
    QTest::newRow("slash inside") << "Purchases / Receive Inventory"
                                  << "  Purchases ";
    QTest::newRow("leading slash") << "/Root"
                                   << "  /Root";
}

void TestSidebar::rowLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QAction action(label, nullptr);
    SidebarModel model;
    model.addItem(label, &action);
    QCOMPARE(model.index(0, 0).data().toString(), shown);
    const QFont font = model.index(0, 0).data(Qt::FontRole).value<QFont>();
    QCOMPARE(font.pixelSize(), 14);
    // As wide as the text shown, with a margin on either side.
    const QSize hint = model.index(0, 0).data(Qt::SizeHintRole).toSize();
    // Every row is 24 pixels high, which matches the 24-per-row list heights checked in
    // categoryRows.
    QCOMPARE(hint.height(), 24);
    const int text = QFontMetrics(font).horizontalAdvance(shown);
    QVERIFY2(hint.width() > text && hint.width() <= text + 12, qPrintable(QString::number(hint.width())));
    // The vertical header asks for 210 pixels.
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::SizeHintRole).toInt(), 210);
}

void TestSidebar::clickingRowTriggersAction()
{
    clickRow(0, 5); // "Units"
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Units"));
}

void TestSidebar::clickingShowSidebarHidesIt()
{
    clickRow(6, 4); // "Show Sidebar"
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("actionShow_Sidebar"))->isChecked());
    QVERIFY(!AppContext::instance()->getShowSidebar());
    // Unchecking also writes the setting back to AppContext and hides the tree.
    QVERIFY(tree()->isHidden());
}

void TestSidebar::outOfRangeRowDoesNothing()
{
    QAction action(QStringLiteral("Units"), nullptr);
    QSignalSpy triggered(&action, &QAction::triggered);
    SidebarModel model;
    model.addItem(action.text(), &action);
    // An invalid index, and row 1 of a model with only one row, both trigger nothing. Only row 0
    // fires the action, exactly once.
    model.onSideBarItemClicked(QModelIndex());
    model.onSideBarItemClicked(model.index(1, 0));
    QCOMPARE(triggered.count(), 0);
    model.onSideBarItemClicked(model.index(0, 0));
    QCOMPARE(triggered.count(), 1);
}

QTEST_MAIN(TestSidebar)
#include "tst_sidebar.moc"
