/*
 * Registers the agent mapper, the agent business object and the agent list tab, with typed getters
 * that fetch them by the keys agent and Agent.
 */
#include "masterdataparts.h"

#include "businessagent.h"
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabagent.h"
#include "tabfactories.h"

DataMapperAgent *PosMapperRegistry::getAgent() const
{
    return static_cast<DataMapperAgent *>(get(QStringLiteral("agent")));
}

BusinessAgent *PosBusinessRegistry::getAgent() const
{
    return static_cast<BusinessAgent *>(get(QStringLiteral("Agent")));
}

void registerAgents()
{
    PosMapperRegistry::addFactory(QStringLiteral("agent"), [](HYXMapperRegistry *registry) {
        // The agent mapper is built with the bank mapper taken from the same registry under bank,
        // the key that registerAccounts uses.
        return new DataMapperAgent(registry, static_cast<DataMapperBank *>(registry->get(QStringLiteral("bank"))));
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Agent"), [](HYXBusinessRegistry *registry) {
        return new BusinessAgent(registry, PosMapperRegistry::instance()->getAgent());
    });
    TabFactories::add(QStringLiteral("TabAgent"), newTabInstance<TabAgent>);
}
