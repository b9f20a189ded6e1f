/*
 * Drives every action of the security list screens from one data-driven test. screens() describes
 * each screen: how to open it, its table, its filter text and expected match count, a SQL row to
 * store, and the actions to try. ListScreen::addRows turns that list into test rows, and pressed()
 * replays the current row through ListScreen::pressRow. init builds a fresh database with a user
 * holding every grant, two groups, two users and two key rows. cleanup closes whatever m_screen
 * still points at, logs out and drops the database.
 */
#include "listscreendriver.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "datamapperkey.h"
#include "securitymodule.h"

#include <QComboBox>
#include <QListWidget>
#include <QtTest>

namespace {

QList<ListScreen::Screen> screens()
{
    using namespace ListScreen;
    // Turns a class name into a callable that opens that tab only when called; the converted name
    // is captured by value, so each callable keeps its own copy.
    const auto open = [](const char *className) {
        const QString name = QLatin1String(className);
        return [name]() { return ListScreen::openTab(name); };
    };
    QList<Screen> list;
    Screen users;
    users.name = QStringLiteral("users");
    users.open = open("TabUser");
    users.tableName = QStringLiteral("tblUser");
    users.addButton = QStringLiteral("btnAdd_2");
    // init stores the users budi and siti, and this filter is expected to leave exactly one row.
    users.filter = QStringLiteral("budi");
    users.filtered = 1;
    // Taking min(id) from user_group ties the new user to a group that exists, whatever ids the
    // fixture handed out.
    users.storeRow = QStringLiteral("insert into users (first_name, last_name, username, password, user_group_id, "
                                    "currency, version) select 'Eka', 'Putri', 'eka', 'x', min(id), 'Rp', 1 "
                                    "from user_group");
    users.actions = {Search, Refresh, Add, Edit, Delete, Close, Find};
    list << users;

    Screen groups;
    groups.name = QStringLiteral("user groups");
    groups.open = open("TabUserGroup");
    groups.tableName = QStringLiteral("tblUserGroup");
    // init stores the groups Kasir and Waiter, so filtering on Kasir should leave one row.
    groups.filter = QStringLiteral("Kasir");
    groups.filtered = 1;
    groups.storeRow = QStringLiteral("insert into user_group (name, version) values ('Dapur', 1)");
    groups.actions = {Search, Refresh, Add, Edit, Delete, Close, Find};
    list << groups;

    Screen access;
    access.name = QStringLiteral("user access");
    access.open = open("TabUserAccess");
    access.tableName = QStringLiteral("tblPermission");
    // Refresh reloads the groups first of all.
    access.count = [](QWidget *tab) { return tab->findChild<QComboBox *>(QStringLiteral("cbGroup"))->count(); };
    // The count for this screen reads the group combo, so storing one more group is what changes
    // it.
    access.storeRow = groups.storeRow;
    // Leaves the first business and the first permission row selected, with keyboard focus on the
    // permission table, before an action is pressed.
    access.selectRow = [](QWidget *tab) {
        tab->findChild<QListWidget *>(QStringLiteral("lvBusiness"))->setCurrentRow(0);
        auto table = tab->findChild<QTableView *>(QStringLiteral("tblPermission"));
        table->setFocus();
        table->selectRow(0);
    };
    access.actions = {Refresh, Edit, Close};
    list << access;

    Screen keys;
    keys.name = QStringLiteral("running numbers");
    // Has no table name, filter or count, so only Refresh, Edit and Close are tried; its stored
    // key sits beside the KAG and INV rows from init.
    keys.open = open("TabKeyTable");
    keys.storeRow = QStringLiteral("insert into keytable (key_name, next_id, increment_by, format, description, "
                                   "no_zero, version) values ('PO', 1, 1, '''PO''yy', 'Purchases', 4, 1)");
    keys.actions = {Refresh, Edit, Close};
    list << keys;
    return list;
}

}

// Every button and shortcut of the security list screens.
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
    // QPointer turns null if the screen is destroyed, for example by Close, so cleanup can still
    // pass it safely.
    QPointer<QWidget> m_screen;
};

void TestListScreenButtons::initTestCase()
{
    registerSecurityModule();
}

void TestListScreenButtons::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    // The running-numbers screen reads keytable, which is created here through the key mapper.
    QVERIFY(AppMapperRegistry::instance()->getKey()->createTable(1));
    QVERIFY(ListScreen::loginWithEveryGrant());
    const int kasir = SecurityFixture::group(QStringLiteral("Kasir"));
    QVERIFY(SecurityFixture::group(QStringLiteral("Waiter")) > 0);
    QVERIFY(SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("rahasia"), kasir) > 0);
    QVERIFY(SecurityFixture::user(QStringLiteral("siti"), QStringLiteral("rahasia"), kasir) > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) values "
        "('KAG', 1, 1, '''KAG''MMyy', 'Stock takes', 4, 1), ('INV', 1, 1, '''INV''MMyy', 'Invoices', 4, 1)")));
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
