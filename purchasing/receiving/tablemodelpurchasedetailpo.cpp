/*
 * Grid model of lines received against an order. The Ordered column's display text is replaced
 * with the still-to-come figure from a hash keyed by order line id, and every other cell comes
 * from the base purchase line model.
 */
#include "tablemodelpurchasedetailpo.h"

#include "entityacquisitiondetail.h"

TableModelPurchaseDetailPO::TableModelPurchaseDetailPO(const QList<HYXEntity *> &lines,
                                                       const QHash<int, int> &stillToCome, QObject *parent)
    : PurchaseLineModel(lines, {"Qty", nullptr, "PriceEach"}, parent, "QtyOrdered")
    , m_stillToCome(stillToCome)
{
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Ordered"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Received"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Price"));
    addColumn(moneyType(), QT_TR_NOOP("Discount"));
    addColumn(moneyType(), QT_TR_NOOP("Amount"));
}

int TableModelPurchaseDetailPO::stillToCome(const QHash<int, int> &stillToCome, const EntityAcquisitionDetail *line)
{
    return stillToCome.value(line->getPurchaseOrderDetailId(), line->getQtyOrdered());
}

QVariant TableModelPurchaseDetailPO::data(const QModelIndex &index, int role) const
{
    const auto *line = qobject_cast<const EntityAcquisitionDetail *>(entityAt(index.row()));
    // Column 2 is "Ordered" in the constructor's order. Only its display text changes; other roles
    // of that column still come from the base.
    if (index.isValid() && index.column() == 2 && role == Qt::DisplayRole && line)
        return QString::number(stillToCome(m_stillToCome, line));
    return PurchaseLineModel::data(index, role);
}
