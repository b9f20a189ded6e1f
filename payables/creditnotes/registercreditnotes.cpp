/*
 * Wires credit notes into the application. The two getters look up the credit note mapper and
 * business object by the keys their factories are registered under in registerCreditNotes; the
 * keys differ in case between the two registries ("credit note" and "Credit Note"), so each getter
 * must use exactly the key of its own factory. registerCreditNotes also adds a running-number
 * seed, a tab factory and the menu action that opens the tab.
 */
#include "actionbindings.h"
#include "appmapperregistry.h"
#include "businesscreditnote.h"
#include "datamappercreditnote.h"
#include "entitycreditnote.h"
#include "installseeds.h"
#include "payablesparts.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tabcreditnote.h"
#include "tabfactories.h"

DataMapperCreditNote *PosMapperRegistry::getCreditNote() const
{
    // The static_cast relies on the object under this key being the one the factory below builds.
    return static_cast<DataMapperCreditNote *>(get(QStringLiteral("credit note")));
}

BusinessCreditNote *PosBusinessRegistry::getCreditNote() const
{
    return static_cast<BusinessCreditNote *>(get(QStringLiteral("Credit Note")));
}

void registerCreditNotes()
{
    PosMapperRegistry::addFactory(QStringLiteral("credit note"), 140, [](HYXMapperRegistry *r) {
        // Built while the registry is: the mappers placed before are there.
        auto *pos = static_cast<PosMapperRegistry *>(r);
        return new DataMapperCreditNote(pos, pos->getSupplier(), AppMapperRegistry::instance()->getKey(),
                                        pos->getItem(), pos->getBank());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Credit Note"), 90, [](HYXBusinessRegistry *r) {
        // This factory reads the credit note mapper from the mapper registry, so that mapper must
        // be available by the time the business registry builds its objects.
        return new BusinessCreditNote(r, PosMapperRegistry::instance()->getCreditNote());
    });
    InstallSeeds::add(
        InstallSeeds::Pos, QStringLiteral("credit note running number"), 76,
        [](const InstallSeeds::Report &report) {
            // With AlsoOnUpdate, the seed runs on updates as well as on installs, ensuring that
            // the running number named by the entity's key name exists.
            RunningNumberSeed::ensure(EntityCreditNote::getKeyName(), BusinessCreditNote::tr("Credit Note Key"),
                                      report);
        },
        InstallSeeds::AlsoOnUpdate);
    TabFactories::add(QStringLiteral("TabCreditNote"), newTabInstance<TabCreditNote>);
    // The tab name must match, character for character, the name it is registered under on the
    // line above.
    ActionBindings::bindTab(QStringLiteral("actionCredit_Note"), QStringLiteral("TabCreditNote"));
}
