/*
 * Constructs a member entity with the given QObject parent.
 */
#include "entitymember.h"

EntityMember::EntityMember(QObject *parent)
    : HYXEntity(parent)
{
}
