#ifndef TABLEMODELPURCHASEORDER_H
#define TABLEMODELPURCHASEORDER_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityPurchaseOrder;

// The purchase orders: number, date, ship date, status and total. The
// model owns its rows.
class TableModelPurchaseOrder : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelPurchaseOrder(const QList<EntityPurchaseOrder *> &rows, QObject *parent);

    // The list's text of an order status; "None" for an unknown one.
    static QString statusText(int status);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { No, Date, ShipDate, Status, Total };
};

#endif
