#ifndef PRINTERVALUES_H
#define PRINTERVALUES_H

#include <QString>

// Printer settings are stored as texts; these read them the one way every
// printing reader must.
namespace PrinterValues {

// A decimal number; 0 when the text is not one (empty included).
int number(const QString &text);
// Only "Yes" exactly is yes: "yes", "YES" or "Y" are no.
bool isYes(const QString &text);

const QString Yes = QStringLiteral("Yes");
const QString No = QStringLiteral("No");

}

#endif
