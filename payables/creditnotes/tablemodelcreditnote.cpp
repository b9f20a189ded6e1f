/*
 * Presents credit notes as text rows. The constructor hands the rows to the base and declares five
 * columns in the order of the Column enum. displayText turns one entity and column index into cell
 * text, and statusText maps a status code to its label, with "None" for any code not handled.
 */
#include "tablemodelcreditnote.h"

#include "entitycreditnote.h"
#include "entitysupplier.h"
#include "money.h"

TableModelCreditNote::TableModelCreditNote(const QList<EntityCreditNote *> &rows, QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(rows);
    // Columns are added in Column enum order because displayText switches on the same index;
    // reordering either one mislabels the cells.
    addColumn(QMetaType::QString, QT_TR_NOOP("No"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addNameColumn(QT_TR_NOOP("Supplier"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
    addColumn(moneyType(), QT_TR_NOOP("Total"));
}

QString TableModelCreditNote::statusText(int status)
{
    switch (status) {
    case EntityCreditNote::FULL_PAID:
        return tr("Fully Paid");
    case EntityCreditNote::UNPAID:
        return tr("Unpaid");
    case EntityCreditNote::PARTIALLY_PAID:
        return tr("Partially Paid");
    case EntityCreditNote::CANCELLED:
        return tr("Cancelled");
    }
    return tr("None");
}

QString TableModelCreditNote::displayText(const HYXEntity *entity, int column) const
{
    // A row that is not a credit note shows empty cells.
    const auto *row = qobject_cast<const EntityCreditNote *>(entity);
    if (!row)
        return QString();
    switch (column) {
    case No:
        return row->getNo();
    case Date:
        return dateToString(row->getDate());
    case Supplier:
        // A note without a supplier shows a blank supplier cell.
        return row->getSupplier() ? row->getSupplier()->getNama() : QString();
    case Status:
        return statusText(row->getStatus());
    case Total:
        // A null total shows a blank cell rather than a zero.
        return row->getGrandTotal() ? moneyToString(row->getGrandTotal()) : QString();
    }
    return QString();
}

Qt::Alignment TableModelCreditNote::cellAlignment(int column) const
{
    // Only the Total column is right-aligned.
    return column == Total ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment();
}
