#ifndef TABLEMODELPAYMENT_H
#define TABLEMODELPAYMENT_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityPayment;

// The supplier payments: number, date, supplier code and total. The model
// owns its rows.
class TableModelPayment : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelPayment(const QList<EntityPayment *> &rows, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { No, Date, Supplier, Total };
};

#endif
