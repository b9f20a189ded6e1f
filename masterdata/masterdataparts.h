#ifndef MASTERDATAPARTS_H
#define MASTERDATAPARTS_H

// Each kind of master data registers its own mappers, business objects,
// screens, menu entries and seed rows; registerMasterdataModule calls them all.
void registerAccounts();
void registerCompanyProfile();
void registerRestaurantTables();
void registerEmployees();
void registerMembers();
void registerAgents();
void registerSuppliers();

#endif
