#ifndef STOCKQUANTITIES_H
#define STOCKQUANTITIES_H

#include <QDate>
#include <QString>

// Item quantities read straight from the document lines of purchases
// (acquisition_detail), sales (invoice_detail) and credit notes
// (credit_note_detail), the one place for them. Dates are bound as
// "yyyy/M/d" texts and both bounds count. Every sum is 0 when no line
// matches or the statement fails. Stock on hand is read from the stock
// card instead (DataMapperItemHistory::onHand), which every stock-moving
// document writes with its lines.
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

    static constexpr int CreditNoteCancelled = 4;
};

#endif
