#ifndef WIDEAMOUNT_H
#define WIDEAMOUNT_H

#include <QString>

class QVariant;

// Amounts in minor units beyond the 64 bits a Money holds: the sums of many
// stored amounts, which the server adds exactly. Nothing passes through a
// floating-point number.
namespace WideAmount {

using Units = __int128;

// The minor units of a stored value in the currency (empty: the configured
// locale's): a numeric's text as the server gives it ("-12.345") or an
// integer, rounded to the currency's decimals, halves up as Money rounds.
// False for anything else, or beyond what Units holds.
bool fromStored(const QVariant &value, const QString &currency, Units *units);

// The amount's digits in the configured locale's format, without the
// currency, as Money shows them: with every decimal of the currency when
// allDecimals, else without trailing zeros.
QString text(Units units, const QString &currency, bool allDecimals = true);

} // namespace WideAmount

#endif
