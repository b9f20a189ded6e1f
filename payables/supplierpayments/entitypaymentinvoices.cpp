/*
 * Creates a purchase line of a supplier payment and hands the parent to the base entity.
 */
#include "entitypaymentinvoices.h"

EntityPaymentInvoices::EntityPaymentInvoices(QObject *parent)
    : HYXEntity(parent)
{
}
