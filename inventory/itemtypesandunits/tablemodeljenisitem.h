#ifndef TABLEMODELJENISITEM_H
#define TABLEMODELJENISITEM_H

#include "hyxentitymodel.h"

#include <QList>

class EntityJenisItem;

// Item types list: id, code and name.
class TableModelJenisItem : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelJenisItem(const QList<EntityJenisItem *> &entities, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
