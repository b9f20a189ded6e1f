#ifndef INSTALLMODE_H
#define INSTALLMODE_H

// The two kinds of installation run, as the settings dialog, the wizards and
// the installer pass them on: a fresh install drops and recreates every
// table and seeds it, an update brings the existing tables up to date.
namespace InstallMode {
enum : int { Fresh = 1, Update = 2 };
}

#endif
