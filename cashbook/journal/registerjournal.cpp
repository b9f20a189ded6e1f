/*
 * Registers the journal feature: the "KK" running number with its seed, the numbered-document link
 * to cash_flow.trans_no, the mapper and business factories, and the tab with its menu action. The
 * two registry getters find their objects by the names given to the factories, so those names must
 * stay in step.
 */
#include "cashbookparts.h"

#include "actionbindings.h"
#include "appmapperregistry.h"
#include "businesscashflow.h"
#include "datamappercashflow.h"
#include "entitycashflow.h"
#include "installseeds.h"
#include "numbereddocuments.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tabcashflow.h"
#include "tabfactories.h"

DataMapperCashFlow *PosMapperRegistry::getCashFlow() const
{
    return static_cast<DataMapperCashFlow *>(get(QStringLiteral("cash flow")));
}

BusinessCashFlow *PosBusinessRegistry::getJournalTransaction() const
{
    return static_cast<BusinessCashFlow *>(get(QStringLiteral("Journal Transaction")));
}

void registerJournal()
{
    RunningNumberSeed::add(InstallSeeds::Pos, 78, EntityCashFlow::getKeyName(), "BusinessCashFlow",
                           QT_TRANSLATE_NOOP("BusinessCashFlow", "Cash Flow Key"));
    NumberedDocuments::add(EntityCashFlow::getKeyName(), QStringLiteral("cash_flow"), QStringLiteral("trans_no"));
    // The mapper borrows the application registry's key and user mappers, which must exist when
    // this factory runs.
    PosMapperRegistry::addFactory(QStringLiteral("cash flow"), 210, [](HYXMapperRegistry *r) {
        AppMapperRegistry *app = AppMapperRegistry::instance();
        return new DataMapperCashFlow(r, app->getKey(), app->getUser());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Journal Transaction"), 200, [](HYXBusinessRegistry *r) {
        // The business object reaches its mapper through the getter above.
        return new BusinessCashFlow(r, PosMapperRegistry::instance()->getCashFlow());
    });
    TabFactories::add(QStringLiteral("TabCashFlow"), newTabInstance<TabCashFlow>);
    // The dashboard's cash command opens it through this entry too.
    ActionBindings::bindTab(QStringLiteral("actionArus_Kas"), QStringLiteral("TabCashFlow"));
}
