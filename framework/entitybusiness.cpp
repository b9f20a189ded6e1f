/*
 * Defines only the constructor, which passes parent to HYXEntity.
 */
#include "entitybusiness.h"

EntityBusiness::EntityBusiness(QObject *parent)
    : HYXEntity(parent)
{
}
