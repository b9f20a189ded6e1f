/*
 * Keeps one map for the whole process, from a running number's key name to its table and column
 * pairs. A single mutex guards the map, so modules may add from any thread.
 */
#include "numbereddocuments.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Places
{
    QMutex mutex;
    QHash<QString, QList<NumberedDocuments::Place>> byKey;
};

Places &places()
{
    static Places all;
    return all;
}

}

void NumberedDocuments::add(const QString &keyName, const QString &table, const QString &column)
{
    Places &all = places();
    const QMutexLocker lock(&all.mutex);
    QList<Place> &known = all.byKey[keyName];
    for (const Place &place : qAsConst(known)) {
        // A pair already listed under the key is ignored, so registering it twice does not repeat
        // it.
        if (place.table == table && place.column == column)
            return;
    }
    known.append({table, column});
}

QList<NumberedDocuments::Place> NumberedDocuments::of(const QString &keyName)
{
    Places &all = places();
    const QMutexLocker lock(&all.mutex);
    return all.byKey.value(keyName);
}
