/*
 * Tests the configuration business object and its app-config entity. It covers how named values
 * render as JSON text, how text set on a JSON row merges into them, lookups and writes by key, the
 * filing of failures, the localization row and its defaults, and seeding. The mapper and the
 * business object come from the app registries, so every case shares them. init gives each case a
 * fresh database holding only the appconfig table and clears the filed errors. Rows are planted
 * with raw SQL through addRow and read back through storedValue, which checks what the business
 * object wrote.
 */
#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "datamapperappconfig.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"
#include "entitypermission.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using NamedValues = QHash<QString, QString>;

namespace {
// The text insertInitialData stores for the default locale and date format: members sorted by
// name, four-space indent, trailing newline.
const QString seededLocalization = QStringLiteral("{\n"
                                                  "    \"date_time_format\": \"d MMM yyyy\",\n"
                                                  "    \"locale\": \"en_US\"\n"
                                                  "}\n");
}

class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toJson_data();
    void toJson();
    void valueOfJsonRow_data();
    void valueOfJsonRow();

    void getValue_data();
    void getValue();
    void nonStringMembersLoadEmpty();
    void setValueMergesIntoJsonRow();
    void setValueOnMissingKeyInsertsPlainRow();
    void getConfigsLikeIsCaseSensitive();
    void failedLookupsAreFiled_data();
    void failedLookupsAreFiled();

    void getLocalization_data();
    void getLocalization();
    void savedLocalizationUpdatesStoredRow();
    void defaultLocalizationCannotBeUpdated();
    void insertInitialData();
    void insertInitialDataFailureIsFiledTwice();
    void registryAndPermissions();

private:
    // Registry singletons: the same objects serve every case, which is why init clears their
    // errors.
    static DataMapperAppConfig *mapper() { return AppMapperRegistry::instance()->getAppConfig(); }
    static BusinessConfiguration *business() { return AppBusinessRegistry::instance()->getConfiguration(); }
    static void addRow(const QString &key, bool json, const QString &value);
    static QString storedValue(const QString &key);
};

void TestConfiguration::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(mapper()->createTable(1));
    business()->clearErrors();
}

void TestConfiguration::cleanup()
{
    TestDatabase::dropCurrent();
}

// Key and value are pasted into the statement as they are, so they must hold no single quote.
// Every planted row starts at version 1.
void TestConfiguration::addRow(const QString &key, bool json, const QString &value)
{
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into appconfig (appkey, is_json, appvalue, version) "
                                              "values ('%1', %2, '%3', 1)")
                                   .arg(key, json ? QStringLiteral("true") : QStringLiteral("false"), value)));
}

// Reads the stored text of one key straight from the table, bypassing the mapper.
QString TestConfiguration::storedValue(const QString &key)
{
    return TestDatabase::scalar(QStringLiteral("select appvalue from appconfig where appkey = '%1'").arg(key))
        .toString();
}

// Members render sorted by code unit, so "B" precedes "a" and "b". A null value renders as "",
// quotes and backslashes are escaped, and non-ASCII characters are kept as they are.
void TestConfiguration::toJson_data()
{
    QTest::addColumn<NamedValues>("values");
    QTest::addColumn<QString>("json");

    QTest::newRow("no values") << NamedValues() << "{\n}\n";
    QTest::newRow("members by name") << NamedValues {{"locale", "en_US"}, {"date_time_format", "d MMM yyyy"}}
                                     << seededLocalization;
    QTest::newRow("upper case sorts first") << NamedValues {{"b", "1"}, {"B", "2"}, {"a", "3"}}
                                            << "{\n    \"B\": \"2\",\n    \"a\": \"3\",\n    \"b\": \"1\"\n}\n";
    QTest::newRow("null value is empty text") << NamedValues {{"name", QString()}} << "{\n    \"name\": \"\"\n}\n";
    QTest::newRow("escapes and UTF-8") << NamedValues {{"name", QStringLiteral("Kasir \"1\"\\ caf\u00e9")}}
                                       << QStringLiteral("{\n    \"name\": \"Kasir \\\"1\\\"\\\\ caf\u00e9\"\n}\n");
}

void TestConfiguration::toJson()
{
    QFETCH(NamedValues, values);
    QFETCH(QString, json);

    EntityAppConfig config;
    config.setNamedValues(values);
    QCOMPARE(config.toJson(), json);
}

