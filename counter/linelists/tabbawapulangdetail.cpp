/*
 * Take-away order lines, with the take-away pickers and table model supplied to the
 * OrderLineListOf base. Both pickers ignore PickerUse, so adding and changing a line open the same
 * dialog.
 */
#include "tabbawapulangdetail.h"

#include "dialogselectbawapulanginventory.h"
#include "dialogselectbawapulangmenu.h"
#include "tablemodelbawapulangdetail.h"

TabBawaPulangDetail::TabBawaPulangDetail(QWidget *parent, QWidget *nextFocusWidget)
    : OrderLineListOf(parent, nextFocusWidget)
{
    // initialize() is called here, not by the base constructor, because virtual calls made from a
    // base constructor would not reach these overrides.
    initialize();
}

HYXDialog *TabBawaPulangDetail::createMenuPicker(PickerUse)
{
    return new DialogSelectBawaPulangMenu();
}

HYXDialog *TabBawaPulangDetail::createStockPicker(PickerUse)
{
    return new DialogSelectBawaPulangInventory();
}

HYXEntityModel *TabBawaPulangDetail::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelBawaPulangDetail(lines, this);
}
