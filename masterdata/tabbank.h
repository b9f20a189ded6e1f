/*
 * Declares the account list tab with its widgets, its current table model and the bank business it
 * queries.
 */
#ifndef TABBANK_H
#define TABBANK_H

#include "hyxtab.h"

class BusinessBank;
class TableModelBank;
class QWidget;

namespace Ui {
class TabBank;
}

// The chart of accounts list with add, edit and delete through the account
// form.
class TabBank : public HYXTab
{
    Q_OBJECT

public:
    explicit TabBank(QWidget *parent = nullptr);
    ~TabBank() override;

    // Public; replaces the model with a fresh query on the filter text.
    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnClose_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnRefresh_clicked();

private:
    // Both load the account by id with the needed right before acting.
    void editAccount(int id);
    void deleteAccount(int id);
    void dropModel();

    Ui::TabBank *ui;
    // Owned by this tab; null until the first refresh and after dropModel.
    TableModelBank *m_model = nullptr;
    // Taken from the registry and never deleted by this tab.
    BusinessBank *m_business;
};

#endif
