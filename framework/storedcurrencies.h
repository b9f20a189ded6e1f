#ifndef STOREDCURRENCIES_H
#define STOREDCURRENCIES_H

#include <QString>

// The currencies of the amounts stored in the connected database: every
// column pair <name>_currency / <name>_amount of its tables, whichever module
// made them.
namespace StoredCurrencies {

// A currency other than the one given of a stored amount, into *other
// (empty when every stored amount is of that currency, or none is stored).
// The tables are read only up to the first such amount. False with *error
// set when they could not be read.
bool findOther(const QString &currency, QString *other, QString *error);

} // namespace StoredCurrencies

#endif
