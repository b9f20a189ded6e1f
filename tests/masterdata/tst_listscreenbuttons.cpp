/*
 * Runs the shared list-screen button checks over six master-data tabs: accounts, restaurant
 * tables, members, agents, employees and suppliers. screens() describes each tab. pressed_data
 * turns those descriptions into data rows through ListScreen::addRows, and pressed hands the
 * current row to ListScreen::pressRow, which keeps the opened screen in m_screen. init seeds two
 * rows per table and logs in with every grant; cleanup closes the screen, logs out and drops the
 * database.
 */
#include "listscreendriver.h"
#include "securityfixture.h"

#include "appcontext.h"
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "datamapperemployee.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "datamappersupplier.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

namespace {

// Builds one descriptor per tab. filter is typed into the search box, and filtered is the number
// of seeded rows it must leave: 'Cash' keeps 'Cash on Hand' but not 'Checking Account', 'Bar'
// keeps 'Bar seat', and 'Budi' keeps 'Budi Santoso'. storeRow is an insert statement for a row
// that is not in the seed.
QList<ListScreen::Screen> screens()
{
    using namespace ListScreen;
    const QList<Action> all = {Search, Refresh, Add, Edit, Delete, Close, Find};
    // Returns a factory for the named tab class; the name is captured by value, so the factory
    // outlives this call.
    const auto open = [](const char *className) {
        const QString name = QLatin1String(className);
        return [name]() { return ListScreen::openTab(name); };
    };
    QList<Screen> list;
    Screen accounts;
    accounts.name = QStringLiteral("accounts");
    accounts.open = open("TabBank");
    accounts.filter = QStringLiteral("Cash");
    accounts.filtered = 1;
    accounts.storeRow = QStringLiteral("insert into bank (kode, nama, account_type, active, version) "
                                       "values ('1030', 'Petty Cash', 1, true, 1)");
    accounts.actions = all;
    list << accounts;

    Screen tables;
    tables.name = QStringLiteral("restaurant tables");
    tables.open = open("TabMeja");
    // Only this tab names its grid; the others leave tableName unset.
    tables.tableName = QStringLiteral("tblMeja");
    tables.filter = QStringLiteral("Bar");
    tables.filtered = 1;
    tables.storeRow = QStringLiteral("insert into meja (kode, nama, version) values ('T9', 'Terrace', 1)");
    tables.actions = all;
    list << tables;

    // %2 and %3 add the one extra column and its value, each with its own trailing comma. For
    // member this gives 'discount_percentage, version' and '0, 1', while empty arguments leave
    // just 'version' and ' 1'.
    const QString person = QStringLiteral("insert into %1 (kode, nama, alamat, telp, email, %2version) "
                                          "values ('Z9', 'Zaenal', 'Jl. 9', '029', '', %3 1)");
    Screen members;
    members.name = QStringLiteral("members");
    members.open = open("TabMember");
    members.filter = QStringLiteral("Budi");
    members.filtered = 1;
    members.storeRow =
        person.arg(QStringLiteral("member"), QStringLiteral("discount_percentage, "), QStringLiteral("0,"));
    members.actions = all;
    list << members;

    // Copies members, so it inherits the filter, expected count and action list; only the name,
    // opener and insert differ.
    Screen agents = members;
    agents.name = QStringLiteral("agents");
    agents.open = open("TabAgent");
    agents.storeRow = person.arg(QStringLiteral("agent"), QStringLiteral("commision_perc, "), QStringLiteral("0,"));
    list << agents;

    Screen employees = members;
    employees.name = QStringLiteral("employees");
    employees.open = open("TabEmployee");
    employees.storeRow = person.arg(QStringLiteral("employee"), QString(), QString());
    list << employees;

    Screen suppliers = members;
    suppliers.name = QStringLiteral("suppliers");
    suppliers.open = open("TabSupplier");
    suppliers.storeRow = person.arg(QStringLiteral("supplier"), QString(), QString());
    list << suppliers;
    return list;
}

}

// Every button and shortcut of the master-data list screens.
class TestListScreenButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressed_data();
    void pressed();

private:
    // Guarded pointer: it becomes null if the screen is destroyed during the row, so cleanup is
    // handed null rather than a dangling pointer.
    QPointer<QWidget> m_screen;
};

void TestListScreenButtons::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
}

void TestListScreenButtons::init()
{
    PosMapperRegistry *r = PosMapperRegistry::instance();
    QVERIFY(TestDatabase::createFresh());
    // Creates only the six tables these screens use; meja comes from the other registry.
    const QList<HYXDataMapper *> mappers = {r->getBank(),     r->getMember(),
                                            r->getAgent(),    r->getEmployee(),
                                            r->getSupplier(), KovarMapperRegistry::instance()->getMeja()};
    QVERIFY(SecurityFixture::createTables(mappers));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                              "('1010', 'Cash on Hand', 1, true, 1), "
                                              "('1020', 'Checking Account', 1, true, 1)")));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into meja (kode, nama, version) values ('T1', 'Table 1', 1), ('B7', 'Bar seat', 1)")));
    // Uses the same column pattern as the person template in screens(), seeding P1 and P2 into
    // each of the four person tables.
    const QString people = QStringLiteral("insert into %1 (kode, nama, alamat, telp, email, %2version) values "
                                          "('P1', 'Ani Wijaya', 'Jl. 1', '021', '', %3 1), "
                                          "('P2', 'Budi Santoso', 'Jl. 2', '022', '', %3 1)");
    QVERIFY(TestDatabase::exec(
        people.arg(QStringLiteral("member"), QStringLiteral("discount_percentage, "), QStringLiteral("0,"))));
    QVERIFY(TestDatabase::exec(
        people.arg(QStringLiteral("agent"), QStringLiteral("commision_perc, "), QStringLiteral("0,"))));
    QVERIFY(TestDatabase::exec(people.arg(QStringLiteral("employee"), QString(), QString())));
    QVERIFY(TestDatabase::exec(people.arg(QStringLiteral("supplier"), QString(), QString())));
    // With every grant in place, no action is refused by the access checks.
    QVERIFY(ListScreen::loginWithEveryGrant());
}

void TestListScreenButtons::cleanup()
{
    ListScreen::closeAndLogOut(m_screen);
    TestDatabase::dropCurrent();
}

void TestListScreenButtons::pressed_data()
{
    ListScreen::addRows(screens());
}

void TestListScreenButtons::pressed()
{
    ListScreen::pressRow(screens(), m_screen);
}

QTEST_MAIN(TestListScreenButtons)
#include "tst_listscreenbuttons.moc"
#include "posmapperregistry.h"
