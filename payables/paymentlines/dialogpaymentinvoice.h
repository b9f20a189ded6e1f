#ifndef DIALOGPAYMENTINVOICE_H
#define DIALOGPAYMENTINVOICE_H

#include "hyxdialog.h"

#include <QPointer>

class EntityPaymentInvoices;

namespace Ui {
class DialogPaymentInvoice;
}

// "Payment Form": what a payment pays on one purchase, from nothing up to
// what the purchase owes; "Remain :" is what it will still owe.
class DialogPaymentInvoice : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogPaymentInvoice(QWidget *parent = nullptr);
    ~DialogPaymentInvoice() override;

    bool validate() override;
    // Writes the amounts into the line.
    HYXEntity *getEntity() override;
    // The line to change; it stays its owner's.
    void setEntity(HYXEntity *entity) override;

private Q_SLOTS:
    void on_txtPaid_textChanged(const QString &);

protected:
    void retranslate() override;

private:
    void recalculate();

    Ui::DialogPaymentInvoice *ui;
    QPointer<EntityPaymentInvoices> m_line;
};

#endif
