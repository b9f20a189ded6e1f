#ifndef TABLEMODELKOMISIAGEN_H
#define TABLEMODELKOMISIAGEN_H

#include "appentitymodel.h"

#include <QList>

class EntityKomisiAgen;

// The agent commission payments list: number, date, agent, the three
// amounts and the description.
class TableModelKomisiAgen : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelKomisiAgen(const QList<EntityKomisiAgen *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
