#ifndef TABLEMODELCASHFLOW_H
#define TABLEMODELCASHFLOW_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityCashFlow;

// The cash book rows: date, account, debit, credit, number, type,
// description and operator; the amounts right-aligned. The model owns its
// rows.
class TableModelCashFlow : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelCashFlow(const QList<EntityCashFlow *> &rows, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { Date, AccountCode, AccountName, Debit, Credit, TransNo, Type, Description, Operator };
};

#endif
