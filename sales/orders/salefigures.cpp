/*
 * Checks the figures of orders, sales and payments before they are stored and returns one message
 * per failing figure, or an empty list when all pass. Each check hands a field's name and value to
 * FigureChecks and keeps only the non-empty results through append. Order and sale lines go
 * through checkLine, which names a line by the code ItemCodes gives its item. Sums and totals are
 * measured against their parts only once the figures they derive from pass, so one bad figure
 * gives one message rather than several that follow from it.
 */
#include "salefigures.h"

#include "entityinvoicedetail.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "entityitem.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "figurechecks.h"
#include "itemcodes.h"
#include "invoice.h"
#include "money.h"
#include "orderline.h"
#include "salesorder.h"

#include <memory>

namespace {

// Drops empty messages, so callers can pass every check's result without testing it: a check that
// passes adds nothing.
void append(QStringList &errors, const QString &message)
{
    if (!message.isEmpty())
        errors.append(message);
}

} // namespace

QStringList SaleFigures::checkLine(const ItemCodes &codes, const EntityItem *item, int place, int qty,
                                   const Money *price, const Money *discount, const Money *total)
{
    return codes.messages(item, [&](const QString &code) {
        const QString name = code.isEmpty() ? tr("line %1").arg(place) : code;
        // Quantity, price and discount are checked together; a null discount means the line has
        // none.
        QStringList errors = FigureChecks::lineErrors(name, qty, price, discount);
        // The total follows from the figures above: named only when they pass.
        if (errors.isEmpty())
            append(errors, FigureChecks::amountError(tr("The total of %1").arg(name), total));
        return errors;
    });
}

QStringList SaleFigures::ofOrder(const SalesOrder *order)
{
    QStringList errors;
    const QList<OrderLine *> lines = order->lines();
    QList<const EntityItem *> items;
    for (const OrderLine *line : lines)
        items.append(line->getItem());
    // Built from every line's item in line order, then consulted once per line below.
    const ItemCodes codes(items);
    for (int i = 0; i < lines.size(); ++i) {
        const OrderLine *line = lines.at(i);
        // Order lines carry no discount, hence the null.
        errors << checkLine(codes, line->getItem(), i + 1, line->getQty(), line->getPriceEach(), nullptr,
                            line->getTotal());
    }
    return errors;
}

QStringList SaleFigures::ofSale(const Invoice *header, const QList<EntityInvoiceDetail *> &lines)
{
    QStringList errors;
    QList<const EntityItem *> items;
    QList<Money *> lineTotals;
    for (const EntityInvoiceDetail *line : lines) {
        items.append(line->getItem());
        lineTotals.append(line->getTotal());
    }
    const ItemCodes codes(items);
    for (int i = 0; i < lines.size(); ++i) {
        const EntityInvoiceDetail *line = lines.at(i);
        errors << checkLine(codes, line->getItem(), i + 1, line->getQty(), line->getPriceEach(), line->getDiscount(),
                            line->getTotal());
    }
    // The line errors so far: while the count stays the same, every header figure has passed.
    const int before = errors.size();
    append(errors, FigureChecks::amountError(tr("The subtotal"), header->getSubtotal()));
    append(errors, FigureChecks::percentageError(tr("The discount percentage"), header->getDiscountPerc()));
    // The discount is held against the subtotal only when the subtotal is itself a valid amount;
    // otherwise it is checked as an amount alone.
    if (FigureChecks::isAmount(header->getSubtotal()))
        append(errors, FigureChecks::discountError(tr("The discount"), header->getDiscount(), header->getSubtotal()));
    else
        append(errors, FigureChecks::amountError(tr("The discount"), header->getDiscount()));
    append(errors, FigureChecks::percentageError(tr("The tax percentage"), header->getTaxPerc()));
    append(errors, FigureChecks::amountError(tr("The tax"), header->getTax()));
    append(errors, FigureChecks::percentageError(tr("The service percentage"), header->getServicePerc()));
    append(errors, FigureChecks::amountError(tr("The service"), header->getService()));
    // The total follows from the figures above: named only when they pass,
    // and measured against them only when the lines pass too.
    if (errors.size() == before)
        append(errors, FigureChecks::amountError(tr("The total"), header->getGrandTotal()));
    // Reached only when the lines and every header figure pass; the sum is owned here and freed on
    // leaving the block.
    if (errors.isEmpty()) {
        const std::unique_ptr<Money> sum(Invoice::subtotalOf(lineTotals));
        append(errors, FigureChecks::linesSumError(tr("The subtotal"), header->getSubtotal(), sum->getRawAmount()));
    }
    // The expected total from raw amounts, e.g. subtotal 100000, discount 10000, tax 9000, service
    // 5000 gives 104000.
    if (errors.isEmpty())
        append(errors,
               FigureChecks::sumError(tr("The total"), header->getGrandTotal(),
                                      Invoice::grandTotalOf(Money::rawOf(header->getSubtotal()),
                                                            Money::rawOf(header->getDiscount()),
                                                            Money::rawOf(header->getTax()),
                                                            Money::rawOf(header->getService())),
                                      tr("the subtotal less the discount plus the tax and the service")));
    // The payment amounts are checked whatever failed above.
    append(errors, FigureChecks::amountError(tr("The amount paid"), header->getAmountPaid()));
    append(errors, FigureChecks::amountError(tr("The other payment"), header->getOtherPayment()));
    return errors;
}

QStringList SaleFigures::ofMemberPayment(const EntityPiutang *payment)
{
    QStringList errors;
    qint64 paid = 0;
    // Each line's amount is checked, and its raw value added to paid.
    for (const EntityPiutangDetail *line : payment->getDetails()) {
        const QString invoice = line->getInvoice() ? line->getInvoice()->getInvoiceNo() : QString();
        append(errors,
               FigureChecks::amountError(tr("The amount paid on invoice %1").arg(invoice), line->getAmountPaid()));
        paid += Money::rawOf(line->getAmountPaid());
    }
    const QString total = tr("The total of the payment");
    append(errors, FigureChecks::amountError(total, payment->getGrandTotal()));
    // No sums are compared while any amount fails.
    if (!errors.isEmpty())
        return errors;
    // A zero total or zero paid gives the single "pays nothing" message rather than a sum
    // mismatch, e.g. a payment of 0 with lines of 0.
    if (Money::rawOf(payment->getGrandTotal()) == 0 || paid == 0)
        errors << tr("The payment pays nothing: enter an amount paid on an invoice.");
    else
        append(errors, FigureChecks::linesSumError(total, payment->getGrandTotal(), paid));
    return errors;
}

QStringList SaleFigures::ofCommissionPayment(const EntityKomisiAgen *payment)
{
    QStringList errors;
    // Commission figures are only checked as amounts of the currency; no sum is compared.
    for (const EntityKomisiAgenDetail *line : payment->getDetails()) {
        const QString invoice = line->getInvoice() ? line->getInvoice()->getInvoiceNo() : QString();
        append(errors,
               FigureChecks::currencyError(tr("The commission on invoice %1").arg(invoice), line->getCommision()));
    }
    append(errors, FigureChecks::currencyError(tr("The total of the payment"), payment->getGrandTotal()));
    append(errors, FigureChecks::currencyError(tr("The amount paid"), payment->getAmountPaid()));
    return errors;
}
