#ifndef TABPAYMENT_H
#define TABPAYMENT_H

#include "documentlisttab.h"

class BusinessPayment;
class SupplierTextBox;
class QWidget;

namespace Ui {
class TabPayment;
}

// "Pay Bills / Payments": the supplier payments of a date range, by
// payment type, supplier and a text in the number, supplier code or check
// number, a page at a time, newest first.
class TabPayment : public DocumentListTab
{
    Q_OBJECT

public:
    explicit TabPayment(QWidget *parent = nullptr);
    ~TabPayment() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    HYXDialog *createForm() override;
    QString deleteQuestion(HYXEntity *record) const override;
    QList<Choice> choices() const override;
    QList<Choice> searchChoices() const override;
    void listShown() override;
    void retranslate() override;

private:
    Ui::TabPayment *ui;
    BusinessPayment *m_payments;
    SupplierTextBox *m_supplierBox = nullptr;
};

#endif
