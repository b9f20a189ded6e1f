#ifndef STOCKCARD_H
#define STOCKCARD_H

#include "datamapperkey.h"

#include <QList>
#include <QString>

// The stock-card rows (item_history) of document lines, written in the
// transaction that writes the lines so that the stock card and stock on hand
// never part. A document line of a stock item has one row: its
// transaction type and the line's id find it again; it is dated and numbered
// as the line's document and carries the line's quantity (in or out) and
// unit price. Lines of other items have none. Each row is built from the
// stored line and header, so what is in memory cannot make them disagree.
class StockCard
{
public:
    // Where one kind of document keeps its lines. The names are the
    // document mapper's own, never outside text.
    struct Lines
    {
        QString lineTable;
        QString headerColumn; // the line's column holding its header's id
        QString headerTable;
        QString dateColumn;
        QString numberColumn;
        QString qtyColumn;
        QString priceColumn; // its _currency and _amount columns hold the price
        int transType;
        bool stockIn; // purchases add to stock, sales and returns take from it
    };

    // The row of the stored line, when its item is a stock item. userId is
    // the writer's (-9999 for none). False with *error set when a statement
    // fails.
    static bool writeLine(const Lines &lines, int lineId, int userId, QString *error);
    // writeLine for each of the stored lines, in one statement; the rows
    // follow the order of the line ids.
    static bool writeLines(const Lines &lines, const QList<int> &lineIds, int userId, QString *error);
    // The row of every stored line of a stock item that has none, as a
    // database an earlier version kept lacks them; a second call writes
    // nothing more.
    static bool writeMissing(const Lines &lines, QString *error);
    // Removes the line's row, if it has one.
    static bool removeLine(const Lines &lines, int lineId, QString *error);
    // Every row of that kind of document, as when its documents are cleared.
    static bool clear(const Lines &lines, QString *error);
    // Every row of the transaction type (EntityItemHistory::TRANS_TYPE).
    static bool clear(int transType, QString *error);
    // The line's row again from what is stored now, updated in place: it
    // keeps its id, and so its place on the card (StockCardStatements).
    static bool rewriteLine(const Lines &lines, int lineId, int userId, QString *error);
    // Dates and numbers the rows of the header's lines as the stored header.
    static bool redate(const Lines &lines, int headerId, QString *error);
    // Where a number drawn for the header goes: its number column and, in
    // the same statement, the rows of its lines, dated and numbered as the
    // header.
    static DataMapperKey::Place numberPlace(const Lines &lines, int headerId);
};

#endif
