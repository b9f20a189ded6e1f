/*
 * Shows each fast-food sale as one row of nine columns: id, invoice number, guest, waitress,
 * total, amount paid, date, status and the names of the items sold. The constructor registers the
 * columns in the order data() numbers them. data() answers only the alignment and display roles; a
 * row whose entity is not a fast-food sale, or has no invoice, shows empty.
 */
#include "tablemodelfastfood.h"

#include "entityemployee.h"
#include "entityinvoicedetail.h"
#include "entityinvoicefastfood.h"
#include "entityitem.h"
#include "entitymember.h"
#include "invoice.h"

#include <QStringList>

TableModelFastFood::TableModelFastFood(const QList<EntityInvoiceFastFood *> &sales, QObject *parent)
    : AppEntityModel(parent)
{
    // The sales are stored as base-class pointers; entityAt() returns them and data() casts them
    // back.
    setEntities(QList<HYXEntity *>(sales.cbegin(), sales.cend()));
    addColumn(QMetaType::QString, QT_TR_NOOP("Id"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addNameColumn(QT_TR_NOOP("Guest"));
    addNameColumn(QT_TR_NOOP("Waitress"));
    addColumn(moneyType(), QT_TR_NOOP("Total"));
    addColumn(moneyType(), QT_TR_NOOP("Amount Paid"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
    addNameColumn(QT_TR_NOOP("Menu"));
}

QVariant TableModelFastFood::data(const QModelIndex &index, int role) const
{
    // Columns 0 to 8 match the nine columns added in the constructor. A new column needs this
    // bound and the switch changed too.
    if (!index.isValid() || index.column() < 0 || index.column() > 8)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // The two money columns, total and amount paid, are right-aligned; every other column
        // takes the base class's alignment.
        if (index.column() == 4 || index.column() == 5)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto sale = qobject_cast<const EntityInvoiceFastFood *>(entityAt(index.row()));
    if (!sale || !sale->getInvoice())
        return QVariant();
    return displayValue(sale, index.column());
}

QVariant TableModelFastFood::displayValue(const EntityInvoiceFastFood *sale, int column) const
{
    const Invoice *header = sale->getInvoice();
    switch (column) {
    case 0:
        return sale->getId();
    case 1:
        return header->getInvoiceNo();
    case 2:
        // The guest is the member's name when a member is set, else the name typed on the sale.
        return sale->getMember() ? sale->getMember()->getNama() : sale->getPemesan();
    case 3:
        return sale->getEmployee() ? sale->getEmployee()->getNama() : QString();
    case 4:
        return moneyToString(header->getGrandTotal());
    case 5:
        return moneyToString(header->getAmountPaid());
    case 6:
        return dateToString(header->getInvoiceDate());
    case 7:
        return Invoice::statusText(header->getStatus());
    // The default case serves column 8. A line without an item adds an empty entry, so three lines
    // whose second has no item read "X, , Y".
    default: {
        QStringList items;
        for (const EntityInvoiceDetail *line : sale->getDetails())
            items << (line->getItem() ? line->getItem()->getNama() : QString());
        return items.join(QStringLiteral(", "));
    }
    }
}
