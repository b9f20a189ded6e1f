#include "kovarmapperregistry.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "posmapperregistry.h"

#include <QDebug>

KovarMapperRegistry *KovarMapperRegistry::instance()
{
    static KovarMapperRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        AppMapperRegistry::instance();
        PosMapperRegistry::instance();
        registry = new KovarMapperRegistry(context);
    }
    return registry;
}

KovarMapperRegistry::KovarMapperRegistry(QObject *parent)
    : HYXMapperRegistry(parent)
{
    build(registrationOrder(), factories());
}

QHash<QString, KovarMapperRegistry::Factory> &KovarMapperRegistry::factories()
{
    static QHash<QString, Factory> all;
    return all;
}

void KovarMapperRegistry::addFactory(const QString &name, Factory factory)
{
    if (!registrationOrder().contains(name)) {
        qWarning() << "KovarMapperRegistry: no place for" << name;
        return;
    }
    factories().insert(name, std::move(factory));
}

QStringList KovarMapperRegistry::registrationOrder()
{
    return {
        QStringLiteral("meja"),
        QStringLiteral("makan ditempat"),
        QStringLiteral("invoice makan ditempat"),
        QStringLiteral("invoice fastfood"),
        QStringLiteral("bawa pulang"),
        QStringLiteral("invoice bawapulang"),
        QStringLiteral("penjualan info"),
        QStringLiteral("piutang"),
        QStringLiteral("komisi agen"),
        QStringLiteral("all agent commision")};
}
