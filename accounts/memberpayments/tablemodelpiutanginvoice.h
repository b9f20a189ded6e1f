#ifndef TABLEMODELPIUTANGINVOICE_H
#define TABLEMODELPIUTANGINVOICE_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityPiutangDetail;

// The invoices of a member payment: number, date, total, what was due on
// the invoice before this payment and what this payment pays on it. The
// lines belong to the payment form, not to the model: whoever replaces the
// model takes them back first (takeEntities).
class TableModelPiutangInvoice : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelPiutangInvoice(const QList<EntityPiutangDetail *> &lines, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;

private:
    enum Column { InvoiceNo, Date, InvoiceTotal, NetDue, AmountPaid };
};

#endif
