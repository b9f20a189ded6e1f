/*
 * Keeps one process-wide registry of business objects, built from factories that modules add by
 * name and place. The first instance() call runs registerFrameworkModule, makes sure the mapper
 * registry exists, and then builds the registered factories.
 */
#include "appbusinessregistry.h"

#include "appcontext.h"
#include "frameworkmodule.h"
#include "appmapperregistry.h"

AppBusinessRegistry *AppBusinessRegistry::instance()
{
    static AppBusinessRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        registerFrameworkModule();
        AppMapperRegistry::instance();
        registry = new AppBusinessRegistry(context);
    }
    return registry;
}

AppBusinessRegistry::AppBusinessRegistry(QObject *parent)
    : HYXBusinessRegistry(parent)
{
    build(factories());
}

AppBusinessRegistry::Factories &AppBusinessRegistry::factories()
{
    // The factory list is a function-local static, so it exists for any addFactory call made
    // before the registry is built.
    static Factories all("AppBusinessRegistry");
    return all;
}

void AppBusinessRegistry::addFactory(const QString &name, int place, Factory factory)
{
    factories().add(name, place, std::move(factory));
}

QStringList AppBusinessRegistry::registrationOrder()
{
    return factories().names();
}
