#ifndef TABALLKOMISIAGEN_H
#define TABALLKOMISIAGEN_H

#include "commissionlisttab.h"

class QWidget;

namespace Ui {
class TabAllKomisiAgen;
}

// Every dine-in and fast-food invoice of a date range that carries an
// agent, with the commission it earns and whether a payment holds it. Pay
// opens the payment form for an unpaid row's agent (all of the agent's
// pending invoices), or the payment that holds a paid row's invoice.
class TabAllKomisiAgen : public CommissionListTab
{
    Q_OBJECT

public:
    explicit TabAllKomisiAgen(QWidget *parent = nullptr);
    ~TabAllKomisiAgen() override;

    void refresh() override;

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnAdd_clicked();

private:
    // What Pay needs of a selected row, taken before the refresh frees
    // the rows.
    struct Selected
    {
        int invoiceId;
        int agentId;
        int status;
    };

    void payAgent(int agentId);
    // Opens the invoice's stored payment, once per payment in `opened`.
    void openPayment(int invoiceId, QList<int> *opened);
    void fillStatuses();

    Ui::TabAllKomisiAgen *ui;
};

#endif
