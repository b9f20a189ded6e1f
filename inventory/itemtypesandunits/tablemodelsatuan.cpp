/*
 * Builds the unit list model over the given entities; unlike the item-type list, Name comes before
 * Code.
 */
#include "tablemodelsatuan.h"

#include "entitysatuan.h"

TableModelSatuan::TableModelSatuan(const QList<EntitySatuan *> &entities, QObject *parent)
    : PropertyListModel(parent)
{
    setRows(entities);
    addPropertyColumn(QMetaType::Int, QT_TR_NOOP("ID"), "Id");
    addPropertyNameColumn(QT_TR_NOOP("Name"), "Nama");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Code"), "Kode");
}
