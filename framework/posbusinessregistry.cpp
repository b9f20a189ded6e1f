/*
 * Creates the single point-of-sale business registry on first use, after the mapper and
 * application business registries. It is parented to the application context and built from the
 * factories that modules add beforehand.
 */
#include "posbusinessregistry.h"

#include "appcontext.h"
#include "posmapperregistry.h"
#include "appbusinessregistry.h"

PosBusinessRegistry *PosBusinessRegistry::instance()
{
    static PosBusinessRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        PosMapperRegistry::instance();
        AppBusinessRegistry::instance();
        registry = new PosBusinessRegistry(context);
    }
    return registry;
}

PosBusinessRegistry::PosBusinessRegistry(QObject *parent)
    : HYXBusinessRegistry(parent)
{
    // Factories added after this runs are not built into this instance.
    build(factories());
}

PosBusinessRegistry::Factories &PosBusinessRegistry::factories()
{
    static Factories all("PosBusinessRegistry");
    return all;
}

void PosBusinessRegistry::addFactory(const QString &name, int place, Factory factory)
{
    factories().add(name, place, std::move(factory));
}

QStringList PosBusinessRegistry::registrationOrder()
{
    return factories().names();
}
