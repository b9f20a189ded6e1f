#include "accountsmodule.h"

void registerAccountsModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
}
