// The floor of bench_reports: the least a program does to print a report. It
// starts, connects, runs the report's statement reading every value and
// writes the rows as plain text lines into a PDF. It prints the milliseconds
// of each step after main was entered (starting Qt, connecting, the query,
// the PDF) and the rows.
// Arguments: host port database user pdf-file report from to (the password in
// PGPASSWORD); report is "solditems" or "cashflow" (the general journal of
// every account, read as the cash book reads it).
#include "cashbookstatements.h"
#include "cashflowfilter.h"
#include "salesstatements.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cstdio>

namespace {

// Every message Qt logs is dropped, so stderr carries only what fail() writes.
void quietMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// Writes the reason on one line (simplified() turns the newlines and runs of spaces in a database
// error into single spaces) and gives main its exit code 1.
int fail(const QString &reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason.simplified()));
    return 1;
}

}

int main(int argc, char **argv)
{
    // The clock starts before anything else, so the first figure includes starting Qt.
    QElapsedTimer clock;
    clock.start();
    // Installed before the application is built, so that messages from starting Qt are silenced
    // too.
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    const qint64 started = clock.elapsed();
    const QStringList arguments = app.arguments();
    // The program's name plus the eight arguments: host, port, database, user, pdf-file, report,
    // from, to.
    if (arguments.size() != 9)
        return fail(QStringLiteral("usage: reportfloor host port database user pdf-file report from to"));
    const QString report = arguments.at(6);
    const QDate from = QDate::fromString(arguments.at(7), Qt::ISODate);
    const QDate to = QDate::fromString(arguments.at(8), Qt::ISODate);
    // Any report other than "cashflow" or "solditems" is refused below.
    const bool journal = report == QLatin1String("cashflow");
    if ((!journal && report != QLatin1String("solditems")) || !from.isValid() || !to.isValid())
        return fail(QStringLiteral("unknown report or dates"));

    qint64 connected = 0, queried = 0, written = 0;
    int rows = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("floor"));
        database.setHostName(arguments.at(1));
        database.setPort(arguments.at(2).toInt());
        database.setDatabaseName(arguments.at(3));
        database.setUserName(arguments.at(4));
        database.setPassword(qEnvironmentVariable("PGPASSWORD"));
        if (!database.open())
            return fail(database.lastError().text());
        connected = clock.elapsed();

        QSqlQuery query(database);
        query.setForwardOnly(true);
        // The journal is read inside a transaction opened here, with the
        // CashBookStatements::serialRead() statement run first in it; it is committed only after
        // every row has been read.
        if (journal) {
            CashFlowFilter filter;
            filter.setFromDate(from);
            filter.setToDate(to);
            CashBookStatements::Binds binds;
            // rows() fills binds with name and value pairs, each bound by name below.
            query.prepare(CashBookStatements::rows(filter, &binds) + CashBookStatements::oldestFirst());
            for (const auto &bind : qAsConst(binds))
                query.bindValue(bind.first, bind.second);
            database.transaction();
            QSqlQuery serial(database);
            serial.exec(CashBookStatements::serialRead());
        } else {
            query.prepare(SalesStatements::soldItems(false, QStringLiteral("total_qty"), QStringLiteral("desc")));
            query.bindValue(QStringLiteral(":startdate"), from);
            // The end bound is the day after to, so rows from all of the last day count. For
            // example, to on the 31st binds the 1st of the next month.
            query.bindValue(QStringLiteral(":afterend"), to.addDays(1));
        }
        if (!query.exec())
            return fail(query.lastError().text());
        QStringList lines;
        // The column count is taken once from the result's record and used for every row.
        const int columns = query.record().count();
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < columns; ++i)
                values << query.value(i).toString();
            // One text line per row, with its values joined by two spaces.
            lines << values.join(QLatin1String("  "));
        }
        rows = lines.size();
        if (journal)
            database.commit();
        queried = clock.elapsed();

        QPdfWriter writer(arguments.at(5));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSizeF(9);
        painter.setFont(font);
        // y is the baseline of the next line. It starts at one line height, so with height h the
        // first line is drawn at h and the second at 2h.
        const int lineHeight = painter.fontMetrics().height();
        const int pageHeight = writer.height();
        int y = lineHeight;
        for (const QString &line : qAsConst(lines)) {
            // When the next baseline would pass the page height, the line goes at the top of a new
            // page instead.
            if (y > pageHeight) {
                writer.newPage();
                y = lineHeight;
            }
            painter.drawText(0, y, line);
            y += lineHeight;
        }
        painter.end();
        written = clock.elapsed();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    // The first figure is the time since start; each later figure is only its own step's time. For
    // example, started 40 and connected 120 prints 80. The row count comes last.
    std::printf("%lld %lld %lld %lld %d\n", started, connected - started, queried - connected, written - queried, rows);
    return 0;
}
