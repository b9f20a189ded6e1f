#ifndef DIALOGSELECTINVENTORY_H
#define DIALOGSELECTINVENTORY_H

#include "dialogselectitemline.h"

// Picks a stock item for a dine-in order line. Opened to change a line it
// may get no business object: the item of a stored line is locked anyway.
class DialogSelectInventory : public DialogSelectItemLine
{
    Q_OBJECT

public:
    DialogSelectInventory(QWidget *parent = nullptr, HYXBusinessLogic *business = nullptr);
};

#endif
