#ifndef LEGACYSOURCE_H
#define LEGACYSOURCE_H

#include <QList>
#include <QPair>
#include <QString>

// A legacy database for the converter, built on the default connection: the
// tables it reads with only the columns it reads (the lines indexed by their
// document's number, so that a large source gives each document's lines
// without reading all), and rows for them. The converter's tests and its
// benchmark build their source with it.
namespace LegacySource {

bool createTables();

// Master data with the edge rows: codes with blanks and over 20
// characters, an empty phone, a grouped item, a seeded account's code, a
// row the store refuses before good ones, an unknown item type. The
// supplier "S1", the account "1300" and the unit "PCS" serve the documents.
bool addMasterData();

// Purchases and payments with the edge rows: a blank number, a number over
// 20 characters, an unknown item, an order that exists (orderNo) and one
// that does not, "Tunai" and "tunai", a payment without a number.
bool addDocuments(const QString &orderNo);

// A history in bulk, on the master data: purchases of their own items
// (linesPerPurchase lines each, on the supplier "S1" and the account
// "1300", with tax, discounts, deposits and cash paid), and payments each
// paying purchasesPerPayment of them, part in cash ("Tunai"), part by check.
bool addBulkDocuments(int purchases, int linesPerPurchase, int payments, int purchasesPerPayment);

// Converts the legacy tables of the test database into it with a converter
// on a thread of its own, as the converter dialog runs it (an empty password
// means the test server's); its numbered messages, or none when it did not
// finish within the time (milliseconds).
QList<QPair<int, QString>> convert(const QString &password = QString(), int timeout = 300000);

}

#endif
