#include "dineinmodule.h"

#include "actionbindings.h"
#include "dialogbayarmakanditempat.h"
#include "entityinvoicemakanditempat.h"
#include "saleeditors.h"
#include "tabfactories.h"
#include "tabmakanditempat.h"

void registerDineinModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The menu entry "Dine" opens the tables screen; the sidebar and the
    // dashboard's "salesorder" command trigger that entry.
    TabFactories::add(QStringLiteral("TabMakanDitempat"), newTabInstance<TabMakanDitempat>);
    ActionBindings::bindTab(QStringLiteral("actionMakan_Ditempat"), QStringLiteral("TabMakanDitempat"));
    // A dine-in sale listed with the others opens in the payment form.
    SaleEditors::add(EntityInvoiceMakanDitempat::getInvoiceTypeCode(), DialogBayarMakanDitempat::editStoredSale);
}
