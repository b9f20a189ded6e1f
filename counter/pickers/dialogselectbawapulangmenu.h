#ifndef DIALOGSELECTBAWAPULANGMENU_H
#define DIALOGSELECTBAWAPULANGMENU_H

#include "dialogitemline.h"
#include "entitybawapulangdetail.h"

// Picks a menu item for a line of a take-away order.
class DialogSelectBawaPulangMenu : public DialogItemLineOf<EntityBawaPulangDetail>
{
    Q_OBJECT

public:
    explicit DialogSelectBawaPulangMenu(QWidget *parent = nullptr);
};

#endif
