#ifndef TABPURCHASES_H
#define TABPURCHASES_H

#include "entitylisttab.h"

class BusinessPurchases;
class ListPager;
class SupplierTextBox;
class QWidget;

namespace Ui {
class TabPurchases;
}

// The purchases of a date range with their status, supplier and a text
// filter, a page at a time, newest first; deletes them through the
// purchases business object.
class TabPurchases : public EntityListTab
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
    QList<int> selectedRecordIds() const override;
    qint64 listCount() const override;
    void retranslate() override;

private:
    void fillChoices();
    void clearFilter();

    Ui::TabPurchases *ui;
    BusinessPurchases *m_purchases;
    SupplierTextBox *m_supplierBox = nullptr;
    ListPager *m_pager = nullptr;
};

#endif
