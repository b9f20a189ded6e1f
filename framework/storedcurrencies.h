#ifndef STOREDCURRENCIES_H
#define STOREDCURRENCIES_H

#include <QString>
#include <QStringList>

// The currencies of the amounts stored in the connected database: every
// column pair <name>_currency / <name>_amount of its tables, whichever module
// made them.
namespace StoredCurrencies {

// The distinct currencies of the stored amounts, sorted; empty when no
// amount is stored. False with *error set when they could not be read.
bool read(QStringList *currencies, QString *error);

} // namespace StoredCurrencies

#endif
