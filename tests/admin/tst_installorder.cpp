#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "hyxdatamapper.h"
#include "installerfixture.h"
#include "inventorymodule.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "printingmodule.h"
#include "purchasingmodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The modules contribute their tables and seed rows themselves; a fresh
// installation of every module still creates the tables and seeds the rows
// in the one order the later steps rely on (a table after those it refers
// to, an item after its type, unit and accounts).
class TestInstallOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registriesInBuildOrder();
    void tablesInCreationOrder();
    void seedRowsInInsertOrder();

private:
    static QStringList column(const QString &sql);
    static QStringList mapperNames(const QList<HYXDataMapper *> &mappers);
};

void TestInstallOrder::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerSalesModule();
    registerPrintingModule();
}

void TestInstallOrder::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestInstallOrder::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QStringList TestInstallOrder::column(const QString &sql)
{
    QStringList values;
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(sql))
        return {query.lastError().text()};
    while (query.next())
        values << query.value(0).toString();
    return values;
}

QStringList TestInstallOrder::mapperNames(const QList<HYXDataMapper *> &mappers)
{
    QStringList names;
    for (const HYXDataMapper *mapper : mappers)
        names << mapper->getName();
    return names;
}

void TestInstallOrder::registriesInBuildOrder()
{
    // Built as the installer builds them.
    KovarBusinessRegistry::instance();
    QCOMPARE(mapperNames(AppMapperRegistry::instance()->getAll()),
             QStringList({"appconfig", "history", "key", "user group", "business", "permission", "access", "user"}));
    QCOMPARE(mapperNames(PosMapperRegistry::instance()->getAll()),
             QStringList({"satuan", "images", "bank", "employee", "jenis item", "member", "data perusahaan",
                          "Printer Type", "supplier", "agent", "item", "purchase order", "acquisition", "grouped item",
                          "invoice", "stock take", "item history", "stok awal"}));
    QCOMPARE(mapperNames(KovarMapperRegistry::instance()->getAll()),
             QStringList({"meja", "makan ditempat", "invoice makan ditempat", "invoice fastfood", "bawa pulang",
                          "invoice bawapulang", "penjualan info", "piutang", "komisi agen", "all agent commision"}));
    QCOMPARE(AppBusinessRegistry::registrationOrder(),
             QStringList({"Configuration", "Permission", "User Access", "User", "KeyTable", "User Group"}));
    QCOMPARE(PosBusinessRegistry::registrationOrder(),
             QStringList({"Bank", "Agent", "Supplier", "Printer Type", "Printer Config", "Company Profile", "Purchases",
                          "Grouped Item", "Inventory", "Item", "Item Type", "Member", "Purchase Order", "Unit",
                          "Beginning Balance", "Employee"}));
    QCOMPARE(KovarBusinessRegistry::registrationOrder(), QStringList({"Table", "Sales"}));
}

void TestInstallOrder::tablesInCreationOrder()
{
    InstallerFixture::install(1);
    // Object ids grow with each table a fresh cluster creates.
    const QStringList tables = column(QStringLiteral(
        "select relname from pg_class where relkind = 'r' and relnamespace = 'public'::regnamespace order by oid"));
    QCOMPARE(tables,
             QStringList({"appconfig",
                          "entities_history",
                          "keytable",
                          "user_group",
                          "business",
                          "permissions",
                          "access",
                          "users",
                          "satuan",
                          "images",
                          "bank",
                          "employee",
                          "jenis_item",
                          "member",
                          "data_perusahaan",
                          "printer_type",
                          "supplier",
                          "agent",
                          "item",
                          "purchase_order",
                          "purchase_order_detail",
                          "acquisition",
                          "acquisition_detail",
                          "grouped_item",
                          "invoice",
                          "invoice_detail",
                          "stock_take",
                          "item_history",
                          "stok_awal",
                          "meja",
                          "makan_ditempat",
                          "makan_ditempat_detail",
                          "invoice_makan_ditempat",
                          "invoice_fast_food",
                          "bawa_pulang",
                          "bawa_pulang_detail",
                          "invoice_bawa_pulang",
                          "piutang",
                          "piutang_detail",
                          "komisi_agen",
                          "komisi_agen_detail"}));
}

void TestInstallOrder::seedRowsInInsertOrder()
{
    InstallerFixture::install(1);
    // Each seed insert commits on its own, so the inserting transaction of a
    // row tells the order; rows of one transaction (an item with its opening
    // stock) are taken by table name. The permission step that follows walks
    // the modules in no fixed order and is left out.
    QStringList tables = column(
        QStringLiteral("select relname from pg_class where relkind = 'r' and relnamespace = 'public'::regnamespace"
                       " and relname not in ('business', 'permissions', 'access')"));
    QStringList parts;
    // Configuration rows and running numbers are told apart by their keys.
    for (const QString &table : qAsConst(tables)) {
        QString label = QStringLiteral("'%1'").arg(table);
        if (table == QLatin1String("appconfig"))
            label += QStringLiteral(" || ' ' || appkey");
        else if (table == QLatin1String("keytable"))
            label += QStringLiteral(" || ' ' || key_name");
        parts << QStringLiteral("select xmin::text::bigint as tx, %1 as tbl from %2").arg(label, table);
    }
    const QStringList rows = column(
        QStringLiteral("select tbl from (%1) r order by tx, tbl").arg(parts.join(QStringLiteral(" union all "))));
    QStringList runs;
    for (const QString &table : rows) {
        if (runs.isEmpty() || runs.last() != table)
            runs << table;
    }
    // The application layer (groups, users, configuration), the point-of-sale
    // layer (company profile, accounts, item types, unit, suppliers, four
    // items with their opening stock, components, running numbers, member,
    // employee, printer types, cashier printer; "NR" and "TPH" come with the
    // payables module, "KK" and "TR" with the cash book module, neither
    // registered here) and the restaurant layer (version, running
    // numbers, tables, agent, kitchen printer).
    QCOMPARE(runs,
             QStringList({"user_group",
                          "users",
                          "appconfig localization",
                          "data_perusahaan",
                          "bank",
                          "jenis_item",
                          "satuan",
                          "supplier",
                          "item",
                          "stok_awal",
                          "item",
                          "stok_awal",
                          "item",
                          "stok_awal",
                          "item",
                          "stok_awal",
                          "grouped_item",
                          "keytable PO",
                          "keytable NB",
                          "member",
                          "employee",
                          "printer_type",
                          "appconfig cashier_printer",
                          "appconfig app_version",
                          "keytable TRD",
                          "keytable TRF",
                          "keytable TRP",
                          "keytable PIU",
                          "keytable KAG",
                          "meja",
                          "agent",
                          "appconfig kitchen_printer_1"}));
}

QTEST_MAIN(TestInstallOrder)
#include "tst_installorder.moc"
