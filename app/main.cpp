#include "adminmodule.h"
#include "inventorymodule.h"
#include "kovarapplication.h"
#include "masterdatamodule.h"
#include "securitymodule.h"
#include "shellscreens.h"

int main(int argc, char *argv[])
{
    KovarApplication app(argc, argv);
    registerShellScreens();
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerAdminModule();
    return app.start();
}
