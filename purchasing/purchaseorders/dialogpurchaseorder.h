#ifndef DIALOGPURCHASEORDER_H
#define DIALOGPURCHASEORDER_H

#include "entitypurchaseorder.h"
#include "purchasedocumentdialog.h"

class PurchaseTotalsFields;
class TabPurchaseOrderDetail;

namespace Ui {
class DialogPurchaseOrder;
}

// "Purchase Order Form": the goods ordered from a supplier, item by item,
// with the order and ship dates, the status, the discount and the tax as
// amounts or percentages, a deposit, the accounts-payable account and an
// account number. It owns the order it edits or creates.
class DialogPurchaseOrder : public PurchaseDocumentDialog
{
    Q_OBJECT

public:
    explicit DialogPurchaseOrder(QWidget *parent = nullptr);
    ~DialogPurchaseOrder() override;

    bool validate() override;
    EntityPurchaseOrder *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    bool isNewDocument() const override { return !m_order; }
    // The purchases received against the stored order.
    QString supplierKept() const override;
    void retranslate() override;

private Q_SLOTS:
    void onItemAdded();

private:
    void setupStatus();

    Ui::DialogPurchaseOrder *ui;
    TabPurchaseOrderDetail *m_page;
    PurchaseTotalsFields *m_totals;
    EntityPurchaseOrder *m_order = nullptr;
};

#endif
