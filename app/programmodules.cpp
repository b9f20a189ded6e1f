#include "programmodules.h"

#include "adminmodule.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "shellscreens.h"

void registerProgramModules()
{
    registerShellScreens();
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerAdminModule();
}
