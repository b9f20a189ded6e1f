#include "reportprinters.h"

#include "printservername.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinterInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cups/cups.h>

namespace ReportPrinters {

namespace {

// As long as the program waits for the print server.
constexpr int ConnectBoundMs = 5000;

}

QStringList receiptQueues(const QSqlDatabase &database)
{
    QStringList queues;
    if (!database.tables().contains(QStringLiteral("appconfig")))
        return queues;
    // Every printer row (the cashier's, each kitchen's) is a JSON row that
    // names its queue.
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("select appvalue from appconfig where is_json")))
        return queues;
    while (query.next()) {
        const QJsonObject row = QJsonDocument::fromJson(query.value(0).toString().toUtf8()).object();
        const QString name = row.value(QStringLiteral("printer_name")).toString().trimmed();
        if (!name.isEmpty() && !queues.contains(name, Qt::CaseInsensitive))
            queues.append(name);
    }
    return queues;
}

bool isRaw(const QPrinterInfo &printer)
{
    // CUPS's own description of a queue that has no driver.
    return printer.makeAndModel().compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0;
}

QString unreachableServer()
{
    // Named first: the name reads the server afresh, which the connection
    // and the list of queues then ask.
    const QString name = printServerName();
    http_t *http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectBoundMs, nullptr);
    if (http) {
        httpClose(http);
        return QString();
    }
    return QStringLiteral("The print server %1 could not be reached (%2).")
        .arg(name, QString::fromUtf8(cupsLastErrorString()));
}

QStringList pagePrinters(const QStringList &receiptQueues, QString *unreachable)
{
    QStringList names;
    const QString problem = unreachableServer();
    if (unreachable)
        *unreachable = problem;
    if (!problem.isEmpty())
        return names;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &printer : printers) {
        if (isRaw(printer) || receiptQueues.contains(printer.printerName(), Qt::CaseInsensitive))
            continue;
        if (printer.isDefault())
            names.prepend(printer.printerName());
        else
            names.append(printer.printerName());
    }
    return names;
}

}
