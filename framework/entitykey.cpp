/*
 * Defines only the constructor, which passes parent to HYXEntity.
 */
#include "entitykey.h"

EntityKey::EntityKey(QObject *parent)
    : HYXEntity(parent)
{
}
