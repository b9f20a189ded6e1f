// The report renderer the reports plug-in starts: it reads one report from
// the database and shows it in a print preview, or writes it as a PDF
// (--pdf FILE). It prints nothing on success; on failure one line and a
// non-zero exit, since the plug-in shows whatever it prints as an error.
// Given nothing, or --help, it prints its usage.
#include "reportpage.h"
#include "reportpreview.h"
#include "reportprinters.h"
#include "reportrequest.h"
#include "reports.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>
#include <memory>

namespace {

// Qt's own warnings (fonts, platform) would reach the user as errors; only
// what ends the program (no display to show a report on) is told.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.simplified().toLocal8Bit().constData());
}

QByteArray usage()
{
    return QStringLiteral("Usage: reports [--pdf FILE] HOST PORT DATABASE USER \"\" REPORT PARAMETERS\n"
                          "Shows a report of the database in a print preview, or writes it to FILE as a PDF\n"
                          "(--pdf needs no display). The password is read from PGPASSWORD only: its place on\n"
                          "the command line stays empty.\n"
                          "REPORT is one of: %1.\n"
                          "PARAMETERS are key=value pairs joined by &, with %XX standing for a byte.\n")
        .arg(reportNames().join(QStringLiteral(", ")))
        .toLocal8Bit();
}

// Asked for the usage, or given nothing to do.
bool wantsUsage(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            return true;
    }
    return argc < 2;
}

int fail(const QString &reason)
{
    std::fprintf(stderr, "%s\n", reason.simplified().toLocal8Bit().constData());
    return 1;
}

bool wantsPdf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--pdf") == 0)
            return true;
    }
    return false;
}

int render(const QStringList &arguments)
{
    ReportRequest request;
    QString error;
    if (!request.parse(arguments, qEnvironmentVariable("PGPASSWORD"), &error))
        return fail(error);

    int result = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("report"));
        database.setHostName(request.host);
        database.setPort(request.port);
        database.setDatabaseName(request.database);
        database.setUserName(request.user);
        database.setPassword(request.password);
        if (!database.open()) {
            result = fail(QStringLiteral("cannot connect to the database: ") + database.lastError().text());
        } else {
            ReportPage page;
            if (!buildReport(request, database, &page, &error)) {
                result = fail(error);
            } else if (!request.pdfFile.isEmpty()) {
                if (!page.writePdf(request.pdfFile, &error))
                    result = fail(error);
            } else {
                const QStringList receiptQueues = ReportPrinters::receiptQueues(database);
                database.close();
                QString unreachable;
                const QStringList printers = ReportPrinters::pagePrinters(receiptQueues, &unreachable);
                ReportPreview preview(page, printers, unreachable);
                preview.exec();
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("report"));
    return result;
}

}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietMessages);
    // Before any window system is asked for: the usage needs no display.
    if (wantsUsage(argc, argv)) {
        std::fputs(usage().constData(), argc < 2 ? stderr : stdout);
        return argc < 2 ? 1 : 0;
    }
    // Writing a PDF needs no window, so no widgets either, and no display:
    // the offscreen platform draws the fonts all the same.
    std::unique_ptr<QGuiApplication> app;
    if (wantsPdf(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else
        app = std::make_unique<QApplication>(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return render(arguments);
}
