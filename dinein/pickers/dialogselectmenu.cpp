/*
 * Builds the menu picker on the item business object's lookup. Each item problem goes to the base
 * class and is also shown at once in a critical box. On OK the chosen item is read again by id.
 */
#include "dialogselectmenu.h"

#include "appmessagebox.h"
#include "businessitem.h"
#include "posbusinessregistry.h"

#include <memory>

DialogSelectMenu::DialogSelectMenu(QWidget *parent)
    : DialogSelectItemLine(parent)
{
    setUpLookup(MenuItems, PosBusinessRegistry::instance()->getItem());
}

void DialogSelectMenu::reportItemProblem(const QString &message)
{
    DialogSelectItemLine::reportItemProblem(message);
    AppMessageBox::critical(this, tr("Error"), message);
}

bool DialogSelectMenu::chosenItemStillStored()
{
    std::unique_ptr<HYXEntity> stored(itemBusiness()->find(chosenItem()->getId()));
    // A missed lookup is only a reason to answer false, so its error is cleared and is not
    // reported later.
    itemBusiness()->clearErrors();
    return stored != nullptr;
}
