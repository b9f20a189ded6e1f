#ifndef PURCHASEFIGURES_H
#define PURCHASEFIGURES_H

#include <QList>

class EntityAcquisition;
class EntityPurchaseOrder;
class Money;

// The figures of a purchasing document's header as one value: what its
// form shows in the totals block and what its business object checks.
// The amounts stay the document's; null where a kind of document has none.
struct PurchaseFigures
{
    const Money *subTotal = nullptr;
    double discountPercentage = 0;
    const Money *discount = nullptr;
    double taxPercentage = 0;
    const Money *tax = nullptr;
    const Money *grandTotal = nullptr;
    // An order's.
    const Money *deposit = nullptr;
    // A purchase's.
    const Money *amountPaid = nullptr;
    const Money *otherPayment = nullptr;
    // The totals of its lines, which the sub total sums.
    QList<Money *> lineTotals;

    static PurchaseFigures of(const EntityAcquisition *purchase);
    static PurchaseFigures of(const EntityPurchaseOrder *order);
};

#endif
