#ifndef ADMINMODULE_H
#define ADMINMODULE_H

// Makes the installation and administration module available to the shell
// (AdminServices). Call once at start, after the lower modules registered.
void registerAdminModule();

#endif
