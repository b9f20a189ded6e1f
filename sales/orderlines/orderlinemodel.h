#ifndef ORDERLINEMODEL_H
#define ORDERLINEMODEL_H

#include "appentitymodel.h"

#include <QList>

class HYXEntity;

// The grid of an order-line list: code, name, quantity, unit, the item's
// present unit price, the line's amount, a status and the note, one row per
// line. The lines stay their owner's: the model never frees them.
class OrderLineModel : public AppEntityModel
{
    Q_OBJECT

public:
    ~OrderLineModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    OrderLineModel(const QList<HYXEntity *> &lines, QObject *parent);

    // The text of the "Status" column; by default the line's kitchen status.
    virtual QString statusText(const HYXEntity *line) const;
};

#endif
