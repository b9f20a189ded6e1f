#ifndef TABLEMODELKOMISIAGENDETAIL_H
#define TABLEMODELKOMISIAGENDETAIL_H

#include "commissiontablemodel.h"

#include <QList>

class EntityKomisiAgenDetail;

// The invoices of a commission payment: number, date, guest, invoice
// total, percentage and commission.
class TableModelKomisiAgenDetail : public CommissionTableModel
{
    Q_OBJECT

public:
    TableModelKomisiAgenDetail(const QList<EntityKomisiAgenDetail *> &lines, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
};

#endif
