#include "entityinvoicemakanditempat.h"

EntityInvoiceMakanDitempat::EntityInvoiceMakanDitempat(QObject *parent)
    : HYXEntity(parent)
    , m_invoice(new Invoice(this))
{
}
