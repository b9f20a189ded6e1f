/*
 * A shared test case for the purchasing document list screens, driven by a Screen description that
 * names the tab class, menu action, business, grants, filter and actions. init builds a fresh
 * database with the security tables and rice data before each test. The exception is the data rows
 * of buttons, which share one database, set up once with full access and two stored documents.
 * cleanup closes the tab and keeps the database only while that sharing holds. The helpers find
 * the screen's widgets by object name, read document numbers from the table's first column, and
 * drive searching, selection and shortcuts.
 */
#include "documentscreentest.h"

#include "actionbindings.h"
#include "listpager.h"
#include "patientwait.h"
#include "purchasingfixture.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// The row of `buttons` after the actions.
const int kClearAndMore = -1;

}

DocumentScreenTest::DocumentScreenTest(const Screen &screen)
    : m_screen(screen)
{
}

void DocumentScreenTest::registerModules()
{
    PurchasingFixture::registerModules();
}

int DocumentScreenTest::createTablesWithRice()
{
    return PurchasingFixture::createTablesWithRice();
}

void DocumentScreenTest::initTestCase()
{
    registerModules();
    // The menu entry opens this list.
    QCOMPARE(ActionBindings::get(m_screen.menuAction).tabClass, m_screen.tabClass);
}

void DocumentScreenTest::init()
{
    const QString function = QLatin1String(QTest::currentTestFunction());
    // The test function that set m_sharedBy reuses its database, so only its first data row builds
    // one.
    if (m_hasDatabase && function == m_sharedBy)
        return;
    // A database left from an earlier test is dropped first, together with its tab and session.
    dropDatabase();
    QVERIFY(TestDatabase::createFresh());
    m_hasDatabase = true;
    QVERIFY(SecurityFixture::createTables());
    m_rice = createTablesWithRice();
    QVERIFY(m_rice > 0);
    // The list's default range is the current month: in a 30-day month, m_first is day 1 and
    // m_last is day 30.
    const QDate today = QDate::currentDate();
    m_first = QDate(today.year(), today.month(), 1);
    m_last = QDate(today.year(), today.month(), today.daysInMonth());
    // For buttons, the log-in with full access and the two documents are stored once, and
    // m_sharedBy marks the database as shared.
    if (function == QLatin1String("buttons")) {
        m_sharedBy = function;
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(storeTwoDocuments());
    }
}

void DocumentScreenTest::cleanup()
{
    // Deleting the tab's window closes the whole screen between tests.
    if (m_tab)
        delete m_tab->window();
    // A shared database survives to the next row unless this row failed; the next init then builds
    // it afresh.
    if (m_sharedBy.isEmpty() || QTest::currentTestFailed())
        dropDatabase();
}

void DocumentScreenTest::cleanupTestCase()
{
    dropDatabase();
}

void DocumentScreenTest::dropDatabase()
{
    ListScreen::closeAndLogOut(m_tab);
    if (m_hasDatabase)
        TestDatabase::dropCurrent();
    m_hasDatabase = false;
    // Once m_sharedBy is cleared, the next init always builds a fresh database.
    m_sharedBy.clear();
}

bool DocumentScreenTest::login(int grant) const
{
    // Only a positive result from loginWithGrant counts as logged in.
    return SecurityFixture::loginWithGrant(m_screen.business, m_screen.grants, grant) > 0;
}

QWidget *DocumentScreenTest::open()
{
    m_tab = ListScreen::openTab(m_screen.tabClass);
    return m_tab;
}

QTableView *DocumentScreenTest::table() const
{
    return child<QTableView>("tbl");
}

QStringList DocumentScreenTest::listed() const
{
    QStringList numbers;
    QAbstractItemModel *model = table()->model();
    // The first column of each row is read, in the order the table shows.
    for (int row = 0; row < model->rowCount(); ++row)
        numbers << model->index(row, 0).data().toString();
    return numbers;
}

QString DocumentScreenTest::count() const
{
    return child<QLabel>("lblCount")->text();
}

void DocumentScreenTest::search() const
{
    QTest::mouseClick(child<QPushButton>("btnSearch"), Qt::LeftButton);
}

void DocumentScreenTest::selectAndPress(int row, Qt::Key key)
{
    QVERIFY(Form::activate(m_tab));
    table()->setFocus();
    // The key is sent to the table, so the test waits up to PatientWait::Ms for it to take focus.
    QTRY_VERIFY_WITH_TIMEOUT(table()->hasFocus(), PatientWait::Ms);
    // A negative row selects every row.
    if (row < 0)
        table()->selectAll();
    else
        table()->selectRow(row);
    Form::shortcut(table(), key);
}

