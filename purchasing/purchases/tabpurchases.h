#ifndef TABPURCHASES_H
#define TABPURCHASES_H

#include "documentlisttab.h"

class BusinessPurchases;
class SupplierTextBox;
class QWidget;

namespace Ui {
class TabPurchases;
}

// The purchases of a date range with their status, supplier and a text
// filter, a page at a time, newest first; deletes them through the
// purchases business object.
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
    void fillChoices() override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabPurchases *ui;
    BusinessPurchases *m_purchases;
    SupplierTextBox *m_supplierBox = nullptr;
};

#endif
