/*
 * Shows kitchen printer rows in three read-only display columns. The constructor hands the rows to
 * the base model as HYXEntity pointers and names the columns, and data reads each row's fields by
 * column number.
 */
#include "tablemodelkitchenprinter.h"

#include "entityconfigkitchenprinter.h"

TableModelKitchenPrinter::TableModelKitchenPrinter(const QList<EntityConfigKitchenPrinter *> &rows, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> entities;
    entities.reserve(rows.size());
    for (EntityConfigKitchenPrinter *row : rows)
        entities.append(row);
    setEntities(entities);
    // The names are only marked for translation here, and their order must match the column
    // numbers in data.
    addNameColumn(QT_TR_NOOP("Kitchen Name"));
    addNameColumn(QT_TR_NOOP("Printer"));
    addNameColumn(QT_TR_NOOP("Item Type Code"));
}

QVariant TableModelKitchenPrinter::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // An entity that is not a kitchen printer configuration shows nothing.
    const auto row = qobject_cast<const EntityConfigKitchenPrinter *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    switch (index.column()) {
    case 0:
        return row->getKitchenName();
    case 1:
        return row->getPrinterName();
    case 2: {
        const QString codes = row->getKodeJenisItem();
        // An empty code list means the kitchen takes every item type, as in
        // KitchenSlipReport::takes.
        return codes.isEmpty() ? tr("[ALL]") : codes;
    }
    default:
        return QVariant();
    }
}
