/*
 * Checks what the purchasing, payables, cash book and sales modules add to the database: business
 * rows, grants to the admin group, tables, indexes and keytable rows. Each module is described
 * once as a SeededModule, and small helpers turn its lists into SQL counts or joined strings that
 * the tests compare with its expectations. freshInstallation runs one row per module against a
 * single shared installation. updateFromPreviousVersion installs fresh, strips one module back
 * with makePreviousVersion and checks that an update restores it, then updates again;
 * updateAddsMissingPermissions removes three sales permissions and checks that an update adds them
 * back.
 */
#include "appcontext.h"
#include "cashbookmodule.h"
#include "installerfixture.h"
#include "installmode.h"
#include "payablesfixture.h"
#include "salesfixture.h"
#include "testdatabase.h"

#include <QtTest>

namespace {

// What one module brings to the database: its business objects with their
// grants to the administrators, its tables and their indexes, and its
// running numbers.
struct SeededModule
{
    // The tag of the module's test rows; cleanup compares it with the last module's name.
    QString name;
    QStringList businesses;
    // The number of access rows of grant type 2 that the admin group holds on these businesses.
    int adminGrants = 0;
    QStringList tables;
    QStringList indexes;
    // When set, indexCount counts only indexes whose definition begins with CREATE UNIQUE INDEX.
    bool indexesUnique = false;
    // The key_name values of the module's keytable rows.
    QStringList keys;
    // The keys' rows by name with %1 for the next number.
    QString keyRows;
    // "key=name" of every permission, by key, where the row checks them.
    QString permissions;
    // What the version before it lacked besides the running numbers (whose
    // installer seeded them itself).
    bool tablesAddedSince = true;
    // When false, makePreviousVersion keeps the module's business, permission and access rows.
    bool businessesAddedSince = true;
    // The tables of the modules built on it, which that version lacked too.
    QStringList laterTables;
};

// Returns the four descriptions with sales last, because sales() and cleanup both take the last
// element.
QList<SeededModule> makeSeededModules()
{
    // Turns a list of C string literals into a QStringList in the same order.
    const auto names = [](std::initializer_list<const char *> list) {
        QStringList result;
        for (const char *name : list)
            result << QLatin1String(name);
        return result;
    };
    SeededModule purchasing;
    purchasing.name = QStringLiteral("purchasing");
    purchasing.businesses = names({"Purchases", "Purchase Order"});
    purchasing.adminGrants = 12;
    purchasing.tables = names({"acquisition_detail", "acquisition", "purchase_order_detail", "purchase_order"});
    purchasing.indexes = names(
        {"acquisition_no_unique", "purchase_order_no_unique", "acquisition_detail_item", "acquisition_purchase_date"});
    purchasing.keys = names({"PO", "NB"});
    // keyRows lists rows in key_name order, so NB comes before PO here although keys lists PO
    // first.
    purchasing.keyRows = QStringLiteral("NB 'NB'MMyy %1 Purchases Key, PO 'PO'MMyy %1 Purchase Order Key");

    SeededModule payables;
    payables.name = QStringLiteral("payables");
    payables.businesses = names({"Credit Note", "Payment"});
    payables.adminGrants = 9;
    payables.tables = names({"credit_note_detail", "credit_note", "payment_expense", "payment_invoice", "payment"});
    payables.indexes =
        names({"credit_note_no_unique", "payment_no_unique", "credit_note_detail_item", "payment_invoice_acquisition"});
    payables.keys = names({"NR", "TPH"});
    payables.keyRows = QStringLiteral("NR 'NR'MMyy %1 Credit Note Key, TPH 'TPH'MMyy %1 Payment Key");
    // Set once payables is filled, so stripping purchasing back also drops the payables tables,
    // before its own.
    purchasing.laterTables = payables.tables;

    SeededModule cashbook;
    cashbook.name = QStringLiteral("cash book");
    cashbook.businesses = names({"Journal Transaction", "Accounting Transaction"});
    cashbook.adminGrants = 6;
    cashbook.tables = names({"cash_flow", "accounting_trans"});
    cashbook.indexes = names({"cash_flow_trans_no_unique", "accounting_trans_trans_no_unique"});
    // Only cash book has this set, so only its two indexes must be unique.
    cashbook.indexesUnique = true;
    cashbook.keys = names({"KK", "TR"});
    cashbook.keyRows = QStringLiteral("KK 'KK'MMyy %1 Cash Flow Key, TR 'TR'MMyy %1 Accounting Transaction Key");
    // Its tables are dropped for the previous version, but its businesses and permissions stay.
    cashbook.businessesAddedSince = false;

    // The sales tables lie below the restaurant tables they refer to; the
    // version before had them and the business.
    SeededModule sales;
    sales.name = QStringLiteral("sales");
    sales.businesses = names({"Sales"});
    sales.adminGrants = 12;
    sales.tables =
        names({"invoice", "invoice_detail", "makan_ditempat", "makan_ditempat_detail", "invoice_makan_ditempat"});
    sales.keys = names({"TRD", "TRF", "TRP", "PIU", "KAG"});
    sales.keyRows = QStringLiteral("KAG 'KAG'MMyy %1 Agent Commission Key, PIU 'PIU'MMyy %1 Credit Key, "
                                   "TRD 'TRD'MMyy %1 Dine Invoice Key, TRF 'TRF'MMyy %1 Fast Food Invoice Key, "
                                   "TRP 'TRP'MMyy %1 Take Away Food Invoice Key");
    // Only sales fills this in, so only its permissions are compared; keys 0 to 11 match its 12
    // admin grants.
    sales.permissions =
        QStringLiteral("0=Add New Order,1=Edit an Order,2=Delete an Order,3=Save an Invoice,"
                       "4=Set Kitchen Status,5=Pay for an Accounts Receivable,6=Update an Accounts Receivable,"
                       "7=Pay for Agent Commission,8=Update Agent Commission Payment,9=Delete a Sales Order,"
                       "10=Delete Accounts Receivable,11=Delete Agent Commission Payment");
    sales.tablesAddedSince = false;
    sales.businessesAddedSince = false;
    return {purchasing, payables, cashbook, sales};
}

const QList<SeededModule> &seededModules()
{
    // Built on the first call and kept for the whole run, so the references handed out stay valid.
    static const QList<SeededModule> modules = makeSeededModules();
    return modules;
}

const SeededModule &sales()
{
    return seededModules().last();
}

// The names as an SQL list of literals: ('a', 'b').
QString sqlList(const QStringList &names)
{
    // For example {"KK", "TR"} gives ('KK', 'TR'); the names are pasted in as they are.
    return QStringLiteral("('") + names.join(QStringLiteral("', '")) + QStringLiteral("')");
}

int tableCount(const SeededModule &module)
{
    // Counts the module's tables in the public schema; after makePreviousVersion has dropped them
    // this is 0.
    return InstallerFixture::count(
        QStringLiteral("select count(*) from pg_tables where schemaname = 'public' and tablename in ")
        + sqlList(module.tables));
}

int indexCount(const SeededModule &module)
{
    // Sales lists no indexes, so it gets 0 without a query, matching its empty list.
    if (module.indexes.isEmpty())
        return 0;
    return InstallerFixture::count(
        QStringLiteral("select count(*) from pg_indexes where ")
        + (module.indexesUnique ? QStringLiteral("indexdef like 'CREATE UNIQUE INDEX%' and ") : QString())
        + QStringLiteral("indexname in ") + sqlList(module.indexes));
}

QString keyRows(const SeededModule &module)
{
    // Fields are space-separated and rows comma-joined in key_name order; with %1 replaced by 1,
    // cash book expects "KK 'KK'MMyy 1 Cash Flow Key, TR 'TR'MMyy 1 Accounting Transaction Key".
    return TestDatabase::scalar(QStringLiteral("select string_agg(key_name || ' ' || format || ' ' || next_id || ' ' "
                                               "|| description, ', ' order by key_name) from keytable where "
                                               "key_name in ")
                                + sqlList(module.keys))
        .toString();
}

int adminGrants(const SeededModule &module)
{
    // Only grants of type 2 held by the group named admin are counted.
    return InstallerFixture::count(
        QStringLiteral("select count(*) from access a join permissions p on p.id = a.permission_id "
                       "join business b on b.id = p.business_id join user_group g on g.id = a.group_id "
                       "where g.name = 'admin' and a.grant_type = 2 and b.name in ")
        + sqlList(module.businesses));
}

QString permissions(const SeededModule &module)
{
    // The module's permissions as key=name, ordered by permission_key.
    return TestDatabase::scalar(
               QStringLiteral("select string_agg(p.permission_key || '=' || p.permission_name, ',' order by "
                              "p.permission_key) from permissions p join business b on b.id = p.business_id "
                              "where b.name in ")
               + sqlList(module.businesses))
        .toString();
}

QString storedVersion()
{
    return TestDatabase::scalar(QStringLiteral("select appvalue from appconfig where appkey = 'app_version'"))
        .toString();
}

QStringList errorLines(const InstallerFixture::Lines &lines)
{
    // A line counts if it contains "error" or "failed" in any case, so "Permissions Error" counts
    // too.
    QStringList errors;
    for (const auto &line : lines) {
        if (line.second.contains(QStringLiteral("error"), Qt::CaseInsensitive)
            || line.second.contains(QStringLiteral("failed"), Qt::CaseInsensitive))
            errors.append(line.second);
    }
    return errors;
}

// Turns a fresh installation into what the version before the module
// installed: none of what the module added since, its running numbers
// either as that version's installer seeded them (drawn up to 7) or none.
void makePreviousVersion(const SeededModule &module, bool keysSeeded)
{
    if (module.tablesAddedSince) {
        // Plain drop table with no cascade; laterTables are dropped before the module's own
        // tables.
        for (const QString &table : module.laterTables + module.tables)
            QVERIFY(TestDatabase::exec(QStringLiteral("drop table %1").arg(table)));
    }
    if (module.businessesAddedSince) {
        const QString businesses =
            QStringLiteral("(select id from business where name in %1)").arg(sqlList(module.businesses));
        // Deleted as access, then permissions, then business, each step removing the rows that
        // point at the next one through permission_id and business_id.
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from access where permission_id in "
                                                  "(select id from permissions where business_id in %1)")
                                       .arg(businesses)));
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where business_id in %1").arg(businesses)));
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from business where name in ") + sqlList(module.businesses)));
    }
    const QString keys = QStringLiteral(" where key_name in ") + sqlList(module.keys);
    // Either sets every one of the module's keys to next_id 7 or removes them, so the update must
    // then keep 7 or seed them at 1.
    QVERIFY(TestDatabase::exec(keysSeeded ? QStringLiteral("update keytable set next_id = 7") + keys
                                          : QStringLiteral("delete from keytable") + keys));
    // updateFromPreviousVersion expects this to read 1.1 after the update.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
}

}

