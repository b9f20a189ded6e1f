/*
 * A static flag makes any second call return at once, so each part registers once.
 */
#include "purchasingmodule.h"

#include "purchasingparts.h"

void registerPurchasingModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerPurchaseOrders();
    registerPurchases();
}
