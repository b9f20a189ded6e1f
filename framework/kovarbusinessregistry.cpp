/*
 * Creates the restaurant business registry once, on the first instance(), as a child of the app
 * context. It builds only from the factories added before then, since build runs in the
 * constructor alone.
 */
#include "kovarbusinessregistry.h"

#include "appcontext.h"
#include "posmapperregistry.h"
#include "kovarmapperregistry.h"

KovarBusinessRegistry *KovarBusinessRegistry::instance()
{
    static KovarBusinessRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        // Both mapper registries are created first, so they exist before any business object's
        // factory runs.
        PosMapperRegistry::instance();
        KovarMapperRegistry::instance();
        registry = new KovarBusinessRegistry(context);
    }
    return registry;
}

KovarBusinessRegistry::KovarBusinessRegistry(QObject *parent)
    : HYXBusinessRegistry(parent)
{
    build(factories());
}

KovarBusinessRegistry::Factories &KovarBusinessRegistry::factories()
{
    static Factories all("KovarBusinessRegistry");
    return all;
}

void KovarBusinessRegistry::addFactory(const QString &name, int place, Factory factory)
{
    factories().add(name, place, std::move(factory));
}

QStringList KovarBusinessRegistry::registrationOrder()
{
    return factories().names();
}
