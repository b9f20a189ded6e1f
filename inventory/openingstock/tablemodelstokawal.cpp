/*
 * Table model for the opening stock list. The constructor hands the rows to the base model and
 * declares six columns; data builds the display text itself from each row and its item, and
 * right-aligns the last three columns. Total cost multiplies unit cost by quantity, showing zero
 * in the locale's currency when a row has no cost.
 */
#include "tablemodelstokawal.h"

#include "appcontext.h"
#include "entitystokawal.h"

#include <memory>

TableModelStokAwal::TableModelStokAwal(const QList<EntityStokAwal *> &rows, QObject *parent)
    : AppEntityModel(parent)
{
    QList<HYXEntity *> entities;
    entities.reserve(rows.size());
    for (EntityStokAwal *row : rows)
        entities.append(row);
    setEntities(entities);
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addNameColumn(QT_TR_NOOP("Name"));
    addColumn(QMetaType::Int, QT_TR_NOOP("Qty"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Unit"));
    addColumn(moneyType(), QT_TR_NOOP("Unit Cost"));
    addColumn(moneyType(), QT_TR_NOOP("Total Cost"));
}

QVariant TableModelStokAwal::data(const QModelIndex &index, int role) const
{
    // Only columns 0 to 5 exist; any other index gives nothing.
    if (!index.isValid() || index.column() < 0 || index.column() > 5)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        // Unit, Unit Cost and Total Cost (columns 3 to 5) are right-aligned; Qty and the text
        // columns take the base alignment.
        if (index.column() >= 3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // A row of another type shows empty.
    const auto row = qobject_cast<const EntityStokAwal *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    return displayText(row, index.column());
}

QString TableModelStokAwal::displayText(const EntityStokAwal *row, int column) const
{
    const EntityItem *item = row->getItem();
    switch (column) {
    case 0:
        return item ? item->getKode() : QString();
    case 1:
        return item ? item->getNama() : QString();
    case 2:
        return QString::number(row->getJumlah());
    case 3:
        // Empty when the item or its unit was not loaded.
        return item && item->getSatuan() ? item->getSatuan()->getKode() : QString();
    case 4:
        return row->getHarga() ? moneyToString(row->getHarga()) : QString();
    // Column 5, the only one left after the range check in data.
    default:
        return totalCost(row);
    }
}

QString TableModelStokAwal::totalCost(const EntityStokAwal *row) const
{
    if (!row->getHarga()) {
        const QLocale locale(AppContext::instance()->getLocale());
        // A parentless Money on the stack, freed when the call returns.
        Money zero(nullptr, 0.0, locale.currencySymbol(QLocale::CurrencySymbol));
        return moneyToString(&zero);
    }
    // The product is a new Money owned here and freed at scope end; for example a unit cost of
    // 2.50 times a quantity of 4 shows 10.00.
    const std::unique_ptr<Money> total((*row->getHarga()) * row->getJumlah());
    return moneyToString(total.get());
}
