#ifndef TABLEMODELACCOUNTINGTRANSACTION_H
#define TABLEMODELACCOUNTINGTRANSACTION_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityAccountingTransaction;

// The fund transfers: date, number, both accounts, amount, description and
// operator; the source name and destination code right-aligned. The model
// owns its rows.
class TableModelAccountingTransaction : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelAccountingTransaction(const QList<EntityAccountingTransaction *> &rows, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { Date, TransNo, FromCode, FromName, ToCode, ToName, Amount, Description, Operator };
};

#endif
