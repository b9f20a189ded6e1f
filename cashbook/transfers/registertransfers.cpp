/*
 * Registers everything fund transfers need: the "TR" running-number seed, the table and column
 * that numbered documents use, the mapper and business factories under "Accounting Transaction",
 * and the tab bound to its action. Both registry getters fetch by that same name and cast the
 * result, so the names must match the factory names.
 */
#include "cashbookparts.h"

#include "actionbindings.h"
#include "appmapperregistry.h"
#include "businessaccountingtransaction.h"
#include "datamapperaccountingtransaction.h"
#include "entityaccountingtransaction.h"
#include "installseeds.h"
#include "numbereddocuments.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tabfactories.h"
#include "tabtransfer.h"

DataMapperAccountingTransaction *PosMapperRegistry::getAccountingTransaction() const
{
    return static_cast<DataMapperAccountingTransaction *>(get(QStringLiteral("Accounting Transaction")));
}

BusinessAccountingTransaction *PosBusinessRegistry::getAccountingTransaction() const
{
    return static_cast<BusinessAccountingTransaction *>(get(QStringLiteral("Accounting Transaction")));
}

void registerTransfers()
{
    RunningNumberSeed::add(InstallSeeds::Pos, 79, EntityAccountingTransaction::getKeyName(),
                           "BusinessAccountingTransaction",
                           QT_TRANSLATE_NOOP("BusinessAccountingTransaction", "Accounting Transaction Key"));
    NumberedDocuments::add(EntityAccountingTransaction::getKeyName(), QStringLiteral("accounting_trans"),
                           QStringLiteral("trans_no"));
    // The mapper takes the key and user mappers from the app registry and the bank mapper from the
    // Pos registry that is being built.
    PosMapperRegistry::addFactory(QStringLiteral("Accounting Transaction"), 220, [](HYXMapperRegistry *r) {
        // Built while the registry is: the mappers placed before are there.
        auto *pos = static_cast<PosMapperRegistry *>(r);
        AppMapperRegistry *app = AppMapperRegistry::instance();
        return new DataMapperAccountingTransaction(pos, app->getKey(), pos->getBank(), app->getUser());
    });
    // The business factory reads the mapper through PosMapperRegistry::instance, so the mapper
    // registry must exist before this business object is built.
    PosBusinessRegistry::addFactory(QStringLiteral("Accounting Transaction"), 10, [](HYXBusinessRegistry *r) {
        return new BusinessAccountingTransaction(r, PosMapperRegistry::instance()->getAccountingTransaction());
    });
    TabFactories::add(QStringLiteral("TabTransfer"), newTabInstance<TabTransfer>);
    ActionBindings::bindTab(QStringLiteral("actionTransfer"), QStringLiteral("TabTransfer"));
}