// On a JSON row, an object's members replace or add named values, and members that are not strings
// become empty. An array, malformed text or empty text leaves the values as they were.
void TestConfiguration::valueOfJsonRow_data()
{
    QTest::addColumn<NamedValues>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<NamedValues>("after");

    const NamedValues start {{"a", "1"}, {"b", "2"}};
    QTest::newRow("merge replaces and adds")
        << start << R"({"b": "3", "c": "4"})" << NamedValues {{"a", "1"}, {"b", "3"}, {"c", "4"}};
    QTest::newRow("non-string member becomes empty")
        << start << R"({"a": 5, "b": true, "c": null})" << NamedValues {{"a", ""}, {"b", ""}, {"c", ""}};
    QTest::newRow("array changes nothing") << start << R"(["a", "b"])" << start;
    QTest::newRow("malformed changes nothing") << start << R"({"a": )" << start;
    QTest::newRow("empty text changes nothing") << start << "" << start;
}

void TestConfiguration::valueOfJsonRow()
{
    QFETCH(NamedValues, before);
    QFETCH(QString, text);
    QFETCH(NamedValues, after);

    EntityAppConfig config;
    // The row must be marked as JSON before setValue for the text to be parsed into named values.
    config.setIsStoredAsJSON(true);
    config.setNamedValues(before);
    config.setValue(text);
    QCOMPARE(config.getNamedValues(), after);
    // The row reads back as its named values, not as the text last set.
    QCOMPARE(config.getValue(), config.toJson());

    // A plain row keeps the text as given and never touches its named values.
    EntityAppConfig plain;
    plain.setNamedValues(before);
    plain.setValue(text);
    QCOMPARE(plain.getValue(), text);
    QCOMPARE(plain.getNamedValues(), before);
}

// The compact stored localization comes back rebuilt, as seededLocalization. A missing key gives a
// null string. A key holding quotes matches nothing and files no error, so the key is sent as
// data.
void TestConfiguration::getValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("isNull");

    QTest::newRow("plain row") << "app_version"
                               << "1.1" << false;
    QTest::newRow("JSON row as rebuilt text") << "localization" << seededLocalization << false;
    QTest::newRow("missing key") << "cashier_printer"
                                 << "" << true;
    QTest::newRow("quote in key is data") << "app_version' or '1'='1"
                                          << "" << true;
}

void TestConfiguration::getValue()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, isNull);
    addRow(QStringLiteral("app_version"), false, QStringLiteral("1.1"));
    addRow(QStringLiteral("localization"), true,
           QStringLiteral(R"({"locale":"en_US","date_time_format":"d MMM yyyy"})"));

    const QString found = business()->getValue(key);
    QCOMPARE(found.isNull(), isNull);
    QCOMPARE(found, value);
    QVERIFY(!business()->hasErrors());
}

// The number 2 loads as an empty value, and the update writes it back as "": the number is lost.
void TestConfiguration::nonStringMembersLoadEmpty()
{
    addRow(QStringLiteral("cashier_printer"), true, QStringLiteral(R"({"copies": 2, "name": "Epson"})"));

    EntityAppConfig *row = business()->getConfig(QStringLiteral("cashier_printer"));
    QVERIFY(row);
    QVERIFY(row->getNamedValue(QStringLiteral("copies")).isEmpty());
    QCOMPARE(row->getNamedValue(QStringLiteral("name")), QStringLiteral("Epson"));
    // The update rebuilds the stored text from the named values rather than writing the text that
    // was loaded.
    QVERIFY(business()->update(row));
    QCOMPARE(storedValue(QStringLiteral("cashier_printer")),
             QStringLiteral("{\n    \"copies\": \"\",\n    \"name\": \"Epson\"\n}\n"));
}

// Merging goes through an update of the existing row: version 1 becomes 2 and no second row
// appears.
void TestConfiguration::setValueMergesIntoJsonRow()
{
    addRow(QStringLiteral("cashier_printer"), true, QStringLiteral(R"({"a": "1", "b": "2"})"));

    QVERIFY(business()->setValue(QStringLiteral("cashier_printer"), QStringLiteral(R"({"b": "3", "c": "4"})")));
    QCOMPARE(storedValue(QStringLiteral("cashier_printer")),
             QStringLiteral("{\n    \"a\": \"1\",\n    \"b\": \"3\",\n    \"c\": \"4\"\n}\n"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from appconfig")).toInt(), 2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from appconfig")).toInt(), 1);
}

