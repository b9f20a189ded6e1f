#include "printservername.h"

#include <cups/cups.h>

QString printServerName()
{
    cupsSetServer(nullptr);
    // cupsServer first: it sets the port that CUPS_SERVER names.
    const char *server = cupsServer();
    if (server[0] == '/')
        return QString::fromLocal8Bit(server);
    return QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(server)).arg(ippPort());
}
