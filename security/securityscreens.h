#ifndef SECURITYSCREENS_H
#define SECURITYSCREENS_H

// Makes the users-and-security screens known to the main window's tab
// registry, and gives the shell this module's access check.
void registerSecurityScreens();

#endif
