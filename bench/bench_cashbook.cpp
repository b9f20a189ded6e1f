// The cash book on an installed database holding documents of every kind
// that moves money (purchase orders with a deposit, purchases, credit notes,
// supplier payments, member payments, commission payments, sales, journal
// entries and transfers) spread evenly over the two years up to today, filled
// by SQL outside the timing. The cash book screen's fill for the current
// month (its first page and the month's totals, as TabCashFlow does it) is
// timed against the same two statements run alone with every value read,
// and those against one count(*) of the month's rows in the same tables.
// The number of documents (all kinds together) is the first argument,
// 100,000 by default. Prints the ratios at the end. With KOVAR_YEAR=1 the
// database is a year's history (YearHistory) and the documents are added on
// top of it. Needs the KOVAR_TEST_PG* variables (see README).

#include "appcontext.h"
#include "hyxinstaller.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "programmodules.h"
#include "ratioreporter.h"
#include "tabcashflow.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QApplication>
#include <QDate>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// main replaces it with the first command-line argument. fillTables splits it into nine equal
// shares: 100,000 gives 11,111 rows per table and drops the remainder of 1.
long long Documents = 100000;
// Built after the database is filled, and reset before the database is dropped.
std::unique_ptr<TabCashFlow> screen;
// Whether the documents stand on a year's history.
bool onYear = false;

// Runs one statement on the default connection; on failure it prints the error and the first 300
// characters of the SQL.
bool run(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s\n%s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(300)));
    return false;
}

// Installs the fresh schema and data with the en_US locale. process runs in this thread, and the
// installer reports failures only as progress text, so any status containing " error: " marks the
// install as failed.
bool install()
{
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setLocale(QStringLiteral("en_US"));
    bool failed = false;
    QObject::connect(&installer, &HYXInstaller::onProgress, &installer, [&failed](int, const QString &status) {
        if (status.contains(QLatin1String(" error: ")))
            failed = true;
    });
    installer.process();
    return !failed;
}

// Rows of the table, one per g of the series: the given columns' values,
// and every other column that needs one its type's plain value.
bool fill(const QString &table, long long rows, const QList<QPair<QString, QString>> &values)
{
    QSqlQuery q(QSqlDatabase::database());
    // Only NOT NULL columns without a default need a value; the database fills the rest.
    q.prepare(QStringLiteral("select column_name, data_type from information_schema.columns where table_name = :t "
                             "and is_nullable = 'NO' and column_default is null"));
    q.bindValue(QStringLiteral(":t"), table);
    if (!q.exec())
        return false;
    QStringList columns;
    QStringList expressions;
    // The given columns go in first, so a NOT NULL column that values names keeps the expression
    // given for it.
    for (const auto &value : values) {
        columns << value.first;
        expressions << value.second;
    }
    while (q.next()) {
        const QString column = q.value(0).toString();
        if (columns.contains(column))
            continue;
        const QString type = q.value(1).toString();
        columns << column;
        // By type: false for booleans, '' for text, but 'Rp' for columns ending in _currency,
        // today for dates and timestamps, and 0 for anything else.
        if (type == QLatin1String("boolean"))
            expressions << QStringLiteral("false");
        else if (type.startsWith(QLatin1String("character")) || type == QLatin1String("text"))
            expressions << (column.endsWith(QLatin1String("_currency")) ? QStringLiteral("'Rp'")
                                                                        : QStringLiteral("''"));
        else if (type.startsWith(QLatin1String("timestamp")) || type == QLatin1String("date"))
            expressions << QStringLiteral("current_date");
        else
            expressions << QStringLiteral("0");
    }
    // One insert-select over generate_series, with g running from 1 to rows; rows 3 gives three
    // rows with g equal to 1, 2 and 3.
    return run(QStringLiteral("insert into %1 (%2) select %3 from generate_series(1, %4) g")
                   .arg(table, columns.join(QLatin1String(", ")), expressions.join(QLatin1String(", ")))
                   .arg(rows));
}

