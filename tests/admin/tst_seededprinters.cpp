/*
 * Runs a fresh install with only the security and printing modules registered and checks the
 * printer data it seeds. It checks three printer_type rows with their drawer and cut command
 * texts, the cashier and first kitchen printer settings stored as JSON objects in appconfig, and
 * the receipt template from PrinterSeeds. The data functions split each expected setting into its
 * own row, so a failure names the key and field. updateAddsNothing deletes one type and the
 * kitchen printer after a fresh install and shows that an update does not bring them back. Each
 * row gets its own database through init and cleanup.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessconfiguration.h"
#include "businessprinterconfig.h"
#include "businessprintertype.h"
#include "entityappconfig.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"
#include "entityprintertype.h"
#include "installerfixture.h"
#include "installmode.h"
#include "posbusinessregistry.h"
#include "printerseeds.h"
#include "printingmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// A fresh installation seeds three printer types, the cashier printer and
// the first kitchen printer, both on the generic ESC/POS type; an update
// seeds none of them again.
class TestSeededPrinters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printerTypes_data();
    void printerTypes();
    void printerConfigurations_data();
    void printerConfigurations();
    void receiptTemplateLines();
    void printerTypeOfTheConfigurationsExists();
    void updateAddsNothing();

private:
    static QJsonObject storedObject(const QString &key);
};

void TestSeededPrinters::initTestCase()
{
    registerSecurityModule();
    registerPrintingModule();
}

void TestSeededPrinters::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededPrinters::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    // Clears the user and cached memory of the shared AppContext before the database is dropped,
    // so nothing carries into the next row.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Reads the appconfig value for key and parses it as JSON. Text that is not a JSON object parses
// to an empty object, so a lookup then gives an undefined value and the isString check fails
// instead of crashing.
QJsonObject TestSeededPrinters::storedObject(const QString &key)
{
    const QString value =
        TestDatabase::scalar(QStringLiteral("select appvalue from appconfig where appkey = '%1'").arg(key)).toString();
    return QJsonDocument::fromJson(value.toUtf8()).object();
}

void TestSeededPrinters::printerTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("cashDrawer");
    QTest::addColumn<QString>("cutPaper");
    // Each command is compared as the exact stored text, including its # separators. The generic
    // type differs from both Epson types in both commands.
    QTest::newRow("T88III") << "EPSON-TM-T88III"
                            << "27#112#0#25#250"
                            << "27#109";
    QTest::newRow("U220") << "EPSON-TM-U220"
                          << "27#112#0#25#250"
                          << "27#112#0#75#25";
    QTest::newRow("generic") << "GENERIC-ESC-POS"
                             << "27#112#0#60#120"
                             << "29#V#66#0";
}

void TestSeededPrinters::printerTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, cashDrawer);
    QFETCH(QString, cutPaper);
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);
    // No status text that statusesAt returns for 50 may contain "printer"; when one does, it is
    // printed as the failure message.
    for (const QString &status : InstallerFixture::statusesAt(lines, 50))
        QVERIFY2(!status.contains(QStringLiteral("printer")), qPrintable(status));
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from printer_type")), 3);
    // The test takes ownership of the row returned by findByType through unique_ptr. A null row
    // means the type was not seeded, and QVERIFY stops there.
    std::unique_ptr<EntityPrinterType> row(PosBusinessRegistry::instance()->getPrinterType()->findByType(type));
    QVERIFY(row);
    QCOMPARE(row->getCashDrawerCmd(), cashDrawer);
    QCOMPARE(row->getCutPapperCmd(), cutPaper);
}

void TestSeededPrinters::printerConfigurations_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The six settings both printers share. common ends with ';', so the notes pair appended to it
    // joins cleanly, and there is no trailing ';' that would split into an empty pair.
    const QString common = QStringLiteral("auto_cutter=No;no_of_copy=1;column_paper=40;no_of_blank_lines=4;"
                                          "printer_name=GenericDotMatrix;printer_type=GENERIC-ESC-POS;");
    const QStringList cashier = (common + QStringLiteral("notes=Thank You")).split(QLatin1Char(';'));
    const QStringList kitchen =
        (common + QStringLiteral("notes=Thanks;kitchen_name=Kitchen 1;auto_print=Yes")).split(QLatin1Char(';'));
    // section(…, 0, 0) takes the text before the first '=', and section(…, 1) takes everything
    // after it. For example, "notes=Thank You" gives name notes and expected "Thank You", and a
    // value containing '=' stays whole.
    for (const QString &pair : cashier)
        QTest::addRow("cashier %s", qPrintable(pair))
            << "cashier_printer" << pair.section(QLatin1Char('='), 0, 0) << pair.section(QLatin1Char('='), 1);
    for (const QString &pair : kitchen)
        QTest::addRow("kitchen %s", qPrintable(pair))
            << "kitchen_printer_1" << pair.section(QLatin1Char('='), 0, 0) << pair.section(QLatin1Char('='), 1);
}

void TestSeededPrinters::printerConfigurations()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    InstallerFixture::install(InstallMode::Fresh);
    // Stored as a JSON object of texts: numbers are text, flags "Yes"/"No".
    const QJsonObject stored = storedObject(key);
    // The value is checked in the raw JSON and then through EntityAppConfig, which must report
    // JSON storage and return the same text by name.
    QVERIFY(stored.value(name).isString());
    QCOMPARE(stored.value(name).toString(), expected);
    std::unique_ptr<EntityAppConfig> row(AppBusinessRegistry::instance()->getConfiguration()->getConfig(key));
    QVERIFY(row);
    QVERIFY(row->getIsStoredAsJSON());
    QCOMPARE(row->getNamedValue(name), expected);
}

void TestSeededPrinters::receiptTemplateLines()
{
    InstallerFixture::install(InstallMode::Fresh);
    // The returned configuration is owned by the test; a null pointer fails the test at the next
    // check.
    std::unique_ptr<EntityConfigCashierPrinter> cashier(
        PosBusinessRegistry::instance()->getPrinterConfig()->getCashierPrinterConfig());
    QVERIFY(cashier);
    QCOMPARE(cashier->getFormat(), PrinterSeeds::receiptTemplate());
    const QString text = PrinterSeeds::receiptTemplate();
    // Because the template ends with CRLF, splitting it yields 26 pieces: 25 lines and an empty
    // final piece.
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.at(0), QStringLiteral("{company_name}"));
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(4), QStringLiteral("Table: {table}    Guest : {guest}"));
    for (int separator : {6, 8, 17, 22})
        QCOMPARE(lines.at(separator), QString(40, QLatin1Char('-')));
    QCOMPARE(lines.at(18), QStringLiteral("Grand Total: {grand_total}"));
    QCOMPARE(lines.at(24), QStringLiteral("{note}"));
}

void TestSeededPrinters::printerTypeOfTheConfigurationsExists()
{
    InstallerFixture::install(InstallMode::Fresh);
    // The test deletes the objects that configs returns, but it never deletes configs itself.
    BusinessPrinterConfig *configs = PosBusinessRegistry::instance()->getPrinterConfig();
    std::unique_ptr<EntityConfigCashierPrinter> cashier(configs->getCashierPrinterConfig());
    QVERIFY(cashier);
    std::unique_ptr<EntityPrinterType> type(
        PosBusinessRegistry::instance()->getPrinterType()->findByType(cashier->getPrinterType()));
    QVERIFY(type);
    const QList<EntityConfigKitchenPrinter *> kitchens = configs->getAllKitchenPrinterConfig();
    QCOMPARE(kitchens.size(), 1);
    // The kitchen printer must use the same type as the cashier, and the line above has just shown
    // that type exists in printer_type.
    QCOMPARE(kitchens.first()->getPrinterType(), type->getPrinterType());
    // No item-type codes: the kitchen receives every item type.
    QVERIFY(!kitchens.first()->getNamedValues().contains(QStringLiteral("kode_jenis_item")));
    qDeleteAll(kitchens);
}

void TestSeededPrinters::updateAddsNothing()
{
    InstallerFixture::install(InstallMode::Fresh);
    // Three seeded types minus one deleted leaves 2 after the update. Of cashier_printer and
    // kitchen_printer_1, only the cashier row may still match '%printer%'. Both counts show that
    // the update reseeds neither.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from printer_type where printer_type = 'EPSON-TM-U220'")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig where appkey = 'kitchen_printer_1'")));
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from printer_type")), 2);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from appconfig where appkey like '%printer%'")),
             1);
}

QTEST_MAIN(TestSeededPrinters)
#include "tst_seededprinters.moc"
