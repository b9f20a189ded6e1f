#include "dineinmodule.h"

void registerDineinModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The order-line pickers are opened by the order form; nothing of them
    // goes into a registry.
}
