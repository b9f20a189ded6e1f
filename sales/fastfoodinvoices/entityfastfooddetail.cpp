/*
 * Builds a form-only fast-food line with its declared defaults.
 */
#include "entityfastfooddetail.h"

EntityFastFoodDetail::EntityFastFoodDetail(QObject *parent)
    : HYXEntity(parent)
{
}
