#include "shellresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a global function, so it must be used outside any
// namespace; a plain function keeps the call in the global one.
static void registerShellResources()
{
    Q_INIT_RESOURCE(resources);
}

void ShellResources::ensure()
{
    static bool registered = false;
    if (registered)
        return;
    registerShellResources();
    registered = true;
}
