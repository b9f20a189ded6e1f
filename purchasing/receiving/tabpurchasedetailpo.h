#ifndef TABPURCHASEDETAILPO_H
#define TABPURCHASEDETAILPO_H

#include "entityacquisitiondetail.h"
#include "entitysupplier.h"
#include "itemlinelist.h"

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
// drops them all. Lines taken off the page go to the removed lines, so the
// stored ones are deleted when the purchase is saved. Each action asks the
// purchase line grants with each line it touches. The page stores nothing
// and never changes the order.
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
    int getPurchaseOrderId() const { return m_purchaseOrderId; }
    // Keeps the order's id and shows its number.
    void setPurchaseOrderId(int id);

    QList<EntityAcquisitionDetail *> getDetails() const { return typedLines<EntityAcquisitionDetail>(lines()); }
    void setDetails(const QList<EntityAcquisitionDetail *> &details)
    {
        setLines(QList<HYXEntity *>(details.cbegin(), details.cend()));
    }
    QList<EntityAcquisitionDetail *> getDeletedDetails() const { return m_dropped; }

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
    int m_purchaseOrderId = HYXEntity::NoValue;
    QList<EntityAcquisitionDetail *> m_dropped;
};

#endif
