#ifndef PRINTINGFIXTURE_H
#define PRINTINGFIXTURE_H

#include <QString>

class EntityConfigCashierPrinter;
class EntityConfigKitchenPrinter;

// The tables and rows the printed reports read: the sales tables with a
// logged-in cashier, the company profile, the printer types and the printer
// configurations, all stored through their mappers and business objects.
namespace PrintingFixture {

// The modules of the sales and of the printing, as the program registers
// them; the locale is English, so money reads "10,000".
void registerModules();

// Security and sales tables (SalesFixture::createTables), the
// configuration, printer type and company profile tables, the printer type
// "ESC/POS" (cut "29#V#66#0") and "Star" (cut "27#100#3"), the company
// "Warung Kovar", "Jl. Mawar 1", "0361-555", and the user "kasir" logged in.
bool createTables();

// A stored cashier printer configuration on the printer, with a width of
// 40, one copy, no blank lines, no cutter, the notes "Thank you" and the
// printer type "ESC/POS".
bool storeCashier(const QString &printerName);
// A stored kitchen printer configuration under the key suffix, on the
// printer, for the item-type codes, printing by itself or not; width 32,
// one copy, no blank lines, no cutter, printer type "Star".
bool storeKitchen(const QString &keySuffix, const QString &printerName, const QString &kodeJenisItem,
                  const QString &autoPrint);
// Changes named values of a stored printer configuration row.
bool setConfigValue(const QString &key, const QString &name, const QString &value);

}

#endif
