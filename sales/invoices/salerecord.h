#ifndef SALERECORD_H
#define SALERECORD_H

#include "entityinvoicedetail.h"
#include "hyxentity.h"
#include "iinvoice.h"
#include "invoice.h"

#include <QList>
#include <QPointer>

// The row of one kind of sale (dine-in, fast food, take-away): it ties an
// invoice header and its lines to what that kind records besides. A new one
// holds a new empty header of its own; the lines are whoever built them's
// (what a mapper reads with the row is the row's child).
class SaleRecord
    : public HYXEntity
    , public IInvoice
{
    Q_OBJECT
    Q_INTERFACES(IInvoice)
    Q_PROPERTY(Invoice *Invoice READ getInvoice WRITE setInvoice)

public:
    Invoice *getInvoice() const { return m_invoice; }
    void setInvoice(Invoice *invoice) { m_invoice = invoice; }

    QList<EntityInvoiceDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityInvoiceDetail *> &details) { m_details = details; }

protected:
    explicit SaleRecord(QObject *parent);

private:
    // Guarded: it may die first with its owner.
    QPointer<Invoice> m_invoice;
    QList<EntityInvoiceDetail *> m_details;
};

#endif
