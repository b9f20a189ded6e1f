#ifndef DIALOGSELECTINVENTORY_H
#define DIALOGSELECTINVENTORY_H

#include "dialogselectitemline.h"

class InventoryTextBox;

// Picks a stock item for a dine-in order line. Opened to change a line it
// may get no business object: the item of a stored line is locked anyway.
class DialogSelectInventory : public DialogSelectItemLine
{
    Q_OBJECT

public:
    DialogSelectInventory(QWidget *parent = nullptr, HYXBusinessLogic *business = nullptr);

protected:
    void applyTypeFilter(int jenisId) override;
    QString allTypesText() const override;
    void retranslate() override;

private:
    InventoryTextBox *m_inventoryLookup;
};

#endif
