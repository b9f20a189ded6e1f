/*
 * Builds a line holding its own empty invoice and a zero commission.
 */
#include "entitykomisiagendetail.h"

EntityKomisiAgenDetail::EntityKomisiAgenDetail(QObject *parent)
    : HYXEntity(parent)
    , m_invoice(new Invoice(this))
    , m_commision(new Money(this, 0, QString()))
{
}
