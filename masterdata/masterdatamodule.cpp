/*
 * Runs each master-data registration function once, in a fixed order.
 */
#include "masterdatamodule.h"

#include "masterdataparts.h"

void registerMasterdataModule()
{
    // The static flag turns any later call into a no-op.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerAccounts();
    registerCompanyProfile();
    registerRestaurantTables();
    registerEmployees();
    registerMembers();
    registerAgents();
    registerSuppliers();
}
