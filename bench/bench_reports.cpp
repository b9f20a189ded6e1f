// Printing reports from a restaurant's year: the report renderer writing the
// sold items of a month and the general journal of a month as PDFs, each
// timed from its start to the file written, against a floor program that
// starts, connects, runs the same statement reading every value and writes
// the same rows as plain text lines into a PDF. The database holds 100,000
// sales invoices of five lines over a year at --scale=1 (KOVAR_SCALE works
// too), built as bench_scale builds its history, with the cash book's own
// journal entries and transfers. Both programs run as processes in turns,
// their order swapped every round (medians printed). Where the renderer's
// time goes: its start (a run that stops at its usage check), the
// connection of the floor's own figures, the statement alone in this
// process, the rest being the renderer's layout and PDF. The goal: at most 2x
// the floor. Needs the KOVAR_TEST_PG* variables (see README).

#include "cashbookstatements.h"
#include "cashflowfilter.h"
#include "programmodules.h"
#include "salesstatements.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 7;
constexpr int ProcessTimeoutMs = 10 * 60 * 1000;
QStringList &failures = YearHistory::failures();

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Runs a program to its end; its wall time in ms, -1 when it failed.
double runProgram(const QString &program, const QStringList &arguments, bool mustSucceed = true,
                  QByteArray *output = nullptr)
{
    const QSqlDatabase database = QSqlDatabase::database();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), database.password());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(ProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        failures << QStringLiteral("%1 did not end: %2").arg(program, process.errorString());
        return -1;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (mustSucceed && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)) {
        failures
            << QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return ms;
}

QStringList connectionArguments()
{
    const QSqlDatabase database = QSqlDatabase::database();
    return {database.hostName(), QString::number(database.port() < 0 ? 5432 : database.port()), database.databaseName(),
            database.userName()};
}

// One report of the month: what the renderer and the floor are given, the
// statement alone (its time in ms, -1 when it failed) and what the PDF must
// show.
struct Report
{
    QString name;
    QStringList rendererArguments;
    QStringList floorArguments;
    std::function<double()> statementAlone;
    std::function<QStringList()> mustShow;
};

// The medians of one report's rounds.
struct Figures
{
    double total = 0, floor = 0, start = 0, connect = 0, query = 0, floorStart = 0, floorQuery = 0, floorPdf = 0;
    int rows = 0;
};

Figures measure(const Report &report, const QString &rendererPdf)
{
    // Warm both sides and the server's caches once.
    runProgram(QStringLiteral(KOVAR_REPORT_RENDERER), report.rendererArguments);
    runProgram(QStringLiteral(KOVAR_REPORT_FLOOR), report.floorArguments);
    std::vector<double> renderer, floorTotal, floorStart, floorConnect, floorQuery, floorPdfMs, rendererStart, alone;
    Figures figures;
    for (int round = 0; round < Rounds && failures.isEmpty(); ++round) {
        const auto runRenderer = [&] {
            renderer.push_back(runProgram(QStringLiteral(KOVAR_REPORT_RENDERER), report.rendererArguments));
        };
        const auto runFloor = [&] {
            QByteArray output;
            floorTotal.push_back(runProgram(QStringLiteral(KOVAR_REPORT_FLOOR), report.floorArguments, true, &output));
            const QList<QByteArray> steps = output.simplified().split(' ');
            if (steps.size() != 5) {
                failures << QStringLiteral("the floor printed: %1").arg(QString::fromLocal8Bit(output));
                return;
            }
            floorStart.push_back(steps.at(0).toDouble());
            floorConnect.push_back(steps.at(1).toDouble());
            floorQuery.push_back(steps.at(2).toDouble());
            floorPdfMs.push_back(steps.at(3).toDouble());
            figures.rows = steps.at(4).toInt();
        };
        if (round % 2 == 0) {
            runRenderer();
            runFloor();
        } else {
            runFloor();
            runRenderer();
        }
        // The renderer's start: it stops at its usage check, after Qt started.
        rendererStart.push_back(runProgram(QStringLiteral(KOVAR_REPORT_RENDERER),
                                           {QStringLiteral("--pdf"), rendererPdf + QStringLiteral(".none")}, false));
        alone.push_back(report.statementAlone());
    }

    // The renderer's PDF shows the report's rows.
    QProcess pdfText;
    pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), rendererPdf, QStringLiteral("-")});
    if (!pdfText.waitForFinished(60000) || pdfText.exitCode() != 0)
        failures << QStringLiteral("pdftotext could not read the report");
    const QByteArray text = pdfText.readAllStandardOutput();
    for (const QString &shown : report.mustShow()) {
        if (shown.isEmpty() || !text.contains(shown.toUtf8()))
            failures << QStringLiteral("the %1 report does not show \"%2\"").arg(report.name, shown);
    }

    figures.total = median(renderer);
    figures.floor = median(floorTotal);
    figures.start = median(rendererStart);
    figures.connect = median(floorConnect);
    figures.query = median(alone);
    figures.floorStart = median(floorStart);
    figures.floorQuery = median(floorQuery);
    figures.floorPdf = median(floorPdfMs);
    return figures;
}