// The documents, a ninth of them of each kind (a transfer shows twice),
// one every few minutes over two years, each on a stored account.
bool fillTables()
{
    // Integer division, so each of the nine fills gets the same count.
    const long long each = Documents / 9;
    // g % 730 spreads the rows over the last 730 days, today included; g = 731 lands one day back.
    const QString when = QStringLiteral("current_date - (g % 730)::int");
    // g % 3 picks one of the first three bank rows by id, so the fill relies on the install having
    // stored at least three accounts.
    const QString account = QStringLiteral("(select id from bank order by id limit 1 offset (g % 3))");
    // The same bank row as account, but its code, for the tables that store the account by code.
    const QString code = QStringLiteral("(select kode from bank order by id limit 1 offset (g % 3))");
    // Amounts run from 1000 to 1096.
    const QString amount = QStringLiteral("1000 + g % 97");
    const QString supplier = QStringLiteral("(select min(id) from supplier)");
    // Each step runs only if the one before it succeeded. Transfers take their destination at
    // offset (g + 1) % 3, so it always differs from the source account. Only the purchase orders
    // get createdby set afterwards, and analyze refreshes the planner statistics before any
    // timing.
    return fill(QStringLiteral("purchase_order"), each,
                {{"no", "'PO-' || g"},
                 {"purchase_date", when + " + interval '13 hours'"},
                 {"ship_date", when},
                 {"supplier_id", supplier},
                 {"status_id", "1"},
                 {"deposit_amount", amount},
                 {"grandtotal_amount", "5000 + g % 97"},
                 {"bank_id", account}})
        && fill(QStringLiteral("acquisition"), each,
                {{"no", "'NB-' || g"},
                 {"purchase_date", when},
                 {"due_date", when},
                 {"supplier_id", supplier},
                 {"grandtotal_amount", amount},
                 {"bank_id", account}})
        && fill(QStringLiteral("credit_note"), each,
                {{"no", "'NR-' || g"},
                 {"credit_note_date", when},
                 {"supplier_id", supplier},
                 {"grandtotal_amount", amount},
                 {"bank_id", account},
                 {"status", "1"}})
        && fill(QStringLiteral("payment"), each,
                {{"no", "'TPH-' || g"},
                 {"payment_date", when},
                 {"supplier_id", supplier},
                 {"payment_type", "1"},
                 {"grandtotal_amount", amount},
                 {"bank_id", account}})
        && fill(QStringLiteral("piutang"), each,
                {{"no", "'PIU-' || g"},
                 {"payment_date", when},
                 {"member_id", "(select min(id) from member)"},
                 {"payment_type", "1"},
                 {"grandtotal_amount", amount},
                 {"bank_id", account}})
        && fill(QStringLiteral("komisi_agen"), each,
                {{"no", "'KAG-' || g"},
                 {"payment_date", when},
                 {"agent_id", "(select min(id) from agent)"},
                 {"grandtotal_amount", amount},
                 {"bank_id", account}})
        && fill(QStringLiteral("invoice"), each,
                {{"no", "'TRF-' || g"},
                 {"invoice_date", when},
                 {"invoice_type", "'TRF'"},
                 {"status", "1"},
                 {"grandtotal_amount", amount},
                 {"acct_code", code}})
        && fill(QStringLiteral("cash_flow"), each,
                {{"trans_no", "'KK-' || g"},
                 {"trans_date", when},
                 {"trans_type", "'DEBET'"},
                 {"account_code", code},
                 {"debet_amount", amount},
                 {"credit_amount", "0"}})
        && fill(QStringLiteral("accounting_trans"), each,
                {{"trans_no", "'TR-' || g"},
                 {"trans_date", when},
                 {"from_account_id", account},
                 {"to_account_id", "(select id from bank order by id limit 1 offset ((g + 1) % 3))"},
                 {"amount_amount", amount}})
        && run(QStringLiteral("update purchase_order set createdby = (select min(id) from users) where no like 'PO-%'"))
        && run(QStringLiteral("analyze"));
}

// First day of the current month, the lower bound :f.
QDate firstDay()
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

// The queries bind this plus one day as an exclusive upper bound, so a purchase order stamped
// 13:00 on the last day still counts.
QDate lastDay()
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), today.daysInMonth());
}

