#ifndef ENTITYBAWAPULANGDETAIL_H
#define ENTITYBAWAPULANGDETAIL_H

#include "orderline.h"

// One menu or stock item ordered on a take-away order.
class EntityBawaPulangDetail : public OrderLine
{
    Q_OBJECT
    Q_PROPERTY(int BawaPulangId READ getBawaPulangId WRITE setBawaPulangId)

public:
    Q_INVOKABLE explicit EntityBawaPulangDetail(QObject *parent = nullptr);

    int getBawaPulangId() const { return getOrderId(); }
    void setBawaPulangId(int id) { setOrderId(id); }
};

#endif
