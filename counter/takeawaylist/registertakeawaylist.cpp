#include "counterparts.h"

#include "actionbindings.h"
#include "dialogbayarbawapulang.h"
#include "entityinvoicebawapulang.h"
#include "saleeditors.h"
#include "tabbawapulang.h"
#include "tabfactories.h"

void registerTakeAwayList()
{
    TabFactories::add(QStringLiteral("TabBawaPulang"), newTabInstance<TabBawaPulang>);
    // The menu entry, and the sidebar entry made from it.
    ActionBindings::bindTab(QStringLiteral("actionBawa_Pulang"), QStringLiteral("TabBawaPulang"));
    // A take-away sale listed with the others opens in the order's payment form.
    SaleEditors::add(EntityInvoiceBawaPulang::getInvoiceTypeCode(), DialogBayarBawaPulang::editStoredSale);
}
