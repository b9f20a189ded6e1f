// A restaurant with two years of history: every read a screen makes on a
// database of that size, through the screen's own code, against the same
// statements run alone. The database is installed by the program's own
// installer; one document of each kind is stored through its mapper and the
// bulk written by SQL whose rows are checked to carry the same columns as the
// mappers' (the run fails when they do not). At scale 1 it holds 300,000
// invoices with 1.5 million lines, 180,000 dine-in and 45,000 take-away
// orders with their lines, about 540,000 stock-card rows, 110,000 member
// payments, 5,000 members and 2,000 items; KOVAR_SCALE (or --scale=x) makes
// it smaller or larger. Each read is timed in rounds with its floor, the two
// interleaved and their order swapped every round (medians printed); it
// reports the statements of one read of each side and the memory the
// screen's rows take after it. The goals: every screen's first page within
// 2x its statements alone and under 100 ms, and the memory flat whatever the
// range searched. Needs the KOVAR_TEST_PG* variables (see README).

#include "allkomisiagenfilter.h"
#include "datamapperitem.h"
#include "entityagent.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitylisttab.h"
#include "entitypiutang.h"
#include "invoice.h"
#include "money.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "tabmakanditempat.h"
#include "tabpesananmasuk.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuser.h"
#include "businesspenjualan.h"
#include "datamapperallagentcommision.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperitemhistory.h"
#include "datamapperkomisiagen.h"
#include "datamapperpenjualaninfo.h"
#include "datamapperpiutang.h"
#include "entityitem.h"
#include "entitymember.h"
#include "entitypiutangdetail.h"
#include "hyxinstaller.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "installmode.h"
#include "kovarbusinessregistry.h"
#include "kovarinstaller.h"
#include "kovarmapperregistry.h"
#include "listpager.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "programmodules.h"
#include "sqltext.h"
#include "tabfactories.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Nine timed runs of each side per read; with an odd count the median is one middle value, the
// fifth after sorting.
constexpr int Rounds = 9;
// Set once in main from the arguments, before any size is derived; it must stay above zero.
double scale = 1.0;
// Shared list of failure texts; anything appended here makes the program exit with status 1 after
// printing the report.
QStringList &failures = YearHistory::failures();
using YearHistory::scalar;

// Scales a full-size count but never goes below the given floor. For example, at scale 0.001 a
// full count of 5000 gives int(5) = 5, so the result is the least of 50; at scale 2 it gives
// 10000.
int scaled(int full, int least)
{
    return std::max(least, int(full * scale));
}

// Bytes the program holds on the heap.
qint64 heapInUse()
{
    // Reads glibc's count of bytes in allocated heap blocks. Only differences between two readings
    // are used, so memory the program held earlier cancels out.
    return qint64(mallinfo2().uordblks);
}

// Statements the database has seen: each outside a transaction is one.
qint64 statementsSoFar()
{
    // Runs on the default connection, the same one the screens and the floor use.
    QSqlQuery q(QSqlDatabase::database());
    // Flushes this session's pending statistics so the following read of pg_stat_database already
    // includes the statements run just before.
    q.exec(QStringLiteral("select pg_stat_force_next_flush()"));
    // The database-wide sum of commits and rollbacks. Each autocommitted statement is one
    // transaction, so the difference between two readings counts statements.
    q.exec(
        QStringLiteral("select xact_commit + xact_rollback from pg_stat_database where datname = current_database()"));
    // Gives 0 when the statistics row cannot be read.
    return q.next() ? q.value(0).toLongLong() : 0;
}

// One side of a read: what it runs, timed.
using Side = std::function<int()>;

// One measured read, pairing the screen's own code with the bare statements it should cost. Both
// sides return a row count.
struct Read
{
    QString name;
    // Drives the screen as a user would and returns the rows its table shows.
    Side program;
    // Runs the equivalent statements through floorStatements and returns the row count of its last
    // statement.
    Side floor;
    // Medians in milliseconds over Rounds runs, filled in by measure.
    double programMs = 0, floorMs = 0;
    // Statements one warm run of each side adds, with the counter's own cost taken off.
    qint64 programStatements = 0, floorStatements = 0;
    // Rows the program side returned on its warm-up run.
    int rows = 0;
    // Kilobytes the screen holds after its search above an empty-result baseline; -1 means not
    // measured, printed as an empty cell.
    qint64 heapKb = -1;
};

