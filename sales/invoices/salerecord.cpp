/*
 * A new record starts with an empty header parented to itself.
 */
#include "salerecord.h"

SaleRecord::SaleRecord(QObject *parent)
    : HYXEntity(parent)
    , m_invoice(new Invoice(this))
{
}
