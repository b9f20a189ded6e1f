#ifndef RESTAURANTCURRENCY_H
#define RESTAURANTCURRENCY_H

#include <QString>

// The one currency of the restaurant: that of its locale as the database
// holds it, not the one a terminal read when it started (another terminal
// may have changed it since). A database that holds no locale yet (one
// being installed, or made without the installer) has none: its amounts
// have nothing to be compared with.
//
// A change of the locale and the amounts checked against the currency take
// turns: a transaction that reads the currency holds a shared lock until it
// ends, and a change takes it exclusively before it looks at the stored
// amounts. So no amount of the old currency is stored while the locale
// changes, and no change slips in between a check and its write.
namespace RestaurantCurrency {

// The currency, empty when none is stored (or no database is connected);
// false with *error set when it could not be read. Inside a transaction of
// the calling thread it is read under the shared lock, once per
// transaction: a failure is told once, as the transaction it aborted
// stores nothing. A terminal whose locale counts money in another currency
// (it started before the locale was changed elsewhere) takes the stored
// locale, so that what it makes from then on is in the restaurant's
// currency; what it made before is refused (FigureChecks::currencyError).
bool read(QString *currency, QString *error);

// Taken by a change of the locale in its transaction, before it looks at
// the stored amounts: waits for the transactions that read the currency,
// and holds back those that would, until the change ends. False with
// *error set when it could not be taken.
bool lockForChange(QString *error);

} // namespace RestaurantCurrency

#endif
