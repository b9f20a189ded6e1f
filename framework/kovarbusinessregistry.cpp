#include "kovarbusinessregistry.h"

#include "appcontext.h"
#include "posmapperregistry.h"
#include "kovarmapperregistry.h"

#include <QDebug>

KovarBusinessRegistry *KovarBusinessRegistry::instance()
{
    static KovarBusinessRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        PosMapperRegistry::instance();
        KovarMapperRegistry::instance();
        registry = new KovarBusinessRegistry(context);
    }
    return registry;
}

KovarBusinessRegistry::KovarBusinessRegistry(QObject *parent)
    : HYXBusinessRegistry(parent)
{
    build(registrationOrder(), factories());
}

QHash<QString, KovarBusinessRegistry::Factory> &KovarBusinessRegistry::factories()
{
    static QHash<QString, Factory> all;
    return all;
}

void KovarBusinessRegistry::addFactory(const QString &name, Factory factory)
{
    if (!registrationOrder().contains(name)) {
        qWarning() << "KovarBusinessRegistry: no place for" << name;
        return;
    }
    factories().insert(name, std::move(factory));
}

QStringList KovarBusinessRegistry::registrationOrder()
{
    return {
        QStringLiteral("Table"),
        QStringLiteral("Sales")};
}
