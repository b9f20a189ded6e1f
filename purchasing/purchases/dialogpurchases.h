#ifndef DIALOGPURCHASES_H
#define DIALOGPURCHASES_H

#include "entityacquisition.h"
#include "purchasedocumentdialog.h"

class PurchaseTotalsFields;
class TabPurchaseDetail;
class TabPurchaseDetailPO;

namespace Ui {
class DialogPurchases;
}

// "Purchase/Receive Inventory Form": the goods received from a supplier
// with the supplier's bill, item by item, with the discount and the tax as
// amounts or percentages, what was paid and the accounts-payable account.
// It owns the purchase it edits or creates and the supplier chosen.
class DialogPurchases : public PurchaseDocumentDialog
{
    Q_OBJECT

public:
    explicit DialogPurchases(QWidget *parent = nullptr);
    ~DialogPurchases() override;

    bool validate() override;
    EntityAcquisition *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    bool isNewDocument() const override { return !m_purchase; }
    // The order page offers the new supplier's open orders. Lines received
    // against another supplier's order go, when the user agrees and may
    // take them off; otherwise the order's supplier is shown again.
    void supplierChosen() override;
    // The credit notes and payments that refer to the stored purchase.
    QString supplierKept() const override;
    void retranslate() override;

private Q_SLOTS:
    void onItemAdded();
    void onTabItemSelected();
    void onTabItemPOSelected();

private:
    Ui::DialogPurchases *ui;
    TabPurchaseDetail *m_page;
    TabPurchaseDetailPO *m_poPage;
    PurchaseTotalsFields *m_totals;
    EntityAcquisition *m_purchase = nullptr;
};

#endif
