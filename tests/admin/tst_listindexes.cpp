/*
 * Checks that the indexes the list screens, the open orders and a member's unpaid invoices read by
 * exist, both after a fresh installation and after an update from an older database. It also
 * checks that the screens' statements use those indexes instead of scanning whole tables. Every
 * test gets its own freshly installed database from init() and drops it in cleanup(), so no test
 * sees another's rows. The table kIndexes drives both definitions() and expectedDefinitions(), so
 * a QCOMPARE of the two lists names each index whose definition differs. Scan counts come from
 * PostgreSQL's per-table statistics, read before and after a screen's call.
 */
#include "allkomisiagenfilter.h"
#include "appcontext.h"
#include "businesspenjualan.h"
#include "entityallkomisiagen.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entitypenjualaninfo.h"
#include "entitymakanditempat.h"
#include "entitymember.h"
#include "entitypiutangdetail.h"
#include "fastfoodfilter.h"
#include "entityqueue.h"
#include "hyxpaging.h"
#include "installerfixture.h"
#include "installmode.h"
#include "inventorymodule.h"
#include "kovarbusinessregistry.h"
#include "makanditempatfilter.h"
#include "masterdatamodule.h"
#include "penjualanfilter.h"
#include "purchasingmodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QSet>
#include <QtTest>

