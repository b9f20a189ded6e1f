#ifndef DIALOGSELECTFASTFOODMENU_H
#define DIALOGSELECTFASTFOODMENU_H

#include "dialogitemline.h"
#include "entityfastfooddetail.h"

// Picks a menu item for a line of a fast-food sale. Opened to change a line it
// may get no business object: the item of a line is locked then.
class DialogSelectFastFoodMenu : public DialogItemLineOf<EntityFastFoodDetail>
{
    Q_OBJECT

public:
    DialogSelectFastFoodMenu(QWidget *parent, HYXBusinessLogic *itemBusiness);
};

#endif
