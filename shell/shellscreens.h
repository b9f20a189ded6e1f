#ifndef SHELLSCREENS_H
#define SHELLSCREENS_H

// Makes the shell's own screens (the dashboard) known to the main window's
// tab registry.
void registerShellScreens();

#endif
