#ifndef TABLEMODELALLKOMISIAGEN_H
#define TABLEMODELALLKOMISIAGEN_H

#include "commissiontablemodel.h"

#include <QList>

class EntityAllKomisiAgen;

// The invoices that earn agents a commission: invoice number and date,
// agent, invoice total, the agent's percentage, the commission and whether
// it is paid.
class TableModelAllKomisiAgen : public CommissionTableModel
{
    Q_OBJECT

public:
    TableModelAllKomisiAgen(const QList<EntityAllKomisiAgen *> &rows, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
};

#endif
