#ifndef DIALOGSELECTFASTFOODINVENTORY_H
#define DIALOGSELECTFASTFOODINVENTORY_H

#include "dialogitemline.h"
#include "entityfastfooddetail.h"

// Picks a stock item for a line of a fast-food sale.
class DialogSelectFastFoodInventory : public DialogItemLineOf<EntityFastFoodDetail>
{
    Q_OBJECT

public:
    explicit DialogSelectFastFoodInventory(QWidget *parent = nullptr);
};

#endif
