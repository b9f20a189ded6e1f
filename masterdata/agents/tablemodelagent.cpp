#include "tablemodelagent.h"

#include "entityagent.h"

TableModelAgent::TableModelAgent(const QList<EntityAgent *> &agents, QObject *parent)
    : HYXEntityModel(parent)
{
    QList<HYXEntity *> rows;
    rows.reserve(agents.size());
    for (EntityAgent *agent : agents)
        rows.append(agent);
    setEntities(rows);
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Name"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Phone"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Email"));
}

QVariant TableModelAgent::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const auto agent = qobject_cast<const EntityAgent *>(entityAt(index.row()));
    if (!agent)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(agent->getId());
    case 1:
        return agent->getKode();
    case 2:
        return agent->getNama();
    case 3:
        return agent->getTelp();
    case 4:
        return agent->getEmail();
    default:
        return QVariant();
    }
}
