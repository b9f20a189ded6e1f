#include "entitymakanditempat.h"

namespace {

int itemIdOf(const EntityMakanDitempatDetail *line)
{
    return line->getItem() ? line->getItem()->getId() : HYXEntity::NoValue;
}

}

EntityMakanDitempat::EntityMakanDitempat(QObject *parent)
    : HYXEntity(parent)
{
}

void EntityMakanDitempat::setDeletedDetails(const QList<EntityMakanDitempatDetail *> &details)
{
    m_deletedDetails = details;
    for (EntityMakanDitempatDetail *line : details) {
        if (line)
            line->setParent(this);
    }
}

void EntityMakanDitempat::saveOriginalDetails()
{
    for (EntityMakanDitempatDetail *line : qAsConst(m_details)) {
        auto *copy = new EntityMakanDitempatDetail(line);
        copy->setId(line->getId());
        copy->setQty(line->getQty());
        copy->setItem(line->getItem());
        copy->setMakanDitempatId(line->getMakanDitempatId());
        copy->setCreatedTime(line->getCreatedTime());
        copy->setUpdatedTime(line->getUpdatedTime());
        copy->setDescription(line->getDescription());
        m_originalDetails.append(copy);
    }
}

void EntityMakanDitempat::compareDetails()
{
    m_newDetails.clear();
    m_updatedDetails.clear();
    m_changedDetails.clear();
    for (EntityMakanDitempatDetail *line : qAsConst(m_details)) {
        bool known = false;
        bool changed = false;
        for (const QPointer<EntityMakanDitempatDetail> &original : qAsConst(m_originalDetails)) {
            // A copy dies with its line when that line is freed.
            if (!original || itemIdOf(original) != itemIdOf(line))
                continue;
            known = true;
            if (original->getQty() != line->getQty() || original->getDescription() != line->getDescription())
                changed = true;
        }
        if (!known) {
            line->setStatus(EntityMakanDitempatDetail::NEW);
            m_newDetails.append(line);
            m_changedDetails.append(line);
        } else if (changed) {
            line->setStatus(EntityMakanDitempatDetail::UPDATED);
            m_changedDetails.append(line);
            m_updatedDetails.append(line);
        }
    }
}
