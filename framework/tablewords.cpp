/*
 * Keeps the untranslated words each module registered, by table name, and translates them only
 * when read, so every call uses the language shown then.
 */
#include "tablewords.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, const char *> &wordsByTable()
{
    static QHash<QString, const char *> words;
    return words;
}

}

void TableWords::add(const QString &table, const char *words)
{
    // A second add for the same table replaces the first.
    wordsByTable().insert(table, words);
}

QString TableWords::of(const QString &table)
{
    const char *words = wordsByTable().value(table, nullptr);
    return words ? QCoreApplication::translate("TableWords", words) : QString();
}
