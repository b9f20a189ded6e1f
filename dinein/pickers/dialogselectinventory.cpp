/*
 * Sets the item line picker up to look up stock items through the given business object.
 */
#include "dialogselectinventory.h"

DialogSelectInventory::DialogSelectInventory(QWidget *parent, HYXBusinessLogic *business)
    : DialogSelectItemLine(parent)
{
    setUpLookup(StockItems, business);
}
