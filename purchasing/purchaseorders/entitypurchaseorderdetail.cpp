/*
 * Creates an empty order line under the given Qt parent.
 */
#include "entitypurchaseorderdetail.h"

EntityPurchaseOrderDetail::EntityPurchaseOrderDetail(QObject *parent)
    : HYXEntity(parent)
{
}
