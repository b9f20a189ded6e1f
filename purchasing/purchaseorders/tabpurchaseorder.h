#ifndef TABPURCHASEORDER_H
#define TABPURCHASEORDER_H

#include "documentlisttab.h"

class BusinessPurchaseOrder;
class SupplierTextBox;
class QWidget;

namespace Ui {
class TabPurchaseOrder;
}

// "Purchase Orders": the orders of a date range with their status, supplier
// and a text filter, a page at a time, newest first; adds, edits and
// deletes them through the purchase order form and business object.
class TabPurchaseOrder : public DocumentListTab
{
    Q_OBJECT

public:
    explicit TabPurchaseOrder(QWidget *parent = nullptr);
    ~TabPurchaseOrder() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    QList<Choice> choices() const override;
    QList<Choice> searchChoices() const override;
    void retranslate() override;

private:
    Ui::TabPurchaseOrder *ui;
    BusinessPurchaseOrder *m_orders;
    SupplierTextBox *m_supplierBox = nullptr;
};

#endif
