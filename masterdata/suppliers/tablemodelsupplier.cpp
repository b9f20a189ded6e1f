#include "tablemodelsupplier.h"

#include "entitysupplier.h"

TableModelSupplier::TableModelSupplier(const QList<EntitySupplier *> &suppliers, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> rows;
    rows.reserve(suppliers.size());
    for (EntitySupplier *supplier : suppliers)
        rows.append(supplier);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Name"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Phone"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Email"));
}

QVariant TableModelSupplier::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const auto supplier = qobject_cast<const EntitySupplier *>(entityAt(index.row()));
    if (!supplier)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(supplier->getId());
    case 1:
        return supplier->getKode();
    case 2:
        return supplier->getNama();
    case 3:
        return supplier->getTelp();
    case 4:
        return supplier->getEmail();
    default:
        return QVariant();
    }
}
