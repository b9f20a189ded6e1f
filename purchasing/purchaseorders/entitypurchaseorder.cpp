/*
 * Creates an order with five zero money amounts that it owns, and takes over any stored lines
 * removed from it.
 */
#include "entitypurchaseorder.h"

#include "entitypurchaseorderdetail.h"

EntityPurchaseOrder::EntityPurchaseOrder(QObject *parent)
    : HYXEntity(parent)
    , m_deposit(new Money(this, 0, QString()))
    , m_subTotal(new Money(this, 0, QString()))
    , m_discount(new Money(this, 0, QString()))
    , m_tax(new Money(this, 0, QString()))
    , m_grandTotal(new Money(this, 0, QString()))
{
}

EntityPurchaseOrder::~EntityPurchaseOrder() = default;

void EntityPurchaseOrder::setDeletedDetails(const QList<EntityPurchaseOrderDetail *> &details)
{
    // The list is kept as given, null entries included. Only the non-null lines are reparented,
    // which makes the order delete them.
    m_deletedDetails = details;
    for (EntityPurchaseOrderDetail *line : details) {
        if (line)
            line->setParent(this);
    }
}
