#ifndef TABLEMODELBAYARBAWAPULANGDETAIL_H
#define TABLEMODELBAYARBAWAPULANGDETAIL_H

#include "appentitymodel.h"

#include <QList>

class EntityInvoiceDetail;
class HYXEntity;

// The invoice lines of a take-away payment: item code and name, quantity,
// unit and line total. The lines stay their owner's: the list takes them
// back before it drops the model.
class TableModelBayarBawaPulangDetail : public AppEntityModel
{
    Q_OBJECT

public:
    TableModelBayarBawaPulangDetail(const QList<HYXEntity *> &lines, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString displayText(const EntityInvoiceDetail *line, int column) const;
};

#endif
