/*
 * Checks what the installer seeds for the restaurant tables and employees. init creates a new
 * database for each test, and cleanup drops it after clearing the application context's user,
 * locale and memory, so nothing carries from one test to the next. The fresh test reads the seeded
 * rows back with SQL. The update test deletes a seeded row first, so any seeding done by the
 * update would show in the count.
 */
#include "installmode.h"
#include "appcontext.h"
#include "installerfixture.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

// A fresh installation seeds two restaurant tables and a sample employee; an
// update seeds nothing.
class TestSeededTablesEmployees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation();
    void updateAddsNothing();
};

void TestSeededTablesEmployees::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
}

void TestSeededTablesEmployees::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededTablesEmployees::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSeededTablesEmployees::freshInstallation()
{
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);
    // The statuses the install reported, taken at 50; the loop at the end requires that none of
    // them mention either table.
    const QStringList statuses = InstallerFixture::statusesAt(lines, 50);

    // string_agg ordered by kode folds every row into one string, so the codes, the names and that
    // there are exactly two rows are all checked by one compare.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(kode || '=' || nama, ',' order by kode) from meja"))
                 .toString(),
             QStringLiteral("m1=Table 1,m2=Table 2"));
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from employee")), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from employee where kode = 'emp1'")).toString(),
             QStringLiteral("Waitress 1"));
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from employee where kode = 'emp1' and "
                                                    "telp <> '' and alamat <> '' and email <> ''")),
             1);
    // Their modules are installed with every permission granted to the administrators.
    QCOMPARE(InstallerFixture::count(
                 QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                                "join business b on b.id = p.business_id where b.name in ('Table', 'Employee')")),
             6);
    for (const QString &status : statuses)
        QVERIFY2(!status.contains(QStringLiteral("meja")) && !status.contains(QStringLiteral("employee")),
                 qPrintable(status));
}

void TestSeededTablesEmployees::updateAddsNothing()
{
    InstallerFixture::install(InstallMode::Fresh);
    // With m2 gone one table is left; an update that seeded again would bring the count back to 2.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from meja where kode = 'm2'")));
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from meja")), 1);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from employee")), 1);
}

QTEST_MAIN(TestSeededTablesEmployees)
#include "tst_seededtablesemployees.moc"
