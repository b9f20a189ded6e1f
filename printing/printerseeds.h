#ifndef PRINTERSEEDS_H
#define PRINTERSEEDS_H

#include "installseeds.h"

#include <QString>

// The printer rows of a fresh installation: three printer types, the
// cashier printer and the first kitchen printer, both printing through the
// generic ESC/POS type.
namespace PrinterSeeds {

// The printer type of the seeded printer configurations.
QString defaultPrinterType();
// The receipt layout stored with the cashier printer (its "format").
QString receiptTemplate();

void insertPrinterTypes(const InstallSeeds::Report &report);
void insertCashierPrinter(const InstallSeeds::Report &report);
void insertKitchenPrinter(const InstallSeeds::Report &report);

}

#endif
