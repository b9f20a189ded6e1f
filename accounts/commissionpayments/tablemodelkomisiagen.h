#ifndef TABLEMODELKOMISIAGEN_H
#define TABLEMODELKOMISIAGEN_H

#include "commissiontablemodel.h"

#include <QList>

class EntityKomisiAgen;

// The agent commission payments list: number, date, agent, the three
// amounts and the description.
class TableModelKomisiAgen : public CommissionTableModel
{
    Q_OBJECT

public:
    TableModelKomisiAgen(const QList<EntityKomisiAgen *> &rows, QObject *parent);

protected:
    QString displayText(const HYXEntity *row, int column) const override;
};

#endif
