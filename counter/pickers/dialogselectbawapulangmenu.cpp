/*
 * A menu-item lookup over the item business object, with the lookup's default options.
 */
#include "dialogselectbawapulangmenu.h"

#include "businessitem.h"
#include "posbusinessregistry.h"

DialogSelectBawaPulangMenu::DialogSelectBawaPulangMenu(QWidget *parent)
    : DialogItemLineOf<EntityBawaPulangDetail>(parent)
{
    setUpLookup(MenuItems, PosBusinessRegistry::instance()->getItem());
}
