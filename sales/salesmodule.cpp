/*
 * Registers each part of the sales module in a fixed order, ending with the sales business object;
 * any later call returns at once.
 */
#include "salesmodule.h"

#include "salesparts.h"

void registerSalesModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    registerInvoices();
    registerDineInOrders();
    registerDineInInvoices();
    registerFastFoodInvoices();
    registerTakeAwayOrders();
    registerTakeAwayInvoices();
    registerSalesSummary();
    registerMemberPayments();
    registerAgentCommissions();
    registerSalesBusiness();
}
