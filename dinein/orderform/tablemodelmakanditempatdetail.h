#ifndef TABLEMODELMAKANDITEMPATDETAIL_H
#define TABLEMODELMAKANDITEMPATDETAIL_H

#include "orderlinemodel.h"

// The lines of a dine-in order in its order form; the status column shows
// what the kitchen set on each line.
class TableModelMakanDitempatDetail : public OrderLineModel
{
    Q_OBJECT

public:
    TableModelMakanDitempatDetail(const QList<HYXEntity *> &lines, QObject *parent);
};

#endif
