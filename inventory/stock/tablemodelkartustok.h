#ifndef TABLEMODELKARTUSTOK_H
#define TABLEMODELKARTUSTOK_H

#include "hyxentitymodel.h"

#include <QList>

class EntityItemHistory;

// The stock card rows: document number, kind of movement, date, quantity in,
// quantity out and the running balance.
class TableModelKartuStok : public HYXEntityModel
{
    Q_OBJECT

public:
    TableModelKartuStok(const QList<EntityItemHistory *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString typeText(int transType);

private:
    static QVariant displayValue(const EntityItemHistory *row, int column);
};

#endif
