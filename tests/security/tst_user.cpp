/*
 * Tests the user business logic against a fresh database. The tests cover password digests, login,
 * insert and update, the checks that refuse a user without a group or password, masking of digests
 * in server errors, the unique user name and its migration, and the name search. init creates the
 * tables and a "kasir" group, and keeps an EntityUserGroup carrying that id; newUser attaches it
 * to every user it builds. cleanup deletes that group object, resets AppContext and drops the
 * database. Most tests count and read what is filed through the HYXBusinessLogic::error signal,
 * and read the users table directly with TestDatabase::scalar to see what was really stored.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessuser.h"
#include "datamapperuser.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

namespace {
const QString Rahasia = QStringLiteral("ac43724f16e9241d990427ab7c8f4228"); // md5("rahasia")
const QString Baru = QStringLiteral("5ef035d11d74713fcb36f2df26aa7c3d");    // md5("baru")
// passwordDigest is checked against Empty, but insert refuses an empty password outright
// (emptyPasswordRefused), so Empty is never stored by these tests.
const QString Empty = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");   // md5("")
}

class TestUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void passwordDigest_data();
    void passwordDigest();
    void login_data();
    void login();
    void insertStoresDigestAndCurrency_data();
    void insertStoresDigestAndCurrency();
    void updatePassword_data();
    void updatePassword();
    void updateOfVanishedUserFailsCleanly();
    void userWithoutGroupRefused_data();
    void userWithoutGroupRefused();
    void failedWriteMasksDigest_data();
    void failedWriteMasksDigest();
    void emptyPasswordRefused();
    void userNameUnique_data();
    void userNameUnique();
    void updateOfTableWithRepeatedNamesFails();
    void search_data();
    void search();

private:
    // The registry hands out one BusinessUser shared by all tests, so errors filed by one test
    // stay until cleared; init calls clearErrors for that reason.
    BusinessUser *users() const { return AppBusinessRegistry::instance()->getUser(); }
    EntityUser *newUser(const QString &userName, const QString &password);

    // Set by init from the fixture's "kasir" group and used as the expected user_group_id.
    int m_groupId = -1;
    // A new object each test, carrying only the id; cleanup deletes it, so users built in an
    // earlier test must not be used again.
    EntityUserGroup *m_group = nullptr;
};

void TestUser::initTestCase()
{
    registerSecurityModule();
}

void TestUser::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    m_groupId = SecurityFixture::group(QStringLiteral("kasir"));
    m_group = new EntityUserGroup(this);
    m_group->setId(m_groupId);
    users()->clearErrors();
}

void TestUser::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    delete m_group;
    m_group = nullptr;
    TestDatabase::dropCurrent();
}

// Builds an unsaved user with a plain-text password and the test's group; the caller decides
// whether to insert it. The user is a QObject child of the test object.
EntityUser *TestUser::newUser(const QString &userName, const QString &password)
{
    auto user = new EntityUser(this);
    user->setFirstName(QStringLiteral("Budi"));
    user->setLastName(QStringLiteral("Santoso"));
    user->setUserName(userName);
    user->setPassword(password);
    user->setGroup(m_group);
    return user;
}

void TestUser::passwordDigest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("digest");

    QTest::newRow("empty") << QString() << Empty;
    QTest::newRow("ascii") << QStringLiteral("rahasia") << Rahasia;
    // The non-ASCII character makes the digest depend on how the text is turned into bytes before
    // hashing, so this row pins that encoding.
    QTest::newRow("utf-8 bytes") << QStringLiteral("kopi \u2615") << QStringLiteral("cbe912fc92ad212b40c3e4ddc57eb50f");
}

void TestUser::passwordDigest()
{
    QFETCH(QString, password);
    QFETCH(QString, digest);
    QCOMPARE(DataMapperUser::passwordDigest(password), digest);
}

void TestUser::login_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    // The password is compared exactly, so "Rahasia" with a capital letter is refused; the user
    // name is too, so "KASIR1" finds no user.
    QTest::newRow("right password") << QStringLiteral("kasir1") << QStringLiteral("rahasia") << true;
    QTest::newRow("wrong password") << QStringLiteral("kasir1") << QStringLiteral("Rahasia") << false;
    QTest::newRow("empty password") << QStringLiteral("kasir1") << QString() << false;
    QTest::newRow("unknown user") << QStringLiteral("nobody") << QStringLiteral("rahasia") << false;
    QTest::newRow("name in other case") << QStringLiteral("KASIR1") << QStringLiteral("rahasia") << false;
}

void TestUser::login()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    // Each row creates kasir1 and grants its group permission 0 of Sales with ALL, so an accepted
    // login can be checked for the access map it loads.
    const int id = SecurityFixture::user(QStringLiteral("kasir1"), QStringLiteral("rahasia"), m_groupId);
    const int sales = SecurityFixture::business(QStringLiteral("Sales"));
    QVERIFY(SecurityFixture::grant(m_groupId, SecurityFixture::permission(sales, 0, QStringLiteral("Add New Order")),
                                   EntityAccess::ALL)
            > 0);
    // Left over from an earlier caller; login starts clean.
    users()->addError(QStringLiteral("insert"), QStringLiteral("stale"));

    // The spy starts after the stale error, so it counts only what login itself files.
    QSignalSpy filed(users(), &HYXBusinessLogic::error);
    QCOMPARE(users()->login(userName, password), accepted);

    AppContext *context = AppContext::instance();
    // Worked case: for userName "nobody" the signal carries [login "nobody"] Invalid login, while
    // errorString holds only "Invalid login\r\n", which shows the stale error was cleared first.
    if (!accepted) {
        QVERIFY(!context->getUser());
        // An unknown name and a wrong password get the same answer; what is
        // filed (and so logged) names who tried, never the password.
        QCOMPARE(filed.count(), 1);
        const QString logged = filed.first().at(0).toString();
        QCOMPARE(logged, QStringLiteral("[login \"%1\"] Invalid login").arg(userName));
        // QString::contains is true for an empty string, so the check is skipped for the
        // empty-password row.
        QVERIFY(password.isEmpty() || !logged.contains(password));
        QCOMPARE(users()->errorString(), QStringLiteral("Invalid login\r\n"));
        return;
    }
    QCOMPARE(filed.count(), 0);
    QVERIFY(!users()->hasErrors());
    QVERIFY(context->getUser());
    QCOMPARE(context->getUser()->getId(), id);
    QCOMPARE(context->getUser()->getUserName(), QStringLiteral("kasir1"));
    // The logged-in user in the context holds no password or digest.
    QVERIFY(context->getUser()->getPassword().isEmpty());
    QCOMPARE(context->getUser()->getGroup()->getGroupName(), QStringLiteral("kasir"));
    // The map is keyed by business name and holds (permission number, grant) pairs; here "Sales"
    // gives exactly {(0, ALL)}.
    QCOMPARE(context->getAccessMap()->values(QStringLiteral("Sales")),
             (QList<QPair<int, int>> {{0, EntityAccess::ALL}}));
}

void TestUser::insertStoresDigestAndCurrency_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<bool>("throughBase");

    QTest::newRow("password given") << QStringLiteral("rahasia") << Rahasia << false;
    // An empty password is refused (emptyPasswordRefused).
    QTest::newRow("non-Latin password") << QStringLiteral("kopi \u2615")
                                        << QStringLiteral("cbe912fc92ad212b40c3e4ddc57eb50f") << false;
    // The installer and the generic screens hold the base class.
    QTest::newRow("through the base class") << QStringLiteral("rahasia") << Rahasia << true;
}

// With locale id_ID the inserted user gets the currency "Rp". The digest replaces the plain
// password both in the object and in the row. For "rahasia", both must read Rahasia.
void TestUser::insertStoresDigestAndCurrency()
{
    QFETCH(QString, password);
    QFETCH(QString, digest);
    QFETCH(bool, throughBase);
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));

    EntityUser *user = newUser(QStringLiteral("budi"), password);
    HYXBusinessLogic *business = users();
    // Both branches insert the same object; the ternary only changes the static type, so the
    // digest and currency must be applied even when insert is reached through the HYXBusinessLogic
    // pointer.
    QVERIFY2(throughBase ? business->insert(user) : users()->insert(user), qPrintable(users()->errorString()));
    QVERIFY(user->getId() > 0);
    QCOMPARE(user->getPassword(), digest);
    QCOMPARE(user->getCurrency(), QStringLiteral("Rp"));
    // The test inserts one user only, so each scalar query reads that row.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select password from users")).toString(), digest);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select currency from users")).toString(), QStringLiteral("Rp"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select user_group_id from users")).toInt(), m_groupId);
}

void TestUser::updatePassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("digest");

    QTest::newRow("new password") << QStringLiteral("baru") << Baru;
    QTest::newRow("empty keeps stored") << QString() << Rahasia;
}

// A new password is stored as its digest. An empty one keeps the stored digest, and the object is
// given that digest back, so both rows end with the digest they expect.
void TestUser::updatePassword()
{
    QFETCH(QString, password);
    QFETCH(QString, digest);
    const int id = SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("rahasia"), m_groupId);
    auto user = static_cast<EntityUser *>(users()->find(id));
    QVERIFY(user);
    // find loads the user's group along with it.
    QCOMPARE(user->getGroup()->getId(), m_groupId);

    user->setLastName(QStringLiteral("Wijaya"));
    user->setPassword(password);
    QVERIFY2(users()->update(user), qPrintable(users()->errorString()));
    QCOMPARE(user->getPassword(), digest);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select password from users")).toString(), digest);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select last_name from users")).toString(), QStringLiteral("Wijaya"));
    // Saving the same object again is not taken for a stale write.
    user->setPassword(QString());
    QVERIFY2(users()->update(user), qPrintable(users()->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select password from users")).toString(), digest);
}

// The row is deleted behind the loaded object. The update must then fail with exactly one error
// prefixed "[update] ".
void TestUser::updateOfVanishedUserFailsCleanly()
{
    const int id = SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("rahasia"), m_groupId);
    auto user = static_cast<EntityUser *>(users()->find(id));
    QVERIFY(user);
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from users")));

    user->setPassword(QString());
    QSignalSpy filed(users(), &HYXBusinessLogic::error);
    QVERIFY(!users()->update(user));
    QCOMPARE(filed.count(), 1);
    QVERIFY(filed.first().at(0).toString().startsWith(QLatin1String("[update] ")));
    // With an empty password the update would take the stored digest, but the row is gone, so the
    // object's password stays empty.
    QVERIFY(user->getPassword().isEmpty());
}

void TestUser::userWithoutGroupRefused_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("unsavedGroup");

    QTest::newRow("insert, no group") << false << false;
    QTest::newRow("insert, unsaved group") << false << true;
    QTest::newRow("update, no group") << true << false;
}

// Covers a null group and a group object with no saved id (insert only). Each must be refused with
// the same message before anything reaches the table.
void TestUser::userWithoutGroupRefused()
{
    QFETCH(bool, update);
    QFETCH(bool, unsavedGroup);
    EntityUser *user = nullptr;
    if (update) {
        user = static_cast<EntityUser *>(
            users()->find(SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("rahasia"), m_groupId)));
        QVERIFY(user);
    } else {
        user = newUser(QStringLiteral("budi"), QStringLiteral("rahasia"));
    }
    // Stays on the stack, so its id is never set; an unsaved group is refused like no group at
    // all.
    EntityUserGroup unsaved;
    user->setGroup(unsavedGroup ? &unsaved : nullptr);

    QSignalSpy filed(users(), &HYXBusinessLogic::error);
    QVERIFY(update ? !users()->update(user) : !users()->insert(user));
    QCOMPARE(filed.count(), 1);
    const QString operation = update ? QStringLiteral("update") : QStringLiteral("insert");
    QCOMPARE(filed.first().at(0).toString(), QStringLiteral("[%1] A user must belong to a user group.").arg(operation));
    // Nothing reached the table.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where version = 1")).toInt(),
             update ? 1 : 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users")).toInt(), update ? 1 : 0);
}

void TestUser::failedWriteMasksDigest_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("userName");
    // The constraint is added after the fixture user exists, so only the write under test breaks
    // it.
    QTest::addColumn<QString>("refusal"); // a fixture constraint the row breaks
    QTest::addColumn<QString>("expected");

    // A rule of the server's own that the program does not check first: the
    // refused insert is quoted with its statement.
    QTest::newRow("insert, statement quoted")
        << false << "rahasia" << QStringLiteral("budiman")
        << QStringLiteral("alter table users add constraint short_names check (length(username) < 5)")
        << "insert into users";
    // A broken check: the server's detail lists the whole row.
    const QString check = QStringLiteral("alter table users add constraint no_wijaya check (last_name <> 'Wijaya')");
    // Setting the last name to Wijaya breaks no_wijaya on both insert and update, so the server's
    // detail quotes the row with its password column.
    QTest::newRow("insert, failing row") << false << "rahasia"
                                         << "budi" << check << "Failing row contains";
    // The empty-password update row makes the mapper write the stored digest, and that digest must
    // be masked as well.
    QTest::newRow("update, new password, failing row") << true << "rahasia"
                                                       << "budi" << check << "Failing row contains";
    QTest::newRow("update, stored password, failing row") << true << ""
                                                          << "budi" << check << "Failing row contains";
}

// Worked case for the first row: length("budiman") is 7, not below 5, so short_names refuses the
// insert. The error text must then hold the expected fragment and "****", but neither the digest
// Rahasia nor the plain password.
void TestUser::failedWriteMasksDigest()
{
    QFETCH(bool, update);
    QFETCH(QString, password);
    QFETCH(QString, userName);
    QFETCH(QString, refusal);
    QFETCH(QString, expected);

    EntityUser *user = nullptr;
    if (update) {
        user = static_cast<EntityUser *>(
            users()->find(SecurityFixture::user(userName, QStringLiteral("rahasia"), m_groupId)));
        QVERIFY(user);
        user->setPassword(password);
    } else {
        user = newUser(userName, password);
    }
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    user->setLastName(QStringLiteral("Wijaya"));
    if (!refusal.isEmpty())
        QVERIFY(TestDatabase::exec(refusal));

    QVERIFY(update ? !users()->update(user) : !users()->insert(user));
    const QString text = users()->errorString();
    QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("****")), qPrintable(text));
    QVERIFY2(!text.contains(Rahasia), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("rahasia")));
}

void TestUser::emptyPasswordRefused()
{
    // No group or name problem here: the empty password alone must stop the insert with exactly
    // this message and no row.
    EntityUser *user = newUser(QStringLiteral("budi"), QString());
    QSignalSpy filed(users(), &HYXBusinessLogic::error);
    QVERIFY(!users()->insert(user));
    QCOMPARE(filed.count(), 1);
    QCOMPARE(filed.first().at(0).toString(), QStringLiteral("[insert] A user needs a password."));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users")).toInt(), 0);
}

void TestUser::userNameUnique_data()
{
    // Dropping users_username_key makes the table look like one made before names were unique.
    QTest::addColumn<bool>("olderTable"); // made before the names were unique, then updated
    QTest::addColumn<int>("updates");
    QTest::newRow("fresh table") << false << 0;
    QTest::newRow("fresh table, update run") << false << 1;
    QTest::newRow("older table, update run") << true << 1;
    QTest::newRow("older table, update run twice") << true << 2;
}

// Runs the 1.0 to 1.1 migration 0, 1 or 2 times and expects exactly one unique index on username
// every time. On a fresh table with no run, that index is the one behind users_username_key. The
// migration must therefore neither add a second index nor fail when run again.
void TestUser::userNameUnique()
{
    QFETCH(bool, olderTable);
    QFETCH(int, updates);
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    DataMapperUser *mapper = AppMapperRegistry::instance()->getUser();
    if (olderTable)
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table users drop constraint users_username_key")));
    for (int i = 0; i < updates; ++i)
        QVERIFY(mapper->runMigrations(1.0, 1.1));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from pg_indexes where tablename = 'users' "
                                                 "and indexdef like 'CREATE UNIQUE INDEX%(username)'"))
                 .toInt(),
             1);

    QVERIFY(users()->insert(newUser(QStringLiteral("admin"), QStringLiteral("rahasia"))));
    QSignalSpy filed(users(), &HYXBusinessLogic::error);
    // A second "admin" must be refused with one error, leaving one row with that name.
    QVERIFY(!users()->insert(newUser(QStringLiteral("admin"), QStringLiteral("baru"))));
    QCOMPARE(filed.count(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where username = 'admin'")).toInt(), 1);
    // Another letter case is another name, as login tells them apart.
    QVERIFY(users()->insert(newUser(QStringLiteral("Admin"), QStringLiteral("baru"))));
    // admin logs in with its own password only; the password of "Admin" ("baru") does not open
    // "admin".
    QVERIFY(users()->login(QStringLiteral("admin"), QStringLiteral("rahasia")));
    QVERIFY(!users()->login(QStringLiteral("admin"), QStringLiteral("baru")));
}

// With the constraint dropped, two users named "admin" can exist. The migration must then report
// failure and leave both rows.
void TestUser::updateOfTableWithRepeatedNamesFails()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table users drop constraint users_username_key")));
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_groupId);
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("baru"), m_groupId);
    QVERIFY(!AppMapperRegistry::instance()->getUser()->runMigrations(1.0, 1.1));
    // Nothing is dropped on a guess; an administrator settles the names.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where username = 'admin'")).toInt(), 2);
}

void TestUser::search_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    const QString budi = QStringLiteral("budi");
    const QString siti = QStringLiteral("siti_r");
    const QString ani = QStringLiteral("ani");
    // The filter matches a part of the first, last or user name in any letter case. "Jay" finds
    // ani through ani's last name, and "_R" finds siti_r.
    QTest::newRow("first name, upper case") << false << QStringLiteral("BUDI") << QStringList {budi};
    QTest::newRow("last name part") << false << QStringLiteral("Jay") << QStringList {ani};
    QTest::newRow("user name part") << false << QStringLiteral("_R") << QStringList {siti};
    // Taken as wildcards, "i%a" would match ani's last name and "s_t" would match siti_r; read as
    // typed, no name contains them.
    QTest::newRow("percent matched as typed") << false << QStringLiteral("i%a") << QStringList();
    QTest::newRow("underscore matched as typed") << false << QStringLiteral("s_t") << QStringList();
    QTest::newRow("empty: everyone") << false << QString() << QStringList {ani, budi, siti};
    QTest::newRow("shared, same case") << true << QStringLiteral("Bud") << QStringList {budi};
    // findAllShared compares letter case as given, so "BUD" finds nothing while "Bud" finds budi.
    QTest::newRow("shared, other case") << true << QStringLiteral("BUD") << QStringList();
}

void TestUser::search()
{
    QFETCH(bool, shared);
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("x"), m_groupId, QStringLiteral("Budi"),
                          QStringLiteral("Santoso"));
    SecurityFixture::user(QStringLiteral("siti_r"), QStringLiteral("x"), m_groupId, QStringLiteral("Siti"),
                          QStringLiteral("Rahma"));
    SecurityFixture::user(QStringLiteral("ani"), QStringLiteral("x"), m_groupId, QStringLiteral("Ani"),
                          QStringLiteral("Wijaya"));

    QStringList found;
    if (shared) {
        const QList<QSharedPointer<EntityUser>> list = users()->findAllShared(filter);
        for (const QSharedPointer<EntityUser> &user : list) {
            found.append(user->getUserName());
            // Each shared user comes with its group loaded.
            QCOMPARE(user->getGroup()->getGroupName(), QStringLiteral("kasir"));
        }
    } else {
        const QList<EntityUser *> list = users()->findAll(filter);
        for (const EntityUser *user : list)
            found.append(user->getUserName());
    }
    // The test does not fix the order findAll returns, so names are sorted before comparing.
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY(!users()->hasErrors());
}

QTEST_MAIN(TestUser)
#include "tst_user.moc"
