#ifndef STOCKFIXTURE_H
#define STOCKFIXTURE_H

#include "testdatabase.h"

#include <QDate>
#include <QString>

// Stock tables on top of the item tables, and the tables of the documents
// whose modules are still to come (purchases, credit notes) with just the
// columns their quantities read, filled with one line per document and its
// stock-card row, as their writers will store them. Sales are stored
// through their mappers (tests/support/sales).
namespace StockFixture {

bool createTables();
bool createDocumentTables();

// A date as an SQL literal.
QString sqlDate(const QDate &date);

// One document of one line; returns whether both rows were stored.
bool document(const QString &header, const QString &dateColumn, const QString &extraColumn, const QString &extraValue,
              const QString &lineKey, const QString &qtyColumn, int itemId, const QDate &date, int qty);
bool purchase(int itemId, const QDate &date, int qty);
bool creditNote(int itemId, const QDate &date, int qty, int status = 1);

// A stored stock item (with its opening-stock row) of the given opening stock.
int storeItem(const QString &kode, int openingStock = 0);

bool stockTake(int itemId, const QDate &date, int qty);

// Statements this database has seen so far, as committed and as failed
// transactions (every statement outside a transaction is one). The
// session's counts reach the statistics when it goes idle; the flush is
// forced, so the numbers are exact once the next statement runs.
struct StatementCount
{
    qint64 committed = 0;
    qint64 failed = 0;

    static StatementCount now()
    {
        TestDatabase::exec(QStringLiteral("select pg_stat_force_next_flush()"));
        StatementCount count;
        count.committed = TestDatabase::scalar(QStringLiteral("select xact_commit from pg_stat_database "
                                                              "where datname = current_database()"))
                              .toLongLong();
        count.failed = TestDatabase::scalar(QStringLiteral("select xact_rollback from pg_stat_database "
                                                           "where datname = current_database()"))
                           .toLongLong();
        return count;
    }
};

// A movement row written the way the documents' writers do.
bool movement(int itemId, const QDate &date, int type, int transId, int qtyIn, int qtyOut,
              const QString &no = QString());

}

#endif
