#ifndef PRINTERROWS_H
#define PRINTERROWS_H

#include <QJsonObject>
#include <QString>

// The printer settings as the printer screens find them in the database:
// the security tables with a logged-in "admin", the appconfig and
// printer_type tables, and configuration rows written straight into
// appconfig.
namespace PrinterRows {

// The tables, three printer types ("EPSON-TM-U220", "GENERIC-ESC-POS",
// "STAR-TSP100") and an "admin" holding the grant on "Printer Config"
// (logged in). False when a step failed.
bool createTables(int grant);
// A JSON row of appconfig; its id, or -1.
int addRow(const QString &key, const QJsonObject &values);
// The named values stored in the row of the key (the first), or an empty
// object.
QJsonObject stored(const QString &key);
int rowCount(const QString &keyPattern);

}

#endif
