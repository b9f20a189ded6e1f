#ifndef COMMISSIONTABLEMODEL_H
#define COMMISSIONTABLEMODEL_H

#include "appentitymodel.h"

#include <QString>

class HYXEntity;

// Base of the agent commission lists' models: their fourth to sixth columns
// are amounts, aligned right; a list says only what a cell shows.
class CommissionTableModel : public AppEntityModel
{
    Q_OBJECT

public:
    explicit CommissionTableModel(QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A percentage as the lists show it: 10 as "10%", 2.5 as "2.5%".
    static QString percentText(double percentage);

protected:
    // The text of the row's cell; the row is never null.
    virtual QString displayText(const HYXEntity *row, int column) const = 0;
};

#endif
