/*
 * Keeps one application mapper registry for the process, made on the first call to instance() as a
 * child of the application context. Factories are collected in one named, function-local list, and
 * the constructor builds the registry's objects from that list. registrationOrder reads its names
 * back in the same list order.
 */
#include "appmapperregistry.h"

#include "appcontext.h"
#include "frameworkmodule.h"

AppMapperRegistry *AppMapperRegistry::instance()
{
    static AppMapperRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        // The framework module's factories must be in the list before the constructor builds from
        // it, so registration comes first.
        registerFrameworkModule();
        registry = new AppMapperRegistry(context);
    }
    return registry;
}

AppMapperRegistry::AppMapperRegistry(QObject *parent)
    : HYXMapperRegistry(parent)
{
    build(factories());
}

AppMapperRegistry::Factories &AppMapperRegistry::factories()
{
    static Factories all("AppMapperRegistry");
    return all;
}

void AppMapperRegistry::addFactory(const QString &name, int place, Factory factory)
{
    factories().add(name, place, std::move(factory));
}

QStringList AppMapperRegistry::registrationOrder()
{
    return factories().names();
}
