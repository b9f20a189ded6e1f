#ifndef PRINTINGPARTS_H
#define PRINTINGPARTS_H

// Each part of the printing module registers its own mappers, business
// objects and seed rows; registerPrintingModule calls them all.
void registerPrinterTypes();
void registerPrinterConfig();
void registerPrinterForms();
void registerIncomingOrders();

#endif
