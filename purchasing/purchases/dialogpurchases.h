#ifndef DIALOGPURCHASES_H
#define DIALOGPURCHASES_H

#include "entityacquisition.h"
#include "hyxdialog.h"

class BusinessPurchases;
class CashAccountChoice;
class PurchaseTotalsFields;
class QShowEvent;
class SupplierFields;
class TabPurchaseDetail;

namespace Ui {
class DialogPurchases;
}

// "Purchase/Receive Inventory Form": the goods received from a supplier
// with the supplier's bill, item by item, with the discount and the tax as
// amounts or percentages, what was paid and the accounts-payable account.
// The form stores the purchase itself when it is accepted, so a save that
// fails leaves it open with what was typed and can be tried again. It owns
// the purchase it edits or creates and the supplier chosen.
class DialogPurchases : public HYXDialog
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
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private Q_SLOTS:
    void onItemAdded();
    void onTabItemSelected();

private:
    Ui::DialogPurchases *ui;
    BusinessPurchases *m_business;
    TabPurchaseDetail *m_page;
    SupplierFields *m_supplier;
    CashAccountChoice *m_account;
    PurchaseTotalsFields *m_totals;
    EntityAcquisition *m_purchase = nullptr;
    bool m_accountOffered = false;
};

#endif
