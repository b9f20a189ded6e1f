/*
 * A stock-item lookup over the item business object, with CompactPriceLabel but without
 * ShowTypeErrors.
 */
#include "dialogselectfastfoodinventory.h"

#include "businessitem.h"
#include "posbusinessregistry.h"

DialogSelectFastFoodInventory::DialogSelectFastFoodInventory(QWidget *parent)
    : DialogItemLineOf<EntityFastFoodDetail>(parent)
{
    setUpLookup(StockItems, PosBusinessRegistry::instance()->getItem(), CompactPriceLabel);
}
