#include "entityinvoicedetail.h"

EntityInvoiceDetail::EntityInvoiceDetail(QObject *parent)
    : HYXEntity(parent)
{
}

void EntityInvoiceDetail::setSplitQty(int n)
{
    m_splitQty = n;
    m_qty -= n;
    if (!m_total)
        return;
    // Without a unit price the total cannot follow; it stays as it was.
    if (!m_priceEach)
        return;
    Money *total = *m_priceEach * double(m_qty);
    total->setParent(this);
    m_total = total;
}