// The floor: statements prepared once and run with their named values,
// every value of every row read and kept until the next run.
class Statements
{
public:
    // Runs one statement and returns its row count, or -1 when exec fails. Results from the
    // previous run are dropped first, so rows() and column() always describe the latest call.
    int run(const QString &sql, const QList<QPair<QString, QVariant>> &binds)
    {
        // Keyed by the exact statement text: the first use of a text inserts a null pointer, which
        // triggers preparation. Later calls with the same text reuse the prepared query and only
        // rebind values.
        auto &query = m_queries[sql];
        if (!query) {
            query = std::make_unique<QSqlQuery>(QSqlDatabase::database());
            // Forward-only, so the driver does not keep a scrollable copy of the result beside the
            // rows collected here.
            query->setForwardOnly(true);
            // A failed prepare records the driver's error with the first 300 characters of the
            // statement.
            if (!query->prepare(sql))
                failures << query->lastError().text() + QLatin1String("\n") + sql.left(300);
        }
        // Binds by placeholder name. Values bound on earlier runs stay in place unless they are
        // bound again.
        for (const auto &bind : binds)
            query->bindValue(bind.first, bind.second);
        // Cleared before exec, so a failed run leaves no rows from the previous statement.
        m_rows.clear();
        if (!query->exec()) {
            failures << query->lastError().text() + QLatin1String("\n") + sql.left(300);
            return -1;
        }
        // Column names are taken fresh on every run so that column() looks up names in the latest
        // result.
        const QSqlRecord record = query->record();
        const int columns = record.count();
        m_names.clear();
        for (int i = 0; i < columns; ++i)
            m_names.append(record.fieldName(i));
        while (query->next()) {
            QVariantList row;
            // One slot per column, so each row is allocated once.
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(query->value(i));
            m_rows.push_back(std::move(row));
        }
        // Releases the result on the server side so the same prepared query can be executed again
        // on the next call.
        query->finish();
        return int(m_rows.size());
    }
    // The reference stays valid only until the next run, which clears and refills the vector.
    const std::vector<QVariantList> &rows() const { return m_rows; }
    // The position of a result column of the last run, -1 for none.
    int column(const QString &name) const { return m_names.indexOf(name); }

private:
    // Owns every prepared query for the program's lifetime, one per distinct statement text.
    std::map<QString, std::unique_ptr<QSqlQuery>> m_queries;
    std::vector<QVariantList> m_rows;
    QStringList m_names;
};

// One instance is shared by every floor, so a statement text used by several reads is prepared
// only once.
Statements floorStatements;

// Takes its argument by value, so the caller's vector is not reordered.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // The middle element after sorting: index 4 of 9. An even count would take the upper of the
    // two middle values, and an empty list gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

