/*
 * Adds nothing to OrderLineModel; the lines pass straight through.
 */
#include "tablemodelmakanditempatdetail.h"

TableModelMakanDitempatDetail::TableModelMakanDitempatDetail(const QList<HYXEntity *> &lines, QObject *parent)
    : OrderLineModel(lines, parent)
{
}
