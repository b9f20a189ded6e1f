/*
 * Out-of-line constructors of the item type and cash account rows.
 */
#include "entities.h"

namespace reportpack {

EntityItemType::EntityItemType(QObject *parent)
    : QObject(parent)
{
}

EntityCashAccount::EntityCashAccount(QObject *parent)
    : QObject(parent)
{
}

}
