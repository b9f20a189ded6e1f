#ifndef PURCHASELINEMODEL_H
#define PURCHASELINEMODEL_H

#include "appentitymodel.h"
#include "purchaselineroles.h"

#include <QList>

class HYXEntity;

// The grid of a purchasing line page: code, name, (the quantity ordered,
// for lines received against an order), quantity, unit, unit price,
// discount and amount, one row per line. The lines stay their
// owner's: the page takes them back before the model goes.
class PurchaseLineModel : public AppEntityModel
{
    Q_OBJECT

public:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    // The headers are the page's own, translated in its model's context.
    // ordered: the property of the quantity ordered; null shows none.
    PurchaseLineModel(const QList<HYXEntity *> &lines, const PurchaseLineRoles &roles, QObject *parent,
                      const char *ordered = nullptr);

private:
    PurchaseLineRoles m_roles;
    const char *m_ordered;
};

#endif
