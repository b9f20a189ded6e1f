#ifndef TABLEMODELCREDITNOTE_H
#define TABLEMODELCREDITNOTE_H

#include "entitytextlistmodel.h"

#include <QList>

class EntityCreditNote;

// The credit notes: number, date, supplier, status and total. The model
// owns its rows.
class TableModelCreditNote : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelCreditNote(const QList<EntityCreditNote *> &rows, QObject *parent);

    // The text of a credit note's status; "None" for an unknown one.
    static QString statusText(int status);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { No, Date, Supplier, Status, Total };
};

#endif
