#include "reportprinters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinterInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace ReportPrinters {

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

QStringList pagePrinters(const QStringList &receiptQueues)
{
    QStringList names;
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
