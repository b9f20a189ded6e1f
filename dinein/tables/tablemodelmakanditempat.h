#ifndef TABLEMODELMAKANDITEMPAT_H
#define TABLEMODELMAKANDITEMPAT_H

#include "hyxentitymodel.h"

#include <QList>

// The rows of the dine-in tables screen: each an open order, or a table
// without one (an unsaved order with the status EMPTY), with the table, the
// guest, the status, the trail of tables and the menu ordered. It owns its
// rows (HYXEntityModel's rule).
class TableModelMakanDitempat : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelMakanDitempat(const QList<HYXEntity *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The translated text of an order status; empty for an unknown one.
    static QString statusText(int status);
};

#endif
