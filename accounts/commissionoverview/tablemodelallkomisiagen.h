#ifndef TABLEMODELALLKOMISIAGEN_H
#define TABLEMODELALLKOMISIAGEN_H

#include "appentitymodel.h"

#include <QList>

class EntityAllKomisiAgen;

// The invoices that earn agents a commission: invoice number and date,
// agent, invoice total, the agent's percentage, the commission and whether
// it is paid.
class TableModelAllKomisiAgen : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelAllKomisiAgen(const QList<EntityAllKomisiAgen *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
