#ifndef TABLEMODELPIUTANG_H
#define TABLEMODELPIUTANG_H

#include "appentitymodel.h"

#include <QList>

class EntityPiutang;

// The member payments: number, date, member, total paid and payment type.
// The model owns its rows.
class TableModelPiutang : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelPiutang(const QList<EntityPiutang *> &rows, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The text of a payment type: cash, transfer or check; empty for
    // another value.
    static QString paymentTypeText(int type);

private:
    QString displayText(const EntityPiutang *row, int column) const;
};

#endif
