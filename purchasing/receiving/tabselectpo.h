#ifndef TABSELECTPO_H
#define TABSELECTPO_H

#include "entitysupplier.h"
#include "hyxtab.h"

#include <QPointer>

class BusinessPurchaseOrder;
class EntityPurchaseOrder;
class HYXEntityModel;

namespace Ui {
class TabSelectPO;
}

// The page of the open order picker: the supplier's code and its orders
// that are neither cancelled nor closed and of which something is still to
// come for the purchase.
class TabSelectPO : public HYXTab
{
    Q_OBJECT

public:
    explicit TabSelectPO(QWidget *parent);
    ~TabSelectPO() override;

    void setSupplier(EntitySupplier *supplier);
    // The stored purchase whose own receipts count as still to come;
    // NoValue for a new one.
    void setPurchaseId(int id) { m_purchaseId = id; }
    // Reads the supplier's open orders again.
    void loadPurchaseOrders();
    // The order of the first selected row, the list's; null when none.
    EntityPurchaseOrder *selectedPurchaseOrder() const;

protected:
    void retranslate() override;

private:
    Ui::TabSelectPO *ui;
    BusinessPurchaseOrder *m_orders;
    QPointer<EntitySupplier> m_supplier;
    QPointer<HYXEntityModel> m_model;
    int m_purchaseId = HYXEntity::NoValue;
};

#endif
