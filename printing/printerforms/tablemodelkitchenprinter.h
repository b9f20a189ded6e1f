#ifndef TABLEMODELKITCHENPRINTER_H
#define TABLEMODELKITCHENPRINTER_H

#include "hyxentitymodel.h"

#include <QList>

class EntityConfigKitchenPrinter;

// The kitchen printers list: kitchen name, printer and the item-type codes
// the kitchen prints ("[ALL]" for every item type).
class TableModelKitchenPrinter : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelKitchenPrinter(const QList<EntityConfigKitchenPrinter *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
