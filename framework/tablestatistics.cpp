/*
 * Runs analyze on each mapper's table on the thread's connection. A failure does not stop the
 * loop: each one adds its own line to *error, so the text is appended to, never replaced.
 */
#include "tablestatistics.h"

#include "hyxdatamapper.h"
#include "threadconnection.h"

#include <QSqlQuery>

namespace TableStatistics {

bool refresh(const QList<HYXDataMapper *> &mappers, QString *error)
{
    bool ok = true;
    for (HYXDataMapper *mapper : mappers) {
        const QString table = mapper ? mapper->getTableName() : QString();
        if (table.isEmpty())
            continue;
        // The name is the mapper's own, never outside text.
        QSqlQuery query(ThreadConnection::database());
        if (query.exec(QStringLiteral("analyze ") + table))
            continue;
        ok = false;
        *error += ThreadConnection::errorText(query) + QLatin1String("\r\n");
    }
    return ok;
}

}
