/*
 * Creates the restaurant mapper registry once, under the app context. It uses only the factories
 * added before the first instance(), because build runs in the constructor alone.
 */
#include "kovarmapperregistry.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "posmapperregistry.h"

KovarMapperRegistry *KovarMapperRegistry::instance()
{
    static KovarMapperRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        // The app and point-of-sale registries are built first, so their mappers exist before any
        // restaurant factory runs.
        AppMapperRegistry::instance();
        PosMapperRegistry::instance();
        registry = new KovarMapperRegistry(context);
    }
    return registry;
}

KovarMapperRegistry::KovarMapperRegistry(QObject *parent)
    : HYXMapperRegistry(parent)
{
    build(factories());
}

KovarMapperRegistry::Factories &KovarMapperRegistry::factories()
{
    static Factories all("KovarMapperRegistry");
    return all;
}

void KovarMapperRegistry::addFactory(const QString &name, int place, Factory factory)
{
    factories().add(name, place, std::move(factory));
}

QStringList KovarMapperRegistry::registrationOrder()
{
    return factories().names();
}