// A key with no row gets a new plain row. The text is stored verbatim even though it looks like
// JSON, is_json is false and the description stays null.
void TestConfiguration::setValueOnMissingKeyInsertsPlainRow()
{
    const QString text = QStringLiteral(R"({"a": "1"})");
    QVERIFY(business()->setValue(QStringLiteral("app_version"), text));
    QCOMPARE(storedValue(QStringLiteral("app_version")), text);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select is_json from appconfig")).toBool(), false);
    QVERIFY(TestDatabase::scalar(QStringLiteral("select description from appconfig")).isNull());

    // A second call updates the row it made.
    QVERIFY(business()->setValue(QStringLiteral("app_version"), QStringLiteral("1.2")));
    QCOMPARE(storedValue(QStringLiteral("app_version")), QStringLiteral("1.2"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from appconfig")).toInt(), 1);
}

// Matching is by prefix and case-sensitive, so KITCHEN_PRINTER_X is left out. The keys are sorted
// because the rows' order is not part of the check.
void TestConfiguration::getConfigsLikeIsCaseSensitive()
{
    addRow(QStringLiteral("kitchen_printer_1"), true, QStringLiteral("{}"));
    addRow(QStringLiteral("cashier_printer"), true, QStringLiteral("{}"));
    addRow(QStringLiteral("kitchen_printer_2016_03_05_09_05_00"), true, QStringLiteral("{}"));
    addRow(QStringLiteral("KITCHEN_PRINTER_X"), true, QStringLiteral("{}"));

    QStringList keys;
    const QList<EntityAppConfig *> rows = business()->getConfigsLike(QStringLiteral("kitchen_printer"));
    for (const EntityAppConfig *row : rows)
        keys.append(row->getKey());
    // Sorting makes the comparison independent of the order the rows come back in.
    keys.sort();
    QCOMPARE(keys, (QStringList {"kitchen_printer_1", "kitchen_printer_2016_03_05_09_05_00"}));
}

// The five business calls that reach the appconfig table. Each must file exactly one error under
// its own name.
void TestConfiguration::failedLookupsAreFiled_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("getValue") << "getValue";
    QTest::newRow("getConfig") << "getConfig";
    QTest::newRow("getConfigsLike") << "getConfigsLike";
    QTest::newRow("setValue") << "setValue";
    QTest::newRow("getLocalization") << "getLocalization";
}

void TestConfiguration::failedLookupsAreFiled()
{
    QFETCH(QString, operation);
    // With the table gone, every call below fails in the database.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table appconfig")));
    QSignalSpy errors(business(), &HYXBusinessLogic::error);

    const QString key = QStringLiteral("app_version");
    if (operation == QLatin1String("getValue"))
        QVERIFY(business()->getValue(key).isNull());
    else if (operation == QLatin1String("getConfig"))
        QVERIFY(!business()->getConfig(key));
    else if (operation == QLatin1String("getConfigsLike"))
        QVERIFY(business()->getConfigsLike(key).isEmpty());
    else if (operation == QLatin1String("setValue"))
        QVERIFY(!business()->setValue(key, QStringLiteral("1.1")));
    else
        QCOMPARE(business()->getLocalization()->getLocale(), QStringLiteral("en_US"));

    QCOMPARE(errors.count(), 1);
    const QString message = errors.at(0).at(0).toString();
    // For example "[getConfigsLike] " for that row. The text after the prefix names the missing
    // table.
    QVERIFY2(message.startsWith(QLatin1Char('[') + operation + QLatin1String("] ")), qPrintable(message));
    QVERIFY(message.contains(QLatin1String("appconfig")));
    // The business object takes the mapper's text when it files it.
    QVERIFY(!mapper()->hasError());
}

// With no row, getLocalization gives the defaults and the result is unsaved. A stored row gives
// its own values and is saved. A row without a date format gives a null format, not the default.
void TestConfiguration::getLocalization_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("saved");

    QTest::newRow("no row gives defaults") << ""
                                           << "en_US"
                                           << "d MMM yyyy" << false;
    QTest::newRow("stored row") << R"({"locale": "id_ID", "date_time_format": "dd/MM/yyyy"})"
                                << "id_ID"
                                << "dd/MM/yyyy" << true;
    QTest::newRow("row without format") << R"({"locale": "id_ID"})"
                                        << "id_ID" << QString() << true;
}

