#ifndef TABLEMODELPAYMENTINVOICE_H
#define TABLEMODELPAYMENTINVOICE_H

#include "entitytextlistmodel.h"

#include <QList>

// The purchases a payment pays: number, due date, total, what it owed and
// what is paid on it here. The lines stay the page's owner's.
class TableModelPaymentInvoice : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelPaymentInvoice(const QList<HYXEntity *> &lines, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { No, DueDate, Total, AmountDue, AmountPaid };
};

#endif