namespace {

// The indexes the screens' statements read by, with what each one's
// definition must say.
const QList<QPair<QString, QString>> kIndexes = {
    {QStringLiteral("invoice_date_id"), QStringLiteral("(invoice_date, id)")},
    {QStringLiteral("invoice_member"), QStringLiteral("(member_id)")},
    {QStringLiteral("makan_ditempat_open"), QStringLiteral("(tgl, id) WHERE (status <> 6)")},
    {QStringLiteral("makan_ditempat_tgl_id"), QStringLiteral("(tgl, id)")},
    {QStringLiteral("bawa_pulang_open"), QStringLiteral("(tgl, id) WHERE (status <> 6)")},
    {QStringLiteral("bawa_pulang_tgl_id"), QStringLiteral("(tgl, id)")},
    {QStringLiteral("piutang_payment_date_id"), QStringLiteral("(payment_date, id)")},
    {QStringLiteral("komisi_agen_payment_date_id"), QStringLiteral("(payment_date, id)")},
    {QStringLiteral("item_history_item_date_moves"),
     QStringLiteral("(item_id, trans_date, id) INCLUDE (qty_in, qty_out, tran_type)")},
    {QStringLiteral("stock_take_item_date"), QStringLiteral("(item_id, tanggal, id)")},
    {QStringLiteral("invoice_makan_ditempat_invoice_unique"), QStringLiteral("UNIQUE INDEX")},
    {QStringLiteral("invoice_bawa_pulang_invoice_unique"), QStringLiteral("UNIQUE INDEX")},
    {QStringLiteral("invoice_fast_food_invoice_unique"), QStringLiteral("UNIQUE INDEX")},
    {QStringLiteral("invoice_makan_ditempat_agent"),
     QStringLiteral("(agent_id, invoice_id) WHERE (agent_id IS NOT NULL)")},
    {QStringLiteral("invoice_fast_food_agent"), QStringLiteral("(agent_id, invoice_id) WHERE (agent_id IS NOT NULL)")},
    {QStringLiteral("invoice_trf_date"),
     QStringLiteral("(invoice_date, status) WHERE ((invoice_type)::text = 'TRF'::text)")},
    // The purchase orders' own, which the cash book reads too.
    {QStringLiteral("purchase_order_purchase_date"), QStringLiteral("(purchase_date)")},
};

// The plain indexes on the kinds' invoice an earlier version created.
const QStringList kReplaced = {QStringLiteral("invoice_makan_ditempat_invoice"),
                               QStringLiteral("invoice_bawa_pulang_invoice"),
                               QStringLiteral("invoice_fast_food_invoice")};

// Stores 60 members for the invoices.
bool storeMembers()
{
    // Codes run MX1 to MX60 from generate_series. storeInvoices() later spreads its invoices over
    // these rows as min(id) + g % 60, which relies on the 60 ids being consecutive, as they are in
    // a fresh table.
    return TestDatabase::exec(QStringLiteral("insert into member (kode, nama, alamat, telp, discount_percentage, "
                                             "version) select 'MX' || g, 'Member ' || g, '-', '-', 0, 1 "
                                             "from generate_series(1, 60) g"));
}

// Stores count paid and unpaid invoices of the type (dine-in unless named)
// over two years for the members, numbered with the type, 1 on.
bool storeInvoices(int count, const QString &type = QStringLiteral("TRD"))
{
    // QString::arg fills the lowest placeholder first: count goes into %1 (the series' end) and
    // type into %2 (the number prefix and invoice_type). The date is current_date - g / 8 with
    // integer division, so g = 1..7 fall today and each earlier day gets eight; 6000 rows reach
    // back 750 days. Every ninth g (g % 9 = 0) is unpaid: status 2, nothing paid, 1000 due. All
    // the others are paid in full. acct_code takes the lowest bank code.
    return TestDatabase::exec(
        QStringLiteral(
            "insert into invoice (invoice_date, no, status, invoice_type, sub_total_currency, "
            "sub_total_amount, disc_perc, discount_currency, discount_amount, tax_perc, tax_currency, "
            "tax_amount, grandtotal_currency, grandtotal_amount, amount_paid_currency, amount_paid_amount, "
            "net_due_currency, net_due_amount, other_payment_currency, other_payment_amount, service_perc, "
            "service_currency, service_amount, member_id, pemesan, acct_code, version) select current_date - "
            "g / 8, '%2' || g, case when g % 9 = 0 then 2 else 1 end, '%2', 'Rp', 1000, 0, 'Rp', 0, 0, "
            "'Rp', 0, 'Rp', 1000, 'Rp', case when g % 9 = 0 then 0 else 1000 end, 'Rp', case when g % 9 = 0 "
            "then 1000 else 0 end, 'Rp', 0, 0, 'Rp', 0, (select min(id) from member) + g % 60, 'Guest', "
            "(select min(kode) from bank), 1 from generate_series(1, %1) g")
            .arg(count)
            .arg(type));
}

// The definitions of the indexes above that the database holds, by name.
QStringList definitions()
{
    // The check is containment, not equality: pg_indexes.indexdef holds the whole CREATE
    // statement, so only the expected fragment must appear in it. The UNIQUE INDEX entries
    // therefore check uniqueness alone. When the fragment is absent, the line says "missing"
    // followed by whatever definition was read, so a failed comparison shows what the database
    // actually holds.
    QStringList found;
    for (const auto &index : kIndexes) {
        const QString definition =
            TestDatabase::scalar(
                QStringLiteral("select indexdef from pg_indexes where indexname = '%1'").arg(index.first))
                .toString();
        found.append(index.first + QLatin1String(": ")
                     + (definition.contains(index.second) ? index.second : QStringLiteral("missing ") + definition));
    }
    return found;
}

// Builds lines in the same "name: fragment" form and the same order as definitions(), so the two
// lists compare equal only when every index matched.
QStringList expectedDefinitions()
{
    QStringList expected;
    for (const auto &index : kIndexes)
        expected.append(index.first + QLatin1String(": ") + index.second);
    return expected;
}

// Sequential and index scans of a table so far, the statistics flushed.
QPair<qint64, qint64> scans(const QString &table)
{
    // pg_stat_force_next_flush() pushes this session's pending statistics out, so the counters
    // include the reads just made. The first arg() puts "%1" back as a placeholder and fills %2
    // with the table, so the same text later takes seq_scan or idx_scan. coalesce turns a null
    // counter into 0.
    TestDatabase::exec(QStringLiteral("select pg_stat_force_next_flush()"));
    const QString sql = QStringLiteral("select coalesce(%1, 0) from pg_stat_user_tables where relname = '%2'")
                            .arg(QStringLiteral("%1"), table);
    return {TestDatabase::scalar(sql.arg(QStringLiteral("seq_scan"))).toLongLong(),
            TestDatabase::scalar(sql.arg(QStringLiteral("idx_scan"))).toLongLong()};
}

}

// The indexes of the lists, the open orders and a member's unpaid invoices:
// a fresh installation and an update of an older database create them, and
// the screens' own statements read through them, never scanning a whole
// document table.
class TestListIndexes : public QObject
{
    Q_OBJECT

private slots:
    // Registers the modules once for the whole run; the database itself is made per test in
    // init().
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallationCreatesThem();
    void updateOfAnOlderDatabaseCreatesThem();
    void updateKeepsThePlainIndexOverDoubledRows();
    void screensReadThroughThem_data();
    void screensReadThroughThem();
};

