#include "adminmodule.h"
#include "kovarapplication.h"
#include "securitymodule.h"

int main(int argc, char *argv[])
{
    KovarApplication app(argc, argv);
    registerSecurityModule();
    registerAdminModule();
    return app.start();
}
