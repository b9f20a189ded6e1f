#ifndef TABLEMODELJENISITEM_H
#define TABLEMODELJENISITEM_H

#include "hyxentitymodel.h"

#include <QList>

class EntityJenisItem;

// Item types list: id, code and name. It does not delete its rows; its owner
// calls clear() before deleting it.
class TableModelJenisItem : public HYXEntityModel
{
    Q_OBJECT

public:
    // parent is not adopted: the owner deletes the model itself.
    TableModelJenisItem(const QList<EntityJenisItem *> &entities, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
