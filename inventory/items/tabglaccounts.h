#ifndef TABGLACCOUNTS_H
#define TABGLACCOUNTS_H

#include "hyxtab.h"

class BankTextBox;
class BusinessBank;
class EntityBank;
class QLabel;
class QLineEdit;
class QWidget;

namespace Ui {
class TabGLAccounts;
}

// The item form's page of the three ledger accounts an item books to. The
// page owns the accounts it holds: those handed to it and those it loads for
// a choice in a lookup.
class TabGLAccounts : public HYXTab
{
    Q_OBJECT

public:
    explicit TabGLAccounts(QWidget *parent = nullptr);
    ~TabGLAccounts() override;

    EntityBank *getSalesAccount() const { return m_sales; }
    EntityBank *getInventoryAccount() const { return m_inventory; }
    EntityBank *getCostOfSalesAccount() const { return m_costOfSales; }
    // Null clears the choice and leaves the fields as they are.
    void setSalesAccount(EntityBank *account);
    void setInventoryAccount(EntityBank *account);
    void setCostOfSalesAccount(EntityBank *account);

protected:
    void retranslate() override;

private:
    void choose(EntityBank *&slot, EntityBank *account, QLineEdit *edit, QLabel *label);
    void takeChoice(BankTextBox *box, EntityBank *&slot, QLabel *label);

    Ui::TabGLAccounts *ui;
    BusinessBank *m_business;
    BankTextBox *m_salesBox;
    BankTextBox *m_inventoryBox;
    BankTextBox *m_costOfSalesBox;
    EntityBank *m_sales = nullptr;
    EntityBank *m_inventory = nullptr;
    EntityBank *m_costOfSales = nullptr;
};

#endif