// The tables, running numbers and permissions that each module brings: a
// fresh installation has them, every permission granted to the
// administrators, and an update brings them to a database that an earlier
// version installed.
class TestSeededModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshInstallation_data();
    void freshInstallation();
    void updateFromPreviousVersion_data();
    void updateFromPreviousVersion();
    void updateAddsMissingPermissions();

private:
    // The rows of freshInstallation only read: they share one installation.
    bool sharesInstallation() const;

    // True while freshInstallation's shared installation exists; cleanup resets it whenever it
    // drops the database.
    bool m_installed = false;
    // The error lines of that one installation, checked by every row so each row reports them.
    QStringList m_installErrors;
};

void TestSeededModules::initTestCase()
{
    PayablesFixture::registerModules();
    SalesFixture::registerModules();
    registerCashbookModule();
}

bool TestSeededModules::sharesInstallation() const
{
    // Only freshInstallation shares a database; the other functions install for themselves.
    return QLatin1String(QTest::currentTestFunction()) == QLatin1String("freshInstallation");
}

void TestSeededModules::init()
{
    // Later freshInstallation rows reuse the installed database instead of starting from an empty
    // one.
    if (sharesInstallation() && m_installed)
        return;
    QVERIFY(TestDatabase::createFresh());
}

void TestSeededModules::cleanup()
{
    // After a passing row that is not the last module's, the shared database is kept; a failure or
    // the last row drops it and clears m_installed, so a following row installs again.
    if (sharesInstallation() && !QTest::currentTestFailed()
        && QLatin1String(QTest::currentDataTag()) != seededModules().last().name)
        return;
    m_installed = false;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSeededModules::freshInstallation_data()
{
    QTest::addColumn<int>("module");
    // Rows carry the module's index into seededModules and are tagged with its name.
    for (int i = 0; i < seededModules().size(); ++i)
        QTest::newRow(qPrintable(seededModules().at(i).name)) << i;
}

void TestSeededModules::freshInstallation()
{
    QFETCH(int, module);
    const SeededModule &m = seededModules().at(module);
    // The first row, or the first one after a failure, installs; the rest only read.
    if (!m_installed) {
        m_installErrors = errorLines(InstallerFixture::install(InstallMode::Fresh));
        m_installed = true;
    }
    QVERIFY2(m_installErrors.isEmpty(), qPrintable(m_installErrors.join(QLatin1Char('\n'))));
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from business where name in ")
                                     + sqlList(m.businesses)),
             m.businesses.size());
    QCOMPARE(tableCount(m), m.tables.size());
    QCOMPARE(indexCount(m), m.indexes.size());
    // A fresh installation starts every running number at 1.
    QCOMPARE(keyRows(m), m.keyRows.arg(1));
    QCOMPARE(adminGrants(m), m.adminGrants);
    if (!m.permissions.isEmpty())
        QCOMPARE(permissions(m), m.permissions);
}

