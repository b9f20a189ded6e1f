#include "tablemodelpurchasedetailpo.h"

TableModelPurchaseDetailPO::TableModelPurchaseDetailPO(const QList<HYXEntity *> &lines, QObject *parent)
    : PurchaseLineModel(lines, {"Qty", nullptr, "PriceEach"}, parent, "QtyOrdered")
{
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Ordered"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Received"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Price"));
    addColumn(moneyType(), QT_TR_NOOP("Discount"));
    addColumn(moneyType(), QT_TR_NOOP("Amount"));
}
