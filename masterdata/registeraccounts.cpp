/*
 * Registers the bank mapper under bank, a bank business object under Bank built on it, and the
 * bank list tab, with typed getters reading them back by those keys.
 */
#include "masterdataparts.h"

#include "businessbank.h"
#include "datamapperbank.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabbank.h"
#include "tabfactories.h"

DataMapperBank *PosMapperRegistry::getBank() const
{
    return static_cast<DataMapperBank *>(get(QStringLiteral("bank")));
}

BusinessBank *PosBusinessRegistry::getBank() const
{
    return static_cast<BusinessBank *>(get(QStringLiteral("Bank")));
}

void registerAccounts()
{
    PosMapperRegistry::addFactory(QStringLiteral("bank"), [](HYXMapperRegistry *r) { return new DataMapperBank(r); });
    PosBusinessRegistry::addFactory(QStringLiteral("Bank"), [](HYXBusinessRegistry *r) {
        // The business object takes the mapper from the mapper registry when it is built.
        return new BusinessBank(r, PosMapperRegistry::instance()->getBank());
    });
    TabFactories::add(QStringLiteral("TabBank"), &newTabInstance<TabBank>);
}
