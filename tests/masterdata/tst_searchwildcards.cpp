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

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The names every table holds: two that a wildcard would confuse, one with
// a percent sign and one with the escape character.
const QStringList Names = {QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("5%"),
                           QStringLiteral("a\\b")};

template<class T>
QStringList names(const QList<T *> &rows)
{
    QStringList result;
    for (T *row : rows)
        result.append(row->property("Nama").toString());
    qDeleteAll(rows);
    std::sort(result.begin(), result.end());
    return result;
}

using Search = std::function<QStringList(const QString &)>;

Search searchOf(const QString &mapper)
{
    PosMapperRegistry *r = PosMapperRegistry::instance();
    if (mapper == QLatin1String("bank"))
        return [r](const QString &text) { return names(r->getBank()->search(text)); };
    if (mapper == QLatin1String("member"))
        return [r](const QString &text) { return names(r->getMember()->search(text)); };
    if (mapper == QLatin1String("agent"))
        return [r](const QString &text) { return names(r->getAgent()->search(text)); };
    if (mapper == QLatin1String("employee"))
        return [r](const QString &text) { return names(r->getEmployee()->search(text)); };
    if (mapper == QLatin1String("supplier"))
        return [r](const QString &text) { return names(r->getSupplier()->search(text)); };
    if (mapper == QLatin1String("supplier by code or name")) {
        return [r](const QString &text) {
            HYXPaging criteria;
            criteria.addWhere(QStringLiteral("kode"), text);
            criteria.addWhere(QStringLiteral("nama"), text);
            return names(r->getSupplier()->search(&criteria));
        };
    }
    if (mapper == QLatin1String("restaurant table"))
        return [](const QString &text) { return names(KovarMapperRegistry::instance()->getMeja()->search(text)); };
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
    QVERIFY(TestDatabase::createFresh());
    PosMapperRegistry *r = PosMapperRegistry::instance();
    QVERIFY(r->getBank()->createTable(1));
    QVERIFY(r->getMember()->createTable(1));
    QVERIFY(r->getAgent()->createTable(1));
    QVERIFY(r->getEmployee()->createTable(1));
    QVERIFY(r->getSupplier()->createTable(1));
    QVERIFY(KovarMapperRegistry::instance()->getMeja()->createTable(1));
    for (int i = 0; i < Names.size(); ++i) {
        const QString kode = QStringLiteral("'K%1'").arg(i);
        // The names are the test's own; the backslash is a plain character
        // in a standard string literal.
        const QString nama = QLatin1Char('\'') + Names.at(i) + QLatin1Char('\'');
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
    TestDatabase::dropCurrent();
}

void TestSearchWildcards::matchedAsTyped_data()
{
    QTest::addColumn<QString>("mapper");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    const QStringList mappers = {QStringLiteral("bank"),     QStringLiteral("member"),
                                 QStringLiteral("agent"),    QStringLiteral("employee"),
                                 QStringLiteral("supplier"), QStringLiteral("supplier by code or name"),
                                 QStringLiteral("restaurant table")};
    for (const QString &mapper : mappers) {
        const auto row = [&mapper](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(mapper + QLatin1String(": ") + QLatin1String(what))) << mapper;
        };
        row("percent sign") << QStringLiteral("%") << QStringList{QStringLiteral("5%")};
        row("underscore") << QStringLiteral("_") << QStringList{QStringLiteral("a_b")};
        row("underscore between letters") << QStringLiteral("a_b") << QStringList{QStringLiteral("a_b")};
        row("backslash") << QStringLiteral("\\") << QStringList{QStringLiteral("a\\b")};
        row("plain letter") << QStringLiteral("x") << QStringList{QStringLiteral("axb")};
        QStringList all = Names;
        std::sort(all.begin(), all.end());
        row("empty") << QString() << all;
    }
}

void TestSearchWildcards::matchedAsTyped()
{
    QFETCH(QString, mapper);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    const Search search = searchOf(mapper);
    QVERIFY(search);
    QCOMPARE(search(typed), found);
}

QTEST_MAIN(TestSearchWildcards)
#include "tst_searchwildcards.moc"
