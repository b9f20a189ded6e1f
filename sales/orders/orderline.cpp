#include "orderline.h"

OrderLine::OrderLine(QObject *parent)
    : HYXEntity(parent)
{
}

OrderLine *OrderLine::copyForComparison()
{
    // Every kind of line has an invokable constructor taking its parent.
    auto *copy = qobject_cast<OrderLine *>(metaObject()->newInstance(Q_ARG(QObject *, this)));
    if (!copy)
        return nullptr;
    copy->setId(getId());
    copy->setQty(m_qty);
    copy->setItem(m_item);
    copy->setOrderId(m_orderId);
    copy->setCreatedTime(getCreatedTime());
    copy->setUpdatedTime(getUpdatedTime());
    copy->setDescription(m_description);
    return copy;
}
