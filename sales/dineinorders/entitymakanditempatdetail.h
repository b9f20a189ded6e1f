/*
 * Dine-in order line: an OrderLine whose order id is exposed as MakanDitempatId for the mapper's
 * column.
 */
#ifndef ENTITYMAKANDITEMPATDETAIL_H
#define ENTITYMAKANDITEMPATDETAIL_H

#include "orderline.h"

// One menu item ordered on a dine-in order.
class EntityMakanDitempatDetail : public OrderLine
{
    Q_OBJECT
    Q_PROPERTY(int MakanDitempatId READ getMakanDitempatId WRITE setMakanDitempatId)

public:
    Q_INVOKABLE explicit EntityMakanDitempatDetail(QObject *parent = nullptr);

    // Same value as getOrderId; the class keeps no field of its own.
    int getMakanDitempatId() const { return getOrderId(); }
    void setMakanDitempatId(int id) { setOrderId(id); }
};

#endif