// The documents of the month as plain SQL: one branch per kind on its date
// index, newest first.
const char *PlainRows =
    "select * from ("
    "select purchase_date::date as d, 1 as k, o.id, no, b.kode, b.nama, deposit_amount as c, 0::numeric as dr, note, "
    "'Deposit Purchase Order'::varchar as t, o.createdby from purchase_order o left join bank b on b.id = o.bank_id "
    "where purchase_date >= :f and purchase_date < :u and deposit_amount <> 0 union all "
    "select purchase_date, 2, a.id, no, b.kode, b.nama, grandtotal_amount, 0, note, 'Purchases', a.createdby from "
    "acquisition a left join bank b on b.id = a.bank_id where purchase_date >= :f and purchase_date < :u union all "
    "select credit_note_date, 3, n.id, no, b.kode, b.nama, 0, grandtotal_amount, note, 'Credit Note', n.createdby "
    "from credit_note n left join bank b on b.id = n.bank_id where credit_note_date >= :f and credit_note_date < :u "
    "union all select payment_date, 4, p.id, no, b.kode, b.nama, grandtotal_amount, 0, note, 'Payment', p.createdby "
    "from payment p left join bank b on b.id = p.bank_id where payment_date >= :f and payment_date < :u union all "
    "select payment_date, 5, p.id, no, b.kode, b.nama, 0, grandtotal_amount, note, 'Member', p.createdby from "
    "piutang p left join bank b on b.id = p.bank_id where payment_date >= :f and payment_date < :u union all "
    "select payment_date, 6, p.id, no, b.kode, b.nama, grandtotal_amount, 0, note, 'Commission', p.createdby from "
    "komisi_agen p left join bank b on b.id = p.bank_id where payment_date >= :f and payment_date < :u union all "
    "select invoice_date, 7, i.id, no, acct_code, b.nama, 0, grandtotal_amount, note, 'Sales', i.createdby from "
    "invoice i left join bank b on b.kode = i.acct_code where invoice_date >= :f and invoice_date < :u union all "
    "select trans_date, 8, c.id, trans_no, account_code, b.nama, credit_amount, debet_amount, notes, trans_type, "
    "c.createdby from cash_flow c left join bank b on b.kode = c.account_code where trans_date >= :f and "
    "trans_date < :u union all "
    "select trans_date, 9, t.id, trans_no, b.kode, b.nama, amount_amount, 0, notes, 'Transfer', t.createdby from "
    "accounting_trans t left join bank b on b.id = t.from_account_id where trans_date >= :f and trans_date < :u "
    "union all select trans_date, 10, t.id, trans_no, b.kode, b.nama, 0, amount_amount, notes, 'Transfer', "
    "t.createdby from accounting_trans t left join bank b on b.id = t.to_account_id where trans_date >= :f and "
    "trans_date < :u) cash";

// Runs the screen's two steps, the totals and then the first page, with every value read. It
// returns the month's row count, or -1 when the totals query yields no row.
long long plainFill()
{
    QSqlQuery totals(QSqlDatabase::database());
    totals.setForwardOnly(true);
    totals.prepare(QStringLiteral("select count(*), sum(c), sum(dr) from (") + QLatin1String(PlainRows)
                   + QStringLiteral(") x"));
    totals.bindValue(QStringLiteral(":f"), firstDay());
    totals.bindValue(QStringLiteral(":u"), lastDay().addDays(1));
    totals.exec();
    const long long rows = totals.next() ? totals.value(0).toLongLong() : -1;
    // Keeps the reads of both sums from being dropped.
    benchmark::DoNotOptimize(totals.value(1));
    benchmark::DoNotOptimize(totals.value(2));
    QSqlQuery page(QSqlDatabase::database());
    page.setForwardOnly(true);
    // Newest first, with kind and id as tie-breakers, so the 100 rows are always the same set.
    page.prepare(QStringLiteral("select x.*, users.username from (") + QLatin1String(PlainRows)
                 + QStringLiteral(") x left join users on users.id = x.createdby order by d desc, k desc, id desc "
                                  "limit 100"));
    page.bindValue(QStringLiteral(":f"), firstDay());
    page.bindValue(QStringLiteral(":u"), lastDay().addDays(1));
    page.exec();
    // The column count is read once, after exec, for every row.
    const int columns = page.record().count();
    while (page.next()) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(page.value(c));
    }
    return rows;
}

