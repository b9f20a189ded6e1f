/*
 * Builds an empty sold-item row whose quantity and total price start at zero.
 */
#include "entitysolditem.h"

EntitySoldItem::EntitySoldItem(QObject *parent)
    : QObject(parent)
{
}
