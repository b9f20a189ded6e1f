#ifndef TABPURCHASEDETAILPO_H
#define TABPURCHASEDETAILPO_H

#include "entityacquisitiondetail.h"
#include "entitysupplier.h"
#include "itemlinelist.h"

#include <QHash>
#include <QPointer>

class BusinessPurchaseOrder;
class BusinessPurchases;
class HYXBusinessLogic;

namespace Ui {
class TabPurchaseDetailPO;
}

// The page of a purchase's lines received against one open order of its
// supplier: "Select PO." (F12) takes every line of the order picked, each
// received 0 until "Edit Detail" (F2) records what came; "Reset" (Del)
// drops them all. "Ordered" shows what is still to come of each line: the
// quantity ordered less what the order's other purchases received. A line
// left at 0 is no line of the purchase (nothing of it came this time).
// Lines taken off the page go to the removed lines, so the stored ones are
// deleted when the purchase is saved. Each action asks the purchase line
// grants with each line it touches. The page stores nothing and never
// changes the order.
class TabPurchaseDetailPO : public ItemLineList
{
    Q_OBJECT

public:
    // nextFocusWidget: where Tab in the grid moves the focus.
    TabPurchaseDetailPO(QWidget *parent, QWidget *nextFocusWidget);
    ~TabPurchaseDetailPO() override;

    void setBusinessItem(HYXBusinessLogic *itemBusiness) { m_itemBusiness = itemBusiness; }
    // The supplier whose open orders "Select PO." offers; the lines stay.
    void setSupplier(EntitySupplier *supplier) { m_supplier = supplier; }
    // The stored purchase the page shows, whose own receipts count as still
    // to come; NoValue for a new one.
    void setPurchaseId(int id) { m_purchaseId = id; }
    int getPurchaseOrderId() const { return m_purchaseOrderId; }
    // Keeps the order's id and shows its number.
    void setPurchaseOrderId(int id);
    // The supplier of the order whose lines the page holds; NoValue when
    // none.
    int orderSupplierId() const { return m_orderSupplierId; }
    // The number of that order as shown.
    QString orderNumber() const;

    QList<EntityAcquisitionDetail *> getDetails() const { return typedLines<EntityAcquisitionDetail>(lines()); }
    void setDetails(const QList<EntityAcquisitionDetail *> &details)
    {
        setLines(QList<HYXEntity *>(details.cbegin(), details.cend()));
    }
    QList<EntityAcquisitionDetail *> getDeletedDetails() const { return m_dropped; }
    // The lines of which something came: those the purchase holds.
    QList<EntityAcquisitionDetail *> receivedDetails() const;
    // The stored lines left at 0, which the purchase no longer holds.
    QList<EntityAcquisitionDetail *> storedLeftOut() const;

    // Reset: every line to the removed lines and no order, when the user
    // may take each of them off (the refusal told); false when not.
    bool resetOrder();

public Q_SLOTS:
    void on_btnSelectPO_clicked();
    void on_btnUpdateItem_clicked();
    void on_btnDelPO_clicked();

protected:
    HYXEntityModel *createModel(const QList<HYXEntity *> &lines) override;
    QStringList mergedProperties() const override { return {}; }
    QString duplicateQuestion(const QString &) const override { return QString(); }
    bool mayEdit(HYXEntity *line) override;
    void retranslate() override;

private:
    bool allowed(int permissionKey, HYXEntity *line) const;
    // Whether the user may take every line off the page.
    bool mayDropAll() const;
    // Every line to the removed lines; the page shows none.
    void dropAll();

    Ui::TabPurchaseDetailPO *ui;
    BusinessPurchases *m_purchases;
    BusinessPurchaseOrder *m_orders;
    HYXBusinessLogic *m_itemBusiness = nullptr;
    QPointer<EntitySupplier> m_supplier;
    int m_purchaseId = HYXEntity::NoValue;
    int m_purchaseOrderId = HYXEntity::NoValue;
    int m_orderSupplierId = HYXEntity::NoValue;
    // What is still to come of each order line, by its id; a line not
    // there shows what it says was ordered.
    QHash<int, int> m_stillToCome;
    QList<EntityAcquisitionDetail *> m_dropped;
};

#endif
