#ifndef TABPAYMENT_H
#define TABPAYMENT_H

#include "entitylisttab.h"

class BusinessPayment;
class ListPager;
class SupplierTextBox;
class QWidget;

namespace Ui {
class TabPayment;
}

// "Pay Bills / Payments": the supplier payments of a date range, by
// payment type, supplier and a text in the number, supplier code or check
// number, a page at a time, newest first.
class TabPayment : public EntityListTab
{
    Q_OBJECT

public:
    explicit TabPayment(QWidget *parent = nullptr);
    ~TabPayment() override;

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

    Ui::TabPayment *ui;
    BusinessPayment *m_payments;
    SupplierTextBox *m_supplierBox = nullptr;
    ListPager *m_pager = nullptr;
};

#endif
