#ifndef DIALOGCASHFLOW_H
#define DIALOGCASHFLOW_H

#include "hyxdialog.h"

class CashAccountChoice;
class EntityCashFlow;
class QWidget;

namespace Ui {
class DialogCashFlow;
}

// One manual journal entry: an amount on one account, debited or credited,
// with a date and a description. The account is chosen from the accounts,
// and the account that passed the check is the one stored; the amount is
// above zero. The entry goes on the chosen side, zero on the other.
class DialogCashFlow : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogCashFlow(QWidget *parent = nullptr);
    ~DialogCashFlow() override;

    bool validate() override;
    // The entry (the form's own, a new one for a new entry) filled from the
    // form; the number is the storage's to draw.
    HYXEntity *getEntity() override;
    // Takes the stored entry over and shows it.
    void setEntity(HYXEntity *entity) override;

protected:
    void retranslate() override;

private:
    void fillTypes();

    Ui::DialogCashFlow *ui;
    CashAccountChoice *m_account;
    EntityCashFlow *m_entry = nullptr;
};

#endif
