/*
 * Builds the item-type list model over the given entities, with ID, Code and Name columns read
 * from their Id, Kode and Nama properties.
 */
#include "tablemodeljenisitem.h"

#include "entityjenisitem.h"

TableModelJenisItem::TableModelJenisItem(const QList<EntityJenisItem *> &entities, QObject *parent)
    : PropertyListModel(parent)
{
    setRows(entities);
    addPropertyColumn(QMetaType::Int, QT_TR_NOOP("ID"), "Id");
    addPropertyColumn(QMetaType::QString, QT_TR_NOOP("Code"), "Kode");
    addPropertyNameColumn(QT_TR_NOOP("Name"), "Nama");
}
