#include "hyxmapperregistry.h"

#include "hyxdatamapper.h"

HYXMapperRegistry::HYXMapperRegistry(QObject *parent)
    : QObject(parent)
{
}

void HYXMapperRegistry::registerMapper(HYXDataMapper *mapper)
{
    m_byName.insert(mapper->getName(), mapper);
    m_inOrder.append(mapper);
}

void HYXMapperRegistry::build(const QStringList &order, const QHash<QString, Factory> &factories)
{
    for (const QString &name : order) {
        const Factory factory = factories.value(name);
        if (!factory)
            continue;
        if (HYXDataMapper *mapper = factory(this))
            registerMapper(mapper);
    }
}
