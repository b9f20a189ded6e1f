#include "salefigures.h"

#include "entityinvoicedetail.h"
#include "entityitem.h"
#include "figurechecks.h"
#include "invoice.h"
#include "money.h"
#include "orderline.h"
#include "salesorder.h"

namespace {

void append(QStringList &errors, const QString &message)
{
    if (!message.isEmpty())
        errors.append(message);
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
    const QStringList lineErrors = FigureChecks::lineErrors(name, qty, price, discount);
    errors.append(lineErrors);
    // The total follows from the figures above: named only when they pass.
    if (lineErrors.isEmpty())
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
