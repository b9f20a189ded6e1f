/*
 * Checks that searching the running-number keys and the settings finds the typed text literally.
 * Each case starts from a fresh database holding the same four names in both tables. It then
 * compares the sorted names a search returns with the one name expected. Every case runs twice,
 * once through the key mapper's search and once through the settings mapper's getLike.
 */
#include "appmapperregistry.h"
#include "datamapperappconfig.h"
#include "datamapperkey.h"
#include "entityappconfig.h"
#include "entitykey.h"
#include "testdatabase.h"

#include <QtTest>

#include <algorithm>

namespace {

// Names that a wildcard would confuse, one with a percent sign and one with
// the escape character.
const QStringList Names = {QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("5%"), QStringLiteral("a\\b")};

}

// The searches of running numbers and settings match % and _ as typed,
// never as wildcards.
class TestSearchWildcards : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void matchedAsTyped_data();
    void matchedAsTyped();
};

void TestSearchWildcards::init()
{
    // Each data row gets a new database, so the four inserted names never pile up from one row to
    // the next.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(AppMapperRegistry::instance()->getKey()->createTable(1));
    QVERIFY(AppMapperRegistry::instance()->getAppConfig()->createTable(1));
    for (const QString &name : Names) {
        // The names are the test's own; a backslash is a plain character in
        // a standard string literal.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into keytable (key_name, next_id, increment_by, format, description, no_zero, "
                           "version) values ('%1', 1, 1, 'yy', 'test', 4, 1)")
                .arg(name)));
        // The same name also goes in as a setting key, so both searches choose among the same four
        // names.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into appconfig (appkey, is_json, appvalue, version) values ('%1', false, '', 1)")
                .arg(name)));
    }
}

void TestSearchWildcards::cleanup()
{
    TestDatabase::dropCurrent();
}

void TestSearchWildcards::matchedAsTyped_data()
{
    QTest::addColumn<bool>("settings");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    // Every case is added once per table, and the prefix keeps the row names unique, e.g. "running
    // numbers: underscore" and "settings: underscore".
    for (const bool settings : {false, true}) {
        const auto row = [settings](const char *name) -> QTestData & {
            return QTest::newRow(
                       qPrintable(QLatin1String(settings ? "settings: " : "running numbers: ") + QLatin1String(name)))
                << settings;
        };
        row("percent sign") << QStringLiteral("%") << QStringList {QStringLiteral("5%")};
        row("underscore") << QStringLiteral("_") << QStringList {QStringLiteral("a_b")};
        // If the underscore acted as a wildcard, axb would also be found here, with x in the
        // underscore's place.
        row("underscore between letters") << QStringLiteral("a_b") << QStringList {QStringLiteral("a_b")};
        // The backslash has to match itself rather than escape the character after it.
        row("backslash") << QStringLiteral("\\") << QStringList {QStringLiteral("a\\b")};
        row("plain letter") << QStringLiteral("x") << QStringList {QStringLiteral("axb")};
    }
}

void TestSearchWildcards::matchedAsTyped()
{
    QFETCH(bool, settings);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    QStringList names;
    if (settings) {
        const QList<EntityAppConfig *> rows = AppMapperRegistry::instance()->getAppConfig()->getLike(typed);
        for (const EntityAppConfig *row : rows)
            names.append(row->getKey());
        // The returned rows are deleted here once their names are read.
        qDeleteAll(rows);
    } else {
        const QList<EntityKey *> rows = AppMapperRegistry::instance()->getKey()->search(typed);
        for (const EntityKey *row : rows)
            names.append(row->getKeyName());
        qDeleteAll(rows);
    }
    // Sorting makes the comparison independent of the order in which the rows come back.
    std::sort(names.begin(), names.end());
    QCOMPARE(names, found);
}

QTEST_MAIN(TestSearchWildcards)
#include "tst_searchwildcards.moc"
