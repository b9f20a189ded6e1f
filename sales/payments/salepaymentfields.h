#ifndef SALEPAYMENTFIELDS_H
#define SALEPAYMENTFIELDS_H

#include "documenttotalsfields.h"

#include <QDate>

class AppNumberEdit;
class HYXDialog;
class EntityMember;
class Invoice;
class MoneyEdit;
class QLabel;

// The payment block that every sale form shows under its lines: the
// subtotal, discount, tax and service each as a percentage of the subtotal
// or as an amount, the invoice total, what the customer pays and the change
// or shortfall.
class SalePaymentFields : public DocumentTotalsFields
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
        AppNumberEdit *servicePerc = nullptr;
        MoneyEdit *service = nullptr;
        MoneyEdit *grandTotal = nullptr;
        // The large copy of the total at the top of a form; may be null.
        MoneyEdit *grandTotalLarge = nullptr;
        MoneyEdit *paid = nullptr;
        MoneyEdit *credit = nullptr;
        MoneyEdit *netDue = nullptr;
        QLabel *netDueLabel = nullptr;
    };

    SalePaymentFields(const Widgets &widgets, QObject *parent);

    // A member's discount holds while today is not after the membership's
    // expiry date; a member without one gets no discount.
    static bool memberDiscountValid(const EntityMember *member, const QDate &today);
    // Gives the discount as the member's percentage when it holds: its
    // amount and the totals follow at once.
    void applyMemberDiscount(const EntityMember *member, const QDate &today = QDate::currentDate());

    // A stored invoice's figures into the fields; the net due shows paid +
    // credit - total. A figure whose amount is its percentage's of the
    // stored subtotal counts as given as a percentage, any other as an
    // amount. No recalculation.
    void fillFrom(const Invoice *invoice);
    // The fields into the invoice: amounts as copies owned by the invoice,
    // the percentages, and the amount still owed (total - paid - credit).
    void writeTo(Invoice *invoice) const;

private:
    enum PartIndex { Discount, Tax, Service };
    static DocumentTotalsFields::Widgets totalsOf(const Widgets &widgets);

    Widgets m_w;
};

#endif
