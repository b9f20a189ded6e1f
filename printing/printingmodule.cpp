/*
 * Registers each part of the printing module once, in a fixed order.
 */
#include "printingmodule.h"

#include "printingparts.h"

void registerPrintingModule()
{
    // The static flag turns every call after the first into a no-op.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPrinterTypes();
    registerPrinterConfig();
    registerPrinterForms();
    registerIncomingOrders();
}
