/*
 * Shows supplier payments as a text list: each row's column is turned into display text, and only
 * the total column keeps the base class's alignment.
 */
#include "tablemodelpayment.h"

#include "entitypayment.h"
#include "entitysupplier.h"
#include "money.h"

TableModelPayment::TableModelPayment(const QList<EntityPayment *> &rows, QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(rows);
    addColumn(QMetaType::QString, QT_TR_NOOP("Payment No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addNameColumn(QT_TR_NOOP("Supplier"));
    addColumn(moneyType(), QT_TR_NOOP("Total Payment"));
}

QString TableModelPayment::displayText(const HYXEntity *entity, int column) const
{
    const auto *row = qobject_cast<const EntityPayment *>(entity);
    if (!row)
        return QString();
    switch (column) {
    case No:
        return row->getNo();
    case Date:
        return dateToString(row->getDate());
    case Supplier:
        // A payment with no supplier or no total shows an empty cell.
        return row->getSupplier() ? row->getSupplier()->getKode() : QString();
    case Total:
        return row->getGrandTotal() ? moneyToString(row->getGrandTotal()) : QString();
    }
    return QString();
}

Qt::Alignment TableModelPayment::cellAlignment(int column) const
{
    // Other columns get the default alignment; the total takes whatever the base gives a money
    // column.
    return column == Total ? EntityTextListModel::cellAlignment(column) : Qt::Alignment();
}
