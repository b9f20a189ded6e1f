#include "salefigures.h"

#include "entityinvoicedetail.h"
#include "entityitem.h"
#include "figurechecks.h"
#include "invoice.h"
#include "money.h"
#include "orderline.h"
#include "salesorder.h"

#include <limits>
#include <memory>

namespace {

void append(QStringList &errors, const QString &message)
{
    if (!message.isEmpty())
        errors.append(message);
}

// A whole quantity times a unit price of 0 or more, in minor units; beyond
// what money holds it stays at the largest amount.
qint64 grossOf(int qty, const Money *price)
{
    const qint64 each = Money::rawOf(price);
    if (each > std::numeric_limits<qint64>::max() / qty)
        return std::numeric_limits<qint64>::max();
    return each * qty;
}

} // namespace

QString SaleFigures::lineName(const EntityItem *item, int place)
{
    if (item && !item->getKode().isEmpty())
        return item->getKode();
    return tr("line %1").arg(place);
}

void SaleFigures::checkLine(QStringList &errors, const QString &name, int qty, const Money *price,
                            const Money *discount, const Money *total)
{
    const int before = errors.size();
    append(errors, FigureChecks::quantityError(tr("The quantity of %1").arg(name), qty));
    append(errors, FigureChecks::amountError(tr("The price of %1").arg(name), price));
    if (errors.size() > before) {
        append(errors, FigureChecks::amountError(tr("The discount of %1").arg(name), discount));
        return;
    }
    const std::unique_ptr<Money> gross(Money::fromRaw(grossOf(qty, price), price ? price->getCurrency() : QString()));
    append(errors, FigureChecks::discountError(tr("The discount of %1").arg(name), discount, gross.get()));
    // The total follows from the figures above: named only when they pass.
    if (errors.size() == before)
        append(errors, FigureChecks::amountError(tr("The total of %1").arg(name), total));
}

QStringList SaleFigures::ofOrder(const SalesOrder *order)
{
    QStringList errors;
    const QList<OrderLine *> lines = order->lines();
    for (int i = 0; i < lines.size(); ++i) {
        const OrderLine *line = lines.at(i);
        checkLine(errors, lineName(line->getItem(), i + 1), line->getQty(), line->getPriceEach(), nullptr,
                  line->getTotal());
    }
    return errors;
}

QStringList SaleFigures::ofSale(const Invoice *header, const QList<EntityInvoiceDetail *> &lines)
{
    QStringList errors;
    for (int i = 0; i < lines.size(); ++i) {
        const EntityInvoiceDetail *line = lines.at(i);
        checkLine(errors, lineName(line->getItem(), i + 1), line->getQty(), line->getPriceEach(), line->getDiscount(),
                  line->getTotal());
    }
    const int before = errors.size();
    append(errors, FigureChecks::amountError(tr("The subtotal"), header->getSubtotal()));
    append(errors, FigureChecks::percentageError(tr("The discount percentage"), header->getDiscountPerc()));
    if (FigureChecks::isAmount(header->getSubtotal()))
        append(errors, FigureChecks::discountError(tr("The discount"), header->getDiscount(), header->getSubtotal()));
    else
        append(errors, FigureChecks::amountError(tr("The discount"), header->getDiscount()));
    append(errors, FigureChecks::percentageError(tr("The tax percentage"), header->getTaxPerc()));
    append(errors, FigureChecks::amountError(tr("The tax"), header->getTax()));
    append(errors, FigureChecks::percentageError(tr("The service percentage"), header->getServicePerc()));
    append(errors, FigureChecks::amountError(tr("The service"), header->getService()));
    // The total follows from the figures above: named only when they pass.
    if (errors.size() == before)
        append(errors, FigureChecks::amountError(tr("The total"), header->getGrandTotal()));
    append(errors, FigureChecks::amountError(tr("The amount paid"), header->getAmountPaid()));
    append(errors, FigureChecks::amountError(tr("The other payment"), header->getOtherPayment()));
    return errors;
}
