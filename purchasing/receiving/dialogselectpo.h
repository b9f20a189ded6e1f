#ifndef DIALOGSELECTPO_H
#define DIALOGSELECTPO_H

#include "entitypurchaseorder.h"
#include "hyxdialog.h"

class EntitySupplier;
class QShowEvent;
class TabSelectPO;

namespace Ui {
class DialogSelectPO;
}

// "Select Open Purchase Order Form": one open order of the supplier of
// which something is still to come for the purchase (purchaseId, NoValue
// for a new one), read each time the picker shows. OK gives the selected
// order, which belongs to the picker's list; the picker changes nothing.
class DialogSelectPO : public HYXDialog
{
    Q_OBJECT

public:
    DialogSelectPO(QWidget *parent, EntitySupplier *supplier, int purchaseId = HYXEntity::NoValue);
    ~DialogSelectPO() override;

    bool validate() override { return true; }
    // The selected order, or null.
    EntityPurchaseOrder *getEntity() override;
    void setEntity(HYXEntity *) override { }

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    Ui::DialogSelectPO *ui;
    TabSelectPO *m_page;
};

#endif
