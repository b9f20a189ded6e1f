#ifndef ENTITYBAWAPULANG_H
#define ENTITYBAWAPULANG_H

#include "entitybawapulangdetail.h"
#include "salesorder.h"

// A take-away order: an order without a restaurant table, for the guest
// named in it, paid later by one take-away invoice.
class EntityBawaPulang : public SalesOrderOf<EntityBawaPulangDetail>
{
    Q_OBJECT

public:
    using BAWA_PULANG_STATUS = ORDER_STATUS;

    Q_INVOKABLE explicit EntityBawaPulang(QObject *parent = nullptr);
};

#endif
