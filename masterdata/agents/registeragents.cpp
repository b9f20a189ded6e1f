/*
 * Registers the agent module: the table word, the mapper and business factories, the list tab
 * bound to its menu action, and a seed step that adds one sample agent. The mapper factory takes
 * the account mapper from the same registry under "bank". That factory has the lower order number
 * (30 against 100). The business factory reaches the agent mapper through the mapper registry
 * singleton.
 */
#include "masterdataparts.h"

#include "actionbindings.h"
#include "businessagent.h"
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "entityagent.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabagent.h"
#include "tabfactories.h"
#include "tablewords.h"

DataMapperAgent *PosMapperRegistry::getAgent() const
{
    return static_cast<DataMapperAgent *>(get(QStringLiteral("agent")));
}

BusinessAgent *PosBusinessRegistry::getAgent() const
{
    return static_cast<BusinessAgent *>(get(QStringLiteral("Agent")));
}

namespace {

void insertAgent(const InstallSeeds::Report &report)
{
    BusinessAgent *business = PosBusinessRegistry::instance()->getAgent();
    // A stack object: insert reads it, it has no linked account, and it is destroyed when the
    // function returns.
    EntityAgent agent;
    agent.setKode(QStringLiteral("agent1"));
    agent.setNama(QStringLiteral("Made Wirawan"));
    agent.setTelp(QStringLiteral("0361 555 0121"));
    agent.setAlamat(QStringLiteral("Ubud"));
    agent.setEmail(QStringLiteral("agent1@example.com"));
    // A failed insert, for example a code already taken, is reported instead of stopping the
    // install.
    if (!business->insert(&agent))
        report(business->errorString());
}

}

void registerAgents()
{
    TableWords::add(QStringLiteral("agent"), QT_TRANSLATE_NOOP("TableWords", "Agents"));
    PosMapperRegistry::addFactory(QStringLiteral("agent"), 100, [](HYXMapperRegistry *registry) {
        return new DataMapperAgent(registry, static_cast<DataMapperBank *>(registry->get(QStringLiteral("bank"))));
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Agent"), 30, [](HYXBusinessRegistry *registry) {
        return new BusinessAgent(registry, PosMapperRegistry::instance()->getAgent());
    });
    TabFactories::add(QStringLiteral("TabAgent"), newTabInstance<TabAgent>);
    ActionBindings::bindTab(QStringLiteral("actionAgent"), QStringLiteral("TabAgent"));
    // The agent is seeded with the restaurant layer, after its tables.
    InstallSeeds::add(InstallSeeds::Kovar, QStringLiteral("agent"), 40, &insertAgent);
}
