#include "tablemodeljenisitem.h"

#include "entityjenisitem.h"

TableModelJenisItem::TableModelJenisItem(const QList<EntityJenisItem *> &entities, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> rows;
    rows.reserve(entities.size());
    for (EntityJenisItem *type : entities)
        rows.append(type);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Name"));
}

QVariant TableModelJenisItem::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const auto type = qobject_cast<const EntityJenisItem *>(entityAt(index.row()));
    if (!type)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(type->getId());
    case 1:
        return type->getKode();
    case 2:
        return type->getNama();
    default:
        return QVariant();
    }
}
