#ifndef PURCHASINGPARTS_H
#define PURCHASINGPARTS_H

// Each part of the purchasing module registers its own mappers, business
// objects and seed rows; registerPurchasingModule calls them all.
void registerPurchaseOrders();
void registerPurchases();

#endif
