#ifndef TABLEMODELFASTFOODDETAIL_H
#define TABLEMODELFASTFOODDETAIL_H

#include "orderlinemodel.h"

// The lines of a fast-food sale in its sale form. A sale goes to no
// kitchen: every line's status reads "None".
class TableModelFastFoodDetail : public OrderLineModel
{
    Q_OBJECT

public:
    TableModelFastFoodDetail(const QList<HYXEntity *> &lines, QObject *parent);

protected:
    QString statusText(const HYXEntity *line) const override;
};

#endif
