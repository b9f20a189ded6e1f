/*
 * Creates the application object, then registers the modules, then runs the start-up sequence.
 */
#include "kovarapplication.h"
#include "programmodules.h"

int main(int argc, char *argv[])
{
    KovarApplication app(argc, argv);
    registerProgramModules();
    return app.start();
}
