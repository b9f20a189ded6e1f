/*
 * Defines only the constructor; a new grant starts with no group, no permission and NONE.
 */
#include "entityaccess.h"

EntityAccess::EntityAccess(QObject *parent)
    : HYXEntity(parent)
{
}
