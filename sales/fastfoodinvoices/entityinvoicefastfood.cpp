/*
 * Builds a fast-food sale with no member, waitress or agent and an empty guest name.
 */
#include "entityinvoicefastfood.h"

EntityInvoiceFastFood::EntityInvoiceFastFood(QObject *parent)
    : SaleRecord(parent)
{
}
