#include "countermodule.h"

void registerCounterModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
}
