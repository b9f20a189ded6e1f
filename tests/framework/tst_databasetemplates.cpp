#include "testdatabase.h"

#include <QtTest>

namespace {

int builds = 0;

// Two rows under ids from the table's own sequence.
bool build()
{
    ++builds;
    return TestDatabase::exec(QStringLiteral("create table fruit (id bigserial primary key, name text)"))
        && TestDatabase::exec(QStringLiteral("insert into fruit (name) values ('apple'), ('pear')"));
}

QString fruit()
{
    return TestDatabase::scalar(QStringLiteral("select string_agg(id || ' ' || name, ', ' order by id) from fruit"))
        .toString();
}

}

// The fixtures' template databases: the first case of a process builds the
// template, each later case gets a copy of its own that holds what the build
// made, and a database that a case already wrote to is built on as it is.
class TestDatabaseTemplates : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void casesGetCopiesOfWhatTheBuildMade_data();
    void casesGetCopiesOfWhatTheBuildMade();
    void buildRunsOnADatabaseThatIsNotEmpty();
};

void TestDatabaseTemplates::cleanup()
{
    TestDatabase::dropCurrent();
}

void TestDatabaseTemplates::casesGetCopiesOfWhatTheBuildMade_data()
{
    QTest::addColumn<int>("expectedBuilds");
    // In this order: each row is the next case of the process.
    QTest::newRow("first case builds") << 1;
    QTest::newRow("second case copies") << 1;
    QTest::newRow("third case copies") << 1;
}

void TestDatabaseTemplates::casesGetCopiesOfWhatTheBuildMade()
{
    QFETCH(int, expectedBuilds);
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("fruit"), build));
    QCOMPARE(builds, expectedBuilds);
    // What an earlier case added to its copy is not in this one, and the
    // sequence goes on from where the build left it.
    QCOMPARE(fruit(), QStringLiteral("1 apple, 2 pear"));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into fruit (name) values ('plum')")));
    QCOMPARE(fruit(), QStringLiteral("1 apple, 2 pear, 3 plum"));
}

void TestDatabaseTemplates::buildRunsOnADatabaseThatIsNotEmpty()
{
    const int before = builds;
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(TestDatabase::exec(QStringLiteral("create table basket (id integer)")));
    const QString name = TestDatabase::currentName();
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("fruit"), build));
    QCOMPARE(builds, before + 1);
    QCOMPARE(TestDatabase::currentName(), name);
    QCOMPARE(fruit(), QStringLiteral("1 apple, 2 pear"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from basket")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestDatabaseTemplates)
#include "tst_databasetemplates.moc"
