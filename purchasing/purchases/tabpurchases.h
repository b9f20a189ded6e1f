#ifndef TABPURCHASES_H
#define TABPURCHASES_H

#include "documentlisttab.h"

class BusinessPurchases;
class EntityAcquisition;
class SupplierTextBox;
class QWidget;

namespace Ui {
class TabPurchases;
}

// The purchases of a date range with their status, supplier and a text
// filter, a page at a time, newest first; deletes them through the
// purchases business object. After a purchase received against an order
// is stored with every line received in full, offers to close the order.
class TabPurchases : public DocumentListTab
{
    Q_OBJECT

public:
    explicit TabPurchases(QWidget *parent = nullptr);
    ~TabPurchases() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    void listShown() override;
    void added(HYXDialog *form) override;
    void edited(HYXDialog *form) override;
    QList<Choice> choices() const override;
    QList<Choice> searchChoices() const override;
    void retranslate() override;

private:
    // When the order the stored purchase was received against has come in
    // full over all its purchases, offers to close it (with the grant to
    // change it).
    void askClosePurchaseOrder(const EntityAcquisition *purchase);

    Ui::TabPurchases *ui;
    BusinessPurchases *m_purchases;
    SupplierTextBox *m_supplierBox = nullptr;
};

#endif
