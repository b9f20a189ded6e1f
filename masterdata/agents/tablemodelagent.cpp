/*
 * Builds the agent list from entity properties. Each column names the property read for every row,
 * so these names must match EntityAgent's Q_PROPERTY names.
 */
#include "tablemodelagent.h"

#include "entityagent.h"

TableModelAgent::TableModelAgent(const QList<EntityAgent *> &agents, QObject *parent)
    : PropertyListModel(parent)
{
    setRows(agents);
    addPropertyColumn(QMetaType::Int, QT_TR_NOOP("ID"), "Id");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Code"), "Kode");
    addPropertyNameColumn(QT_TR_NOOP("Name"), "Nama");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Phone"), "Telp");
    addPropertyNameColumn(QT_TR_NOOP("Email"), "Email");
}
