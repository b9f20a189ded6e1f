/*
 * Keeps one process-wide hook in a function-local static; allows refuses whenever no hook is set,
 * otherwise returns the hook's answer.
 */
#include "accesscheck.h"

void AccessCheck::setHook(const Hook &hook)
{
    AccessCheck::hook() = hook;
}

bool AccessCheck::allows(const QString &businessName, int permissionKey, HYXEntity *record)
{
    const Hook &check = hook();
    return check && check(businessName, permissionKey, record);
}

AccessCheck::Hook &AccessCheck::hook()
{
    static Hook installed;
    return installed;
}
