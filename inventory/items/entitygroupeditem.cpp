/*
 * Builds an empty grouped-item component, handing the QObject parent to HYXEntity.
 */
#include "entitygroupeditem.h"

EntityGroupedItem::EntityGroupedItem(QObject *parent)
    : HYXEntity(parent)
{
}
