/*
 * Creates the single point-of-sale mapper registry on first use, as a child of the application
 * context. It is built from the module factories collected in one place-ordered list.
 */
#include "posmapperregistry.h"

#include "appcontext.h"
#include "appmapperregistry.h"

PosMapperRegistry *PosMapperRegistry::instance()
{
    static PosMapperRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        // Created first, so that it exists before this registry's mappers are built.
        AppMapperRegistry::instance();
        registry = new PosMapperRegistry(context);
    }
    return registry;
}

PosMapperRegistry::PosMapperRegistry(QObject *parent)
    : HYXMapperRegistry(parent)
{
    build(factories());
}

PosMapperRegistry::Factories &PosMapperRegistry::factories()
{
    static Factories all("PosMapperRegistry");
    return all;
}

void PosMapperRegistry::addFactory(const QString &name, int place, Factory factory)
{
    factories().add(name, place, std::move(factory));
}

QStringList PosMapperRegistry::registrationOrder()
{
    return factories().names();
}
