#ifndef CREDITNOTETOTALSFIELDS_H
#define CREDITNOTETOTALSFIELDS_H

#include "documenttotalsfields.h"

class AppNumberEdit;
class EntityCreditNote;
class MoneyEdit;
class QLabel;

// The totals block of the credit note form: the subtotal of the lines, the
// discount as a percentage of it or as an amount, the total, what the
// supplier paid back (at most the total) and the change or what is still
// less.
class CreditNoteTotalsFields : public DocumentTotalsFields
{
    Q_OBJECT

public:
    struct Widgets
    {
        MoneyEdit *subTotal = nullptr;
        AppNumberEdit *discPerc = nullptr;
        MoneyEdit *discount = nullptr;
        MoneyEdit *grandTotal = nullptr;
        MoneyEdit *paid = nullptr;
        MoneyEdit *change = nullptr;
        QLabel *changeLabel = nullptr;
    };

    CreditNoteTotalsFields(const Widgets &widgets, QObject *parent);

    // The block's checks (validate), and what the supplier paid back at
    // most the grand total.
    void checkFigures(HYXDialog *form) const;

    // A stored note's figures as stored.
    void fillFrom(const EntityCreditNote *note);
    // The figures into the note as copies it owns.
    void writeTo(EntityCreditNote *note) const;

private:
    static DocumentTotalsFields::Widgets totalsOf(const Widgets &widgets);

    Widgets m_w;
};

#endif
