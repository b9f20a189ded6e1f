/*
 * Table model over the bills of one dine-in order, one row each, showing the invoice number, grand
 * total, amount paid, other payment, net due and status. Every cell is read from the bill's
 * invoice header. A model is built for each list it is given, and when it goes it hands the bills
 * back to its base instead of freeing them.
 */
#include "tablemodelselectsplitinvoice.h"

#include "entityinvoicemakanditempat.h"
#include "hyxtab.h"
#include "invoice.h"

TableModelSelectSplitInvoice::TableModelSelectSplitInvoice(const QList<HYXEntity *> &invoices, HYXTab *tab)
    : AppEntityModel(tab)
{
    setEntities(invoices);
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(moneyType(), QT_TR_NOOP("Amount Paid"));
    addColumn(moneyType(), QT_TR_NOOP("Credits"));
    addColumn(moneyType(), QT_TR_NOOP("Net Due"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
}

TableModelSelectSplitInvoice::~TableModelSelectSplitInvoice()
{
    // The bills belong to the one who asked for the choice.
    takeEntities();
}

QVariant TableModelSelectSplitInvoice::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // The first five columns, the invoice number among them, are right-aligned; the status
        // column takes the base model's alignment.
        if (index.column() <= 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // A row whose entity is not a dine-in bill, or whose bill has no header, shows nothing.
    const auto *sale = qobject_cast<const EntityInvoiceMakanDitempat *>(entityAt(index.row()));
    const Invoice *header = sale ? sale->getInvoice() : nullptr;
    if (!header)
        return QVariant();
    switch (index.column()) {
    case 0:
        return header->getInvoiceNo();
    case 1:
        return moneyToString(header->getGrandTotal());
    case 2:
        return moneyToString(header->getAmountPaid());
    case 3:
        return moneyToString(header->getOtherPayment());
    case 4:
        return moneyToString(header->getNetDue());
    default:
        break;
    }
    // Only the status column gets here, since columns past the last were refused above.
    return Invoice::statusText(header->getStatus());
}
