#ifndef PRINTSERVERNAME_H
#define PRINTSERVERNAME_H

#include <QString>

// The print server libcups is set up for (CUPS_SERVER, client.conf, else the
// local one), as texts name it: a local socket by its path, else its host
// and port. Read afresh on every call: a thread keeps the server it read
// first. Qt Core and libcups only, so that the report renderer, which
// compiles this file too, names the server as the printer forms do.
QString printServerName();

#endif
