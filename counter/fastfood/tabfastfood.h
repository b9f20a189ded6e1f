#ifndef TABFASTFOOD_H
#define TABFASTFOOD_H

#include "apptab.h"

#include <QPointer>
#include <QString>

class BusinessEmployee;
class BusinessPenjualan;
class EmployeeTextBox;
class EntityInvoiceFastFood;
class ListPager;
class TableModelFastFood;

namespace Ui {
class TabFastFood;
}

// The fast-food sales of a date range, of one status and one waitress,
// newest first a page at a time (More, or scrolling to the end, loads the
// next; the count is that of the whole search), and where a fast-food sale
// is taken: Add opens the sale form, stores the sale
// and offers its bill; Edit and Delete work on the selected sales, each read
// again by its id and checked against the user's grant for that sale.
class TabFastFood : public AppTab
{
    Q_OBJECT

public:
    explicit TabFastFood(QWidget *parent = nullptr);
    ~TabFastFood() override;

    // Runs the search and shows the sales.
    void refresh();

public Q_SLOTS:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDelete_clicked();
    void on_btnRefresh_clicked();
    void on_btnSearch_clicked();
    void on_btnClose_clicked();
    void onEmployeeSelected();

protected:
    void retranslate() override;

private:
    void initFilters();
    QList<int> selectedSaleIds() const;
    // The sale read again, checked against the grant of the key; null
    // (after telling the user) when it is gone or refused.
    std::unique_ptr<EntityInvoiceFastFood> loadChecked(int id, int permissionKey);
    void editSale(int id);
    void deleteSale(int id);
    void showCount(qint64 count);

    Ui::TabFastFood *ui;
    BusinessPenjualan *m_sales;
    BusinessEmployee *m_employees;
    EmployeeTextBox *m_employeeBox = nullptr;
    // The code of the waitress chosen in the lookup; empty for none.
    QString m_employeeCode;
    QPointer<TableModelFastFood> m_model;
    ListPager *m_pager;
    qint64 m_count = 0;
};

#endif
