/*
 * Registers both counter parts; the static flag makes any later call return at once.
 */
#include "countermodule.h"

#include "counterparts.h"

void registerCounterModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerTakeAwayList();
    registerFastFood();
}
