#ifndef PURCHASETOTALSFIELDS_H
#define PURCHASETOTALSFIELDS_H

#include "documenttotalsfields.h"
#include "purchasefigures.h"

class AppNumberEdit;
class EntityAcquisition;
class EntityPurchaseOrder;
class Money;
class MoneyEdit;
class QLabel;

// The totals block of the purchasing forms: the subtotal of the lines, the
// discount and the tax each as a percentage of the subtotal or as an
// amount, and the total; on a purchase also what was paid at purchase with
// the other payments, and the change or what is still owed. Each field
// finishing its edit updates the rest at once.
class PurchaseTotalsFields : public DocumentTotalsFields
{
    Q_OBJECT

public:
    struct Widgets
    {
        MoneyEdit *subTotal = nullptr;
        AppNumberEdit *discPerc = nullptr;
        MoneyEdit *discount = nullptr;
        AppNumberEdit *taxPerc = nullptr;
        MoneyEdit *tax = nullptr;
        MoneyEdit *grandTotal = nullptr;
        // An order's deposit, which takes part in no total.
        MoneyEdit *deposit = nullptr;
        // A purchase's; an order has none.
        MoneyEdit *paid = nullptr;
        MoneyEdit *credit = nullptr;
        MoneyEdit *netDue = nullptr;
        QLabel *netDueLabel = nullptr;
    };

    PurchaseTotalsFields(const Widgets &widgets, QObject *parent);

    // A stored document's figures; a figure whose amount is its
    // percentage's of the stored subtotal counts as given as a percentage.
    void fillFrom(const EntityAcquisition *purchase);
    void fillFrom(const EntityPurchaseOrder *order);
    // The figures into the document as copies it owns; what a purchase
    // still owes is set by the business object when it stores it.
    void writeTo(EntityAcquisition *purchase) const;
    void writeTo(EntityPurchaseOrder *order) const;

protected:
    // Only money handed over at purchase beyond the grand total is change;
    // short of it the form shows what the purchase would be stored owing,
    // which its other payments take to 0 at most, never to change.
    qint64 owedOf(qint64 total, qint64 paid, qint64 credit) const override;

private:
    static DocumentTotalsFields::Widgets totalsOf(const Widgets &widgets);
    // The figures both documents have.
    void showFigures(const PurchaseFigures &figures);
    void followFigures(const PurchaseFigures &figures);

    Widgets m_w;
};

#endif
