#ifndef TABMAKANDITEMPATDETAIL_H
#define TABMAKANDITEMPATDETAIL_H

#include "entitymakanditempatdetail.h"
#include "orderlinelist.h"

class HYXBusinessLogic;

// The lines of a dine-in order in its order form. New menu items come from
// a menu picker without parent, stock items from a stock-item picker over
// the list's item business object; a line is changed in a picker of its
// item's kind.
class TabMakanDitempatDetail : public OrderLineListOf<EntityMakanDitempatDetail>
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabMakanDitempatDetail(QWidget *parent, QWidget *nextFocusWidget);

    // The item business object of the stock-item picker; not owned.
    void setBusiness(HYXBusinessLogic *business) { m_business = business; }

protected:
    HYXDialog *createMenuPicker(PickerUse use) override;
    HYXDialog *createStockPicker(PickerUse use) override;
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;

private:
    HYXBusinessLogic *m_business = nullptr;
};

#endif
