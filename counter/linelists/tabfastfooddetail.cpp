/*
 * Fast-food sale lines, supplying the OrderLineListOf base with its menu and stock pickers and its
 * table model. The menu picker depends on PickerUse; the stock picker does not.
 */
#include "tabfastfooddetail.h"

#include "businessitem.h"
#include "dialogselectfastfoodinventory.h"
#include "dialogselectfastfoodmenu.h"
#include "posbusinessregistry.h"
#include "tablemodelfastfooddetail.h"

TabFastFoodDetail::TabFastFoodDetail(QWidget *parent, QWidget *nextFocusWidget)
    : OrderLineListOf(parent, nextFocusWidget)
    , m_business(PosBusinessRegistry::instance()->getItem())
{
    // Called after m_business is set and the overrides exist, since a base constructor's virtual
    // calls would not reach them.
    initialize();
}

HYXDialog *TabFastFoodDetail::createMenuPicker(PickerUse use)
{
    // A line being changed keeps its item: that picker searches nothing.
    if (use == PickerUse::EditLine)
        return new DialogSelectFastFoodMenu(nullptr, nullptr);
    // For a new line the picker is a child of the list and searches the menu items of m_business.
    return new DialogSelectFastFoodMenu(this, m_business);
}

HYXDialog *TabFastFoodDetail::createStockPicker(PickerUse)
{
    return new DialogSelectFastFoodInventory();
}

HYXEntityModel *TabFastFoodDetail::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelFastFoodDetail(lines, this);
}
