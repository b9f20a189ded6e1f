/*
 * Lists a payment's purchase lines. The constructor hands the lines to the base with setEntities
 * and adds five columns in Column order. displayText reads the number, due date and total from the
 * line's purchase, and the due and paid amounts from the line itself.
 */
#include "tablemodelpaymentinvoice.h"

#include "entityacquisition.h"
#include "entitypaymentinvoices.h"

TableModelPaymentInvoice::TableModelPaymentInvoice(const QList<HYXEntity *> &lines, QObject *parent)
    : EntityTextListModel(parent)
{
    setEntities(lines);
    addColumn(QMetaType::QString, QT_TR_NOOP("Purchase Invoice No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Due Date"));
    addColumn(moneyType(), QT_TR_NOOP("Total"));
    addColumn(moneyType(), QT_TR_NOOP("Amount Due"));
    addColumn(moneyType(), QT_TR_NOOP("Amount Paid"));
}

QString TableModelPaymentInvoice::displayText(const HYXEntity *entity, int column) const
{
    const auto *line = qobject_cast<const EntityPaymentInvoices *>(entity);
    const EntityAcquisition *purchase = line ? line->getAcquisition() : nullptr;
    // A line without a purchase shows a fully blank row, its own amounts included.
    if (!purchase)
        return QString();
    switch (column) {
    case No:
        return purchase->getNo();
    case DueDate:
        return dateToString(purchase->getDueDate());
    case Total:
        return moneyToString(purchase->getGrandTotal());
    case AmountDue:
        return moneyToString(line->getAmountDue());
    case AmountPaid:
        return moneyToString(line->getAmountPaid());
    }
    return QString();
}

Qt::Alignment TableModelPaymentInvoice::cellAlignment(int column) const
{
    // Columns from AmountDue onward take the base class's alignment; the others, Total included,
    // use the default alignment.
    return column >= AmountDue ? EntityTextListModel::cellAlignment(column) : Qt::Alignment();
}
