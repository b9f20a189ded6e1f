/*
 * Tests BusinessUserAccess. It stores the grant a user group holds on a permission, reads one
 * grant back, and loads a user's grants into AppContext. Each test starts from a fresh database
 * with the security tables and builds its businesses, groups, permissions and grants through
 * SecurityFixture. It then reads the access table back with TestDatabase::scalar. cleanup clears
 * the context user that loadAccessFillsContext sets, then drops the database.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuseraccess.h"
#include "entityaccess.h"
#include "entitypermission.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

class TestUserAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setAccessInsertsThenUpdates();
    void setAccessWithoutGroupFails();
    void getAccessTakesPermissionFirst();
    void loadAccessFillsContext();

private:
    BusinessUserAccess *access() const { return AppBusinessRegistry::instance()->getUserAccess(); }
};

void TestUserAccess::initTestCase()
{
    registerSecurityModule();
}

void TestUserAccess::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    access()->clearErrors();
}

void TestUserAccess::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    TestDatabase::dropCurrent();
}

// Giving the same group and permission a grant twice keeps one row: the second call updates it.
// The result is grant_type OWNER, and version 2 because the row is written once at version 1 and
// bumped once.
void TestUserAccess::setAccessInsertsThenUpdates()
{
    const int sales = SecurityFixture::business(QStringLiteral("Sales"));
    EntityUserGroup group;
    group.setId(SecurityFixture::group(QStringLiteral("kasir")));
    EntityPermission permission;
    permission.setId(SecurityFixture::permission(sales, 0, QStringLiteral("Add New Order")));

    // The group and permission objects carry only ids, which is all setAccess needs here.
    QVERIFY(access()->setAccess(&group, &permission, EntityAccess::ALL));
    QVERIFY(access()->setAccess(&group, &permission, EntityAccess::OWNER));

    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from access")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select grant_type from access")).toInt(), int(EntityAccess::OWNER));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from access")).toInt(), 2);
    QVERIFY(!access()->hasErrors());
}

// A null group must be refused with an error text and no row written.
void TestUserAccess::setAccessWithoutGroupFails()
{
    const int sales = SecurityFixture::business(QStringLiteral("Sales"));
    EntityPermission permission;
    permission.setId(SecurityFixture::permission(sales, 0, QStringLiteral("Add New Order")));

    QVERIFY(!access()->setAccess(nullptr, &permission, EntityAccess::ALL));
    QVERIFY(!access()->errorString().isEmpty());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from access")).toInt(), 0);
}

void TestUserAccess::getAccessTakesPermissionFirst()
{
    const int sales = SecurityFixture::business(QStringLiteral("Sales"));
    const int firstGroup = SecurityFixture::group(QStringLiteral("kasir"));
    const int secondGroup = SecurityFixture::group(QStringLiteral("waiter"));
    const int firstPermission = SecurityFixture::permission(sales, 0, QStringLiteral("Add New Order"));
    const int secondPermission = SecurityFixture::permission(sales, 1, QStringLiteral("Edit an Order"));
    QVERIFY(SecurityFixture::grant(firstGroup, secondPermission, EntityAccess::ALL) > 0);

    // getAccess takes the permission id first and the group id second. The entity it returns
    // carries the group, the permission and the permission's business.
    EntityAccess *found = access()->getAccess(secondPermission, firstGroup);
    QVERIFY(found);
    QCOMPARE(found->getGrant(), int(EntityAccess::ALL));
    QCOMPARE(found->getGroup()->getGroupName(), QStringLiteral("kasir"));
    QCOMPARE(found->getPermission()->getPermissionName(), QStringLiteral("Edit an Order"));
    QCOMPARE(found->getPermission()->getBusiness()->getName(), QStringLiteral("Sales"));
    // The ids cross (group 1 / permission 2), so swapped arguments find nothing.
    QVERIFY(!access()->getAccess(firstPermission, secondGroup));
}

// Gives kasir three grants, including a NONE, and gives waiter one. A user of kasir must then get
// exactly kasir's three grants in the context.
void TestUserAccess::loadAccessFillsContext()
{
    const int sales = SecurityFixture::business(QStringLiteral("Sales"));
    const int users = SecurityFixture::business(QStringLiteral("User Access"));
    const int kasir = SecurityFixture::group(QStringLiteral("kasir"));
    const int waiter = SecurityFixture::group(QStringLiteral("waiter"));
    const int add = SecurityFixture::permission(sales, 0, QStringLiteral("Add New Order"));
    const int cancel = SecurityFixture::permission(sales, 3, QStringLiteral("Cancel an Order"));
    const int update = SecurityFixture::permission(users, 0, QStringLiteral("Update user access"));
    QVERIFY(SecurityFixture::grant(kasir, add, EntityAccess::ALL) > 0);
    QVERIFY(SecurityFixture::grant(kasir, cancel, EntityAccess::NONE) > 0);
    QVERIFY(SecurityFixture::grant(kasir, update, EntityAccess::OWNER) > 0);
    QVERIFY(SecurityFixture::grant(waiter, update, EntityAccess::ALL) > 0);

    EntityUserGroup group;
    group.setId(kasir);
    EntityUser user;
    user.setId(1);
    user.setGroup(&group);
    AppContext *context = AppContext::instance();
    context->setUser(&user);
    // loadAccess reads the user's group id; the user id set above is not otherwise used by the
    // test.
    access()->loadAccess(&user);

    const AppContext::AccessMap *grants = context->getAccessMap();
    QVERIFY(grants);
    QCOMPARE(grants->size(), 3);
    // A business holds several grants under one key, and their order is not fixed, so they are
    // sorted before comparing.
    QList<QPair<int, int>> salesGrants = grants->values(QStringLiteral("Sales"));
    std::sort(salesGrants.begin(), salesGrants.end());
    QCOMPARE(salesGrants, (QList<QPair<int, int>> {{0, EntityAccess::ALL}, {3, EntityAccess::NONE}}));
    QCOMPARE(grants->values(QStringLiteral("User Access")), (QList<QPair<int, int>> {{0, EntityAccess::OWNER}}));
    // Permission names are looked up by business name followed by permission number, so "Sales"
    // and 3 give "Sales3".
    QCOMPARE(context->getPermissionName(QStringLiteral("Sales3")), QStringLiteral("Cancel an Order"));
    QCOMPARE(context->getPermissionName(QStringLiteral("User Access0")), QStringLiteral("Update user access"));
}

QTEST_MAIN(TestUserAccess)
#include "tst_useraccess.moc"
