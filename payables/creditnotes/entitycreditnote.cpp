/*
 * Builds an empty note. setDeletedDetails reparents each non-null removed line to the note, so
 * those lines are destroyed with it.
 */
#include "entitycreditnote.h"

#include "entitycreditnotedetail.h"

EntityCreditNote::EntityCreditNote(QObject *parent)
    : HYXEntity(parent)
{
}

EntityCreditNote::~EntityCreditNote() = default;

void EntityCreditNote::setDeletedDetails(const QList<EntityCreditNoteDetail *> &details)
{
    m_deletedDetails = details;
    for (EntityCreditNoteDetail *line : details) {
        if (line)
            line->setParent(this);
    }
}
