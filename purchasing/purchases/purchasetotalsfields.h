#ifndef PURCHASETOTALSFIELDS_H
#define PURCHASETOTALSFIELDS_H

#include "documenttotalsfields.h"

class AppNumberEdit;
class EntityAcquisition;
class MoneyEdit;
class QLabel;

// The totals block of the purchase form: the subtotal of the lines, the
// discount and the tax each as a percentage of the subtotal or as an
// amount, the total, what was paid at purchase with the other payments,
// and the change or what is still owed. Each field finishing its edit
// updates the rest at once.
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
        MoneyEdit *paid = nullptr;
        MoneyEdit *credit = nullptr;
        MoneyEdit *netDue = nullptr;
        QLabel *netDueLabel = nullptr;
    };

    PurchaseTotalsFields(const Widgets &widgets, QObject *parent);

    // A stored purchase's figures; a figure whose amount is its
    // percentage's of the stored subtotal counts as given as a percentage.
    void fillFrom(const EntityAcquisition *purchase);
    // The figures into the purchase as copies it owns; what is still owed
    // is set by the business object when it stores the purchase.
    void writeTo(EntityAcquisition *purchase) const;

private:
    static DocumentTotalsFields::Widgets totalsOf(const Widgets &widgets);

    Widgets m_w;
};

#endif
