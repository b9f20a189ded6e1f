#ifndef TABLEMODELPURCHASES_H
#define TABLEMODELPURCHASES_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityAcquisition;

// The purchases: number, date, the supplier's bill number, supplier, due
// date, status, total and what is still owed. The model owns its rows.
class TableModelPurchases : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelPurchases(const QList<EntityAcquisition *> &rows, QObject *parent);

    // The text of a payment status; "None" for an unknown one.
    static QString statusText(int status);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { No, Date, InvoiceNo, Supplier, DueDate, Status, Total, NetDue };
};

#endif
