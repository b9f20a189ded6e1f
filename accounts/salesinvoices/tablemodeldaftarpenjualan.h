#ifndef TABLEMODELDAFTARPENJUALAN_H
#define TABLEMODELDAFTARPENJUALAN_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityPenjualanInfo;

// The sales invoices of every kind: number, date, kind, user, member, guest,
// waiter, the amounts and the payment status. The model owns its rows.
class TableModelDaftarPenjualan : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelDaftarPenjualan(const QList<EntityPenjualanInfo *> &rows, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
};

#endif
