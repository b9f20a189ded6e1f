#ifndef TABLEMODELBAWAPULANGDETAIL_H
#define TABLEMODELBAWAPULANGDETAIL_H

#include "orderlinemodel.h"

// The lines of a take-away order in its order form; the status column
// shows what the kitchen set on each line.
class TableModelBawaPulangDetail : public OrderLineModel
{
    Q_OBJECT

public:
    TableModelBawaPulangDetail(const QList<HYXEntity *> &lines, QObject *parent);
};

#endif
