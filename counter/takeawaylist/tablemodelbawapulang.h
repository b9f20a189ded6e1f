#ifndef TABLEMODELBAWAPULANG_H
#define TABLEMODELBAWAPULANG_H

#include "appentitymodel.h"

#include <QList>

class EntityBawaPulang;

// The take-away orders of the list: number, guest (the member's present
// name for a member's order), status and the items ordered. The model owns
// the orders it shows.
class TableModelBawaPulang : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelBawaPulang(const QList<EntityBawaPulang *> &orders, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The text of an order status; "" for one the list does not know.
    static QString statusText(int status);
};

#endif
