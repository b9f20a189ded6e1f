/*
 * Registers four tab factories under their class names and binds one menu action name to each, so
 * that action opens its tab. A static flag makes every later call return at once.
 */
#include "accountsmodule.h"

#include "actionbindings.h"
#include "taballkomisiagen.h"
#include "tabdaftarpenjualan.h"
#include "tabfactories.h"
#include "tabkomisiagen.h"
#include "tabpiutang.h"

void registerAccountsModule()
{
    // Function-local static: a second call adds no factory or binding twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TabFactories::add(QStringLiteral("TabKomisiAgen"), newTabInstance<TabKomisiAgen>);
    ActionBindings::bindTab(QStringLiteral("actionDaftar_Pembayaran_Komisi"), QStringLiteral("TabKomisiAgen"));
    TabFactories::add(QStringLiteral("TabAllKomisiAgen"), newTabInstance<TabAllKomisiAgen>);
    ActionBindings::bindTab(QStringLiteral("actionDaftar_Komisi_Agen"), QStringLiteral("TabAllKomisiAgen"));
    TabFactories::add(QStringLiteral("TabDaftarPenjualan"), newTabInstance<TabDaftarPenjualan>);
    ActionBindings::bindTab(QStringLiteral("actionDaftar_Penjualan"), QStringLiteral("TabDaftarPenjualan"));
    TabFactories::add(QStringLiteral("TabPiutang"), newTabInstance<TabPiutang>);
    ActionBindings::bindTab(QStringLiteral("actionPiutang"), QStringLiteral("TabPiutang"));
}
