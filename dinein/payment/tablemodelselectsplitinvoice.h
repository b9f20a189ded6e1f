#ifndef TABLEMODELSELECTSPLITINVOICE_H
#define TABLEMODELSELECTSPLITINVOICE_H

#include "appentitymodel.h"

#include <QList>

class HYXTab;

// The bills of one dine-in order: number, total, amount paid, credits, net
// due and payment status. The bills stay their owner's.
class TableModelSelectSplitInvoice : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelSelectSplitInvoice(const QList<HYXEntity *> &invoices, HYXTab *tab);
    ~TableModelSelectSplitInvoice() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
