// Printing a report from a restaurant's year: the report renderer writing the
// sold items of a month as a PDF, timed from its start to the file written,
// against a floor program that starts, connects, runs the same statement
// reading every value and writes the same rows as plain text lines into a
// PDF. The database holds 100,000 sales invoices of five lines over a year at
// --scale=1 (KOVAR_SCALE works too), built as bench_scale builds its history.
// Both programs run as processes in turns, their order swapped every round
// (medians printed). Where the renderer's time goes: its start (a run that
// stops at its usage check), the connection and the pdf of the floor's own
// figures, the statement alone in this process, the rest being the
// renderer's layout and PDF. The goal: at most 2x the floor. Needs the
// KOVAR_TEST_PG* variables (see README).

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
#include <cstdio>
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

struct Figures
{
    double total = 0;
    // The floor's own steps.
    double start = 0, connect = 0, query = 0, pdf = 0;
    int rows = 0;
};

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
                                    365};
    QElapsedTimer building;
    building.start();
    if (!YearHistory::build(sizes))
        return 1;
    // The last whole month.
    const QDate thisMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const QDate from = thisMonth.addMonths(-1);
    const QDate to = thisMonth.addDays(-1);
    std::printf("scale %.3g: %s invoices, %s lines over %d days; built in %.0f s; the month %s to %s\n", scale,
                qPrintable(YearHistory::scalar(QStringLiteral("select count(*) from invoice")).toString()),
                qPrintable(YearHistory::scalar(QStringLiteral("select count(*) from invoice_detail")).toString()),
                sizes.days, building.elapsed() / 1000.0, qPrintable(from.toString(Qt::ISODate)),
                qPrintable(to.toString(Qt::ISODate)));
    std::fflush(stdout);

    QTemporaryDir folder;
    const QString rendererPdf = folder.filePath(QStringLiteral("renderer.pdf"));
    const QString floorPdf = folder.filePath(QStringLiteral("floor.pdf"));
    // The parameters the sold-items screen sends for that month, all types.
    const QString parameters =
        QStringLiteral("reporttype=0&from=%1&to=%2&order=total_qty&sort=desc&itemtype=")
            .arg(from.toString(QStringLiteral("yyyy-M-d")), to.toString(QStringLiteral("yyyy-M-d")));
    const QStringList rendererArguments = QStringList {QStringLiteral("--pdf"), rendererPdf} + connectionArguments()
        + QStringList {QString(), QStringLiteral("solditems"), parameters};
    const QStringList floorArguments = connectionArguments()
        + QStringList {floorPdf, QStringLiteral("solditems"), from.toString(Qt::ISODate), to.toString(Qt::ISODate)};

    // The statement alone, every value read.
    qlonglong soldQty = 0;
    QString firstCode;
    const auto statementAlone = [&] {
        QSqlQuery query(QSqlDatabase::database());
        query.setForwardOnly(true);
        query.prepare(SalesStatements::soldItems(false, QStringLiteral("total_qty"), QStringLiteral("desc")));
        query.bindValue(QStringLiteral(":startdate"), from);
        query.bindValue(QStringLiteral(":afterend"), to.addDays(1));
        QElapsedTimer timer;
        timer.start();
        if (!query.exec()) {
            failures << query.lastError().text();
            return -1.0;
        }
        const int columns = query.record().count();
        qlonglong qty = 0;
        QString code;
        while (query.next()) {
            for (int i = 0; i < columns; ++i)
                query.value(i);
            qty += query.value(3).toLongLong();
            if (code.isEmpty())
                code = query.value(0).toString();
        }
        soldQty = qty;
        firstCode = code;
        return double(timer.nsecsElapsed()) / 1e6;
    };

    // Warm both sides and the server's caches once.
    runProgram(QStringLiteral(KOVAR_REPORT_RENDERER), rendererArguments);
    runProgram(QStringLiteral(KOVAR_REPORT_FLOOR), floorArguments);
    std::vector<double> renderer, floorTotal, floorStart, floorConnect, floorQuery, floorPdfMs, rendererStart, alone;
    int floorRows = 0;
    for (int round = 0; round < Rounds && failures.isEmpty(); ++round) {
        const auto runRenderer = [&] {
            renderer.push_back(runProgram(QStringLiteral(KOVAR_REPORT_RENDERER), rendererArguments));
        };
        const auto runFloor = [&] {
            QByteArray output;
            floorTotal.push_back(runProgram(QStringLiteral(KOVAR_REPORT_FLOOR), floorArguments, true, &output));
            const QList<QByteArray> steps = output.simplified().split(' ');
            if (steps.size() != 5) {
                failures << QStringLiteral("the floor printed: %1").arg(QString::fromLocal8Bit(output));
                return;
            }
            floorStart.push_back(steps.at(0).toDouble());
            floorConnect.push_back(steps.at(1).toDouble());
            floorQuery.push_back(steps.at(2).toDouble());
            floorPdfMs.push_back(steps.at(3).toDouble());
            floorRows = steps.at(4).toInt();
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
        alone.push_back(statementAlone());
    }

    // The renderer's PDF holds the floor's rows: the first item and the
    // quantities' total.
    QByteArray text;
    QProcess pdfText;
    pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), rendererPdf, QStringLiteral("-")});
    if (!pdfText.waitForFinished(60000) || pdfText.exitCode() != 0)
        failures << QStringLiteral("pdftotext could not read the report");
    text = pdfText.readAllStandardOutput();
    const QString quantity = QLocale(QLocale::English, QLocale::UnitedStates).toString(soldQty);
    if (firstCode.isEmpty() || !text.contains(firstCode.toUtf8()) || !text.contains(quantity.toUtf8()))
        failures << QStringLiteral("the report does not show the sold items (first %1, quantity %2)")
                        .arg(firstCode, quantity);

    const double total = median(renderer);
    const double floor = median(floorTotal);
    const double start = median(rendererStart);
    const double connect = median(floorConnect);
    const double query = median(alone);
    const double ratio = floor > 0 ? total / floor : 0;
    std::printf("\n| report (a month) | renderer | floor | ratio | rows |\n|---|---|---|---|---|\n");
    std::printf("| sold items | %.0f ms | %.0f ms | %.2fx | %d |\n", total, floor, ratio, floorRows);
    std::printf("\nwhere the renderer's time goes: start %.0f ms, connection %.0f ms, query %.0f ms, layout and PDF "
                "%.0f ms\nthe floor's: start %.0f ms (Qt %.0f ms in it), connection %.0f ms, query %.0f ms, PDF %.0f "
                "ms\n",
                start, connect, query, total - start - connect - query,
                floor - median(floorConnect) - median(floorQuery) - median(floorPdfMs), median(floorStart), connect,
                median(floorQuery), median(floorPdfMs));
    std::printf("\ngoal (at most 2x the floor): %s\n", ratio > 0 && ratio <= 2 ? "met" : "not met");
    TestDatabase::dropCurrent();
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "\nFAILED:\n%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
