/*
 * Tests BusinessUserAccess::hasAccess and checkAccess against grants placed directly in the
 * AppContext singleton. init logs in a user with id CurrentUserId and cleanup logs them out again,
 * so every data row starts from a logged-in user. Each row adds its own grants before calling the
 * check. A MessageBoxAnswers created just before the call collects the boxes shown. hasAccess must
 * show none, while a refusing checkAccess must show exactly one critical error that names the
 * missing permission.
 */
#include "appcontext.h"
#include "businessuseraccess.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "messageboxanswers.h"

#include <QtTest>

namespace {
const int CurrentUserId = 7;
}

// The check answers from the grants in the context alone, so no database is
// needed here.
class TestAccessCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hasAccess_data();
    void hasAccess();
    void checkAccessNamesMissingPermission_data();
    void checkAccessNamesMissingPermission();
};

void TestAccessCheck::init()
{
    EntityUser user;
    user.setId(CurrentUserId);
    user.setUserName(QStringLiteral("budi"));
    AppContext::instance()->setUser(&user);
}

void TestAccessCheck::cleanup()
{
    AppContext::instance()->setUser(nullptr);
}

void TestAccessCheck::hasAccess_data()
{
    QTest::addColumn<QList<int>>("grants"); // grant types stored for Sales, key 0
    QTest::addColumn<QString>("business");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<int>("createdBy");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("allowed");

    const QString sales = QStringLiteral("Sales");
    // Any id other than the current user's will do; here it is 8.
    const int other = CurrentUserId + 1;
    // A record whose creator is NoValue counts as nobody's, so an OWNER grant refuses it just as
    // it refuses another user's record.
    const int installer = HYXEntity::NoValue;
    // Without a record (withRecord false) an OWNER grant still allows, as for a new record, and
    // createdBy plays no part.
    QTest::newRow("ALL, new record") << QList<int> {EntityAccess::ALL} << sales << 0 << false << 0 << true << true;
    QTest::newRow("ALL, other's record") << QList<int> {EntityAccess::ALL} << sales << 0 << true << other << true
                                         << true;
    QTest::newRow("OWNER, new record") << QList<int> {EntityAccess::OWNER} << sales << 0 << false << 0 << true << true;
    QTest::newRow("OWNER, own record") << QList<int> {EntityAccess::OWNER} << sales << 0 << true << CurrentUserId
                                       << true << true;
    QTest::newRow("OWNER, other's record")
        << QList<int> {EntityAccess::OWNER} << sales << 0 << true << other << true << false;
    QTest::newRow("OWNER, installer's record")
        << QList<int> {EntityAccess::OWNER} << sales << 0 << true << installer << true << false;
    QTest::newRow("NONE") << QList<int> {EntityAccess::NONE} << sales << 0 << false << 0 << true << false;
    QTest::newRow("no row") << QList<int> {} << sales << 0 << false << 0 << true << false;
    // Grants are stored for key 0 only, so key 1 can match only the decoy grants added in the test
    // body, and those must not answer.
    QTest::newRow("key not granted") << QList<int> {EntityAccess::ALL} << sales << 1 << false << 0 << true << false;
    // Module names match case-sensitively: "sales" does not find the grants stored under "Sales".
    QTest::newRow("business in lower case")
        << QList<int> {EntityAccess::ALL} << QStringLiteral("sales") << 0 << false << 0 << true << false;
    // Stored values other than the named grant types deny access.
    QTest::newRow("stored 0") << QList<int> {0} << sales << 0 << false << 0 << true << false;
    QTest::newRow("stored 4") << QList<int> {4} << sales << 0 << false << 0 << true << false;
    // With NONE and ALL both stored for one key, access is allowed whichever order they were added
    // in, even on another user's record.
    QTest::newRow("NONE and ALL") << QList<int> {EntityAccess::NONE, EntityAccess::ALL} << sales << 0 << true << other
                                  << true << true;
    QTest::newRow("ALL and NONE") << QList<int> {EntityAccess::ALL, EntityAccess::NONE} << sales << 0 << true << other
                                  << true << true;
    QTest::newRow("nobody logged in") << QList<int> {EntityAccess::ALL} << sales << 0 << false << 0 << false << false;
}

void TestAccessCheck::hasAccess()
{
    QFETCH(QList<int>, grants);
    QFETCH(QString, business);
    QFETCH(int, key);
    QFETCH(bool, withRecord);
    QFETCH(int, createdBy);
    QFETCH(bool, loggedIn);
    QFETCH(bool, allowed);

    AppContext *context = AppContext::instance();
    for (int grant : grants)
        context->addAccess(QStringLiteral("Sales"), 0, grant);
    // Grants of other modules and keys never lend their answer.
    context->addAccess(QStringLiteral("Kitchen"), key, EntityAccess::ALL);
    context->addAccess(QStringLiteral("Sales"), 9, EntityAccess::ALL);
    // Logging out after the grants are added shows that grants alone never allow access without a
    // user.
    if (!loggedIn)
        context->setUser(nullptr);

    HYXEntity record;
    record.setCreatedBy(createdBy);
    HYXEntity *entity = withRecord ? &record : nullptr;

    // Created before the call so any box the check shows is recorded; hasAccess must stay silent
    // whatever it answers.
    MessageBoxAnswers answers;
    QCOMPARE(BusinessUserAccess::hasAccess(business, key, entity), allowed);
    QCOMPARE(answers.count(), 0);
}

void TestAccessCheck::checkAccessNamesMissingPermission_data()
{
    QTest::addColumn<QList<int>>("grants");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("message");

    // An empty storedName means no permission name is set, and an empty message means the check
    // must allow.
    QTest::newRow("allowed: no message") << QList<int> {EntityAccess::ALL} << 20 << QString() << QString();
    QTest::newRow("NONE row names the permission")
        << QList<int> {EntityAccess::NONE} << 21 << QStringLiteral("Add New Order")
        << QStringLiteral("You don't have access.\r\nRequired permission: Sales.Add New Order");
    // With no name stored for the key, the message ends right after the module name and the dot.
    QTest::newRow("no row: module name only")
        << QList<int> {} << 22 << QString() << QStringLiteral("You don't have access.\r\nRequired permission: Sales.");
}

void TestAccessCheck::checkAccessNamesMissingPermission()
{
    QFETCH(QList<int>, grants);
    QFETCH(int, key);
    QFETCH(QString, storedName);
    QFETCH(QString, message);

    AppContext *context = AppContext::instance();
    for (int grant : grants)
        context->addAccess(QStringLiteral("Sales"), key, grant);
    if (!storedName.isEmpty())
        context->setPermissionName(QStringLiteral("Sales") + QString::number(key), storedName);

    MessageBoxAnswers answers;
    // checkAccess returns true exactly when no message is expected.
    QCOMPARE(BusinessUserAccess::checkAccess(QStringLiteral("Sales"), key, nullptr), message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(answers.count(), 0);
        return;
    }
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, message);
    QCOMPARE(answers.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(TestAccessCheck)
#include "tst_accesscheck.moc"
