#include "tablemodelsatuan.h"

#include "entitysatuan.h"

TableModelSatuan::TableModelSatuan(const QList<EntitySatuan *> &entities, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> rows;
    rows.reserve(entities.size());
    for (EntitySatuan *unit : entities)
        rows.append(unit);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Name"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
}

QVariant TableModelSatuan::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const auto unit = qobject_cast<const EntitySatuan *>(entityAt(index.row()));
    if (!unit)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(unit->getId());
    case 1:
        return unit->getNama();
    case 2:
        return unit->getKode();
    default:
        return QVariant();
    }
}
