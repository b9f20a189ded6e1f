/*
 * Files the restaurant-table mapper under "meja", its business object under "Table" and the list
 * tab under "TabMeja". The typed getters read the first two back and cast them without a check.
 */
#include "masterdataparts.h"

#include "businessmeja.h"
#include "datamappermeja.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "tabfactories.h"
#include "tabmeja.h"

DataMapperMeja *KovarMapperRegistry::getMeja() const
{
    return static_cast<DataMapperMeja *>(get(QStringLiteral("meja")));
}

BusinessMeja *KovarBusinessRegistry::getTable() const
{
    return static_cast<BusinessMeja *>(get(QStringLiteral("Table")));
}

void registerRestaurantTables()
{
    KovarMapperRegistry::addFactory(QStringLiteral("meja"), [](HYXMapperRegistry *r) { return new DataMapperMeja(r); });
    KovarBusinessRegistry::addFactory(QStringLiteral("Table"), [](HYXBusinessRegistry *r) {
        // Built with the mapper the mapper registry holds under "meja".
        return new BusinessMeja(r, KovarMapperRegistry::instance()->getMeja());
    });
    TabFactories::add(QStringLiteral("TabMeja"), &newTabInstance<TabMeja>);
}
