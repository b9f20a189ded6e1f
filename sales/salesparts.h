#ifndef SALESPARTS_H
#define SALESPARTS_H

// Each part of the sales module registers its own mappers;
// registerSalesModule calls them all.
void registerInvoices();
void registerDineInOrders();
void registerDineInInvoices();
void registerFastFoodInvoices();
void registerTakeAwayOrders();
void registerTakeAwayInvoices();
void registerSalesSummary();
void registerMemberPayments();
void registerAgentCommissions();
void registerSalesBusiness();

#endif
