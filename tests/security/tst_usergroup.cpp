/*
 * Tests BusinessUserGroup lookups and writes against a fresh database. Lookup by name ignores
 * letter case but nothing else. Listing is sorted by name and takes % and _ literally. An exact
 * duplicate name is refused, and so is deleting a group still used by a user or a grant. Each test
 * seeds its own rows through SecurityFixture. Failures are seen through the error signal, whose
 * text starts with the operation in brackets, and through row counts.
 */
#include "appbusinessregistry.h"
#include "businessusergroup.h"
#include "entityusergroup.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

class TestUserGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findByGroupNameIgnoresCase_data();
    void findByGroupNameIgnoresCase();
    void findAllSortsAndTreatsWildcards_data();
    void findAllSortsAndTreatsWildcards();
    void insertRefusesExactDuplicate_data();
    void insertRefusesExactDuplicate();
    void removeRefusesGroupInUse_data();
    void removeRefusesGroupInUse();

private:
    BusinessUserGroup *groups() const { return AppBusinessRegistry::instance()->getUserGroup(); }
};

void TestUserGroup::initTestCase()
{
    registerSecurityModule();
}

void TestUserGroup::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    groups()->clearErrors();
}

void TestUserGroup::cleanup()
{
    TestDatabase::dropCurrent();
}

void TestUserGroup::findByGroupNameIgnoresCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");

    QTest::newRow("as stored") << QStringLiteral("Kasir") << true;
    QTest::newRow("lower case") << QStringLiteral("kasir") << true;
    QTest::newRow("upper case") << QStringLiteral("KASIR") << true;
    QTest::newRow("mixed case") << QStringLiteral("kAsIr") << true;
    QTest::newRow("prefix only") << QStringLiteral("Kasi") << false;
    QTest::newRow("trailing blank") << QStringLiteral("Kasir ") << false;
    QTest::newRow("unknown") << QStringLiteral("Dapur") << false;
}

// Only the whole name matches, in any letter case; a prefix or a trailing blank finds nothing, and
// neither is an error.
void TestUserGroup::findByGroupNameIgnoresCase()
{
    QFETCH(QString, asked);
    QFETCH(bool, found);
    const int id = SecurityFixture::group(QStringLiteral("Kasir"));

    EntityUserGroup *group = groups()->findByGroupName(asked);
    QCOMPARE(bool(group), found);
    QVERIFY(!groups()->hasErrors());
    if (!found)
        return;
    QCOMPARE(group->getId(), id);
    QCOMPARE(group->getGroupName(), QStringLiteral("Kasir"));
    // The name must also be readable through the Qt property system under "GroupName".
    QCOMPARE(group->property("GroupName").toString(), group->getGroupName());
}

void TestUserGroup::findAllSortsAndTreatsWildcards_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty: all, by name") << QString()
                                         << QStringList {QStringLiteral("admin"), QStringLiteral("kasir"),
                                                         QStringLiteral("waiter")};
    QTest::newRow("part of a name") << QStringLiteral("it") << QStringList {QStringLiteral("waiter")};
    // As wildcards, "a%r" would match kasir and waiter and "d_i" would match admin; read as typed,
    // no name contains them.
    QTest::newRow("percent matched as typed") << QStringLiteral("a%r") << QStringList();
    QTest::newRow("underscore matched as typed") << QStringLiteral("d_i") << QStringList();
    QTest::newRow("no match") << QStringLiteral("zz") << QStringList();
}

// The groups are inserted out of order, so a sorted result shows findAll sorts by name rather than
// keeping insertion order.
void TestUserGroup::findAllSortsAndTreatsWildcards()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    for (const char *name : {"waiter", "admin", "kasir"})
        QVERIFY(SecurityFixture::group(QLatin1String(name)) > 0);

    QStringList names;
    const QList<EntityUserGroup *> found = groups()->findAll(filter);
    for (const EntityUserGroup *group : found)
        names.append(group->getGroupName());
    QCOMPARE(names, expected);
    QVERIFY(!groups()->hasErrors());
}

void TestUserGroup::insertRefusesExactDuplicate_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("same characters") << QStringLiteral("kasir") << false;
    QTest::newRow("other letter case") << QStringLiteral("Kasir") << true;
}

// Unlike findByGroupName, the duplicate check on insert compares letter case. "Kasir" is accepted
// next to "kasir", giving 2 rows, while "kasir" is refused with an "[insert] " error, leaving 1.
void TestUserGroup::insertRefusesExactDuplicate()
{
    QFETCH(QString, second);
    QFETCH(bool, accepted);

    EntityUserGroup first;
    first.setGroupName(QStringLiteral("kasir"));
    QVERIFY(groups()->insert(&first));
    QVERIFY(first.getId() > 0);

    QSignalSpy filed(groups(), &HYXBusinessLogic::error);
    EntityUserGroup other;
    other.setGroupName(second);
    QCOMPARE(groups()->insert(&other), accepted);
    QCOMPARE(filed.count(), accepted ? 0 : 1);
    if (!accepted)
        QVERIFY(filed.first().at(0).toString().startsWith(QLatin1String("[insert] ")));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from user_group")).toInt(), accepted ? 2 : 1);
}

void TestUserGroup::removeRefusesGroupInUse_data()
{
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<bool>("withGrant");

    QTest::newRow("unused") << false << false;
    QTest::newRow("a user belongs to it") << true << false;
    QTest::newRow("it holds a grant") << false << true;
}

// A group used by a user or by a grant must not be removed. The refusal is filed once with a
// "[delete] " prefix and the row stays; an unused group is deleted without error.
void TestUserGroup::removeRefusesGroupInUse()
{
    QFETCH(bool, withUser);
    QFETCH(bool, withGrant);
    const int id = SecurityFixture::group(QStringLiteral("kasir"));
    if (withUser)
        QVERIFY(SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("x"), id) > 0);
    if (withGrant) {
        const int sales = SecurityFixture::business(QStringLiteral("Sales"));
        QVERIFY(SecurityFixture::grant(id, SecurityFixture::permission(sales, 0, QStringLiteral("Add")), 2) > 0);
    }
    const bool inUse = withUser || withGrant;

    auto group = static_cast<EntityUserGroup *>(groups()->find(id));
    QVERIFY(group);
    QSignalSpy filed(groups(), &HYXBusinessLogic::error);
    QCOMPARE(groups()->remove(group), !inUse);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from user_group")).toInt(), inUse ? 1 : 0);
    QCOMPARE(filed.count(), inUse ? 1 : 0);
    if (inUse)
        QVERIFY(filed.first().at(0).toString().startsWith(QLatin1String("[delete] ")));
}

QTEST_MAIN(TestUserGroup)
#include "tst_usergroup.moc"