void TestSeededModules::updateFromPreviousVersion_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("keysSeeded");
    QTest::addColumn<int>("nextId");
    // Two rows per module, eight in all: kept keys expect next_id to stay 7, removed keys expect
    // the update to seed them at 1.
    for (int i = 0; i < seededModules().size(); ++i) {
        const QString name = seededModules().at(i).name;
        // Numbers the version before seeded stay as drawn.
        QTest::newRow(qPrintable(name + QStringLiteral(", numbers kept"))) << i << true << 7;
        QTest::newRow(qPrintable(name + QStringLiteral(", numbers missing"))) << i << false << 1;
    }
}

void TestSeededModules::updateFromPreviousVersion()
{
    QFETCH(int, module);
    QFETCH(bool, keysSeeded);
    QFETCH(int, nextId);
    const SeededModule &m = seededModules().at(module);

    InstallerFixture::install(InstallMode::Fresh);
    makePreviousVersion(m, keysSeeded);
    // A QVERIFY failure inside makePreviousVersion only returns from that helper, so the test
    // stops here.
    if (QTest::currentTestFailed())
        return;
    // Sales keeps its tables in the previous version and expects all five before the update; the
    // other modules expect none.
    QCOMPARE(tableCount(m), m.tablesAddedSince ? 0 : m.tables.size());

    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    // Every error or failed line from the update is printed if any appears.
    QVERIFY2(errorLines(lines).isEmpty(), qPrintable(errorLines(lines).join(QLatin1Char('\n'))));
    QCOMPARE(tableCount(m), m.tables.size());
    QCOMPARE(indexCount(m), m.indexes.size());
    QCOMPARE(keyRows(m), m.keyRows.arg(nextId));
    QCOMPARE(adminGrants(m), m.adminGrants);
    QCOMPARE(storedVersion(), QStringLiteral("1.1"));

    // A second update finds everything there and changes nothing.
    InstallerFixture::install(InstallMode::Update);
    // The running numbers must not be reset: a kept 7 stays 7 rather than going back to 1.
    QCOMPARE(keyRows(m), m.keyRows.arg(nextId));
}

void TestSeededModules::updateAddsMissingPermissions()
{
    InstallerFixture::install(InstallMode::Fresh);
    // Keys 9 and up are 9, 10 and 11, three of the twelve sales permissions; their access rows are
    // removed before the permissions themselves.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("delete from access where permission_id in (select p.id from permissions p join business b on "
                       "b.id = p.business_id where b.name = 'Sales' and p.permission_key >= 9)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from permissions where permission_key >= 9 and business_id = "
                                              "(select id from business where name = 'Sales')")));
    // Twelve grants minus the three removed.
    QCOMPARE(adminGrants(sales()), 9);
    InstallerFixture::install(InstallMode::Update);
    // The update restores all three grants, and the last permission is back under key 11.
    QCOMPARE(adminGrants(sales()), 12);
    QVERIFY(permissions(sales()).endsWith(QStringLiteral("11=Delete Agent Commission Payment")));
}

QTEST_MAIN(TestSeededModules)
#include "tst_seededmodules.moc"
