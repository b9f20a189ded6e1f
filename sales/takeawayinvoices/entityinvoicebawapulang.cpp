/*
 * Builds a take-away invoice as a plain sale record under its parent.
 */
#include "entityinvoicebawapulang.h"

EntityInvoiceBawaPulang::EntityInvoiceBawaPulang(QObject *parent)
    : SaleRecord(parent)
{
}
