#ifndef TABCASHFLOW_H
#define TABCASHFLOW_H

#include "apptab.h"
#include "cashbookrows.h"

#include <QPointer>
#include <QString>

class BankTextBox;
class BusinessBank;
class BusinessCashFlow;
class ListPager;
class MoneyEdit;
class TableModelCashFlow;
class QWidget;

namespace Ui {
class TabCashFlow;
}

// "General Journal Entries": the cash book of a date range (every
// money-moving document, on the debit or credit side of its account),
// filtered by account and side, newest first a page at a time, with the
// total debit, total credit and ending balance of the whole filter. The
// manual journal entries are added, changed and deleted here; each grant
// is checked with the entry as stored, so an OWNER grant covers the user's
// own entries.
class TabCashFlow : public AppTab
{
    Q_OBJECT

public:
    explicit TabCashFlow(QWidget *parent = nullptr);
    ~TabCashFlow() override;

    // Reloads the list and the totals from the filters.
    void search();
    // Opens the stored entry of that number in its form.
    void editEntry(const QString &transNo);

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnRefresh_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnClose_clicked();

private:
    void fillTypes();
    void deleteEntry(const QString &transNo);
    QStringList selectedNumbers() const;
    void showTotals();
    void showCount();

    Ui::TabCashFlow *ui;
    BusinessBank *m_bankBusiness;
    BusinessCashFlow *m_journalBusiness;
    BankTextBox *m_accountBox;
    QPointer<TableModelCashFlow> m_model;
    ListPager *m_pager;
    CashBookTotals m_totals;
};

#endif
