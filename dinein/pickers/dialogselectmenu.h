#ifndef DIALOGSELECTMENU_H
#define DIALOGSELECTMENU_H

#include "dialogselectitemline.h"

// Picks a menu item for a dine-in order line. A problem with the item code
// is shown at once as well as in the summary, and OK reads the item again,
// so an item deleted meanwhile is refused.
class DialogSelectMenu : public DialogSelectItemLine
{
    Q_OBJECT

public:
    explicit DialogSelectMenu(QWidget *parent = nullptr);

protected:
    void reportItemProblem(const QString &message) override;
    bool chosenItemStillStored() override;
};

#endif
