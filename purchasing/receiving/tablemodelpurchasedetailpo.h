#ifndef TABLEMODELPURCHASEDETAILPO_H
#define TABLEMODELPURCHASEDETAILPO_H

#include "purchaselinemodel.h"

#include <QHash>

class EntityAcquisitionDetail;

// The grid of the lines of a purchase received against an order: what is
// still to come of each order line beside what was received.
class TableModelPurchaseDetailPO : public PurchaseLineModel
{
    Q_OBJECT

public:
    // stillToCome: by order line id; a line not there shows what it says
    // was ordered.
    TableModelPurchaseDetailPO(const QList<HYXEntity *> &lines, const QHash<int, int> &stillToCome, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // What is still to come of the line by the figures by order line id.
    static int stillToCome(const QHash<int, int> &stillToCome, const EntityAcquisitionDetail *line);

private:
    QHash<int, int> m_stillToCome;
};

#endif
