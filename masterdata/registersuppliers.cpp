/*
 * Files the supplier mapper, business object and list tab with the point-of-sale registries. The
 * mapper and business object are read back under the keys "supplier" and "Supplier".
 */
#include "masterdataparts.h"

#include "businesssupplier.h"
#include "datamapperbank.h"
#include "datamappersupplier.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabfactories.h"
#include "tabsupplier.h"

DataMapperSupplier *PosMapperRegistry::getSupplier() const
{
    return static_cast<DataMapperSupplier *>(get(QStringLiteral("supplier")));
}

BusinessSupplier *PosBusinessRegistry::getSupplier() const
{
    return static_cast<BusinessSupplier *>(get(QStringLiteral("Supplier")));
}

void registerSuppliers()
{
    PosMapperRegistry::addFactory(QStringLiteral("supplier"), [](HYXMapperRegistry *registry) {
        // The bank mapper is fetched from the same mapper registry when the supplier mapper is
        // built, and it is cast without a check, so the object under "bank" must be a
        // DataMapperBank.
        return new DataMapperSupplier(registry, static_cast<DataMapperBank *>(registry->get(QStringLiteral("bank"))));
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Supplier"), [](HYXBusinessRegistry *registry) {
        return new BusinessSupplier(registry, PosMapperRegistry::instance()->getSupplier());
    });
    TabFactories::add(QStringLiteral("TabSupplier"), newTabInstance<TabSupplier>);
}
