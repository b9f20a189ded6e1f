#ifndef TABLEMODELPIUTANG_H
#define TABLEMODELPIUTANG_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityPiutang;

// The member payments: number, date, member, total paid and payment type.
// The model owns its rows.
class TableModelPiutang : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelPiutang(const QList<EntityPiutang *> &rows, QObject *parent);

    // The text of a payment type: cash, transfer or check; empty for
    // another value.
    static QString paymentTypeText(int type);

protected:
    QString displayText(const HYXEntity *row, int column) const override;

private:
    enum Column { No, Date, MemberCode, MemberName, Total, PaymentType };
};

#endif
