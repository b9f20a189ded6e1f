#ifndef STOCKCARDSTATEMENTS_H
#define STOCKCARDSTATEMENTS_H

#include <QString>

// The statements of the stock card (item_history), shared by the Item
// History screen and the report renderer so that both list the same rows in
// the same order with the same balances. Qt Core only: the renderer compiles
// this file without the program's libraries.
//
// The card's order is by date, then by row id: a row keeps its id when its
// document is edited, so editing never moves it. A balance is the item's
// opening stock and every movement up to it in that order.
namespace StockCardStatements {

// The columns of the card's order, oldest first.
QString dateColumn();
QString idColumn();

// One row: the balance the item's card opens the range with (every movement
// before the first day) and the one it closes it with (through the last
// day). Binds :item, :from and :to.
QString rangeBalances();

// One row: the balance after the item's row of that date and id. Binds
// :item, :date and :id.
QString balanceThrough();

// The item's rows of the range (both days included), oldest first: trans_date,
// no, tran_type, qty_in, qty_out, unit_price_amount and the balance after
// the row. Binds :item, :from and :to.
QString movements();

}

#endif
