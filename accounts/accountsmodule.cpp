#include "accountsmodule.h"

#include "actionbindings.h"
#include "tabdaftarpenjualan.h"
#include "tabfactories.h"
#include "tabpiutang.h"

void registerAccountsModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TabFactories::add(QStringLiteral("TabDaftarPenjualan"), newTabInstance<TabDaftarPenjualan>);
    ActionBindings::bindTab(QStringLiteral("actionDaftar_Penjualan"), QStringLiteral("TabDaftarPenjualan"));
    TabFactories::add(QStringLiteral("TabPiutang"), newTabInstance<TabPiutang>);
    ActionBindings::bindTab(QStringLiteral("actionPiutang"), QStringLiteral("TabPiutang"));
}
