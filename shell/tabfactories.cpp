/*
 * Keeps one process-wide map from class name to factory; adding a name again replaces its factory.
 */
#include "tabfactories.h"

void TabFactories::add(const QString &className, Factory factory)
{
    factories().insert(className, factory);
}

TabFactories::Factory TabFactories::get(const QString &className)
{
    return factories().value(className, nullptr);
}

QMap<QString, TabFactories::Factory> &TabFactories::factories()
{
    static QMap<QString, Factory> registered;
    return registered;
}
