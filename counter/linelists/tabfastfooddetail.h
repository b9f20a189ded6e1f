#ifndef TABFASTFOODDETAIL_H
#define TABFASTFOODDETAIL_H

#include "entityfastfooddetail.h"
#include "orderlinelist.h"

class BusinessItem;

// The lines of a fast-food sale in its sale form. New menu items come from
// a menu picker over the list's item business object; a line is changed in
// a picker of its item's kind.
class TabFastFoodDetail : public OrderLineListOf<EntityFastFoodDetail>
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabFastFoodDetail(QWidget *parent, QWidget *nextFocusWidget);

protected:
    HYXDialog *createMenuPicker(PickerUse use) override;
    HYXDialog *createStockPicker(PickerUse use) override;
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;

private:
    BusinessItem *m_business;
};

#endif
