/*
 * Registers the incoming-orders tab's factory under its class name and binds the
 * actionPesanan_Masuk action to open that tab.
 */
#include "printingparts.h"

#include "actionbindings.h"
#include "tabfactories.h"
#include "tabpesananmasuk.h"

void registerIncomingOrders()
{
    TabFactories::add(QStringLiteral("TabPesananMasuk"), newTabInstance<TabPesananMasuk>);
    ActionBindings::bindTab(QStringLiteral("actionPesanan_Masuk"), QStringLiteral("TabPesananMasuk"));
}
