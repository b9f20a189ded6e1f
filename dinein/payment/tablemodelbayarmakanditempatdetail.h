#ifndef TABLEMODELBAYARMAKANDITEMPATDETAIL_H
#define TABLEMODELBAYARMAKANDITEMPATDETAIL_H

#include "appentitymodel.h"

#include <QList>

class EntityInvoiceDetail;
class HYXTab;

// The lines of a bill: item code and name, quantity, (while a split is
// shown) the units moved to a split group and that group, unit, unit price
// and amount. Without the split columns it lists the lines of any sale.
// The lines stay their owner's: the model never deletes them.
class TableModelBayarMakanDitempatDetail : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelBayarMakanDitempatDetail(const QList<EntityInvoiceDetail *> &lines, bool showSplit, HYXTab *tab);
    ~TableModelBayarMakanDitempatDetail() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    enum Column { Code, Name, Qty, Split, SplitGroup, Unit, UnitPrice, Amount };

    Column columnAt(int column) const;
    QString displayText(EntityInvoiceDetail *line, Column column) const;

    bool m_showSplit;
};

#endif
