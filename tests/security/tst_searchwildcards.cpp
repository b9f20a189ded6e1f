/*
 * Runs the shared wildcard cases of WildcardSearch against three searches. init() gives every name
 * from WildcardSearch::names() its own group and a user of that name. searchOf() maps each row
 * label to a function that runs one mapper search and returns the names found, sorted.
 * WildcardSearch::addRows and check supply the rows and compare the results.
 */
#include "securityfixture.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "datamapperuser.h"
#include "datamapperusergroup.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "securitymodule.h"
#include "testdatabase.h"
#include "wildcardsearch.h"

#include <QSharedPointer>
#include <QtTest>

namespace {

// Read once at static initialisation, so every init() creates the same set of names.
const QStringList Names = WildcardSearch::names();

using WildcardSearch::Search;
using WildcardSearch::sorted;

// An unknown label yields an empty Search.
Search searchOf(const QString &what)
{
    AppMapperRegistry *r = AppMapperRegistry::instance();
    if (what == QLatin1String("users")) {
        return [r](const QString &text) {
            QStringList found;
            const QList<EntityUser *> users = r->getUser()->search(text);
            for (EntityUser *user : users)
                found.append(user->getUserName());
            // The plain search returns objects deleted here once their names are copied; the
            // shared variant needs no delete.
            qDeleteAll(users);
            // Sorting makes the comparison independent of the order the database returns rows in.
            return sorted(found);
        };
    }
    if (what == QLatin1String("users, shared")) {
        return [r](const QString &text) {
            QStringList found;
            const QList<QSharedPointer<EntityUser>> users = r->getUser()->searchShared(text);
            for (const QSharedPointer<EntityUser> &user : users)
                found.append(user->getUserName());
            return sorted(found);
        };
    }
    if (what == QLatin1String("groups")) {
        return [r](const QString &text) {
            QStringList found;
            const QList<EntityUserGroup *> groups = r->getUserGroup()->search(text);
            for (EntityUserGroup *group : groups)
                found.append(group->getGroupName());
            qDeleteAll(groups);
            return sorted(found);
        };
    }
    return Search();
}

}

// The searches of users and groups match % and _ as typed, never as
// wildcards.
class TestSearchWildcards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void matchedAsTyped_data();
    void matchedAsTyped();
};

void TestSearchWildcards::initTestCase()
{
    registerSecurityModule();
}

void TestSearchWildcards::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    for (const QString &name : Names) {
        const int group = SecurityFixture::group(name);
        // A positive id means the group was created; the user is then placed in it.
        QVERIFY(group > 0);
        // First and last names hold no character of the searches.
        QVERIFY(
            SecurityFixture::user(name, QStringLiteral("rahasia"), group, QStringLiteral("Fn"), QStringLiteral("Ln"))
            > 0);
    }
}

void TestSearchWildcards::cleanup()
{
    // Memory is cleared before the database is dropped, so no loaded objects from this test reach
    // the next.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSearchWildcards::matchedAsTyped_data()
{
    WildcardSearch::addRows({QStringLiteral("users"), QStringLiteral("users, shared"), QStringLiteral("groups")});
}

void TestSearchWildcards::matchedAsTyped()
{
    WildcardSearch::check(searchOf);
}

QTEST_MAIN(TestSearchWildcards)
#include "tst_searchwildcards.moc"
