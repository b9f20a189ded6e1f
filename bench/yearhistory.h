#ifndef YEARHISTORY_H
#define YEARHISTORY_H

#include <QString>
#include <QStringList>
#include <QVariant>

// A restaurant's history for the benchmarks that need one: installed by the
// program's own installer, one document of each kind stored through its
// mapper, and the bulk written by SQL in the mappers' row shapes (checked).
// Runs on the default connection; what fails is added to failures().
namespace YearHistory {

const QString AdminName = QStringLiteral("owner");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

struct Sizes
{
    int members, stockItems, menuItems, invoices, payments, tables, openDineIn, openTakeAway;
    // The invoices are spread over this many days up to today.
    int days;
    // The cash book's own documents over the same days: journal entries,
    // and a tenth as many fund transfers.
    int journalEntries = 0;
    // The back office's documents over the same days: purchases of eight
    // lines, purchase orders of five, credit notes of two lines returned
    // against a purchase, and supplier payments each paying three purchases
    // (no more of them than the purchases give).
    int purchases = 0;
    int purchaseOrders = 0;
    int creditNotes = 0;
    int supplierPayments = 0;
};

QStringList &failures();
// Whether a benchmark is to run on top of a year's history (KOVAR_YEAR=1).
bool yearAsked();
// yearAsked(), having then registered every module as the program registers
// them (the year's installer installs them all); called before a
// benchmark registers its own.
bool registerModulesIfAsked();
// A year of a busy restaurant at the given scale: about 200,000 sales at 1,
// with the cash book's and the back office's own documents of that year.
Sizes aYear(double scale);
// The size asked for with --scale=x or else KOVAR_SCALE, 1 when neither;
// the program refuses one of 0 or below.
double scaleFrom(const QStringList &arguments);
// A fresh database holding the history. False, with the reasons printed and
// the database dropped, when it could not be built.
bool build(const Sizes &sizes);
// For a benchmark run with KOVAR_YEAR=1, before its own rows and timings:
// aYear at the scale the arguments ask for built as build() does, with one
// line printed saying what it holds, and no user left logged in (the
// benchmarks store their own rows as they do without the history) unless
// the administrator is to stay. False, with the reasons printed, when it
// could not be built.
bool buildYearFor(const QStringList &arguments, bool administratorStays = false);
// For the back office's benchmarks: every module registered as the program
// registers them, the year built as buildYearFor() builds it, and the
// fixtures' supplier "S1" beside the history's suppliers.
bool buildBackOfficeYear(const QStringList &arguments);
// What the history holds, in one line.
QString summary();
bool run(const QString &sql);
QVariant scalar(const QString &sql);

// Installs as the installer wizard does and logs in as the administrator.
bool install();
// The item types and units, accounts, tables "A1" and "B2", member "M1",
// waiter "E1" and agent "G1" that the stored documents name.
bool storeCodes();
// One document of every kind through its mapper: the shapes the bulk copies.
bool storeThroughMappers();
bool fill(const Sizes &sizes);
// Whether every bulk table's rows carry the columns its mapper's row carries.
bool sameShapes();
// Whether every purchase line and every line of a credit note not cancelled
// has its one stock-card row, of its item, day and quantity, and the stock
// card no purchase or credit-note row without its line.
bool sameStockCard();

}

#endif
