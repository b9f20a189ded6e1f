/*
 * Defines only the constructor, which passes parent to HYXEntity.
 */
#include "entityusergroup.h"

EntityUserGroup::EntityUserGroup(QObject *parent)
    : HYXEntity(parent)
{
}
