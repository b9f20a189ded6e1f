/*
 * The grid model for free credit note lines. PurchaseLineModel reads the lines through
 * TabCreditNotePurchases' roles, and the seven columns are added in display order.
 */
#include "tablemodelcreditnotepurchase.h"

#include "tabcreditnotepurchases.h"

TableModelCreditNotePurchase::TableModelCreditNotePurchase(const QList<HYXEntity *> &lines, QObject *parent)
    : PurchaseLineModel(lines, TabCreditNotePurchases::roles(), parent)
{
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Qty"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Price"));
    addColumn(moneyType(), QT_TR_NOOP("Discount"));
    addColumn(moneyType(), QT_TR_NOOP("Amount"));
}
