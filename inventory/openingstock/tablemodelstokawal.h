#ifndef TABLEMODELSTOKAWAL_H
#define TABLEMODELSTOKAWAL_H

#include "appentitymodel.h"

#include <QList>

class EntityStokAwal;

// The opening stock list: item code and name, quantity, unit, unit cost and
// total cost.
class TableModelStokAwal : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelStokAwal(const QList<EntityStokAwal *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString displayText(const EntityStokAwal *row, int column) const;
    QString totalCost(const EntityStokAwal *row) const;
};

#endif
