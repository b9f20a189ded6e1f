/*
 * A menu-item lookup with ShowTypeErrors over whatever business object the caller passes, which
 * may be null.
 */
#include "dialogselectfastfoodmenu.h"

DialogSelectFastFoodMenu::DialogSelectFastFoodMenu(QWidget *parent, HYXBusinessLogic *itemBusiness)
    : DialogItemLineOf<EntityFastFoodDetail>(parent)
{
    setUpLookup(MenuItems, itemBusiness, ShowTypeErrors);
}
