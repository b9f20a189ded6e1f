/*
 * Checks that a fresh installation of every module builds its registries, creates its tables and
 * inserts its seed rows in one fixed order. initTestCase registers the eight modules once, init
 * gives each test function a freshly created database, and cleanup resets the AppContext user and
 * memory and then drops that database. The first test compares mapper names and business
 * registration orders. The second compares installer status lines and the creation order of tables
 * in PostgreSQL. The third checks seed row counts, running numbers and configuration keys, then
 * the order of seed rows by their inserting transaction.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "cashbookmodule.h"
#include "hyxdatamapper.h"
#include "installerfixture.h"
#include "inventorymodule.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "payablesmodule.h"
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

// Runs once before the first test function, so the modules are registered a single time and every
// test sees the same registries.
void TestInstallOrder::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
    registerCashbookModule();
    registerSalesModule();
    registerPrintingModule();
}

void TestInstallOrder::init()
{
    // Runs before each test function; if the fresh database cannot be created, QVERIFY fails that
    // test before any installation runs.
    QVERIFY(TestDatabase::createFresh());
}

void TestInstallOrder::cleanup()
{
    // Runs after each test function, including one that failed, so the next test's install starts
    // without a logged-in user, cached memory or leftover tables.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Runs the query on the default connection and returns the first column of every row as text, in
// the order the query delivers the rows.
QStringList TestInstallOrder::column(const QString &sql)
{
    QStringList values;
    QSqlQuery query(QSqlDatabase::database());
    // On failure the SQL error text comes back as a one-element list, so a comparison shows the
    // database message in its mismatch output.
    if (!query.exec(sql))
        return {query.lastError().text()};
    while (query.next())
        values << query.value(0).toString();
    return values;
}

QStringList TestInstallOrder::mapperNames(const QList<HYXDataMapper *> &mappers)
{
    QStringList names;
    // Keeps the registry's list order, so the comparisons check order as well as membership.
    for (const HYXDataMapper *mapper : mappers)
        names << mapper->getName();
    return names;
}

void TestInstallOrder::registriesInBuildOrder()
{
    // Built as the installer builds them.
    KovarBusinessRegistry::instance();
    // The three mapper registries hold 8, 22 and 10 mappers, which makes the 40 table lines
    // counted in tablesInCreationOrder.
    QCOMPARE(mapperNames(AppMapperRegistry::instance()->getAll()),
             QStringList({"appconfig", "history", "key", "user group", "business", "permission", "access", "user"}));
    QCOMPARE(mapperNames(PosMapperRegistry::instance()->getAll()),
             QStringList({"satuan",
                          "images",
                          "bank",
                          "employee",
                          "jenis item",
                          "member",
                          "data perusahaan",
                          "Printer Type",
                          "supplier",
                          "agent",
                          "item",
                          "purchase order",
                          "acquisition",
                          "credit note",
                          "grouped item",
                          "invoice",
                          "stock take",
                          "item history",
                          "stok awal",
                          "payment",
                          "cash flow",
                          "Accounting Transaction"}));
    QCOMPARE(mapperNames(KovarMapperRegistry::instance()->getAll()),
             QStringList({"meja", "makan ditempat", "invoice makan ditempat", "invoice fastfood", "bawa pulang",
                          "invoice bawapulang", "penjualan info", "piutang", "komisi agen", "all agent commision"}));
    // Business registration orders are checked apart from mapper order because they differ; for
    // example "User Group" comes last here while the "user group" mapper is fourth.
    QCOMPARE(AppBusinessRegistry::registrationOrder(),
             QStringList({"Configuration", "Permission", "User Access", "User", "KeyTable", "User Group"}));
    QCOMPARE(PosBusinessRegistry::registrationOrder(),
             QStringList({"Accounting Transaction",
                          "Bank",
                          "Agent",
                          "Supplier",
                          "Printer Type",
                          "Printer Config",
                          "Company Profile",
                          "Purchases",
                          "Credit Note",
                          "Grouped Item",
                          "Inventory",
                          "Item",
                          "Item Type",
                          "Member",
                          "Purchase Order",
                          "Payment",
                          "Unit",
                          "Beginning Balance",
                          "Employee",
                          "Journal Transaction"}));
    QCOMPARE(KovarBusinessRegistry::registrationOrder(), QStringList({"Table", "Sales"}));
}

void TestInstallOrder::tablesInCreationOrder()
{
    // The returned lines are needed to compare status messages; the database itself is queried
    // afterwards for the tables.
    const InstallerFixture::Lines lines = InstallerFixture::install(1);
    // One line per mapper in registry order, the percentage one higher from
    // the 26th on.
    QStringList tableLines;
    // Expected status lines come from each mapper's table name plus " installed", with the
    // application, point-of-sale and restaurant registries in that order.
    for (const QList<HYXDataMapper *> &layer :
         {AppMapperRegistry::instance()->getAll(), PosMapperRegistry::instance()->getAll(),
          KovarMapperRegistry::instance()->getAll()}) {
        for (const HYXDataMapper *mapper : layer)
            tableLines << mapper->getTableName() + QStringLiteral(" installed");
    }
    // 8 + 22 + 10 = 40, so any mapper added or removed fails here before the status split is
    // checked.
    QCOMPARE(tableLines.size(), 40);
    QCOMPARE(InstallerFixture::statusesAt(lines, 25),
             QStringList {QStringLiteral("Creating/Updating tables...")} + tableLines.mid(0, 25));
    QCOMPARE(InstallerFixture::statusesAt(lines, 26), tableLines.mid(25));
    // Object ids grow with each table a fresh cluster creates.
    const QStringList tables = column(QStringLiteral(
        "select relname from pg_class where relkind = 'r' and relnamespace = 'public'::regnamespace order by oid"));
    // The list holds 48 names against 40 mappers, because detail tables such as
    // purchase_order_detail, or payment_expense and payment_invoice, come straight after their
    // main table.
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
                          "credit_note",
                          "credit_note_detail",
                          "grouped_item",
                          "invoice",
                          "invoice_detail",
                          "stock_take",
                          "item_history",
                          "stok_awal",
                          "payment",
                          "payment_expense",
                          "payment_invoice",
                          "cash_flow",
                          "accounting_trans",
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
    // Only the database contents after installation are checked here, so the status lines are
    // discarded.
    InstallerFixture::install(1);
    // Each seed insert commits on its own, so the inserting transaction of a
    // row tells the order; rows of one transaction (an item with its opening
    // stock) are taken by table name. The permission step that follows walks
    // the modules in no fixed order and is left out.
    QStringList tables = column(
        QStringLiteral("select relname from pg_class where relkind = 'r' and relnamespace = 'public'::regnamespace"
                       " and relname not in ('business', 'permissions', 'access')"));
    // Collects one select per remaining table; they are joined with union all so all rows can be
    // sorted in a single query.
    QStringList parts;
    // Configuration rows and running numbers are told apart by their keys.
    for (const QString &table : qAsConst(tables)) {
        // The label is a SQL string literal of the table name. For appconfig and keytable the
        // row's key is appended, so 'keytable' || ' ' || key_name yields labels such as "keytable
        // PO".
        QString label = QStringLiteral("'%1'").arg(table);
        if (table == QLatin1String("appconfig"))
            label += QStringLiteral(" || ' ' || appkey");
        else if (table == QLatin1String("keytable"))
            label += QStringLiteral(" || ' ' || key_name");
        // xmin is PostgreSQL's inserting transaction id; xid has no ordering operator, so it is
        // cast through text to bigint to make it sortable.
        parts << QStringLiteral("select xmin::text::bigint as tx, %1 as tbl from %2").arg(label, table);
    }
    // The tie-break on tbl orders the rows of one transaction alphabetically, which puts "item"
    // before "stok_awal" in each item-with-stock pair.
    const QStringList rows = column(
        QStringLiteral("select tbl from (%1) r order by tx, tbl").arg(parts.join(QStringLiteral(" union all "))));
    // Exactly the seed rows, no more: the master data, the eleven running
    // numbers and the configuration rows; no documents.
    QStringList counts;
    // value(0) takes the single count; if the query fails, it would hold the error text instead,
    // and the comparison below would show it.
    for (const char *table : {"data_perusahaan", "bank",
                              "jenis_item",      "satuan",
                              "supplier",        "item",
                              "stok_awal",       "grouped_item",
                              "member",          "employee",
                              "printer_type",    "meja",
                              "agent",           "invoice",
                              "acquisition",     "purchase_order",
                              "credit_note",     "payment",
                              "stock_take",      "item_history",
                              "makan_ditempat",  "bawa_pulang",
                              "piutang",         "komisi_agen",
                              "cash_flow",       "accounting_trans"})
        counts << QLatin1String(table) + QLatin1Char(' ')
                + column(QStringLiteral("select count(*) from ") + QLatin1String(table)).value(0);
    // For example, four items each carry one opening stock row (item 4, stok_awal 4), while every
    // document table, from invoice to accounting_trans, is still empty.
    QCOMPARE(counts, QStringList({"data_perusahaan 1", "bank 8",
                                  "jenis_item 2",      "satuan 1",
                                  "supplier 2",        "item 4",
                                  "stok_awal 4",       "grouped_item 2",
                                  "member 1",          "employee 1",
                                  "printer_type 3",    "meja 2",
                                  "agent 1",           "invoice 0",
                                  "acquisition 0",     "purchase_order 0",
                                  "credit_note 0",     "payment 0",
                                  "stock_take 0",      "item_history 0",
                                  "makan_ditempat 0",  "bawa_pulang 0",
                                  "piutang 0",         "komisi_agen 0",
                                  "cash_flow 0",       "accounting_trans 0"}));
    // Ordered by key_name, so the eleven running numbers appear alphabetically, each starting with
    // next_id 1.
    QCOMPARE(column(
                 QStringLiteral("select key_name || ' ' || format || ' ' || next_id from keytable order by key_name")),
             QStringList({"KAG 'KAG'MMyy 1", "KK 'KK'MMyy 1", "NB 'NB'MMyy 1", "NR 'NR'MMyy 1", "PIU 'PIU'MMyy 1",
                          "PO 'PO'MMyy 1", "TPH 'TPH'MMyy 1", "TR 'TR'MMyy 1", "TRD 'TRD'MMyy 1", "TRF 'TRF'MMyy 1",
                          "TRP 'TRP'MMyy 1"}));
    // Exactly four configuration keys, sorted alphabetically here; their insert order is checked
    // in the run list below.
    QCOMPARE(column(QStringLiteral("select appkey from appconfig order by appkey")),
             QStringList({"app_version", "cashier_printer", "kitchen_printer_1", "localization"}));

    // Collapses consecutive equal labels, so the eight bank rows inserted one after another count
    // as one run. Alternating item and stok_awal rows stay separate, which gives four pairs.
    QStringList runs;
    for (const QString &table : rows) {
        if (runs.isEmpty() || runs.last() != table)
            runs << table;
    }
    // The application layer (groups, users, configuration), the point-of-sale
    // layer (company profile, accounts, item types, unit, suppliers, four
    // items with their opening stock, components, running numbers, member,
    // employee, printer types, cashier printer) and the restaurant layer
    // (version, running numbers, tables, agent, kitchen printer).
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
                          "keytable NR",
                          "keytable TPH",
                          "keytable KK",
                          "keytable TR",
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

// QTEST_MAIN supplies main and runs the private slots in their declared order. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestInstallOrder)
#include "tst_installorder.moc"
