/*
 * An OrderLineModel whose only change is a status text that ignores the line.
 */
#include "tablemodelfastfooddetail.h"

TableModelFastFoodDetail::TableModelFastFoodDetail(const QList<HYXEntity *> &lines, QObject *parent)
    : OrderLineModel(lines, parent)
{
}

QString TableModelFastFoodDetail::statusText(const HYXEntity *) const
{
    return tr("None");
}
