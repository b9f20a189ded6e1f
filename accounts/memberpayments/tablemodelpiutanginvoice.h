#ifndef TABLEMODELPIUTANGINVOICE_H
#define TABLEMODELPIUTANGINVOICE_H

#include "appentitymodel.h"

#include <QList>

class EntityPiutangDetail;

// The invoices of a member payment: number, date, total, what was due on
// the invoice before this payment and what this payment pays on it. The
// lines belong to the payment form, not to the model: whoever replaces the
// model takes them back first (takeEntities).
class TableModelPiutangInvoice : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelPiutangInvoice(const QList<EntityPiutangDetail *> &lines, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString displayText(const EntityPiutangDetail *line, int column) const;
};

#endif
