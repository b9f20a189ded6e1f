/*
 * Exercises BusinessMember against a new database in each test. It checks how members are found by
 * code and by filter, that every field is stored and loaded back, and that duplicate or oversized
 * values are refused without touching the stored row. It also checks that failed queries are
 * recorded as errors, that the single migration runs, and which permission names are used.
 * initTestCase fetches the business object once into m_business for all tests. init creates only
 * the member table. cleanup clears the business object's errors so one test's failure does not
 * carry into the next.
 */
#include "appcontext.h"
#include "contactchecks.h"
#include "businessmember.h"
#include "datamappermember.h"
#include "entitymember.h"
#include "hyxmigration.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

class TestMember : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void findByCodeIgnoresCase_data();
    void findByCodeIgnoresCase();
    void search_data();
    void search();
    void roundTrip_data();
    void roundTrip();
    void refusedWrites_data();
    void refusedWrites();
    void failedQueryIsFiled();
    void migrationOnCurrentTable();
    void permissions();

private:
    // Inserts a member with a fixed address and phone and returns its new id, or -1 when the
    // insert is refused. Callers test for a positive id or compare against -1.
    static int insertMember(const QString &kode, const QString &nama);

    // Set once in initTestCase and shared by every test; the pointer comes from the registry and
    // is never deleted here.
    BusinessMember *m_business = nullptr;
};

void TestMember::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    m_business = PosBusinessRegistry::instance()->getMember();
    QVERIFY(m_business);
}

void TestMember::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getMember()->createTable(1));
}

void TestMember::cleanup()
{
    // Errors are cleared before the database is dropped, because m_business outlives each test and
    // hasErrors would otherwise report the previous test's failure.
    m_business->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestMember::insertMember(const QString &kode, const QString &nama)
{
    EntityMember member;
    member.setKode(kode);
    member.setNama(nama);
    member.setAlamat(QStringLiteral("Jl. Mawar 1"));
    member.setTelp(QStringLiteral("0211234"));
    return PosBusinessRegistry::instance()->getMember()->insert(&member) ? member.getId() : -1;
}

void TestMember::registered()
{
    // Both the mapper's name and its table are "member", the business object is named "Member",
    // and it uses the same mapper instance the registry hands out.
    QCOMPARE(PosMapperRegistry::instance()->getMember()->getName(), QStringLiteral("member"));
    QCOMPARE(PosMapperRegistry::instance()->getMember()->getTableName(), QStringLiteral("member"));
    QCOMPARE(m_business->getName(), QStringLiteral("Member"));
    QCOMPARE(m_business->getDataMapper(), PosMapperRegistry::instance()->getMember());
}

void TestMember::findByCodeIgnoresCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");

    QTest::newRow("upper stored, lower asked") << QStringLiteral("M01") << QStringLiteral("m01") << true;
    QTest::newRow("lower stored, upper asked") << QStringLiteral("abc") << QStringLiteral("ABC") << true;
    QTest::newRow("other code") << QStringLiteral("M01") << QStringLiteral("M02") << false;
    // A % in the requested code is compared as a plain character, so "M%" finds nothing even
    // though a LIKE pattern would match M01.
    QTest::newRow("a wildcard is a letter here") << QStringLiteral("M01") << QStringLiteral("M%") << false;
}

void TestMember::findByCodeIgnoresCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    const int id = insertMember(stored, QStringLiteral("Ani"));
    QVERIFY(id > 0);

    // The caller owns the returned entity; unique_ptr deletes it, and null means no match.
    std::unique_ptr<EntityMember> member(m_business->findByCode(asked));
    QVERIFY(!m_business->hasErrors());
    QCOMPARE(member != nullptr, found);
    if (found) {
        QCOMPARE(member->getId(), id);
        QCOMPARE(member->getKode(), stored);
    }
}

void TestMember::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    // An empty filter returns all three members in insertion (id) order.
    QTest::newRow("empty: all by id") << QString()
                                      << QStringList {QStringLiteral("M01"), QStringLiteral("x2"),
                                                      QStringLiteral("M03")};
    QTest::newRow("lower filter, code in capitals")
        << QStringLiteral("m0") << QStringList {QStringLiteral("M01"), QStringLiteral("M03")};
    QTest::newRow("lower filter, name") << QStringLiteral("budi") << QStringList {QStringLiteral("x2")};
    // A lower-case filter matches codes and names of any case ("m0" finds M01 and M03, "budi"
    // finds "BUDI Santoso"), yet "M0" finds nothing, so the filter itself is not case-folded.
    QTest::newRow("upper-case filter finds nothing") << QStringLiteral("M0") << QStringList {};
    // "m_3" would match m03 if the underscore were a wildcard; finding nothing shows it is matched
    // as typed.
    QTest::newRow("underscore matched as typed") << QStringLiteral("m_3") << QStringList {};
}

