#include "appbusinessregistry.h"

#include "appcontext.h"
#include "frameworkmodule.h"
#include "appmapperregistry.h"

#include <QDebug>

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
    build(registrationOrder(), factories());
}

QHash<QString, AppBusinessRegistry::Factory> &AppBusinessRegistry::factories()
{
    static QHash<QString, Factory> all;
    return all;
}

void AppBusinessRegistry::addFactory(const QString &name, Factory factory)
{
    if (!registrationOrder().contains(name)) {
        qWarning() << "AppBusinessRegistry: no place for" << name;
        return;
    }
    factories().insert(name, std::move(factory));
}

QStringList AppBusinessRegistry::registrationOrder()
{
    return {
        QStringLiteral("Configuration"),
        QStringLiteral("Permission"),
        QStringLiteral("User Access"),
        QStringLiteral("User"),
        QStringLiteral("KeyTable"),
        QStringLiteral("User Group")};
}
