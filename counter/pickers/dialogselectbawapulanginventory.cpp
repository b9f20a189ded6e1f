/*
 * A stock-item lookup over the item business object, with the ShowTypeErrors and CompactPriceLabel
 * options.
 */
#include "dialogselectbawapulanginventory.h"

#include "businessitem.h"
#include "posbusinessregistry.h"

DialogSelectBawaPulangInventory::DialogSelectBawaPulangInventory(QWidget *parent)
    : DialogItemLineOf<EntityBawaPulangDetail>(parent)
{
    setUpLookup(StockItems, PosBusinessRegistry::instance()->getItem(), ShowTypeErrors | CompactPriceLabel);
}
