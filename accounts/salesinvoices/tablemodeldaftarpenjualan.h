#ifndef TABLEMODELDAFTARPENJUALAN_H
#define TABLEMODELDAFTARPENJUALAN_H

#include "appentitymodel.h"

#include <QList>

class EntityPenjualanInfo;

// The sales invoices of every kind: number, date, kind, user, member, guest,
// waiter, the amounts and the payment status. The model owns its rows.
class TableModelDaftarPenjualan : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelDaftarPenjualan(const QList<EntityPenjualanInfo *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The text of an invoice status: fully paid, unpaid, partially paid;
    // empty for another value.
    static QString statusText(int status);

private:
    QString displayText(const EntityPenjualanInfo *row, int column) const;
};

#endif
