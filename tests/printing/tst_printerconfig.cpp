/*
 * Qt Test suite for the "Printer Config" business and its cashier and kitchen printer rows, which
 * are stored as appconfig rows. Each test gets a fresh database with an appconfig table, and the
 * error lists of both businesses are cleared before it runs. Rows are either inserted through the
 * configuration business or written straight with SQL by addRow. They are then read back as typed
 * rows through the printer business, or inspected raw through storedObject. A data-driven test
 * runs each accessor on every row type it applies to, using a table of type-erased setter and
 * getter pairs.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "businessprinterconfig.h"
#include "datamapperappconfig.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"
#include "entitypermission.h"
#include "posbusinessregistry.h"
#include "printingmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

// The cashier and kitchen printer configurations: rows of appconfig holding
// a JSON object of texts, handed out as typed rows by "Printer Config".
class TestPrinterConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void accessors_data();
    void accessors();
    void storedAsJsonOfTexts();
    void savedRowReadsBackAndUpdates();
    void cashierPrinter();
    void kitchenPrinterByKey();
    void allKitchenPrinters();
    void failedReadIsFiled();

private:
    static BusinessPrinterConfig *business() { return PosBusinessRegistry::instance()->getPrinterConfig(); }
    static BusinessConfiguration *configuration() { return AppBusinessRegistry::instance()->getConfiguration(); }
    // Inserts a row with SQL, bypassing the mappers; a failed insert fails the test, though
    // QVERIFY2 only returns from this helper.
    static void addRow(const QString &key, const QString &json);
    // Returns an empty object when the key has no row, the query fails, or the stored text is not
    // a JSON object.
    static QJsonObject storedObject(const QString &key);
};

namespace {

// One named value with its accessors, on either kind of printer row.
struct Accessor
{
    const char *name;
    // Both flags false means the value exists on both row types; a typed accessor sets exactly one
    // of them.
    bool kitchenOnly;
    bool cashierOnly;
    // Takes the base type; typed accessors cast down, so they must only be called on the row type
    // their flags allow.
    std::function<void(EntityConfigPrinter *, const QString &)> set;
    std::function<QString(const EntityConfigPrinter *)> get;
};

// The cashier flag is the negation of the kitchen flag: "format" passes false and so becomes
// cashier-only.
template<class Row>
Accessor typedAccessor(const char *name, bool kitchenOnly, void (Row::*set)(const QString &),
                       QString (Row::*get)() const)
{
    return {name, kitchenOnly, !kitchenOnly,
            [set](EntityConfigPrinter *row, const QString &v) { (static_cast<Row *>(row)->*set)(v); },
            [get](const EntityConfigPrinter *row) { return (static_cast<const Row *>(row)->*get)(); }};
}

// Both flags are false and no cast is made, since the members belong to the shared base.
Accessor commonAccessor(const char *name, void (EntityConfigPrinter::*set)(const QString &),
                        QString (EntityConfigPrinter::*get)() const)
{
    return {name, false, false, [set](EntityConfigPrinter *row, const QString &v) { (row->*set)(v); },
            [get](const EntityConfigPrinter *row) { return (row->*get)(); }};
}

// The list is rebuilt on every call, and accessors() looks entries up by index, so their order
// must stay fixed. Its 7 common, 1 cashier and 3 kitchen entries give 7×2+1+3 = 18 data rows.
QList<Accessor> allAccessors()
{
    using P = EntityConfigPrinter;
    using K = EntityConfigKitchenPrinter;
    using C = EntityConfigCashierPrinter;
    return {commonAccessor("printer_name", &P::setPrinterName, &P::getPrinterName),
            commonAccessor("printer_type", &P::setPrinterType, &P::getPrinterType),
            commonAccessor("column_paper", &P::setColumnPaper, &P::getColumnPaper),
            commonAccessor("no_of_copy", &P::setNoOfCopy, &P::getNoOfCopy),
            commonAccessor("no_of_blank_lines", &P::setNoOfBlankLines, &P::getNoOfBlankLines),
            commonAccessor("auto_cutter", &P::setAutoCutter, &P::getAutoCutter),
            commonAccessor("notes", &P::setNotes, &P::getNotes),
            typedAccessor<C>("format", false, &C::setFormat, &C::getFormat),
            typedAccessor<K>("kitchen_name", true, &K::setKitchenName, &K::getKitchenName),
            typedAccessor<K>("kode_jenis_item", true, &K::setKodeJenisItem, &K::getKodeJenisItem),
            typedAccessor<K>("auto_print", true, &K::setAutoPrint, &K::getAutoPrint)};
}

// Keeps the order of the returned rows; callers sort because that order is not under test.
QStringList keys(const QList<EntityConfigKitchenPrinter *> &rows)
{
    QStringList list;
    for (const EntityConfigKitchenPrinter *row : rows)
        list << row->getKey();
    return list;
}

}

void TestPrinterConfig::initTestCase()
{
    // Runs once for the whole run, before the first init().
    registerSecurityModule();
    registerPrintingModule();
}

void TestPrinterConfig::init()
{
    // Every test starts from an empty database, so the table has to be created each time.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(AppMapperRegistry::instance()->getAppConfig()->createTable(1));
    // The businesses are registry singletons that outlive each test, so errors left by an earlier
    // test would break the hasErrors checks.
    business()->clearErrors();
    configuration()->clearErrors();
}

void TestPrinterConfig::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestPrinterConfig::addRow(const QString &key, const QString &json)
{
    QSqlQuery query(QSqlDatabase::database());
    // Marks the value as JSON with version 1, so the printer business reads it like a
    // mapper-written row.
    query.prepare(QStringLiteral("insert into appconfig (appkey, is_json, appvalue, version) values (?, true, ?, 1)"));
    query.addBindValue(key);
    query.addBindValue(json);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

QJsonObject TestPrinterConfig::storedObject(const QString &key)
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("select appvalue from appconfig where appkey = ?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return {};
    return QJsonDocument::fromJson(query.value(0).toString().toUtf8()).object();
}

void TestPrinterConfig::registered()
{
    QVERIFY(business());
    QCOMPARE(business()->getName(), QStringLiteral("Printer Config"));
    // It works on the configuration rows, through their mapper.
    QCOMPARE(business()->getDataMapper(), configuration()->getDataMapper());
    // The caller owns the returned list and its entries: the unique_ptr frees the list and
    // qDeleteAll frees the permissions.
    std::unique_ptr<QList<EntityPermission *>> permissions(business()->permissions());
    QCOMPARE(permissions->size(), 1);
    QCOMPARE(permissions->first()->getPermissionKey(), 0);
    QCOMPARE(permissions->first()->getPermissionName(), QStringLiteral("Manage Printer Configurations"));
    qDeleteAll(*permissions);
}

void TestPrinterConfig::accessors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("kitchen");
    const QList<Accessor> all = allAccessors();
    for (int i = 0; i < all.size(); ++i) {
        // A common value gives two rows, e.g. "cashier printer_name" and "kitchen printer_name";
        // "format" gives only "cashier format".
        if (!all.at(i).kitchenOnly)
            QTest::addRow("cashier %s", all.at(i).name) << i << false;
        if (!all.at(i).cashierOnly)
            QTest::addRow("kitchen %s", all.at(i).name) << i << true;
    }
}

void TestPrinterConfig::accessors()
{
    QFETCH(int, index);
    QFETCH(bool, kitchen);
    // allAccessors() is called again, which is only valid because its order matches the one used
    // by accessors_data().
    const Accessor accessor = allAccessors().at(index);
    std::unique_ptr<EntityConfigPrinter> row;
    if (kitchen)
        row = std::make_unique<EntityConfigKitchenPrinter>();
    else
        row = std::make_unique<EntityConfigCashierPrinter>();
    // Both row types keep their values in the named-value hash, which is what the following checks
    // read.
    QVERIFY(row->getIsStoredAsJSON());
    // Absent, a value reads as empty text.
    QCOMPARE(accessor.get(row.get()), QString());
    accessor.set(row.get(), QStringLiteral("v1"));
    QCOMPARE(accessor.get(row.get()), QStringLiteral("v1"));
    // A single set leaves exactly one named value, keyed by the accessor's name, so setters add no
    // other entries.
    QCOMPARE(row->getNamedValues(), (QHash<QString, QString> {{QLatin1String(accessor.name), QStringLiteral("v1")}}));
    // A second set replaces the value instead of adding a second entry.
    accessor.set(row.get(), QStringLiteral("v2"));
    QCOMPARE(row->getNamedValue(QLatin1String(accessor.name)), QStringLiteral("v2"));
}

void TestPrinterConfig::storedAsJsonOfTexts()
{
    EntityConfigKitchenPrinter kitchen;
    kitchen.setKey(QStringLiteral("kitchen_printer_2016_03_05_09_05_00"));
    kitchen.setKitchenName(QStringLiteral("Bar"));
    kitchen.setNoOfCopy(QStringLiteral("2"));
    kitchen.setColumnPaper(QStringLiteral("32"));
    kitchen.setAutoPrint(QStringLiteral("Yes"));
    kitchen.setAutoCutter(QStringLiteral("No"));
    QVERIFY2(configuration()->insert(&kitchen), qPrintable(configuration()->errorString()));

    const QJsonObject stored = storedObject(kitchen.getKey());
    // Five values were set, so five members means the key is not written into the JSON.
    QCOMPARE(stored.size(), 5);
    // Values such as "2" and "32" stay JSON strings, not numbers.
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
        QVERIFY2(it.value().isString(), qPrintable(it.key()));
    QCOMPARE(stored.value(QStringLiteral("no_of_copy")).toString(), QStringLiteral("2"));
    QCOMPARE(stored.value(QStringLiteral("column_paper")).toString(), QStringLiteral("32"));
    QCOMPARE(stored.value(QStringLiteral("auto_print")).toString(), QStringLiteral("Yes"));
    QCOMPARE(stored.value(QStringLiteral("auto_cutter")).toString(), QStringLiteral("No"));
}

void TestPrinterConfig::savedRowReadsBackAndUpdates()
{
    EntityConfigCashierPrinter cashier;
    cashier.setKey(EntityConfigCashierPrinter::Key);
    cashier.setPrinterName(QStringLiteral("POS-80"));
    cashier.setNoOfCopy(QStringLiteral("1"));
    QVERIFY(configuration()->insert(&cashier));

    std::unique_ptr<EntityConfigCashierPrinter> loaded(business()->getCashierPrinterConfig());
    QVERIFY(loaded);
    // Insert gives the in-memory row the id that the read-back row carries.
    QCOMPARE(loaded->getId(), cashier.getId());
    QCOMPARE(loaded->getPrinterName(), QStringLiteral("POS-80"));
    // The typed row is the stored row: it updates, twice.
    loaded->setPrinterName(QStringLiteral("POS-58"));
    QVERIFY2(configuration()->update(loaded.get()), qPrintable(configuration()->errorString()));
    loaded->setNoOfCopy(QStringLiteral("3"));
    QVERIFY2(configuration()->update(loaded.get()), qPrintable(configuration()->errorString()));

    std::unique_ptr<EntityConfigCashierPrinter> again(business()->getCashierPrinterConfig());
    QCOMPARE(again->getPrinterName(), QStringLiteral("POS-58"));
    QCOMPARE(again->getNoOfCopy(), QStringLiteral("3"));
    // One row after two updates shows that update rewrites the row instead of inserting a new one.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from appconfig")).toInt(), 1);
}

void TestPrinterConfig::cashierPrinter()
{
    // Missing: null, and nothing filed.
    QVERIFY(!business()->getCashierPrinterConfig());
    QVERIFY(!business()->hasErrors());
    QVERIFY(!configuration()->hasErrors());

    // "cashier_printer" is the key that getCashierPrinterConfig looks up.
    addRow(QStringLiteral("cashier_printer"),
           QStringLiteral(R"({"printer_name": "POS-80", "auto_cutter": "Yes", "no_of_copy": "2"})"));
    std::unique_ptr<EntityConfigCashierPrinter> row(business()->getCashierPrinterConfig());
    QVERIFY(row);
    QCOMPARE(row->getKey(), QStringLiteral("cashier_printer"));
    QCOMPARE(row->getPrinterName(), QStringLiteral("POS-80"));
    QCOMPARE(row->getAutoCutter(), QStringLiteral("Yes"));
    QCOMPARE(row->getNoOfCopy(), QStringLiteral("2"));
    // "notes" is absent from the JSON, so it reads as empty text.
    QCOMPARE(row->getNotes(), QString());
    // Loaded rows are parented to the application context's entity parent.
    QCOMPARE(row->parent(), AppContext::instance()->getEntityParent());
}

void TestPrinterConfig::kitchenPrinterByKey()
{
    addRow(QStringLiteral("kitchen_printer_1"), QStringLiteral(R"({"kitchen_name": "Grill", "auto_print": "yes"})"));
    std::unique_ptr<EntityConfigKitchenPrinter> row(
        business()->getKitchenPrinterConfig(QStringLiteral("kitchen_printer_1")));
    QVERIFY(row);
    QCOMPARE(row->getKitchenName(), QStringLiteral("Grill"));
    QCOMPARE(row->getAutoPrint(), QStringLiteral("yes"));
    // An unknown key gives null, the same as a missing cashier row.
    QVERIFY(!business()->getKitchenPrinterConfig(QStringLiteral("kitchen_printer_2")));
}

void TestPrinterConfig::allKitchenPrinters()
{
    addRow(QStringLiteral("kitchen_printer_1"), QStringLiteral(R"({"kitchen_name": "Grill"})"));
    addRow(QStringLiteral("cashier_printer"), QStringLiteral("{}"));
    addRow(QStringLiteral("kitchen_printer_2016_03_05_09_05_00"), QStringLiteral(R"({"kitchen_name": "Bar"})"));
    // The match is on the text anywhere in the key, case-sensitive and
    // literal: an underscore is not a wildcard.
    addRow(QStringLiteral("old_kitchen_printer_x"), QStringLiteral(R"({"kitchen_name": "Old"})"));
    addRow(QStringLiteral("KITCHEN_PRINTER_X"), QStringLiteral("{}"));
    addRow(QStringLiteral("kitchenXprinter_1"), QStringLiteral("{}"));

    // Of the six rows, three contain "kitchen_printer": the upper-case key fails on case,
    // "kitchenXprinter_1" fails because "_" is literal, and "cashier_printer" does not contain the
    // text.
    const QList<EntityConfigKitchenPrinter *> rows = business()->getAllKitchenPrinterConfig();
    QStringList found = keys(rows);
    found.sort();
    QCOMPARE(found,
             (QStringList {"kitchen_printer_1", "kitchen_printer_2016_03_05_09_05_00", "old_kitchen_printer_x"}));
    QStringList names;
    for (const EntityConfigKitchenPrinter *row : rows)
        names << row->getKitchenName();
    names.sort();
    QCOMPARE(names, (QStringList {"Bar", "Grill", "Old"}));
    QVERIFY(!business()->hasErrors());
    // The caller owns every row in the returned list.
    qDeleteAll(rows);

    // An empty table gives an empty list and no error, unlike the failure in the next test.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig")));
    QVERIFY(business()->getAllKitchenPrinterConfig().isEmpty());
    QVERIFY(!business()->hasErrors());
}

void TestPrinterConfig::failedReadIsFiled()
{
    // Without the table, every read of appconfig fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table appconfig")));
    QSignalSpy errors(business(), &HYXBusinessLogic::error);
    QVERIFY(business()->getAllKitchenPrinterConfig().isEmpty());
    QVERIFY(business()->hasErrors());
    // The failure is reported by exactly one error signal, and its message is prefixed with the
    // method name in brackets.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().first().toString().startsWith(QStringLiteral("[getAllKitchenPrinterConfig] ")),
             qPrintable(errors.first().first().toString()));
    // Taken from the configuration business, which holds it no more.
    QVERIFY(!configuration()->hasErrors());
    // The error text comes from the database and names the missing table.
    QVERIFY(business()->errorString().contains(QStringLiteral("appconfig")));

    // A missing cashier row and a failed read both give null; the failure
    // stays with the configuration business.
    QVERIFY(!business()->getCashierPrinterConfig());
    QVERIFY(configuration()->hasErrors());
    QVERIFY(!business()->hasErrors());
}

QTEST_MAIN(TestPrinterConfig)
#include "tst_printerconfig.moc"
