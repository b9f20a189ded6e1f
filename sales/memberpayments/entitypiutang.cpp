/*
 * Builds a payment with a zero grand total it owns, and takes over its deleted lines.
 */
#include "entitypiutang.h"

#include "entitypiutangdetail.h"

EntityPiutang::EntityPiutang(QObject *parent)
    : HYXEntity(parent)
    , m_grandTotal(new Money(this, 0, QString()))
{
}

void EntityPiutang::setDeletedDetails(const QList<EntityPiutangDetail *> &details)
{
    m_deletedDetails = details;
    for (EntityPiutangDetail *line : details) {
        // Null entries stay listed but are skipped.
        if (line)
            line->setParent(this);
    }
}