void DocumentScreenTest::checkNarrowing(const QString &key, int statusIndex, int statusNumber)
{
    // Each filter is checked on its own and reset before the next one, so each result comes from
    // that filter alone.
    const QString n1 = PurchasingFixture::number(key, 1);
    const QString n2 = PurchasingFixture::number(key, 2);
    const QString n4 = PurchasingFixture::number(key, 4);
    // The number filter ignores case: the all-lower, exact and first-letter-lowered forms of n2
    // each list just n2.
    for (const QString &text : {n2.toLower(), n2, n2.left(1).toLower() + n2.mid(1)}) {
        child<QLineEdit>("txtFilter")->setText(text);
        search();
        QCOMPARE(listed(), QStringList {n2});
    }
    child<QComboBox>("ddlFilter")->setCurrentIndex(1); // Supplier Code
    child<QLineEdit>("txtFilter")->setText(QStringLiteral("s2"));
    search();
    QCOMPARE(listed(), QStringList {n4});
    child<QComboBox>("ddlFilter")->setCurrentIndex(0);
    child<QLineEdit>("txtFilter")->clear();
    // The status at statusIndex matches only the document numbered statusNumber.
    child<QComboBox>("ddlStatus")->setCurrentIndex(statusIndex);
    search();
    QCOMPARE(listed(), QStringList {PurchasingFixture::number(key, statusNumber)});
    child<QComboBox>("ddlStatus")->setCurrentIndex(0);
    child<QLineEdit>("txtSupplier")->setText(QStringLiteral("S1"));
    search();
    // Supplier S1 lists two documents, n2 before n1.
    QCOMPARE(listed(), (QStringList {n2, n1}));
    // With the end date one day past the month and S1 still set, the count reads three.
    child<QDateEdit>("dateTo")->setDate(m_last.addDays(1));
    search();
    QCOMPARE(count(), QStringLiteral("3 Items"));
}

void DocumentScreenTest::addGrantRows()
{
    QTest::addColumn<int>("grant");
    // One data row per access level, so each test runs under full, owner-only and no access.
    QTest::newRow("ALL") << int(EntityAccess::ALL);
    QTest::newRow("OWNER") << int(EntityAccess::OWNER);
    QTest::newRow("NONE") << int(EntityAccess::NONE);
}

ListScreen::Screen DocumentScreenTest::listScreen() const
{
    ListScreen::Screen s;
    s.name = m_screen.tabClass;
    const QString tabClass = m_screen.tabClass;
    // The lambda captures a copy of the tab class, not this, so the Screen can be used on its own.
    s.open = [tabClass] { return ListScreen::openTab(tabClass); };
    s.filter = m_screen.filter;
    s.filtered = 1;
    s.actions = m_screen.actions;
    return s;
}

void DocumentScreenTest::buttons_data()
{
    // ListScreen supplies the rows for the screen's actions; the extra row carries kClearAndMore
    // and sends buttons to the clear and paging check.
    ListScreen::addRows({listScreen()});
    QTest::newRow("Clear Search and More") << 0 << kClearAndMore << int(ListScreen::Click);
}

void DocumentScreenTest::buttons()
{
    QFETCH(int, action);
    // Action rows are handled by ListScreen::pressRow on the shared tab.
    if (action != kClearAndMore) {
        ListScreen::pressRow({listScreen()}, m_tab);
        return;
    }
    QVERIFY(open());
    // These are the two documents init stored, listed with no filter.
    const QStringList all = listed();
    QCOMPARE(all.size(), 2);
    child<QLineEdit>("txtFilter")->setText(QStringLiteral("nothing"));
    child<QLineEdit>("txtSupplier")->setText(QStringLiteral("S2"));
    child<QDateEdit>("dateFrom")->setDate(m_first.addYears(-1));
    child<QDateEdit>("dateTo")->setDate(m_last.addDays(1));
    // Each box this screen has is moved off its first choice; a box the screen lacks is skipped.
    for (const char *box : {"ddlFilter", "ddlStatus", "ddlType"}) {
        if (auto *choice = child<QComboBox>(box))
            choice->setCurrentIndex(1);
    }
    search();
    // Together, the changed filters match nothing.
    QVERIFY(listed().isEmpty());
    QTest::mouseClick(child<QPushButton>("btnClear"), Qt::LeftButton);
    QVERIFY(child<QLineEdit>("txtFilter")->text().isEmpty());
    QVERIFY(child<QLineEdit>("txtSupplier")->text().isEmpty());
    // Clear puts the dates back to the month's first and last day.
    QCOMPARE(child<QDateEdit>("dateFrom")->date(), m_first);
    QCOMPARE(child<QDateEdit>("dateTo")->date(), m_last);
    for (const char *box : {"ddlFilter", "ddlStatus", "ddlType"}) {
        if (auto *choice = child<QComboBox>(box))
            QCOMPARE(choice->currentIndex(), 0);
    }
    QCOMPARE(listed(), all);
    QCOMPARE(count(), QStringLiteral("2 Items"));
    // A page at a time: the count stays the whole filter's, More brings the
    // rest in the same order.
    auto *pager = m_tab->findChild<ListPager *>();
    QVERIFY(pager);
    // With one row per page, the first search shows one document while the count still reports
    // both.
    pager->setPageRows(1);
    search();
    QCOMPARE(listed(), all.mid(0, 1));
    QCOMPARE(count(), QStringLiteral("2 Items"));
    QTest::mouseClick(child<QPushButton>("btnMore"), Qt::LeftButton);
    QCOMPARE(listed(), all);
    QCOMPARE(count(), QStringLiteral("2 Items"));
    // Once every row is loaded, More is disabled.
    QVERIFY(!child<QPushButton>("btnMore")->isEnabled());
}
