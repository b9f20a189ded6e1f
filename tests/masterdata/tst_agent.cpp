/*
 * Tests the agent business object and its data mapper against a database that is rebuilt for each
 * test. init creates the bank and agent tables and stores one bank row whose id the tests link
 * agents to. cleanup clears business errors and loaded entities, then drops the database, so no
 * test sees another's rows or errors. insertAgent fills the required fields and goes through the
 * business object, so validation runs as it would in the application. Most tests are data-driven,
 * with one row per case.
 */
#include "appcontext.h"
#include "contactchecks.h"
#include "businessagent.h"
#include "datamapperagent.h"
#include "businessbank.h"
#include "datamapperbank.h"
#include "entityagent.h"
#include "entitybank.h"
#include "hyxjoinmapper.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

class TestAgent : public QObject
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
    void accountRoundTrip_data();
    void accountRoundTrip();
    void refusedWrites_data();
    void refusedWrites();
    void migration();
    void permissions();

private:
    // Returns the new row's id when the business object accepts the insert, or -1 when it refuses.
    // A null bank leaves bank_id null.
    int insertAgent(const QString &kode, const QString &nama, EntityBank *bank = nullptr);

    // Owned by the registry, fetched once in initTestCase and shared by every test. This is why
    // cleanup must clear its errors after a refused write.
    BusinessAgent *m_business = nullptr;
    // Re-read in every init because the database, and with it the bank row, is recreated each
    // time.
    int m_bankId = -1;
};

void TestAgent::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    m_business = PosBusinessRegistry::instance()->getAgent();
    QVERIFY(m_business);
}

void TestAgent::init()
{
    // The bank table is created before the agent table because agent.bank_id carries a foreign key
    // to it, as registered checks.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getBank()->createTable(1));
    QVERIFY(PosMapperRegistry::instance()->getAgent()->createTable(1));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) "
                                              "values ('6650', 'Commisions and Fees Expense', 5, true, 1)")));
    // Only one bank row exists, so this unordered select can only return its id.
    m_bankId = TestDatabase::scalar(QStringLiteral("select id from bank")).toInt();
}

void TestAgent::cleanup()
{
    m_business->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestAgent::insertAgent(const QString &kode, const QString &nama, EntityBank *bank)
{
    EntityAgent agent;
    agent.setKode(kode);
    agent.setNama(nama);
    agent.setAlamat(QStringLiteral("Denpasar"));
    agent.setTelp(QStringLiteral("0361"));
    agent.setBank(bank);
    // The id is read after insert, because a successful insert is expected to give the entity its
    // id.
    return m_business->insert(&agent) ? agent.getId() : -1;
}

void TestAgent::registered()
{
    DataMapperAgent *mapper = PosMapperRegistry::instance()->getAgent();
    QCOMPARE(mapper->getName(), QStringLiteral("agent"));
    // Exactly one join, and it points at the bank mapper, so loading an agent can bring its
    // account with it.
    QCOMPARE(mapper->getJoins().size(), 1);
    QCOMPARE(mapper->getJoins().first()->getRelatedMapper(), PosMapperRegistry::instance()->getBank());
    QCOMPARE(m_business->getName(), QStringLiteral("Agent"));
    QCOMPARE(m_business->getDataMapper(), mapper);
    // The join's own column carries a foreign key to the accounts.
    QVERIFY(!TestDatabase::exec(QStringLiteral("insert into agent (kode, nama, alamat, telp, email, bank_id, "
                                               "commision_perc, version) values ('a', 'b', 'c', 'd', '', 999, 0, 1)")));
}

void TestAgent::findByCodeIgnoresCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");

    // Stored and asked codes differ only in case in the first two rows, and both must match. A
    // missing code gives a null result, not an error.
    QTest::newRow("AG1 finds ag1") << QStringLiteral("ag1") << QStringLiteral("AG1") << true;
    QTest::newRow("ag1 finds AG1") << QStringLiteral("AG1") << QStringLiteral("ag1") << true;
    QTest::newRow("missing") << QStringLiteral("AG1") << QStringLiteral("AG2") << false;
}

void TestAgent::findByCodeIgnoresCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    const int id = insertAgent(stored, QStringLiteral("Wayan"));
    QVERIFY(id > 0);

    // findByCode hands back a pointer that the caller owns, or null when nothing matches. The
    // unique_ptr frees it.
    std::unique_ptr<EntityAgent> agent(m_business->findByCode(asked));
    QVERIFY(!m_business->hasErrors());
    QCOMPARE(agent != nullptr, found);
    if (found)
        QCOMPARE(agent->getId(), id);
}

