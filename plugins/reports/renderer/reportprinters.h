#ifndef REPORTPRINTERS_H
#define REPORTPRINTERS_H

#include <QString>
#include <QStringList>

class QPrinterInfo;
class QSqlDatabase;

// Where a report may be printed. A report is a page description (PDF): a
// receipt printer cannot print it, and its raw queue would pass it on as
// bytes. So a report goes only to a page printer of the print server, a
// queue with a driver that the program does not print bills and slips to,
// or into a PDF file.
namespace ReportPrinters {

// The queues the configuration prints bills and kitchen slips to: the
// printer names of its printer rows (the cashier's and the kitchens').
// Empty when the database holds no configuration.
QStringList receiptQueues(const QSqlDatabase &database);

// Whether the queue passes what it gets to its printer unchanged: a queue
// without a driver, as receipt printers are set up.
bool isRaw(const QPrinterInfo &printer);

// Why the print server cannot be reached, naming it as the printer forms
// do; empty when it answers.
QString unreachableServer();

// The print server's queues a report can go to, the default one first:
// every queue with a driver that is none of the receipt queues (names are
// compared as the print server compares them, ignoring case). None while
// the server cannot be reached; unreachable, when given, then says why.
QStringList pagePrinters(const QStringList &receiptQueues, QString *unreachable = nullptr);

}

#endif
