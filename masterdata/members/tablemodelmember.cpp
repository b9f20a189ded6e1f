#include "tablemodelmember.h"

#include "entitymember.h"

TableModelMember::TableModelMember(const QList<EntityMember *> &members, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> rows;
    rows.reserve(members.size());
    for (EntityMember *member : members)
        rows.append(member);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Name"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Phone"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Email"));
}

QVariant TableModelMember::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const auto member = qobject_cast<const EntityMember *>(entityAt(index.row()));
    if (!member)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(member->getId());
    case 1:
        return member->getKode();
    case 2:
        return member->getNama();
    case 3:
        return member->getTelp();
    case 4:
        return member->getEmail();
    default:
        return QVariant();
    }
}
