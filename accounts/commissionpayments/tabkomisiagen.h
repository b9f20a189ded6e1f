#ifndef TABKOMISIAGEN_H
#define TABKOMISIAGEN_H

#include "commissionlisttab.h"

class QWidget;

namespace Ui {
class TabKomisiAgen;
}

// The agent commission payments of a date range, optionally of one agent
// and part of a number: add a payment, edit and delete the selected ones,
// each under the grant for that payment.
class TabKomisiAgen : public CommissionListTab
{
    Q_OBJECT

public:
    explicit TabKomisiAgen(QWidget *parent = nullptr);
    ~TabKomisiAgen() override;

    void refresh() override;

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();

private:
    void editPayment(int id);
    void deletePayment(int id);

    Ui::TabKomisiAgen *ui;
};

#endif
