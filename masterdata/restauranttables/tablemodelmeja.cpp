#include "tablemodelmeja.h"

#include "entitymeja.h"

TableModelMeja::TableModelMeja(const QList<EntityMeja *> &tables, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> rows;
    rows.reserve(tables.size());
    for (EntityMeja *table : tables)
        rows.append(table);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Name"));
}

QVariant TableModelMeja::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const auto table = qobject_cast<const EntityMeja *>(entityAt(index.row()));
    if (!table)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(table->getId());
    case 1:
        return table->getKode();
    case 2:
        return table->getNama();
    default:
        return QVariant();
    }
}
