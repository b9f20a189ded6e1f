/*
 * Turns purchases into grid text. The constructor declares one column per Column value, and
 * displayText switches on those values to pick each cell's text. Payment statuses map to fixed
 * labels, and money and dates use the base model's formatting.
 */
#include "tablemodelpurchases.h"

#include "entityacquisition.h"
#include "entitysupplier.h"
#include "money.h"

TableModelPurchases::TableModelPurchases(const QList<EntityAcquisition *> &rows, QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(rows);
    // These addColumn calls must stay in the order of the Column enum, since displayText and
    // cellAlignment index by it.
    addColumn(QMetaType::QString, QT_TR_NOOP("No"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addNameColumn(QT_TR_NOOP("Supplier"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Due Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(moneyType(), QT_TR_NOOP("Net Due"));
}

QString TableModelPurchases::statusText(int status)
{
    // Any status outside these three values falls through to "None".
    switch (status) {
    case EntityAcquisition::FULL_PAID:
        return tr("Fully Paid");
    case EntityAcquisition::UNPAID:
        return tr("Unpaid");
    case EntityAcquisition::PARTIALLY_PAID:
        return tr("Partially Paid");
    }
    return tr("None");
}

QString TableModelPurchases::displayText(const HYXEntity *entity, int column) const
{
    const auto *row = qobject_cast<const EntityAcquisition *>(entity);
    // A row of another type shows blank in every column.
    if (!row)
        return QString();
    switch (column) {
    case No:
        return row->getNo();
    case Date:
        return dateToString(row->getPurchaseDate());
    case InvoiceNo:
        return row->getInvoiceNo();
    case Supplier:
        // A purchase without a supplier shows a blank name.
        return row->getSupplier() ? row->getSupplier()->getNama() : QString();
    case DueDate:
        return dateToString(row->getDueDate());
    case Status:
        return statusText(row->getStatus());
    case Total:
        return moneyToString(row->getGrandTotal());
    case NetDue: {
        // What is still owed is stored positive; nothing owed shows nothing.
        Money *due = row->getNetDue();
        return due && due->getAmount() > 0 ? moneyToString(due) : QString();
    }
    }
    return QString();
}

Qt::Alignment TableModelPurchases::cellAlignment(int column) const
{
    // Number, date and invoice number take the default alignment; Supplier and the columns after
    // it take the base class's.
    return column >= Supplier ? EntityTextListModel::cellAlignment(column) : Qt::Alignment();
}
