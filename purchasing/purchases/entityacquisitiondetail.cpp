/*
 * Constructs a purchase line as an entity with the given parent.
 */
#include "entityacquisitiondetail.h"

EntityAcquisitionDetail::EntityAcquisitionDetail(QObject *parent)
    : HYXEntity(parent)
{
}
