/*
 * Builds mappers from placed factories and keeps each one both by name and in build order.
 */
#include "hyxmapperregistry.h"

#include "hyxdatamapper.h"

HYXMapperRegistry::HYXMapperRegistry(QObject *parent)
    : QObject(parent)
{
}

void HYXMapperRegistry::registerMapper(HYXDataMapper *mapper)
{
    // A repeated name replaces the earlier mapper in the hash, but both stay in m_inOrder.
    m_byName.insert(mapper->getName(), mapper);
    m_inOrder.append(mapper);
}

void HYXMapperRegistry::build(const Factories &factories)
{
    for (const Factories::Entry &entry : factories.inOrder()) {
        if (HYXDataMapper *mapper = entry.make(this))
            registerMapper(mapper);
    }
}
