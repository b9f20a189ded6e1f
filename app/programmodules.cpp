/*
 * Calls each module's registration once, in a fixed order from the shell screens and security
 * through master data and the transaction modules to admin and the converter. The header asks for
 * lower modules first, so a new module goes after the ones it depends on.
 */
#include "programmodules.h"

#include "accountsmodule.h"
#include "adminmodule.h"
#include "cashbookmodule.h"
#include "convertermodule.h"
#include "countermodule.h"
#include "dineinmodule.h"
#include "inventorymodule.h"
#include "payablesmodule.h"
#include "masterdatamodule.h"
#include "printingmodule.h"
#include "purchasingmodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "shellscreens.h"

void registerProgramModules()
{
    registerShellScreens();
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
    registerCashbookModule();
    registerSalesModule();
    registerPrintingModule();
    registerDineinModule();
    registerCounterModule();
    registerAccountsModule();
    registerAdminModule();
    registerConverterModule();
}
