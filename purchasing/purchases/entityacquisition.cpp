/*
 * Holds the purchase constructor and setDeletedDetails. setDeletedDetails stores the removed lines
 * and reparents each non-null line to the purchase.
 */
#include "entityacquisition.h"

#include "entityacquisitiondetail.h"

EntityAcquisition::EntityAcquisition(QObject *parent)
    : HYXEntity(parent)
{
}

EntityAcquisition::~EntityAcquisition() = default;

void EntityAcquisition::setDeletedDetails(const QList<EntityAcquisitionDetail *> &details)
{
    m_deletedDetails = details;
    for (EntityAcquisitionDetail *line : details) {
        if (line)
            line->setParent(this);
    }
}
