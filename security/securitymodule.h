#ifndef SECURITYMODULE_H
#define SECURITYMODULE_H

// Adds the users-and-security mappers, business objects, screens and menu
// entries to the application registries. Call before the registries are first used; calling
// it again changes nothing.
void registerSecurityModule();

#endif
