/*
 * Supplies the pickers and the model that the OrderLineListOf base asks for. The menu picker is
 * the same for every use, and the model wraps the given lines. The stock picker searches the item
 * business object only when adding a line.
 */
#include "tabmakanditempatdetail.h"

#include "dialogselectinventory.h"
#include "dialogselectmenu.h"
#include "tablemodelmakanditempatdetail.h"

TabMakanDitempatDetail::TabMakanDitempatDetail(QWidget *parent, QWidget *nextFocusWidget)
    : OrderLineListOf(parent, nextFocusWidget)
{
    initialize();
}

HYXDialog *TabMakanDitempatDetail::createMenuPicker(PickerUse)
{
    return new DialogSelectMenu();
}

HYXDialog *TabMakanDitempatDetail::createStockPicker(PickerUse use)
{
    // A line being changed keeps its item: that picker searches nothing.
    if (use == PickerUse::EditLine)
        return new DialogSelectInventory();
    // m_business stays null until setBusiness is called, so it must be set before a line is added.
    return new DialogSelectInventory(this, m_business);
}

HYXEntityModel *TabMakanDitempatDetail::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelMakanDitempatDetail(lines, this);
}
