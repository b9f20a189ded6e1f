/*
 * Builds the restaurant table list model: rows first, then columns bound by property name. Those
 * names must match the entity's properties, such as Kode and Nama.
 */
#include "tablemodelmeja.h"

#include "entitymeja.h"

TableModelMeja::TableModelMeja(const QList<EntityMeja *> &entities, QObject *parent)
    : PropertyListModel(parent)
{
    setRows(entities);
    addPropertyColumn(QMetaType::Int, QT_TR_NOOP("ID"), "Id");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Code"), "Kode");
    addPropertyNameColumn(QT_TR_NOOP("Name"), "Nama");
}
