#include "posmapperregistry.h"

#include "appcontext.h"
#include "appmapperregistry.h"

#include <QDebug>

PosMapperRegistry *PosMapperRegistry::instance()
{
    static PosMapperRegistry *registry = nullptr;
    AppContext *context = AppContext::instance();
    if (!registry) {
        AppMapperRegistry::instance();
        registry = new PosMapperRegistry(context);
    }
    return registry;
}

PosMapperRegistry::PosMapperRegistry(QObject *parent)
    : HYXMapperRegistry(parent)
{
    build(registrationOrder(), factories());
}

QHash<QString, PosMapperRegistry::Factory> &PosMapperRegistry::factories()
{
    static QHash<QString, Factory> all;
    return all;
}

void PosMapperRegistry::addFactory(const QString &name, Factory factory)
{
    if (!registrationOrder().contains(name)) {
        qWarning() << "PosMapperRegistry: no place for" << name;
        return;
    }
    factories().insert(name, std::move(factory));
}

QStringList PosMapperRegistry::registrationOrder()
{
    return {
        QStringLiteral("satuan"),
        QStringLiteral("images"),
        QStringLiteral("bank"),
        QStringLiteral("employee"),
        QStringLiteral("jenis item"),
        QStringLiteral("member"),
        QStringLiteral("data perusahaan"),
        QStringLiteral("Printer Type"),
        QStringLiteral("supplier"),
        QStringLiteral("agent"),
        QStringLiteral("item"),
        QStringLiteral("purchase order"),
        QStringLiteral("acquisition"),
        QStringLiteral("credit note"),
        QStringLiteral("grouped item"),
        QStringLiteral("invoice"),
        QStringLiteral("stock take"),
        QStringLiteral("item history"),
        QStringLiteral("stok awal"),
        QStringLiteral("payment"),
        QStringLiteral("cash flow"),
        QStringLiteral("Accounting Transaction")};
}
