#include "counterparts.h"

#include "actionbindings.h"
#include "dialogfastfood.h"
#include "entityinvoicefastfood.h"
#include "saleeditors.h"
#include "tabfactories.h"
#include "tabfastfood.h"

void registerFastFood()
{
    TabFactories::add(QStringLiteral("TabFastFood"), newTabInstance<TabFastFood>);
    // The menu entry, its sidebar row and the dashboard's "fastfood" link
    // all trigger the one action.
    ActionBindings::bindTab(QStringLiteral("actionFastfood"), QStringLiteral("TabFastFood"));
    SaleEditors::add(EntityInvoiceFastFood::getInvoiceTypeCode(), DialogFastFood::editStoredSale);
}
