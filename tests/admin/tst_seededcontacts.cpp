/*
 * Checks the suppliers, member and agent a fresh installation seeds, the administrators' grants on
 * their modules, and that an update does not bring a deleted one back. init gives each test
 * function a new database, and cleanup resets the AppContext user, locale and cached entities
 * before dropping it.
 */
#include "installmode.h"
#include "appcontext.h"
#include "installerfixture.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

// A fresh installation seeds two suppliers, a member and an agent; an update
// seeds nothing.
class TestSeededContacts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void updateAddsNothing();
};

void TestSeededContacts::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
}

void TestSeededContacts::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededContacts::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSeededContacts::freshInstallation()
{
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);

    // Only suppliers with an address, phone and email and no bank are joined, in kode order, so
    // both seeded rows must be complete to match.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(kode || '=' || nama, ',' order by kode) "
                                                 "from supplier where alamat <> '' and telp <> '' and email <> '' "
                                                 "and bank_id is null"))
                 .toString(),
             QStringLiteral("SUP1=PT Supplier 1,SUP2=PT Supplier 2"));
    // The total is checked apart from the detailed match, so an extra member row fails the test
    // too.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from member")), 1);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from member where kode = 'm123' and "
                                                    "nama = 'member 1' and alamat <> '' and telp <> '' and "
                                                    "email <> '' and expired_date is null and "
                                                    "discount_percentage = 0")),
             1);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from agent")), 1);
    // The one agent has the code agent1, which tst_quietconsole's refused insert reuses; its
    // commission is 0 and it has no bank.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from agent where kode = 'agent1' and nama <> '' "
                                                    "and alamat <> '' and telp <> '' and email <> '' and "
                                                    "commision_perc = 0 and bank_id is null")),
             1);
    // Their modules are installed with every permission granted to the administrators.
    QCOMPARE(InstallerFixture::count(QStringLiteral(
                 "select count(*) from access a join permissions p on p.id = a.permission_id "
                 "join business b on b.id = p.business_id where b.name in ('Member', 'Agent', 'Supplier')")),
             9);
    // None of the status lines statusesAt picks for 50 may mention supplier, member or agent; a
    // failing line is printed.
    for (const QString &status : InstallerFixture::statusesAt(lines, 50))
        QVERIFY2(!status.contains(QStringLiteral("supplier")) && !status.contains(QStringLiteral("member"))
                     && !status.contains(QStringLiteral("agent")),
                 qPrintable(status));
}

void TestSeededContacts::updateAddsNothing()
{
    InstallerFixture::install(InstallMode::Fresh);
    // Leaves one of the two suppliers; an update that seeded suppliers again would bring the count
    // back to two.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from supplier where kode = 'SUP2'")));
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from supplier")), 1);
    // The update adds no second member or agent either.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from member")), 1);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from agent")), 1);
}

QTEST_MAIN(TestSeededContacts)
#include "tst_seededcontacts.moc"
