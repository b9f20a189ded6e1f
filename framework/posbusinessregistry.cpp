#include "posbusinessregistry.h"

#include "appcontext.h"
#include "posmapperregistry.h"
#include "appbusinessregistry.h"

#include <QDebug>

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
    build(registrationOrder(), factories());
}

QHash<QString, PosBusinessRegistry::Factory> &PosBusinessRegistry::factories()
{
    static QHash<QString, Factory> all;
    return all;
}

void PosBusinessRegistry::addFactory(const QString &name, Factory factory)
{
    if (!registrationOrder().contains(name)) {
        qWarning() << "PosBusinessRegistry: no place for" << name;
        return;
    }
    factories().insert(name, std::move(factory));
}

QStringList PosBusinessRegistry::registrationOrder()
{
    return {
        QStringLiteral("Accounting Transaction"),
        QStringLiteral("Bank"),
        QStringLiteral("Agent"),
        QStringLiteral("Supplier"),
        QStringLiteral("Printer Type"),
        QStringLiteral("Printer Config"),
        QStringLiteral("Company Profile"),
        QStringLiteral("Purchases"),
        QStringLiteral("Credit Note"),
        QStringLiteral("Grouped Item"),
        QStringLiteral("Inventory"),
        QStringLiteral("Item"),
        QStringLiteral("Item Type"),
        QStringLiteral("Member"),
        QStringLiteral("Purchase Order"),
        QStringLiteral("Payment"),
        QStringLiteral("Unit"),
        QStringLiteral("Beginning Balance"),
        QStringLiteral("Employee"),
        QStringLiteral("Journal Transaction")};
}
