/*
 * The OrderLineModel as it is, status column included.
 */
#include "tablemodelbawapulangdetail.h"

TableModelBawaPulangDetail::TableModelBawaPulangDetail(const QList<HYXEntity *> &lines, QObject *parent)
    : OrderLineModel(lines, parent)
{
}
