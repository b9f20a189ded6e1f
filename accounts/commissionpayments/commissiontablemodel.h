#ifndef COMMISSIONTABLEMODEL_H
#define COMMISSIONTABLEMODEL_H

#include "entitytextlistmodel.h"

#include <QString>

// Base of the agent commission lists' models: their fourth to sixth columns
// are amounts, aligned right; a list says only what a cell shows.
class CommissionTableModel : public EntityTextListModel
{
    Q_OBJECT

public:
    explicit CommissionTableModel(QObject *parent);

    // A percentage as the lists show it: 10 as "10%", 2.5 as "2.5%".
    static QString percentText(double percentage);

protected:
    Qt::Alignment cellAlignment(int column) const override;
};

#endif
