#ifndef DIALOGPAYMENT_H
#define DIALOGPAYMENT_H

#include "entitypayment.h"
#include "entitysupplier.h"
#include "hyxdialog.h"

#include <QList>
#include <QPointer>
#include <QString>

class BusinessPayment;
class CashAccountChoice;
class EntityPaymentInvoices;
class QShowEvent;
class SupplierFields;
class TabPaymentExpenses;
class TabPaymentInvoice;

namespace Ui {
class DialogPayment;
}

// "Payment / Pay Bill Form": one payment to a supplier by cash, transfer or
// check, of its open purchases ("[F3] Purchase Invoices") and of expense
// items ("[F4] Items"), from a cash account. Choosing the supplier lists
// its purchases that are not fully paid. The form stores the payment itself
// when it is accepted, so a save that fails (a purchase paid meanwhile from
// another terminal) leaves it open with what was typed. A payment of
// nothing is refused; a purchase paid nothing is no line of it.
class DialogPayment : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogPayment(QWidget *parent = nullptr);
    ~DialogPayment() override;

    bool validate() override;
    EntityPayment *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private Q_SLOTS:
    void onSupplierSelected();
    void onTabInvoiceSelected();
    void onTabItemSelected();
    void onPaid();

private:
    void fillPaymentTypes();
    // A line with nothing paid yet for each purchase of the supplier that
    // is not fully paid, earliest due first; children of the form.
    QList<EntityPaymentInvoices *> getPendingInvoices(EntitySupplier *supplier);

    Ui::DialogPayment *ui;
    BusinessPayment *m_business;
    TabPaymentInvoice *m_invoiceLines;
    TabPaymentExpenses *m_expenseLines;
    SupplierFields *m_supplier;
    CashAccountChoice *m_account;
    EntityPayment *m_payment = nullptr;
    bool m_accountOffered = false;
    // Why the lines make no total (two currencies); empty when they make one.
    QString m_mixedCurrencies;
    bool m_sized = false;
};

#endif
