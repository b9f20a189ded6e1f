#ifndef TABLEMODELQUEUE_H
#define TABLEMODELQUEUE_H

#include "appentitymodel.h"

#include <QList>

class EntityQueue;

// The incoming-orders queue: where each open order sits (the trail of the
// tables a dine-in order moved from, then its table; "Take Away:" and the
// number of a take-away order) and how long ago it was taken, reckoned
// whenever a cell is drawn.
class TableModelQueue : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelQueue(const QList<EntityQueue *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    static QString orderCode(const EntityQueue *row);
};

#endif