// Wall time of one call in milliseconds, including deferred deletions the call left behind. This
// charges the screen for freeing what its search replaced.
double timed(const Side &side)
{
    QElapsedTimer timer;
    timer.start();
    side();
    // What the screen left for later (the old proxy) goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Fills in the read's statement counts, its row count and both medians. It runs each side several
// times first, so neither is timed cold.
void measure(Read &read)
{
    // Warm: both sides prepared, caches of both filled.
    read.rows = read.program();
    read.floor();
    // Two readings taken back to back differ by what the counter itself runs. That amount is
    // subtracted from every later difference so that only the read's own statements remain.
    qint64 before = statementsSoFar();
    const qint64 empty = statementsSoFar() - before;
    before = statementsSoFar();
    read.program();
    // For example, if the counter moves by 5 around the read and `empty` is 2, the read ran 3
    // statements.
    read.programStatements = statementsSoFar() - before - empty;
    before = statementsSoFar();
    read.floor();
    read.floorStatements = statementsSoFar() - before - empty;
    std::vector<double> program, floor;
    // Even rounds run the program first and odd rounds run the floor first, so across 9 rounds the
    // program leads five times and the floor four. Any advantage of going second is then shared
    // between the two sides.
    for (int round = 0; round < Rounds; ++round) {
        if (round % 2 == 0) {
            program.push_back(timed(read.program));
            floor.push_back(timed(read.floor));
        } else {
            floor.push_back(timed(read.floor));
            program.push_back(timed(read.program));
        }
    }
    read.programMs = median(program);
    read.floorMs = median(floor);
}

// The current local date. Reads called later pick up a new day when the run crosses midnight.
QDate today()
{
    return QDate::currentDate();
}

// The screens, opened as the main window opens them.
template<class Tab> Tab *openScreen(const QString &className)
{
    // Returns nullptr when no factory is registered under the class name, or when the created
    // widget is not a Tab.
    TabFactories::Factory factory = TabFactories::get(className);
    return factory ? qobject_cast<Tab *>(factory()) : nullptr;
}

// The screen must have QDateEdit children named dateFrom and dateTo; the result of the lookup is
// used without a check.
void setRange(QWidget *screen, const QDate &from, const QDate &to)
{
    screen->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(from);
    screen->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(to);
}

// Returns -1 when the named table or its model is missing, which keeps that case apart from a
// search that found 0 rows.
int shownRows(QWidget *screen, const char *view)
{
    auto *table = screen->findChild<QTableView *>(QLatin1String(view));
    return table && table->model() ? table->model()->rowCount() : -1;
}

// Counts and pages of a mapper's select statement with its conditions, as
// the mapper's paged finder writes them.
QString countOf(const QString &select, const QString &conditions)
{
    // For example, select "select a from t" with conditions "x = 1" gives "select count(*) from
    // (select a from t where x = 1) counted".
    return QStringLiteral("select count(*) from (") + select + QLatin1String(" where ") + conditions
        + QLatin1String(") counted");
}

// Newest first by the key, with ties broken by the id descending so the page order is fully
// determined, cut to ListPager::PageRows rows. The conditions are wrapped in parentheses so that
// an `or` inside them cannot escape the ordering clause.
QString pageOf(const QString &select, const QString &conditions, const QString &key, const QString &id)
{
    return select + QLatin1String(" where (") + conditions + QLatin1String(") order by ") + key
        + QLatin1String(" desc, ") + id + QLatin1String(" desc limit ") + QString::number(ListPager::PageRows);
}

// The floor's statement must be the one the program ran.
void sameStatement(const QString &name, HYXDataMapper *mapper, const QString &floor)
{
    // Compares the exact text, so any difference in spacing or placeholder names counts as a
    // mismatch. The mapper must have run its statement just before this call.
    if (mapper->getLastStatement() != floor)
        failures << QStringLiteral("%1: the floor's statement is not the program's:\n program %2\n floor   %3")
                        .arg(name, mapper->getLastStatement(), floor);
}

using Binds = QList<QPair<QString, QVariant>>;

// Chooses an item on a screen by its code, as the lookup's popup offers it.
bool pickItem(QWidget *screen, const QString &code)
{
    // The item code box and its lookup extender; returns false when either is absent.
    auto *edit = screen->findChild<QLineEdit *>(QStringLiteral("txtKode"));
    auto *lookup = edit ? edit->findChild<HYXTextBoxExtender *>() : nullptr;
    if (!lookup)
        return false;
    edit->setFocus();
    // Types the code as keystrokes, so the lookup searches as it would for a user.
    QTest::keyClicks(edit, code);
    QElapsedTimer waited;
    waited.start();
    // Waits up to 10 seconds, processing events in slices of at most 50 ms, until the popup shows.
    while (!lookup->popup()->isVisible() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Fails when the popup never appeared or appeared with no candidate.
    if (!lookup->popup()->isVisible() || lookup->popup()->topLevelItemCount() == 0)
        return false;
    // Chooses the first candidate and confirms it with Return, as a user picking from the popup
    // would.
    lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
    return true;
}

}

int main(int argc, char **argv)
{
    // Set before QApplication is built so that the screens can be created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Silences debug-level logging so that only the report reaches the output.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    scale = YearHistory::scaleFrom(app.arguments());
    // A scale of zero or below exits with status 2 before anything is built.
    if (scale <= 0) {
        std::fprintf(stderr, "scale must be above 0\n");
        return 2;
    }
    registerProgramModules();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    // The first five counts scale, each with its own minimum; the last four are fixed whatever the
    // scale.
    const YearHistory::Sizes z {scaled(5000, 50),
                                scaled(600, 20),
                                scaled(1400, 60),
                                scaled(300000, 2000),
                                scaled(110000, 500),
                                100,
                                60,
                                10,
                                730};
    QElapsedTimer building;
    building.start();
    // A failed build exits with status 1 before any screen is opened.
    if (!YearHistory::build(z))
        return 1;
    std::printf("scale %.3g: %s invoices, %s lines, %s dine-in and %s take-away orders, %s stock-card rows, %s member "
                "payments, %s members, %s items; built in %.0f s\n",
                scale, qPrintable(scalar(QStringLiteral("select count(*) from invoice")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from invoice_detail")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from makan_ditempat")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from bawa_pulang")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from item_history")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from piutang")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from member")).toString()),
                qPrintable(scalar(QStringLiteral("select count(*) from item")).toString()),
                building.elapsed() / 1000.0);
    // Flushed so that the sizes and build time appear before the long measurements start.
    std::fflush(stdout);

    KovarMapperRegistry *kovar = KovarMapperRegistry::instance();
    const QDate yearAgo = today().addYears(-1);
    // The first day of the current month, used by the "a month" range.
    const QDate monthStart(today().year(), today().month(), 1);
    std::vector<Read> reads;
    HYXTab *stockCard = nullptr;

    // Customer Payments over a year, a month and a day: the first page.
    auto *customerPayments = openScreen<HYXTab>(QStringLiteral("TabDaftarPenjualan"));
    DataMapperPenjualanInfo *salesRows = kovar->getPenjualanInfo();
    // The upper bound is exclusive and is bound to tomorrow, so all of today is included.
    const QString datesCondition =
        QStringLiteral("(invoice.invoice_date >= :from) and (invoice.invoice_date < :afterTo)");
    // Three ranges share the screen and the end date and differ only in the start date.
    for (const auto &range :
         {qMakePair(QStringLiteral("a year"), yearAgo), qMakePair(QStringLiteral("a month"), monthStart),
          qMakePair(QStringLiteral("a day"), today())}) {
        const QDate from = range.second;
        const Binds binds {{QStringLiteral(":from"), from}, {QStringLiteral(":afterTo"), today().addDays(1)}};
        const QString page = pageOf(salesRows->selectStatement(), datesCondition,
                                    QStringLiteral("invoice.invoice_date"), QStringLiteral("invoice.id"));
        const QString count = countOf(salesRows->selectStatement(), datesCondition);
        // The lambdas capture by value, including the screen pointer and the prepared texts;
        // floorStatements is global and is not captured.
        reads.push_back({QStringLiteral("Customer Payments, ") + range.first,
                         [=] {
                             setRange(customerPayments, from, today());
                             QMetaObject::invokeMethod(customerPayments, "on_btnSearch_clicked");
                             return shownRows(customerPayments, "tblMeja");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             // The count runs first and the page second, so the floor's returned
                             // row count is the page's.
                             return floorStatements.run(page, binds);
                         }});
        // Run once now so that the mapper's last statement is this read's page statement, which
        // sameStatement then checks.
        reads.back().program();
        sameStatement(reads.back().name, salesRows, page);
    }

    // The commissions overview, a year.
    auto *overview = openScreen<HYXTab>(QStringLiteral("TabAllKomisiAgen"));
    {
        DataMapperAllAgentCommision *mapper = kovar->getAllAgentCommision();
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":afterTo"), today().addDays(1)}};
        // The page is among each kind's first rows with an agent, found in
        // key order.
        const QString first =
            QStringLiteral(
                "(select k.invoice_id from %1 k join invoice i on i.id = k.invoice_id where (k.agent_id is not null) "
                "and "
                "(i.invoice_date >= :earnedFrom) and (i.invoice_date < :earnedAfterTo) order by i.invoice_date desc, "
                "i.id desc limit ")
            + QString::number(ListPager::PageRows) + QLatin1Char(')');
        // The page keeps the range's invoices whose id is among the union of the two kinds' first
        // PageRows invoice ids that carry an agent.
        const QString page =
            pageOf(mapper->selectStatement(),
                   QLatin1Char('(') + datesCondition + QLatin1String(") and (invoice.id = any(array(")
                       + first.arg(QStringLiteral("invoice_makan_ditempat")) + QLatin1String(" union all ")
                       + first.arg(QStringLiteral("invoice_fast_food")) + QLatin1String(")))"),
                   QStringLiteral("invoice.invoice_date"), QStringLiteral("invoice.id"));
        // The count: the range's invoices against the kinds' rows with an
        // agent.
        const QString count =
            countOf(QStringLiteral(
                        "select invoice.id from invoice join (select invoice_id, agent_id from "
                        "invoice_makan_ditempat where agent_id is not null union all select invoice_id, agent_id "
                        "from invoice_fast_food where agent_id is not null) earned on earned.invoice_id = "
                        "invoice.id left join (select distinct invoice_id from komisi_agen_detail) paid on "
                        "paid.invoice_id = invoice.id"),
                    datesCondition);
        // The page needs both pairs of date values; the count has only the outer placeholders and
        // takes binds alone.
        const Binds pageBinds = binds
            + Binds {{QStringLiteral(":earnedFrom"), yearAgo}, {QStringLiteral(":earnedAfterTo"), today().addDays(1)}};
        reads.push_back({QStringLiteral("commissions overview, a year"),
                         [=] {
                             setRange(overview, yearAgo, today());
                             QMetaObject::invokeMethod(overview, "on_btnSearch_clicked");
                             return shownRows(overview, "tbl");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             return floorStatements.run(page, pageBinds);
                         }});
        reads.back().program();
        sameStatement(reads.back().name, mapper, page);
    }

    // Member payments and commission payments, a year.
    auto *memberPayments = openScreen<HYXTab>(QStringLiteral("TabPiutang"));
    {
        DataMapperPiutang *mapper = kovar->getPiutang();
        // Here the upper bound is inclusive and is bound to today, unlike the invoice reads'
        // exclusive tomorrow.
        const QString condition = QStringLiteral("(piutang.payment_date >= :from) and (piutang.payment_date <= :to)");
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":to"), today()}};
        const QString page = pageOf(mapper->selectStatement(), condition, QStringLiteral("piutang.payment_date"),
                                    QStringLiteral("piutang.id"));
        const QString count = countOf(mapper->selectStatement(), condition);
        reads.push_back({QStringLiteral("member payments, a year"),
                         [=] {
                             setRange(memberPayments, yearAgo, today());
                             QMetaObject::invokeMethod(memberPayments, "on_btnSearch_clicked");
                             return shownRows(memberPayments, "tblMeja");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             return floorStatements.run(page, binds);
                         }});
        reads.back().program();
        sameStatement(reads.back().name, mapper, page);
    }
    auto *commissionPayments = openScreen<HYXTab>(QStringLiteral("TabKomisiAgen"));
    {
        DataMapperKomisiAgen *mapper = kovar->getKomisiAgen();
        const QString condition =
            QStringLiteral("(komisi_agen.payment_date >= :from) and (komisi_agen.payment_date <= :to)");
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":to"), today()}};
        const QString page = pageOf(mapper->selectStatement(), condition, QStringLiteral("komisi_agen.payment_date"),
                                    QStringLiteral("komisi_agen.id"));
        const QString count = countOf(mapper->selectStatement(), condition);
        reads.push_back({QStringLiteral("commission payments, a year"),
                         [=] {
                             setRange(commissionPayments, yearAgo, today());
                             QMetaObject::invokeMethod(commissionPayments, "on_btnSearch_clicked");
                             return shownRows(commissionPayments, "tbl");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             return floorStatements.run(page, binds);
                         }});
        reads.back().program();
        sameStatement(reads.back().name, mapper, page);
    }

    // The fast-food list over a year: the page and the lines of its sales.
    auto *fastFood = openScreen<HYXTab>(QStringLiteral("TabFastFood"));
    {
        DataMapperInvoiceFastFood *mapper = kovar->getInvoiceFastFood();
        DataMapperInvoiceDetail *lines = mapper->getDetailMapper();
        // Inclusive upper bound bound to today, as the fast-food mapper's own condition is
        // written.
        const QString condition = QStringLiteral("(invoice.invoice_date >= :from) and (invoice.invoice_date <= :to)");
        const Binds binds {{QStringLiteral(":from"), yearAgo}, {QStringLiteral(":to"), today()}};
        const QString page = pageOf(mapper->selectStatement(), condition, QStringLiteral("invoice.invoice_date"),
                                    QStringLiteral("invoice.id"));
        // The count reads the fast-food invoices alone, by their type.
        const QString count = countOf(QStringLiteral("select invoice.id from invoice"),
                                      condition + QLatin1String(" and (invoice.invoice_type = 'TRF')"));
        // The lines of every sale on the page are fetched by one statement taking their ids as a
        // single integer array, in line id order.
        const QString lineSql =
            lines->selectStatement()
            + QLatin1String(
                " where invoice_detail.invoice_id = any(cast(:ids as integer[])) order by invoice_detail.id");
        reads.push_back({QStringLiteral("fast-food list, a year"),
                         [=] {
                             setRange(fastFood, yearAgo, today());
                             QMetaObject::invokeMethod(fastFood, "on_btnSearch_clicked");
                             return shownRows(fastFood, "tblMeja");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             const int rows = floorStatements.run(page, binds);
                             // Position of the sale id in the page's result. If the column were
                             // missing, QList::value(-1) would give an empty value, which converts
                             // to 0.
                             const int header = floorStatements.column(QStringLiteral("invoice_fast_food_invoice_id"));
                             QList<int> headerIds;
                             for (const QVariantList &row : floorStatements.rows())
                                 headerIds.append(row.value(header).toInt());
                             // Binds the page's sale ids as one array value.
                             floorStatements.run(lineSql, {{QStringLiteral(":ids"), integerArray(headerIds)}});
                             // Returns the page's rows, not the lines, so it matches the screen's
                             // count.
                             return rows;
                         }});
        reads.back().program();
    }

    // The take-away orders (the open ones, as the screen opens).
    auto *takeAway = openScreen<HYXTab>(QStringLiteral("TabBawaPulang"));
    reads.push_back(
        {QStringLiteral("take-away orders"),
         [=] {
             // No range is set; the screen searches with the state it opened with.
             QMetaObject::invokeMethod(takeAway, "on_btnSearch_clicked");
             return shownRows(takeAway, "tblMeja");
         },
         [=] {
             // Orders whose status is not 6, newest first, at most 100, each joined with its lines
             // and their items.
             floorStatements.run(QStringLiteral("select count(*) from bawa_pulang where status <> 6"), {});
             return floorStatements.run(QStringLiteral(
                                            "select o.*, d.*, item.* from (select * from bawa_pulang where status <> 6 "
                                            "order by tgl desc, id desc limit 100) o left join bawa_pulang_detail d on "
                                            "d.bawa_pulang_id = o.id left join item on item.id = d.item_id"),
                                        {});
         }});

    // The tables screen and the kitchen queue.
    auto *tables = openScreen<TabMakanDitempat>(QStringLiteral("TabMakanDitempat"));
    // Every table appears once per line of its open order: the left joins keep tables with no
    // order, and orders with no line.
    const QString openDineIn = QStringLiteral(
        "select meja.*, o.*, d.*, item.* from meja left join makan_ditempat o on o.meja_id = meja.id and "
        "o.status <> 6 left join makan_ditempat_detail d on d.makan_ditempat_id = o.id left join item "
        "on item.id = d.item_id order by meja.nama, o.id, d.id");
    reads.push_back({QStringLiteral("tables screen refresh"),
                     [=] {
                         tables->refresh();
                         return shownRows(tables, "tblMeja");
                     },
                     [=] { return floorStatements.run(openDineIn, {}); }});
    auto *queue = openScreen<TabPesananMasuk>(QStringLiteral("TabPesananMasuk"));
    reads.push_back(
        {QStringLiteral("kitchen queue refresh"),
         [=] {
             queue->refresh();
             return shownRows(queue, "tblQueue");
         },
         [=] {
             // Two statements, dine-in first and then take-away; only the take-away row count is
             // returned.
             floorStatements.run(QStringLiteral(
                                     "select o.*, d.*, item.*, meja.* from makan_ditempat o join meja on meja.id "
                                     "= o.meja_id left join makan_ditempat_detail d on d.makan_ditempat_id = o.id "
                                     "left join item on item.id = d.item_id where o.status <> 6 order by o.id, "
                                     "d.id"),
                                 {});
             return floorStatements.run(QStringLiteral(
                                            "select o.*, d.*, item.* from bawa_pulang o left join bawa_pulang_detail d "
                                            "on d.bawa_pulang_id = o.id left join item on item.id = d.item_id where "
                                            "o.status <> 6 order by o.id, d.id"),
                                        {});
         }});

    // The unpaid invoices of one member, as the member payment form reads
    // them when the member is chosen.
    {
        // The member with the most invoices of status 2; their invoices give this read the most
        // rows.
        const int member = scalar(QStringLiteral("select member_id from invoice where status = 2 and member_id is not "
                                                 "null group by member_id order by count(*) desc limit 1"))
                               .toInt();
        BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
        const QString condition =
            QStringLiteral("(invoice.invoice_date >= :from) and (invoice.invoice_date < :afterTo) and "
                           "(invoice.status <> :paid) and (invoice.member_id = :member)");
        // A start date 100 years back puts no practical lower bound on the range, and status 1 is
        // excluded through :paid.
        const Binds binds {{QStringLiteral(":from"), today().addYears(-100)},
                           {QStringLiteral(":afterTo"), today().addDays(1)},
                           {QStringLiteral(":paid"), 1},
                           {QStringLiteral(":member"), member}};
        // No limit here: the form takes every unpaid invoice of the member.
        const QString rows = salesRows->selectStatement() + QLatin1String(" where (") + condition
            + QLatin1String(") order by invoice.invoice_date desc, invoice.id desc");
        reads.push_back({QStringLiteral("unpaid invoices of one member"),
                         [=] {
                             EntityMember chosen;
                             chosen.setId(member);
                             // The returned lines are freed by deleting their distinct parents.
                             // The set deletes each parent once even when it owns several lines,
                             // and under QObject ownership that also deletes the lines.
                             const QList<EntityPiutangDetail *> lines = sales->getUnpaidInvoices(&chosen);
                             QSet<QObject *> owners;
                             for (EntityPiutangDetail *line : lines)
                                 owners.insert(line->parent());
                             qDeleteAll(owners);
                             // The line count is read from the list, whose length is unaffected by
                             // the deletions above.
                             return lines.size();
                         },
                         [=] { return floorStatements.run(rows, binds); }});
        reads.back().program();
        sameStatement(reads.back().name, salesRows, rows);
    }

    // The item list with its stock column, every item.
    auto *items = openScreen<EntityListTab>(QStringLiteral("TabItem"));
    {
        DataMapperItem *itemMapper = PosMapperRegistry::instance()->getItem();
        reads.push_back(
            {QStringLiteral("item list with its stock column"),
             [=] {
                 items->refresh();
                 return shownRows(items, "tbl");
             },
             [=] {
                 // The item rows in code order give the count returned; the stock statement that
                 // follows runs for its cost only.
                 floorStatements.run(itemMapper->selectStatement() + QLatin1String(" order by item.kode"), {});
                 const int rows = int(floorStatements.rows().size());
                 // For each item of type 1, stock is the latest stock take on or before the day,
                 // or else the opening stock, or else 0, plus the net moves since that take,
                 // excluding type 3. For example, a take of 10 followed by moves of +3 and -1
                 // gives 12.
                 floorStatements
                     .run(QStringLiteral(
                              "with prm as (select cast(:date as date) as day) select item.id, coalesce(take.qty, "
                              "stok_awal.jumlah, 0) + coalesce(moves.qty, 0) from item cross join prm left join "
                              "lateral (select t.tanggal, t.qty from stock_take t where t.item_id = item.id and "
                              "t.tanggal <= prm.day order by t.tanggal desc, t.id desc limit 1) take on true "
                              "left join stok_awal on stok_awal.item_id = item.id left join lateral (select "
                              "sum(h.qty_in - h.qty_out) as qty from item_history h where h.item_id = item.id and "
                              "h.trans_date <= prm.day and h.trans_date >= coalesce(take.tanggal, "
                              "cast('-infinity' as date)) and h.tran_type <> 3) moves on true where "
                              "item.item_type = 1"),
                          {{QStringLiteral(":date"), today()}});
                 return rows;
             }});
    }

    // The stock card of the busiest stock item, a year.
    {
        // The item with the most stock-card rows, so its card is the largest the data offers.
        const int item = scalar(QStringLiteral("select item_id from item_history group by item_id order by count(*) "
                                               "desc limit 1"))
                             .toInt();
        DataMapperItemHistory *history = PosMapperRegistry::instance()->getItemHistory();
        const QString condition = QStringLiteral("(item_history.trans_date >= :from) and (item_history.trans_date <= "
                                                 ":to) and (item_history.item_id = :item)");
        const Binds binds {{QStringLiteral(":from"), yearAgo},
                           {QStringLiteral(":to"), today()},
                           {QStringLiteral(":item"), item}};
        const QString page = pageOf(history->selectStatement(), condition, QStringLiteral("item_history.trans_date"),
                                    QStringLiteral("item_history.id"));
        const QString count = countOf(history->selectStatement(), condition);
        // The range's opening and closing balances in one statement; the
        // page's running balance follows from the closing one.
        const QString balances = QStringLiteral(
            "select coalesce((select jumlah from stok_awal where item_id = :item), 0), coalesce(sum(qty_in - qty_out) "
            "filter (where trans_date < :from), 0), coalesce(sum(qty_in - qty_out), 0) from item_history where "
            "item_id = :item and trans_date <= :to");
        // Assigned to the variable declared outside this block so that it can be deleted at the
        // end with the other screens.
        stockCard = openScreen<HYXTab>(QStringLiteral("TabKartuStok"));
        // The item is chosen once, before any timing. If that fails, the failure is recorded and
        // the read still runs.
        if (!pickItem(stockCard, scalar(QStringLiteral("select kode from item where id = %1").arg(item)).toString()))
            failures << QStringLiteral("the stock card's item could not be chosen");
        reads.push_back({QStringLiteral("stock card of one item, a year"),
                         [=] {
                             setRange(stockCard, yearAgo, today());
                             QMetaObject::invokeMethod(stockCard, "on_btnRefresh_clicked");
                             return shownRows(stockCard, "tbl");
                         },
                         [=] {
                             floorStatements.run(count, binds);
                             floorStatements.run(balances, binds);
                             return floorStatements.run(page, binds);
                         }});
    }

    // Each read is measured and printed in turn, so progress shows during a long run.
    for (Read &read : reads) {
        measure(read);
        std::printf("  %s: %.1f ms (%lld statements) against %.1f ms (%lld)\n", qPrintable(read.name), read.programMs,
                    read.programStatements, read.floorMs, read.floorStatements);
        std::fflush(stdout);
    }

    // Memory: what the Customer Payments screen holds after each range's
    // search, against what it held with no row.
    const qint64 base = [&] {
        // A range ten years ahead should match no invoice. The heap after that search and its
        // deferred deletions is the baseline each range is compared with.
        setRange(customerPayments, today().addYears(10), today().addYears(10));
        QMetaObject::invokeMethod(customerPayments, "on_btnSearch_clicked");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return heapInUse();
    }();
    // Only the Customer Payments reads are checked for memory; the others keep -1 and print an
    // empty cell.
    for (Read &read : reads) {
        if (!read.name.startsWith(QLatin1String("Customer Payments")))
            continue;
        read.program();
        // Frees what the search replaced before reading the heap, so only the rows the screen now
        // holds count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        read.heapKb = (heapInUse() - base) / 1024;
    }

    std::printf("\n| read | screen | statements | statements alone | statements | ratio | rows | memory held |\n"
                "|---|---|---|---|---|---|---|---|\n");
    bool met = true;
    for (const Read &read : reads) {
        // A floor median of 0 gives a ratio of 0, which passes the 2x test.
        const double ratio = read.floorMs > 0 ? read.programMs / read.floorMs : 0;
        // Every read must pass both tests for the goals to be met.
        met = met && read.programMs < 100 && ratio <= 2;
        std::printf("| %s | %.1f ms | %lld | %.1f ms | %lld | %.2fx | %d | %s |\n", qPrintable(read.name),
                    read.programMs, read.programStatements, read.floorMs, read.floorStatements, ratio, read.rows,
                    read.heapKb < 0 ? "" : qPrintable(QString::number(read.heapKb) + QLatin1String(" KB")));
    }
    std::printf("\ngoals (first page under 100 ms and within 2x its statements alone): %s\n", met ? "met" : "not met");
    // Each screen opened above is deleted here. Deleting a null pointer, such as a screen whose
    // factory was missing, does nothing.
    delete customerPayments;
    delete overview;
    delete memberPayments;
    delete commissionPayments;
    delete fastFood;
    delete takeAway;
    delete tables;
    delete queue;
    delete items;
    delete stockCard;
    AppContext::instance()->clearMemory();
    // Removes the test database once the screens and cached memory are gone.
    TestDatabase::dropCurrent();
    // The exit status depends only on the recorded failures; goals that were not met still give 0.
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