void TestAgent::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    // The expected lists are in case-insensitive order to match the sort in search.
    QTest::newRow("empty: all") << QString()
                                << QStringList {QStringLiteral("AG1"), QStringLiteral("ag2"), QStringLiteral("X3")};
    QTest::newRow("lower filter, code") << QStringLiteral("ag")
                                        << QStringList {QStringLiteral("AG1"), QStringLiteral("ag2")};
    QTest::newRow("lower filter, name") << QStringLiteral("made") << QStringList {QStringLiteral("X3")};
    // Stored codes and names are compared case-insensitively, but the filter is used as typed. So
    // "ag" finds AG1 and "made" finds MADE Sudra, while "AG" finds nothing.
    QTest::newRow("upper-case filter finds nothing") << QStringLiteral("AG") << QStringList {};
    // If % were a wildcard, "a%1" would match the lowered code "ag1". An empty result means it is
    // matched literally.
    QTest::newRow("percent matched as typed") << QStringLiteral("a%1") << QStringList {};
}

void TestAgent::search()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    QVERIFY(insertAgent(QStringLiteral("AG1"), QStringLiteral("Wayan")) > 0);
    QVERIFY(insertAgent(QStringLiteral("ag2"), QStringLiteral("Ketut")) > 0);
    QVERIFY(insertAgent(QStringLiteral("X3"), QStringLiteral("MADE Sudra")) > 0);

    const QList<EntityAgent *> agents = m_business->findAll(filter);
    QVERIFY(!m_business->hasErrors());
    QStringList found;
    for (EntityAgent *agent : agents)
        found << agent->getKode();
    // findAll returns owned pointers, so they are freed once their codes have been copied out.
    qDeleteAll(agents);
    found.sort(Qt::CaseInsensitive);
    QCOMPARE(found, codes);
}

void TestAgent::accountRoundTrip_data()
{
    QTest::addColumn<bool>("withAccount");

    QTest::newRow("linked account") << true;
    QTest::newRow("no account") << false;
}

void TestAgent::accountRoundTrip()
{
    QFETCH(bool, withAccount);
    // find returns the base entity type, so the result is cast to EntityBank. With no account, a
    // null bank is passed instead.
    std::unique_ptr<EntityBank> bank(
        withAccount ? static_cast<EntityBank *>(PosBusinessRegistry::instance()->getBank()->find(m_bankId)) : nullptr);
    const int id = insertAgent(QStringLiteral("AG1"), QStringLiteral("Wayan"), bank.get());
    QVERIFY2(id > 0, qPrintable(m_business->errorString()));

    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id is null from agent")).toBool(), !withAccount);
    // No commission is set on insert, so the stored percentage is expected to be 0.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select commision_perc from agent")).toDouble(), 0.0);
    std::unique_ptr<EntityAgent> loaded(static_cast<EntityAgent *>(m_business->find(id)));
    QVERIFY(loaded);
    QCOMPARE(loaded->getBank() != nullptr, withAccount);
    if (withAccount) {
        QCOMPARE(loaded->getBank()->getKode(), QStringLiteral("6650"));
        QCOMPARE(loaded->getBank()->getId(), m_bankId);
    }
    // Only the commission and notes change. The checks below confirm the update writes 12.5 and
    // leaves bank_id as it was.
    loaded->setCommisionPerc(12.5);
    loaded->setNotes(QStringLiteral("Hotel Sari"));
    QVERIFY(m_business->update(loaded.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select commision_perc from agent")).toDouble(), 12.5);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id is null from agent")).toBool(), !withAccount);
}

void TestAgent::refusedWrites_data()
{
    QTest::addColumn<QString>("kode");
    QTest::newRow("code taken") << QStringLiteral("AG1");
    // 21 characters, one more than the 20 the row name gives as the limit.
    QTest::newRow("code longer than 20") << QString(21, QLatin1Char('k'));
}

void TestAgent::refusedWrites()
{
    QFETCH(QString, kode);
    QVERIFY(insertAgent(QStringLiteral("AG1"), QStringLiteral("Wayan")) > 0);
    QCOMPARE(insertAgent(kode, QStringLiteral("Ketut")), -1);
    QVERIFY(!m_business->errorString().isEmpty());
    // A refused insert must leave only the first agent in the table.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from agent")).toInt(), 1);
}

void TestAgent::migration()
{
    ContactChecks::codeMigration(PosMapperRegistry::instance()->getAgent(), QStringLiteral("agent"));
}

void TestAgent::permissions()
{
    // The permission names are listed in the order insert, update, delete.
    ContactChecks::permissionsInKeyOrder(m_business,
                                         {QStringLiteral("Insert agent"), QStringLiteral("Update agent"),
                                          QStringLiteral("Delete agent")});
}

QTEST_MAIN(TestAgent)
#include "tst_agent.moc"
