#ifndef STOCKFIXTURE_H
#define STOCKFIXTURE_H

#include "testdatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Stock tables on top of the item tables. Sales, purchases and credit notes
// are stored through their mappers (tests/support/sales,
// tests/support/purchasing, tests/support/payables).
namespace StockFixture {

bool createTables();

// A date as an SQL literal.
QString sqlDate(const QDate &date);

// A stored stock item (with its opening-stock row) of the given opening stock.
int storeItem(const QString &kode, int openingStock = 0);

bool stockTake(int itemId, const QDate &date, int qty);

// Statements the test's connection (the default one, which the GUI thread's
// reads use) has sent so far, and those of them the server refused; the
// rest are the committed ones. They are counted as the client sends them:
// the server's figures for a database also hold what other sessions did,
// reach it late, and count transactions the server runs in the session on
// its own while it waits (catching up with other sessions' table changes).
struct StatementCount
{
    qint64 committed = 0;
    qint64 failed = 0;
    // Times the client waited for the server: each simple query and each
    // sync of the extended protocol (statements sent together share one).
    qint64 roundTrips = 0;

    static StatementCount now();
};

// The days from the first to the last on which the item's stock card ends
// on another balance than its stock on hand, each as "date: card x, on hand
// y"; empty when they agree every day.
QStringList stockCardDisagreements(int itemId, const QDate &first, const QDate &last);

// A movement row written the way the documents' writers do.
bool movement(int itemId, const QDate &date, int type, int transId, int qtyIn, int qtyOut,
              const QString &no = QString());

}

#endif
