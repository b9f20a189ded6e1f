// The report renderer the reports plug-in starts: it reads one report from
// the database and shows it in a print preview, or writes it as a PDF
// (--pdf FILE). It prints nothing on success; on failure one line and a
// non-zero exit, since the plug-in shows whatever it prints as an error.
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

// Qt's own warnings (fonts, platform) would reach the user as errors.
void quietMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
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
                ReportPreview preview(page, ReportPrinters::pagePrinters(receiptQueues));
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