// Runs a statement with its binds and reads every value of every row, each
// row handed to the reader; its time in ms, -1 when it failed.
double timedRead(const QString &sql, const QList<QPair<QString, QVariant>> &binds,
                 const std::function<void(const QSqlQuery &)> &reader, const QString &before = QString())
{
    QSqlDatabase database = QSqlDatabase::database();
    QElapsedTimer timer;
    timer.start();
    if (!before.isEmpty()) {
        database.transaction();
        QSqlQuery(before, database);
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const auto &bind : binds)
        query.bindValue(bind.first, bind.second);
    if (!query.exec()) {
        failures << query.lastError().text();
        return -1.0;
    }
    const int columns = query.record().count();
    while (query.next()) {
        for (int i = 0; i < columns; ++i)
            query.value(i);
        reader(query);
    }
    query.finish();
    if (!before.isEmpty())
        database.commit();
    return double(timer.nsecsElapsed()) / 1e6;
}

QString amountText(qint64 hundredths)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(double(hundredths) / 100, 'f', 2);
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    double scale = YearHistory::scaleFrom(app.arguments());
    if (scale <= 0) {
        std::fprintf(stderr, "scale must be above 0\n");
        return 2;
    }
    const auto scaled = [scale](int full, int least) { return std::max(least, int(full * scale)); };
    registerProgramModules();
    const YearHistory::Sizes sizes {scaled(2000, 50),
                                    scaled(600, 20),
                                    scaled(1400, 60),
                                    scaled(100000, 1000),
                                    scaled(20000, 100),
                                    100,
                                    60,
                                    10,
                                    365,
                                    scaled(20000, 100)};
    QElapsedTimer building;
    building.start();
    if (!YearHistory::build(sizes))
        return 1;
    // The last whole month.
    const QDate thisMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QDate from = thisMonth.addMonths(-1);
    const QDate to = thisMonth.addDays(-1);
    std::printf("scale %.3g: %s invoices, %s lines, %s journal entries, %s transfers over %d days; built in %.0f s; "
                "the month %s to %s\n",
                scale, qPrintable(YearHistory::scalar(QStringLiteral("select count(*) from invoice")).toString()),
                qPrintable(YearHistory::scalar(QStringLiteral("select count(*) from invoice_detail")).toString()),
                qPrintable(YearHistory::scalar(QStringLiteral("select count(*) from cash_flow")).toString()),
                qPrintable(YearHistory::scalar(QStringLiteral("select count(*) from accounting_trans")).toString()),
                sizes.days, building.elapsed() / 1000.0, qPrintable(from.toString(Qt::ISODate)),
                qPrintable(to.toString(Qt::ISODate)));
    std::fflush(stdout);

    QTemporaryDir folder;
    const QString rendererPdf = folder.filePath(QStringLiteral("renderer.pdf"));
    const QString floorPdf = folder.filePath(QStringLiteral("floor.pdf"));
    const QString fromText = from.toString(QStringLiteral("yyyy-M-d"));
    const QString toText = to.toString(QStringLiteral("yyyy-M-d"));
    const auto reportArguments = [&](const QString &report, const QString &parameters) {
        return QStringList {QStringLiteral("--pdf"), rendererPdf} + connectionArguments()
            + QStringList {QString(), report, parameters};
    };
    const auto floorArguments = [&](const QString &report) {
        return connectionArguments()
            + QStringList {floorPdf, report, from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
    };

    // The sold items as the sold-items screen asks for them, all types: the
    // first item and the quantities' total must show.
    qlonglong soldQty = 0;
    QString firstCode;
    Report soldItems;
    soldItems.name = QStringLiteral("sold items");
    soldItems.rendererArguments =
        reportArguments(QStringLiteral("solditems"),
                        QStringLiteral("reporttype=0&from=%1&to=%2&order=total_qty&sort=desc&itemtype=")
                            .arg(fromText, toText));
    soldItems.floorArguments = floorArguments(QStringLiteral("solditems"));
    soldItems.statementAlone = [&] {
        soldQty = 0;
        firstCode.clear();
        return timedRead(SalesStatements::soldItems(false, QStringLiteral("total_qty"), QStringLiteral("desc")),
                         {{QStringLiteral(":startdate"), from}, {QStringLiteral(":afterend"), to.addDays(1)}},
                         [&](const QSqlQuery &query) {
                             soldQty += query.value(3).toLongLong();
                             if (firstCode.isEmpty())
                                 firstCode = query.value(0).toString();
                         });
    };
    soldItems.mustShow = [&] {
        return QStringList {firstCode, QLocale(QLocale::English, QLocale::UnitedStates).toString(soldQty)};
    };

    // The general journal of every account as its screen asks for it: the
    // first document's number and the debits' total must show.
    qint64 journalDebit = 0;
    QString firstNumber;
    Report journal;
    journal.name = QStringLiteral("general journal");
    journal.rendererArguments =
        reportArguments(QStringLiteral("cashflow"),
                        QStringLiteral("reporttype=0&from=%1&to=%2&accountcode=&accountname=All")
                            .arg(fromText, toText));
    journal.floorArguments = floorArguments(QStringLiteral("cashflow"));
    journal.statementAlone = [&] {
        CashFlowFilter filter;
        filter.setFromDate(from);
        filter.setToDate(to);
        CashBookStatements::Binds binds;
        const QString sql = CashBookStatements::rows(filter, &binds) + CashBookStatements::oldestFirst();
        journalDebit = 0;
        firstNumber.clear();
        return timedRead(
            sql, binds,
            [&](const QSqlQuery &query) {
                journalDebit += qint64(std::floor(query.value(CashBookStatements::DebitAmount).toDouble() * 100 + 0.5));
                if (firstNumber.isEmpty())
                    firstNumber = query.value(CashBookStatements::Number).toString();
            },
            CashBookStatements::serialRead());
    };
    journal.mustShow = [&] { return QStringList {firstNumber, amountText(journalDebit)}; };

    const QList<Report> reports = {soldItems, journal};
    QList<Figures> figures;
    for (const Report &report : reports)
        figures.append(measure(report, rendererPdf));

    std::printf("\n| report (a month) | renderer | floor | ratio | rows |\n|---|---|---|---|---|\n");
    bool met = true;
    for (int i = 0; i < reports.size(); ++i) {
        const Figures &f = figures.at(i);
        const double ratio = f.floor > 0 ? f.total / f.floor : 0;
        met = met && ratio > 0 && ratio <= 2;
        std::printf("| %s | %.0f ms | %.0f ms | %.2fx | %d |\n", qPrintable(reports.at(i).name), f.total, f.floor,
                    ratio, f.rows);
    }
    for (int i = 0; i < reports.size(); ++i) {
        const Figures &f = figures.at(i);
        std::printf("\n%s: where the renderer's time goes: start %.0f ms, connection %.0f ms, query %.0f ms, layout "
                    "and PDF %.0f ms\nthe floor's: start %.0f ms (Qt %.0f ms in it), connection %.0f ms, query %.0f "
                    "ms, PDF %.0f ms\n",
                    qPrintable(reports.at(i).name), f.start, f.connect, f.query,
                    f.total - f.start - f.connect - f.query, f.floor - f.connect - f.floorQuery - f.floorPdf,
                    f.floorStart, f.connect, f.floorQuery, f.floorPdf);
    }
    std::printf("\ngoal (at most 2x the floor, each): %s\n", met ? "met" : "not met");
    TestDatabase::dropCurrent();
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