// The orders' term is the cash book's: on a year's history not every order
// carries a deposit (the run's own all do).
const char *MonthCount =
    "select (select count(*) from purchase_order where purchase_date >= :f and purchase_date < :u%1) + "
    "(select count(*) from acquisition where purchase_date >= :f and purchase_date < :u) + "
    "(select count(*) from credit_note where credit_note_date >= :f and credit_note_date < :u) + "
    "(select count(*) from payment where payment_date >= :f and payment_date < :u) + "
    "(select count(*) from piutang where payment_date >= :f and payment_date < :u) + "
    "(select count(*) from komisi_agen where payment_date >= :f and payment_date < :u) + "
    "(select count(*) from invoice where invoice_date >= :f and invoice_date < :u) + "
    "(select count(*) from cash_flow where trans_date >= :f and trans_date < :u) + "
    "2 * (select count(*) from accounting_trans where trans_date >= :f and trans_date < :u)";
// MonthCount with %1 filled in by main: the deposit condition on a year's history, nothing
// otherwise.
QString MonthCountSql;

// The cheapest form of the same question, the baseline of the second ratio.
long long monthCount()
{
    QSqlQuery q(QSqlDatabase::database());
    q.setForwardOnly(true);
    q.prepare(MonthCountSql);
    q.bindValue(QStringLiteral(":f"), firstDay());
    q.bindValue(QStringLiteral(":u"), lastDay().addDays(1));
    q.exec();
    return q.next() ? q.value(0).toLongLong() : -1;
}

// The screen's own search, then the row count of its table view named "tbl".
long long screenRows()
{
    screen->search();
    return screen->findChild<QTableView *>(QStringLiteral("tbl"))->model()->rowCount();
}

void BM_CashBookMonth_Screen(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(screenRows());
}

void BM_CashBookMonth_Statements(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainFill());
}

void BM_CashBookMonth_Count(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(monthCount());
}

// Ten fixed iterations per benchmark, reported in milliseconds.
BENCHMARK(BM_CashBookMonth_Screen)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CashBookMonth_Statements)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CashBookMonth_Count)->Unit(benchmark::kMillisecond)->Iterations(10);

}

int main(int argc, char **argv)
{
    // The offscreen platform lets the screen's widgets be built without a display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // A first argument that does not start with '-' is the document count. It is removed from argv
    // so the benchmark library parses its own flags as usual; "30000 --benchmark_filter=Count"
    // sets Documents to 30000.
    if (argc > 1 && argv[1][0] != '-') {
        Documents = std::atoll(argv[1]);
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    registerProgramModules();
    onYear = YearHistory::yearAsked();
    MonthCountSql = QString::fromLatin1(MonthCount)
                        .arg(onYear ? QStringLiteral(" and purchase_order.deposit_amount <> 0") : QString());
    QString error;
    // On a year's history YearHistory builds the database; otherwise a fresh one is created here
    // and installed below.
    if (!onYear && !TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    if (!(onYear ? YearHistory::buildYearFor(app.arguments()) : install()) || !fillTables()) {
        std::fprintf(stderr, "Could not install or fill the database\n");
        return 1;
    }
    // Its constructor already fills the table, which the check below reads without calling search.
    screen = std::make_unique<TabCashFlow>();
    // Both sides must list the same month before their times mean anything.
    const long long month = monthCount();
    // The screen shows one page, so it must hold min(month, 100) rows. With 2,500 rows this month
    // that is 100 rows on screen, while plainFill must count all 2,500.
    if (screen->findChild<QTableView *>(QStringLiteral("tbl"))->model()->rowCount() != qMin(month, 100LL)
        || plainFill() != month) {
        // Both fills run again only to print their counts.
        std::fprintf(stderr, "the month's rows differ: screen %lld, plain %lld, count %lld\n", screenRows(),
                     plainFill(), month);
        return 1;
    }

    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Times are looked up by benchmark name; a ratio prints 0 when its divisor is 0.
    const double screenTime = reporter.timeOf("BM_CashBookMonth_Screen");
    const double statements = reporter.timeOf("BM_CashBookMonth_Statements");
    const double count = reporter.timeOf("BM_CashBookMonth_Count");
    std::printf("\n%lld documents over two years%s, %lld rows this month\n", Documents,
                onYear ? " on a year's history" : "", month);
    std::printf("cash book month, screen/statements: %.2f ms / %.2f ms = %.2fx (goal <= 1.5x)\n", screenTime,
                statements, statements > 0 ? screenTime / statements : 0.0);
    std::printf("statements/indexed count: %.2f ms / %.2f ms = %.2fx (goal < 10x)\n", statements, count,
                count > 0 ? statements / count : 0.0);
    // The screen goes before its database is dropped.
    screen.reset();
    TestDatabase::dropCurrent();
    return 0;
}
