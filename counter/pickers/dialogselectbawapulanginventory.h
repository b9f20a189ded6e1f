#ifndef DIALOGSELECTBAWAPULANGINVENTORY_H
#define DIALOGSELECTBAWAPULANGINVENTORY_H

#include "dialogitemline.h"
#include "entitybawapulangdetail.h"

// Picks a stock item for a line of a take-away order.
class DialogSelectBawaPulangInventory : public DialogItemLineOf<EntityBawaPulangDetail>
{
    Q_OBJECT

public:
    explicit DialogSelectBawaPulangInventory(QWidget *parent = nullptr);
};

#endif
