#include "appmapperregistry.h"

#include "appcontext.h"
#include "frameworkmodule.h"

#include <QDebug>

AppMapperRegistry *AppMapperRegistry::instance()
{
    static AppMapperRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        registerFrameworkModule();
        registry = new AppMapperRegistry(context);
    }
    return registry;
}

AppMapperRegistry::AppMapperRegistry(QObject *parent)
    : HYXMapperRegistry(parent)
{
    build(registrationOrder(), factories());
}

QHash<QString, AppMapperRegistry::Factory> &AppMapperRegistry::factories()
{
    static QHash<QString, Factory> all;
    return all;
}

void AppMapperRegistry::addFactory(const QString &name, Factory factory)
{
    if (!registrationOrder().contains(name)) {
        qWarning() << "AppMapperRegistry: no place for" << name;
        return;
    }
    factories().insert(name, std::move(factory));
}

QStringList AppMapperRegistry::registrationOrder()
{
    return {
        QStringLiteral("appconfig"),
        QStringLiteral("history"),
        QStringLiteral("key"),
        QStringLiteral("user group"),
        QStringLiteral("business"),
        QStringLiteral("permission"),
        QStringLiteral("access"),
        QStringLiteral("user")};
}
