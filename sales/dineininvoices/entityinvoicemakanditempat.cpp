/*
 * Constructor only; all state lives in SaleRecord and inline accessors.
 */
#include "entityinvoicemakanditempat.h"

EntityInvoiceMakanDitempat::EntityInvoiceMakanDitempat(QObject *parent)
    : SaleRecord(parent)
{
}
