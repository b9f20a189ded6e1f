#ifndef TABPIUTANGINVOICE_H
#define TABPIUTANGINVOICE_H

#include "apptab.h"

#include <QList>
#include <QPointer>

class EntityPiutangDetail;
class TableModelPiutangInvoice;
class QWidget;

namespace Ui {
class TabPiutangInvoice;
}

// The invoices page of the member payment form: one line per invoice with
// what was due on it before this payment and what this payment pays. Pay
// takes an amount for each selected invoice, Pay All Invoices pays every
// invoice what was due on it. The lines belong to the payment form; the
// page only shows and changes them, and says so with Paid().
class TabPiutangInvoice : public AppTab
{
    Q_OBJECT

public:
    explicit TabPiutangInvoice(QWidget *parent = nullptr);
    ~TabPiutangInvoice() override;

    QList<EntityPiutangDetail *> getDetails() const;
    void setDetails(const QList<EntityPiutangDetail *> &details);
    void refresh();

Q_SIGNALS:
    void Paid();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_pushButton_clicked();
    void on_btnPayAll_clicked();

private:
    // Hands the shown lines back before the model goes.
    void releaseLines();

    Ui::TabPiutangInvoice *ui;
    QList<QPointer<EntityPiutangDetail>> m_details;
    QPointer<TableModelPiutangInvoice> m_model;
};

#endif
