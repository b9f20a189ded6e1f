/*
 * Checks the figures of one item line: its quantity, unit price, discount and, when given, its
 * amount. Each check adds a message, and the empty ones from checks that passed are removed at the
 * end, so a valid line returns an empty list.
 */
#include "linefigures.h"

#include "figurechecks.h"
#include "money.h"

#include <memory>

QStringList LineFigures::errors(const QString &itemCode, int quantity, const Money *price, const Money *discount,
                                const Money *amount)
{
    QStringList messages {FigureChecks::quantityError(tr("The quantity of %1").arg(itemCode), quantity),
                          FigureChecks::amountError(tr("The unit price of %1").arg(itemCode), price)};
    // What the discount is taken off, in the price's minor units.
    const std::unique_ptr<Money> gross(Money::fromRaw(Money::rawOf(price), price ? price->getCurrency() : QString()));
    // A negative quantity counts as 0. With a price of 2.50 and a quantity of 4, the cap is 10.00;
    // with a quantity of -3, the cap is 0. unique_ptr frees both temporaries.
    const std::unique_ptr<Money> discounted(*gross * double(qMax(quantity, 0)));
    messages << FigureChecks::discountError(tr("The discount of %1").arg(itemCode), discount, discounted.get());
    if (amount)
        messages << FigureChecks::amountError(tr("The amount of %1").arg(itemCode), amount);
    messages.removeAll(QString());
    return messages;
}
