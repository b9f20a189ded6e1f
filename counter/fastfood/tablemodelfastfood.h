#ifndef TABLEMODELFASTFOOD_H
#define TABLEMODELFASTFOOD_H

#include "appentitymodel.h"

#include <QList>

class EntityInvoiceFastFood;

// The fast-food sales list: number, guest (the member's name when there is
// one), waitress, total, amount paid, date, status and the items sold.
class TableModelFastFood : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelFastFood(const QList<EntityInvoiceFastFood *> &sales, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QVariant displayValue(const EntityInvoiceFastFood *sale, int column) const;
};

#endif
