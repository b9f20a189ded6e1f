/*
 * Holds an order's lines and works out which of them an edit added or changed. saveOriginalDetails
 * keeps a copy of each line; compareDetails later matches the current lines to those copies by
 * item id, sets the status of new and changed lines and fills the new, updated and changed lists.
 * collectChangedDetails rebuilds the changed list from the statuses alone.
 */
#include "salesorder.h"

namespace {

int itemIdOf(const OrderLine *line)
{
    // Lines without an item all share NoValue and so match one another.
    return line->getItem() ? line->getItem()->getId() : HYXEntity::NoValue;
}

}

SalesOrder::SalesOrder(QObject *parent)
    : HYXEntity(parent)
{
}

void SalesOrder::setDeletedLines(const QList<OrderLine *> &lines)
{
    m_deletedDetails = lines;
    // Null entries stay in the list but get no parent.
    for (OrderLine *line : lines) {
        if (line)
            line->setParent(this);
    }
}

void SalesOrder::saveOriginalDetails()
{
    for (OrderLine *line : qAsConst(m_details)) {
        if (OrderLine *copy = line->copyForComparison())
            m_originalDetails.append(copy);
    }
}

void SalesOrder::compareDetails()
{
    m_newDetails.clear();
    m_updatedDetails.clear();
    m_changedDetails.clear();
    for (OrderLine *line : qAsConst(m_details)) {
        bool known = false;
        bool changed = false;
        for (const QPointer<OrderLine> &original : qAsConst(m_originalDetails)) {
            // A copy dies with its line when that line is freed.
            if (!original || itemIdOf(original) != itemIdOf(line))
                continue;
            known = true;
            if (original->getQty() != line->getQty() || original->getDescription() != line->getDescription())
                changed = true;
        }
        // Known, unchanged lines keep their status and join no list.
        if (!known) {
            line->setStatus(OrderLine::NEW);
            m_newDetails.append(line);
            m_changedDetails.append(line);
        } else if (changed) {
            line->setStatus(OrderLine::UPDATED);
            m_changedDetails.append(line);
            m_updatedDetails.append(line);
        }
    }
}

void SalesOrder::collectChangedDetails()
{
    m_changedDetails.clear();
    for (OrderLine *line : qAsConst(m_details)) {
        if (line->getStatus() == OrderLine::NEW || line->getStatus() == OrderLine::UPDATED)
            m_changedDetails.append(line);
    }
}