void TestConfiguration::getLocalization()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(bool, saved);
    if (!stored.isEmpty())
        addRow(QStringLiteral("localization"), true, stored);

    EntityConfigLocalizationFormat *localization = business()->getLocalization();
    QVERIFY(localization);
    // The localization object lives under the mapper's shared entity parent, not under the caller.
    QCOMPARE(localization->parent(), AppDataMapper::getEntityParent());
    QCOMPARE(localization->getKey(), QStringLiteral("localization"));
    QVERIFY(localization->getIsStoredAsJSON());
    QCOMPARE(localization->getLocale(), locale);
    QCOMPARE(localization->getDateTimeFormat().isNull(), format.isNull());
    QCOMPARE(localization->getDateTimeFormat(), format);
    // The result counts as saved exactly when it carries a real id, that is, when it was read from
    // a row.
    QCOMPARE(localization->getId() != HYXEntity::NoValue, saved);
    QVERIFY(!business()->hasErrors());
}

// Two updates of the seeded row: version goes 1, 2, 3. The stored text holds both changes, sorted
// by member name, in one row.
void TestConfiguration::savedLocalizationUpdatesStoredRow()
{
    QVERIFY(business()->insertInitialData());
    const int id = TestDatabase::scalar(QStringLiteral("select id from appconfig")).toInt();

    EntityConfigLocalizationFormat *localization = business()->getLocalization();
    QCOMPARE(localization->getId(), id);
    localization->setLocale(QStringLiteral("id_ID"));
    QVERIFY2(business()->update(localization), qPrintable(business()->errorString()));
    localization->setDateTimeFormat(QStringLiteral("dd/MM/yyyy"));
    QVERIFY2(business()->update(localization), qPrintable(business()->errorString()));

    QCOMPARE(storedValue(QStringLiteral("localization")),
             QStringLiteral("{\n    \"date_time_format\": \"dd/MM/yyyy\",\n    \"locale\": \"id_ID\"\n}\n"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from appconfig")).toInt(), 3);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from appconfig")).toInt(), 1);
}

// With no row in the table, the default localization has nothing to update. The update fails, an
// error is filed and no row is added.
void TestConfiguration::defaultLocalizationCannotBeUpdated()
{
    EntityConfigLocalizationFormat *localization = business()->getLocalization();
    QVERIFY(!business()->update(localization));
    QVERIFY(business()->hasErrors());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from appconfig")).toInt(), 0);
}

void TestConfiguration::insertInitialData()
{
    QVERIFY(business()->insertInitialData());
    // The seeded row is a JSON row with no description, at version 1.
    QCOMPARE(storedValue(QStringLiteral("localization")), seededLocalization);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select is_json from appconfig")).toBool(), true);
    QVERIFY(TestDatabase::scalar(QStringLiteral("select description from appconfig")).isNull());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from appconfig")).toInt(), 1);
}

// The failed insert inside insertInitialData is filed first under "insert", then again under
// "insertinitialdata", with the same text.
void TestConfiguration::insertInitialDataFailureIsFiledTwice()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table appconfig")));
    QSignalSpy errors(business(), &HYXBusinessLogic::error);

    QVERIFY(!business()->insertInitialData());
    QCOMPARE(errors.count(), 2);
    const QString insert = errors.at(0).at(0).toString();
    const QString initial = errors.at(1).at(0).toString();
    QVERIFY(insert.startsWith(QLatin1String("[insert] ")));
    QVERIFY(initial.startsWith(QLatin1String("[insertinitialdata] ")));
    // Everything from the first space on, the text after the bracketed name, must match between
    // the two messages.
    QCOMPARE(insert.mid(insert.indexOf(QLatin1Char(' '))), initial.mid(initial.indexOf(QLatin1Char(' '))));
    QVERIFY(initial.contains(QLatin1String("appconfig")));
}

void TestConfiguration::registryAndPermissions()
{
    QVERIFY(business());
    QCOMPARE(business()->getName(), QStringLiteral("Configuration"));
    QCOMPARE(business()->getDataMapper(), static_cast<HYXDataMapper *>(mapper()));
    QCOMPARE(mapper()->getName(), QStringLiteral("appconfig"));
    QCOMPARE(BusinessConfiguration::getDefaultLocale(), QStringLiteral("en_US"));
    QCOMPARE(BusinessConfiguration::getDefaultDateFormat(), QStringLiteral("d MMM yyyy"));

    // The caller owns the returned list and its entries: unique_ptr frees the list and qDeleteAll
    // frees the entries.
    std::unique_ptr<QList<EntityPermission *>> permissions(business()->permissions());
    QCOMPARE(permissions->size(), 1);
    QCOMPARE(permissions->first()->getPermissionKey(), 0);
    QCOMPARE(permissions->first()->getPermissionName(), QStringLiteral("Manage Configurations"));
    qDeleteAll(*permissions);
}

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
