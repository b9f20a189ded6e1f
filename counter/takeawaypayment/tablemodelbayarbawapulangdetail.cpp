/*
 * Presents invoice lines as five read-only columns: code, name, quantity, unit and total. Quantity
 * comes back as a number, every other column as text from displayText, and the quantity and total
 * columns are right-aligned.
 */
#include "tablemodelbayarbawapulangdetail.h"

#include "entityinvoicedetail.h"
#include "entityitem.h"
#include "entitysatuan.h"

TableModelBayarBawaPulangDetail::TableModelBayarBawaPulangDetail(const QList<HYXEntity *> &lines, QObject *parent)
    : AppEntityModel(parent)
{
    setEntities(lines);
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Qty"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Total"));
}

QVariant TableModelBayarBawaPulangDetail::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() > 4)
        return QVariant();
    // Quantity (2) and total (4) are aligned right; the other columns use the base model's
    // alignment.
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == 2 || index.column() == 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto line = qobject_cast<const EntityInvoiceDetail *>(entityAt(index.row()));
    if (!line)
        return QVariant();
    // Quantity is returned as an int rather than text.
    if (index.column() == 2)
        return line->getQty();
    return displayText(line, index.column());
}

QString TableModelBayarBawaPulangDetail::displayText(const EntityInvoiceDetail *line, int column) const
{
    const EntityItem *item = line->getItem();
    switch (column) {
    case 0:
        return item ? item->getKode() : QString();
    case 1:
        return item ? item->getNama() : QString();
    case 3:
        // The unit code needs both the item and its unit; without either the cell is empty.
        return item && item->getSatuan() ? item->getSatuan()->getKode() : QString();
    default:
        // Column 4, the line total, is formatted with moneyToString.
        return moneyToString(line->getTotal());
    }
}
