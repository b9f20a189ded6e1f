/*
 * Builds an empty item entity, handing the QObject parent to HYXEntity.
 */
#include "entityitem.h"

EntityItem::EntityItem(QObject *parent)
    : HYXEntity(parent)
{
}