void TestMember::search()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    QVERIFY(insertMember(QStringLiteral("M01"), QStringLiteral("Ani")) > 0);
    QVERIFY(insertMember(QStringLiteral("x2"), QStringLiteral("BUDI Santoso")) > 0);
    QVERIFY(insertMember(QStringLiteral("M03"), QStringLiteral("Citra")) > 0);

    const QList<EntityMember *> members = m_business->findAll(filter);
    QVERIFY(!m_business->hasErrors());
    QStringList found;
    for (EntityMember *member : members)
        found << member->getKode();
    // findAll gives the caller ownership of every entity it returns.
    qDeleteAll(members);
    QCOMPARE(found, codes);
}

void TestMember::roundTrip_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QDate>("expired");
    QTest::addColumn<double>("discount");

    // Empty e-mail, null date and zero discount must survive the round trip just as full values
    // do.
    QTest::newRow("no e-mail, no expiry") << QString() << QDate() << 0.0;
    QTest::newRow("everything") << QStringLiteral("ani@example.com") << QDate(2031, 2, 28) << 12.5;
}

void TestMember::roundTrip()
{
    QFETCH(QString, email);
    QFETCH(QDate, expired);
    QFETCH(double, discount);
    EntityMember member;
    member.setKode(QStringLiteral("M01"));
    member.setNama(QStringLiteral("Ani"));
    member.setAlamat(QStringLiteral("Jl. Mawar 1\nBandung"));
    member.setTelp(QStringLiteral("0211234"));
    member.setEmail(email);
    member.setExpiredDate(expired);
    member.setDiscountPercentage(discount);
    QVERIFY2(m_business->insert(&member), qPrintable(m_business->errorString()));

    // A null QDate must be written as SQL null rather than as some placeholder date.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select expired_date is null from member")).toBool(),
             expired.isNull());
    // find returns the base entity type, so it is cast to EntityMember; the test owns the result.
    std::unique_ptr<EntityMember> loaded(static_cast<EntityMember *>(m_business->find(member.getId())));
    QVERIFY(loaded);
    QCOMPARE(loaded->getKode(), QStringLiteral("M01"));
    QCOMPARE(loaded->getAlamat(), QStringLiteral("Jl. Mawar 1\nBandung"));
    QCOMPARE(loaded->getEmail(), email);
    QCOMPARE(loaded->getExpiredDate(), expired);
    QCOMPARE(loaded->getDiscountPercentage(), discount);
}

void TestMember::refusedWrites_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");

    // Each row is refused first as an insert and then as an update of the stored M01. The
    // exception is "code taken": there M01 would keep its own code, so that update is legal and is
    // skipped.
    QTest::newRow("code taken") << QStringLiteral("M01") << QStringLiteral("Lain");
    QTest::newRow("code longer than 20") << QString(21, QLatin1Char('k')) << QStringLiteral("Lain");
    QTest::newRow("name longer than 200") << QStringLiteral("M02") << QString(201, QLatin1Char('n'));
}

void TestMember::refusedWrites()
{
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QVERIFY(insertMember(QStringLiteral("M01"), QStringLiteral("Ani")) > 0);

    QCOMPARE(insertMember(kode, nama), -1);
    QVERIFY(m_business->hasErrors());
    QVERIFY(!m_business->errorString().isEmpty());

    std::unique_ptr<EntityMember> stored(m_business->findByCode(QStringLiteral("M01")));
    QVERIFY(stored);
    stored->setKode(kode);
    stored->setNama(nama);
    if (kode != QLatin1String("M01"))
        QVERIFY(!m_business->update(stored.get()));
    // After both attempts only the original row remains, and its name is still "Ani".
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from member")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from member")).toString(), QStringLiteral("Ani"));
}

void TestMember::failedQueryIsFiled()
{
    // Dropping the table makes every later query fail.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table member")));

    QVERIFY(m_business->findAll(QString()).isEmpty());
    QVERIFY(m_business->hasErrors());
    // The recorded error text names the table, "member".
    QVERIFY(m_business->errorString().contains(QStringLiteral("member")));
    QVERIFY(!m_business->findByCode(QStringLiteral("M01")));
    QVERIFY(m_business->hasErrors());
    m_business->clearErrors();
}

void TestMember::migrationOnCurrentTable()
{
    const QList<HYXMigration *> migrations = PosMapperRegistry::instance()->getMember()->getMigrations();
    QCOMPARE(migrations.size(), 1);
    // There is exactly one migration, version 1.1. Its up succeeds on a table that createTable has
    // just made current. Once the table is dropped, up fails and getError carries the ALTER
    // statement that failed.
    QCOMPARE(migrations.first()->version(), 1.1);
    QVERIFY2(migrations.first()->up(), qPrintable(migrations.first()->getError()));
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table member")));
    QVERIFY(!migrations.first()->up());
    QVERIFY(migrations.first()->getError().contains(
        QStringLiteral("ALTER TABLE member ALTER COLUMN kode TYPE varchar(20)")));
    // The caller owns the migrations returned by getMigrations.
    qDeleteAll(migrations);
}

void TestMember::permissions()
{
    // The three permission names are expected in insert, update, delete order.
    ContactChecks::permissionsInKeyOrder(m_business,
                                         {QStringLiteral("Insert member"), QStringLiteral("Update member"),
                                          QStringLiteral("Delete member")});
}

QTEST_MAIN(TestMember)
#include "tst_member.moc"
