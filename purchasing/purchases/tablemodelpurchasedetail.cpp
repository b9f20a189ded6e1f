/*
 * Declares the seven columns of the free-lines grid, in display order, over the shared purchase
 * line model with the roles of the line form.
 */
#include "tablemodelpurchasedetail.h"

#include "dialogpurchasedetail.h"

TableModelPurchaseDetail::TableModelPurchaseDetail(const QList<HYXEntity *> &lines, QObject *parent)
    : PurchaseLineModel(lines, DialogPurchaseDetail::roles(), parent)
{
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Qty"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Price"));
    addColumn(moneyType(), QT_TR_NOOP("Discount"));
    addColumn(moneyType(), QT_TR_NOOP("Amount"));
}
