#include "accountsmodule.h"

#include "actionbindings.h"
#include "tabfactories.h"
#include "taballkomisiagen.h"
#include "tabkomisiagen.h"

void registerAccountsModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TabFactories::add(QStringLiteral("TabKomisiAgen"), newTabInstance<TabKomisiAgen>);
    ActionBindings::bindTab(QStringLiteral("actionDaftar_Pembayaran_Komisi"), QStringLiteral("TabKomisiAgen"));
    TabFactories::add(QStringLiteral("TabAllKomisiAgen"), newTabInstance<TabAllKomisiAgen>);
    ActionBindings::bindTab(QStringLiteral("actionDaftar_Komisi_Agen"), QStringLiteral("TabAllKomisiAgen"));
}
