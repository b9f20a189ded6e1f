#ifndef STOCKQUANTITIES_H
#define STOCKQUANTITIES_H

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// Item quantities read straight from the document lines of purchases
// (acquisition_detail), sales (invoice_detail) and credit notes
// (credit_note_detail). Dates are bound as "yyyy/M/d" texts and both bounds
// count. Every sum is 0 when no line matches or the statement fails.
class StockQuantities
{
public:
    // Purchased quantities, whatever the purchase's status.
    static int purchased(const QDate &date, int itemId);
    static int purchased(const QDate &startDate, const QDate &endDate, int itemId);
    // Sold quantities, whatever the invoice's status.
    static int sold(const QDate &date, int itemId);
    static int sold(const QDate &startDate, const QDate &endDate, int itemId);
    // Quantities returned to suppliers; cancelled credit notes do not count.
    static int returned(const QDate &date, int itemId);
    static int returned(const QDate &startDate, const QDate &endDate, int itemId);

    // The document tables that exist on this database: the later modules
    // create them, so an installed database may lack any of them.
    struct DocumentTables
    {
        bool purchases = false;
        bool sales = false;
        bool returns = false;
    };
    // Finds out in one statement which document tables exist. False with
    // *error set (and none found) when the statement fails.
    static bool documentTables(DocumentTables *tables, QString *error);

    // Stock on hand at the end of the date of the given items (of every item
    // when itemIds is null), by item id, in one statement over the document
    // tables given: the latest stock take on or before the date, else the
    // opening stock, plus purchases, less sales and returns from that stock
    // take's date (or from the start) up to the date. False with *error set
    // when the statement fails.
    static bool onHand(const QDate &date, const QList<int> *itemIds, const DocumentTables &tables,
                       QHash<int, int> *result, QString *error);

    // Ids of every item; empty when the statement fails.
    static QList<int> allItemIds();

    static constexpr int CreditNoteCancelled = 4;
};

#endif
