/*
 * Checks that every master-data search treats % and _ in the typed text as plain characters, not
 * as wildcards. Before each data row, a fresh database gets the bank, member, agent, employee,
 * supplier and restaurant-table tables, each filled with the same WildcardSearch names. The data
 * function adds one row per search label. The test then hands searchOf to WildcardSearch::check,
 * which runs that row's search and compares the names found. searchOf is the only link between a
 * row's label and the mapper that is queried.
 */
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "datamapperemployee.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "datamappersupplier.h"
#include "entityagent.h"
#include "entitybank.h"
#include "entityemployee.h"
#include "entitymeja.h"
#include "entitymember.h"
#include "entitysupplier.h"
#include "hyxentity.h"
#include "hyxpaging.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"
#include "wildcardsearch.h"

#include <QtTest>

namespace {

// The names every table holds.
const QStringList Names = WildcardSearch::names();

using WildcardSearch::namesOf;
using WildcardSearch::Search;

// Turns a row label into a callable that runs one mapper's text search and reduces the entities
// found to their names with namesOf. An unknown label yields an empty Search.
Search searchOf(const QString &mapper)
{
    // The lambdas capture the registry pointer rather than a mapper, so each call asks the
    // registry for its mapper when the search runs.
    PosMapperRegistry *r = PosMapperRegistry::instance();
    if (mapper == QLatin1String("bank"))
        return [r](const QString &text) { return namesOf(r->getBank()->search(text)); };
    if (mapper == QLatin1String("member"))
        return [r](const QString &text) { return namesOf(r->getMember()->search(text)); };
    if (mapper == QLatin1String("agent"))
        return [r](const QString &text) { return namesOf(r->getAgent()->search(text)); };
    if (mapper == QLatin1String("employee"))
        return [r](const QString &text) { return namesOf(r->getEmployee()->search(text)); };
    if (mapper == QLatin1String("supplier"))
        return [r](const QString &text) { return namesOf(r->getSupplier()->search(text)); };
    // This row uses the paging-criteria overload instead of the text one. The same text is set as
    // the condition on both kode and nama.
    if (mapper == QLatin1String("supplier by code or name")) {
        return [r](const QString &text) {
            HYXPaging criteria;
            criteria.addWhere(QStringLiteral("kode"), text);
            criteria.addWhere(QStringLiteral("nama"), text);
            return namesOf(r->getSupplier()->search(&criteria));
        };
    }
    // Restaurant tables come from the other registry, so this lambda captures nothing.
    if (mapper == QLatin1String("restaurant table"))
        return [](const QString &text) { return namesOf(KovarMapperRegistry::instance()->getMeja()->search(text)); };
    return Search();
}

}

// Every search of the master data matches % and _ as typed, never as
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
    registerMasterdataModule();
}

void TestSearchWildcards::init()
{
    // Runs before every data row, so each row searches a database that holds exactly the names
    // inserted below.
    QVERIFY(TestDatabase::createFresh());
    PosMapperRegistry *r = PosMapperRegistry::instance();
    QVERIFY(r->getBank()->createTable(1));
    QVERIFY(r->getMember()->createTable(1));
    QVERIFY(r->getAgent()->createTable(1));
    QVERIFY(r->getEmployee()->createTable(1));
    QVERIFY(r->getSupplier()->createTable(1));
    QVERIFY(KovarMapperRegistry::instance()->getMeja()->createTable(1));
    // Row i gets the code K<i>, already quoted for the SQL, so codes stay distinct across all
    // names in every table.
    for (int i = 0; i < Names.size(); ++i) {
        const QString kode = QStringLiteral("'K%1'").arg(i);
        // The names are the test's own; the backslash is a plain character
        // in a standard string literal.
        const QString nama = QLatin1Char('\'') + Names.at(i) + QLatin1Char('\'');
        // Shared value prefix for the four contact tables: code, name, address, phone and an empty
        // e-mail. Each insert below appends its own trailing columns to it.
        const QString person = kode + QLatin1String(", ") + nama + QLatin1String(", 'Jl. 1', '021', ''");
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into bank (kode, nama, account_type, active, version) values (%1, %2, 1, true, 1)")
                .arg(kode, nama)));
        QVERIFY(TestDatabase::exec(QStringLiteral("insert into member (kode, nama, alamat, telp, email, "
                                                  "discount_percentage, version) values (%1, 0, 1)")
                                       .arg(person)));
        QVERIFY(TestDatabase::exec(QStringLiteral("insert into agent (kode, nama, alamat, telp, email, "
                                                  "commision_perc, version) values (%1, 0, 1)")
                                       .arg(person)));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) values (%1, 1)")
                .arg(person)));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) values (%1, 1)")
                .arg(person)));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into meja (kode, nama, version) values (%1, %2, 1)").arg(kode, nama)));
    }
}

void TestSearchWildcards::cleanup()
{
    // Dropping the database after each row keeps one row from seeing another row's data.
    TestDatabase::dropCurrent();
}

void TestSearchWildcards::matchedAsTyped_data()
{
    // One data row per label that searchOf knows. A label spelled differently here would get an
    // empty Search.
    WildcardSearch::addRows({QStringLiteral("bank"), QStringLiteral("member"), QStringLiteral("agent"),
                             QStringLiteral("employee"), QStringLiteral("supplier"),
                             QStringLiteral("supplier by code or name"), QStringLiteral("restaurant table")});
}

void TestSearchWildcards::matchedAsTyped()
{
    WildcardSearch::check(searchOf);
}

QTEST_MAIN(TestSearchWildcards)
#include "tst_searchwildcards.moc"
