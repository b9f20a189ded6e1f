#ifndef TABLEMODELCREDITNOTEINVOICE_H
#define TABLEMODELCREDITNOTEINVOICE_H

#include "entitytextlistmodel.h"

#include <QList>

// The lines of a credit note against a purchase: code, name, received,
// returned, unit, unit price, discount and amount. The lines stay the
// page's.
class TableModelCreditNoteInvoice : public EntityTextListModel
{
    Q_OBJECT

public:
    TableModelCreditNoteInvoice(const QList<HYXEntity *> &lines, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
    Qt::Alignment cellAlignment(int column) const override;

private:
    enum Column { Code, Name, Received, Returned, Unit, UnitPrice, Discount, Amount };
};

#endif