void TestListIndexes::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerSalesModule();
}

void TestListIndexes::init()
{
    QVERIFY(TestDatabase::createFresh());
    // Each test starts from a fresh installation, which already holds every index in kIndexes.
    InstallerFixture::install(InstallMode::Fresh);
}

void TestListIndexes::cleanup()
{
    // The sales object's errors, the user, the locale and the memory are reset before the database
    // is dropped, so the next test starts with none of this test's state.
    KovarBusinessRegistry::instance()->getSales()->clearErrors();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestListIndexes::freshInstallationCreatesThem()
{
    QCOMPARE(definitions(), expectedDefinitions());
}

void TestListIndexes::updateOfAnOlderDatabaseCreatesThem()
{
    // A database an earlier version installed: none of these indexes, and
    // the version before this one.
    for (const auto &index : kIndexes)
        QVERIFY(TestDatabase::exec(QStringLiteral("drop index %1").arg(index.first)));
    // The table name is the index name without its "_invoice" suffix. For example,
    // "invoice_fast_food_invoice" (25 characters) less 8 gives "invoice_fast_food". This recreates
    // the plain invoice_id index the earlier version had, which the update must replace.
    for (const QString &index : kReplaced) {
        const QString table = index.left(index.size() - int(qstrlen("_invoice")));
        QVERIFY(TestDatabase::exec(QStringLiteral("create index %1 on %2 (invoice_id)").arg(index, table)));
    }
    // Marks the database as the older version, so the update run that follows treats it as one.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    // Each returned line's text is checked, and any line containing " error: " fails the test with
    // that line as the message.
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    for (const auto &line : lines)
        QVERIFY2(!line.second.contains(QStringLiteral(" error: ")), qPrintable(line.second));
    QCOMPARE(definitions(), expectedDefinitions());
    // The plain indexes must be gone once their unique replacements exist.
    for (const QString &index : kReplaced)
        QVERIFY2(TestDatabase::scalar(
                     QStringLiteral("select count(*) from pg_indexes where indexname = '%1'").arg(index))
                         .toInt()
                     == 0,
                 qPrintable(index + QLatin1String(" was kept")));
    // A second update changes nothing and fails nothing.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    // A second update over a database that already has every index must log no error and leave the
    // definitions as they were.
    for (const auto &line : InstallerFixture::install(InstallMode::Update))
        QVERIFY2(!line.second.contains(QStringLiteral(" error: ")), qPrintable(line.second));
    QCOMPARE(definitions(), expectedDefinitions());
}

void TestListIndexes::updateKeepsThePlainIndexOverDoubledRows()
{
    // An earlier version stored one invoice's fast-food row twice: a unique
    // index cannot be made, and the update must not fail for it.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop index invoice_fast_food_invoice_unique")));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("create index invoice_fast_food_invoice on invoice_fast_food (invoice_id)")));
    // The invoice needs members and a bank code. One dine-in invoice is enough to hang the doubled
    // fast-food rows on.
    QVERIFY(storeMembers());
    QVERIFY(storeInvoices(1));
    // Each run adds a fast-food row for the lowest invoice id. Running it twice gives two rows for
    // one invoice, so a unique index on invoice_id cannot be built.
    const QString doubled = QStringLiteral(
        "insert into invoice_fast_food (invoice_id, pemesan, version) select min(id), 'Guest', 1 from invoice");
    QVERIFY(TestDatabase::exec(doubled));
    QVERIFY(TestDatabase::exec(doubled));
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    for (const auto &line : InstallerFixture::install(InstallMode::Update))
        QVERIFY2(!line.second.contains(QStringLiteral(" error: ")), qPrintable(line.second));
    const QString named = QStringLiteral("select count(*) from pg_indexes where indexname = '%1'");
    // The update must keep the plain index, skip the unique one and leave both rows in place.
    QCOMPARE(TestDatabase::scalar(named.arg(QStringLiteral("invoice_fast_food_invoice"))).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(named.arg(QStringLiteral("invoice_fast_food_invoice_unique"))).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_fast_food")).toInt(), 2);
}

// "read" picks the screen call in screensReadThroughThem(). "tables" lists the tables whose
// sequential-scan count must stay the same and whose index-scan count must rise.
void TestListIndexes::screensReadThroughThem_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QStringList>("tables");
    QTest::newRow("a member's unpaid invoices") << "unpaid" << QStringList {"invoice"};
    QTest::newRow("the tables screen's open orders") << "tables" << QStringList {"makan_ditempat"};
    QTest::newRow("the kitchen queue's open orders") << "queue" << QStringList {"makan_ditempat", "bawa_pulang"};
    // The count of a year's sales reads the invoices alone; the page reads
    // its rows' dine-in rows by key.
    QTest::newRow("Customer Payments, a year") << "payments" << QStringList {"invoice_makan_ditempat"};
    // The invoices with an agent are found by the kinds' agent indexes, not
    // by joining every invoice of the year to its kind's row.
    QTest::newRow("commissions overview, a year") << "commissions" << QStringList {"invoice_makan_ditempat"};
    // The count of a year's fast-food sales reads the invoices' index of
    // that type, not every fast-food row joined with its invoice.
    QTest::newRow("fast-food list, a year") << "fastfood" << QStringList {"invoice_fast_food"};
}

// Builds a two-year history, takes each listed table's scan counters, runs one screen's read, then
// checks that the table gained index scans and no sequential scan.
void TestListIndexes::screensReadThroughThem()
{
    QFETCH(QString, read);
    QFETCH(QStringList, tables);
    // A restaurant with some history: 6,000 finished dine-in and take-away
    // orders and their invoices over two years, for 60 members, and a few
    // open orders; the planner knows it.
    const QString dineIns = QStringLiteral(
        "insert into makan_ditempat (meja_id, status, member_id, pemesan, tgl, version) select (select min(id) from "
        "meja), case when g > 5990 then 1 else 6 end, (select min(id) from member), 'Guest', current_date - g / 8, 1 "
        "from generate_series(1, 6000) g");
    // Take-aways with g > 5995 stay open (status 1): 5 of them. The dine-ins above leave 10 open
    // (g > 5990). All the rest are status 6, the status the partial "open" indexes leave out.
    const QString takeAways = QStringLiteral(
        "insert into bawa_pulang (status, member_id, pemesan, tgl, version) select case when g > 5995 then 1 else 6 "
        "end, null, 'Guest', current_date - g / 8, 1 from generate_series(1, 6000) g");
    // Members must exist before the dine-ins, which take the lowest member id.
    QVERIFY(storeMembers());
    QVERIFY(TestDatabase::exec(dineIns));
    QVERIFY(TestDatabase::exec(takeAways));
    QVERIFY(storeInvoices(6000));
    // Pairs the n-th dine-in order with the n-th invoice by each id's offset from its table's
    // lowest id. With fresh sequences this gives every one of the 6000 invoices exactly one
    // dine-in row.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into invoice_makan_ditempat (makan_ditempat_id, invoice_id, due_date, version) select m.id, i.id, "
        "i.invoice_date, 1 from invoice i join makan_ditempat m on m.id - (select min(id) from makan_ditempat) = "
        "i.id - (select min(id) from invoice)")));
    // A fifth of the dine-in sales earned an agent a commission.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, version) values ('G1', "
                       "'Agent', '-', '-', '-', 10, 1)")));
    // id % 5 = 0 marks 1200 of the 6000 rows. About 365 × 8 = 2920 invoices fall within a year, so
    // roughly 584 of them have an agent, which is above the 500 the commissions check needs.
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice_makan_ditempat set agent_id = (select min(id) from "
                                              "agent) where id % 5 = 0")));
    // The fast-food case adds 6000 invoices of the fast-food type and one invoice_fast_food row
    // for each invoice of type 'TRF'.
    if (read == QLatin1String("fastfood")) {
        QVERIFY(storeInvoices(6000, EntityInvoiceFastFood::getInvoiceTypeCode()));
        QVERIFY(TestDatabase::exec(QStringLiteral("insert into invoice_fast_food (invoice_id, pemesan, version) "
                                                  "select id, 'Guest', 1 from invoice where invoice_type = 'TRF'")));
    }
    // Refreshes the planner's statistics after the bulk inserts, so plans are chosen for the real
    // row counts.
    QVERIFY(TestDatabase::exec(QStringLiteral("analyze")));

    // Counters are read after all the setup, so only the screen's own reads count.
    QList<QPair<qint64, qint64>> before;
    for (const QString &table : tables)
        before.append(scans(table));
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    int rows = 0;
    if (read == QLatin1String("unpaid")) {
        EntityMember member;
        // Member min(id) + 9 receives the invoices with g % 60 = 9. Of those, g = 9, 189, 369, …
        // (every 180) are also multiples of 9, and so unpaid.
        member.setId(TestDatabase::scalar(QStringLiteral("select min(id) + 9 from member")).toInt());
        const QList<EntityPiutangDetail *> lines = sales->getUnpaidInvoices(&member);
        // The lines are freed through their parents, each parent once, since several lines may
        // share one.
        QSet<QObject *> owners;
        for (EntityPiutangDetail *line : lines)
            owners.insert(line->parent());
        qDeleteAll(owners);
        rows = lines.size();
        QVERIFY(rows > 0);
    } else if (read == QLatin1String("payments")) {
        // Only 100 rows are fetched, but getTotal() counts every invoice of the year, about 2920
        // and so above 2000.
        HYXPaging page;
        page.setPageRows(100);
        PenjualanFilter filter;
        filter.setFromDate(QDate::currentDate().addYears(-1));
        filter.setToDate(QDate::currentDate());
        filter.setPage(&page);
        const QList<EntityPenjualanInfo *> found = sales->searchPenjualan(filter);
        rows = found.size();
        qDeleteAll(found);
        QCOMPARE(rows, 100);
        QVERIFY(page.getTotal() > 2000);
    } else if (read == QLatin1String("commissions")) {
        HYXPaging page;
        page.setPageRows(100);
        AllKomisiAgenFilter filter;
        filter.setFromDate(QDate::currentDate().addYears(-1));
        filter.setToDate(QDate::currentDate());
        filter.setPage(&page);
        const QList<EntityAllKomisiAgen *> found = sales->searchInvoiceForAgentCommision(filter);
        rows = found.size();
        qDeleteAll(found);
        QCOMPARE(rows, 100);
        QVERIFY(page.getTotal() > 500);
    } else if (read == QLatin1String("fastfood")) {
        HYXPaging page;
        page.setPageRows(100);
        FastFoodFilter filter;
        filter.fromDate = QDate::currentDate().addYears(-1);
        filter.toDate = QDate::currentDate();
        filter.page = &page;
        const QList<EntityInvoiceFastFood *> found = sales->getFastFoodList(filter);
        rows = found.size();
        qDeleteAll(found);
        QCOMPARE(rows, 100);
        // Seven today and eight on each day of the year before.
        QCOMPARE(page.getTotal(), 7 + 8 * filter.fromDate.daysTo(filter.toDate));
    } else if (read == QLatin1String("tables")) {
        // A default filter lists the 10 open dine-in orders (g 5991 to 6000).
        const QList<EntityMakanDitempat *> orders = sales->getMakanDitempatList(MakanDitempatFilter());
        rows = orders.size();
        qDeleteAll(orders);
        QCOMPARE(rows, 10);
    } else {
        // The queue holds the 10 open dine-ins and the 5 open take-aways. Each row's order is
        // deleted before the rows themselves.
        const QList<EntityQueue *> queue = sales->getQueueList(QString());
        rows = queue.size();
        for (EntityQueue *row : queue)
            delete row->getOrder();
        qDeleteAll(queue);
        QCOMPARE(rows, 15);
    }
    // A statement that failed would also leave the counters unchanged, so errors are ruled out
    // first.
    QVERIFY2(!sales->hasErrors(), qPrintable(sales->errorString()));
    for (int i = 0; i < tables.size(); ++i) {
        // After the read, the sequential-scan count must be the same as before and the index-scan
        // count higher.
        const QPair<qint64, qint64> after = scans(tables.at(i));
        QVERIFY2(after.first == before.at(i).first, qPrintable(tables.at(i) + QLatin1String(" was scanned whole")));
        QVERIFY2(after.second > before.at(i).second, qPrintable(tables.at(i) + QLatin1String(" read no index")));
    }
}

QTEST_MAIN(TestListIndexes)
#include "tst_listindexes.moc"
