#ifndef TABBAWAPULANGDETAIL_H
#define TABBAWAPULANGDETAIL_H

#include "entitybawapulangdetail.h"
#include "orderlinelist.h"

// The lines of a take-away order in its order form, with what the kitchen
// set on each; menu and stock items come from the take-away pickers, and a
// line is changed in a picker of its item's kind.
class TabBawaPulangDetail : public OrderLineListOf<EntityBawaPulangDetail>
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabBawaPulangDetail(QWidget *parent, QWidget *nextFocusWidget);

protected:
    HYXDialog *createMenuPicker(PickerUse use) override;
    HYXDialog *createStockPicker(PickerUse use) override;
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
};

#endif
