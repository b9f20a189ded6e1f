#ifndef RESTAURANTCURRENCY_H
#define RESTAURANTCURRENCY_H

#include <QString>

// The one currency of the restaurant: that of its locale as the database
// holds it, not the one a terminal read when it started (another terminal
// may have changed it since). Where no locale is stored yet (a database
// being installed), the configured locale's.
//
// A change of the locale and the amounts checked against the currency take
// turns: a transaction that reads the currency holds a shared lock until it
// ends, and a change takes it exclusively before it looks at the stored
// amounts. So no amount of the old currency is stored while the locale
// changes, and no change slips in between a check and its write.
namespace RestaurantCurrency {

// The currency; false with *error set when it could not be read. Inside a
// transaction of the calling thread it is read under the shared lock, once
// per transaction.
bool read(QString *currency, QString *error);

// Taken by a change of the locale in its transaction, before it looks at
// the stored amounts: waits for the transactions that read the currency,
// and holds back those that would, until the change ends. False with
// *error set when it could not be taken.
bool lockForChange(QString *error);

} // namespace RestaurantCurrency

#endif
