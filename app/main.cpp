#include "adminmodule.h"
#include "kovarapplication.h"
#include "securitymodule.h"
#include "shellscreens.h"

int main(int argc, char *argv[])
{
    KovarApplication app(argc, argv);
    registerShellScreens();
    registerSecurityModule();
    registerAdminModule();
    return app.start();
}
