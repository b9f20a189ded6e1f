#ifndef TABLEMODELKOMISIAGENDETAIL_H
#define TABLEMODELKOMISIAGENDETAIL_H

#include "appentitymodel.h"

#include <QList>

class EntityKomisiAgenDetail;

// The invoices of a commission payment: number, date, guest, invoice
// total, percentage and commission.
class TableModelKomisiAgenDetail : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelKomisiAgenDetail(const QList<EntityKomisiAgenDetail *> &lines, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A percentage as the lists show it: 10 as "10%", 2.5 as "2.5%".
    static QString percentText(double percentage);
};

#endif
