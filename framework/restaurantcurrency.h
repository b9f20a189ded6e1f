#ifndef RESTAURANTCURRENCY_H
#define RESTAURANTCURRENCY_H

#include <QString>

// The one currency of the restaurant: that of its locale as the database
// holds it, not the one a terminal read when it started (another terminal
// may have changed it since). A database that holds no locale yet (one
// being installed, or made without the installer) has none: its amounts
// have nothing to be compared with.
//
// A change of the currency and the amounts checked against it take turns:
// a transaction that reads the currency holds a shared lock until it ends,
// and a change of the currency takes it exclusively before it looks at the
// stored amounts. So no amount of the old currency is stored while the
// currency changes, and no change slips in between a check and its write.
// A change of the number or date format alone holds back no save.
namespace RestaurantCurrency {

// How long a change of the locale waits for each lock it takes before it
// is refused: saves queue behind a change that waits, never longer.
constexpr int ChangeWaitMs = 2000;

// The currency, empty when none is stored (or no database is connected);
// false with *error set when it could not be read. Inside a transaction of
// the calling thread it is read under the shared lock, once per
// transaction, in one statement prepared once per connection: a failure
// is told once, as the transaction it aborted stores nothing. A terminal
// whose locale counts money in another currency (it started before the
// locale was changed elsewhere) takes the stored locale, so that what it
// makes from then on is in the restaurant's currency; what it made before
// is refused (FigureChecks::currencyError).
bool read(QString *currency, QString *error);

// Taken by a change of the locale in its transaction, before it looks at
// the stored amounts: the stored locale's row is held until the change
// ends, so no other change of the currency comes in between, and
// *changes tells whether the currency differs from the stored one (or none
// is stored). Only then is the lock taken exclusively: it waits for the
// transactions that read the currency, and holds back those that would,
// until the change ends. Each wait lasts at most ChangeWaitMs; false with
// *error set when a lock could not be taken, saying that a terminal is
// saving and to try again when that was why.
bool lockForChange(const QString &currency, bool *changes, QString *error);

} // namespace RestaurantCurrency

#endif
