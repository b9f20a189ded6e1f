#ifndef IINVOICE_H
#define IINVOICE_H

#include <QtPlugin>

// Marks the invoice entity of each kind of sale, so that code handling
// sales of every kind can recognise one (qobject_cast<IInvoice *>).
class IInvoice
{
public:
    virtual ~IInvoice() = default;
};

Q_DECLARE_INTERFACE(IInvoice, "IInvoice")

#endif
