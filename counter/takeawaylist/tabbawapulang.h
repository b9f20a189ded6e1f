#ifndef TABBAWAPULANG_H
#define TABBAWAPULANG_H

#include "hyxtab.h"

#include <QPointer>

#include <memory>

class BusinessPenjualan;
class EntityBawaPulang;
class ListPager;
class TableModelBawaPulang;

namespace Ui {
class TabBawaPulang;
}

// The take-away orders screen: the open orders (or those of one status),
// newest first a page at a time (More, or scrolling to the end, loads the
// next; the count is that of the whole search), where a cashier takes a new order, changes one, takes its payment or
// cancels it. A new or changed order goes to the kitchen printers, a
// cancelled one gets its cancellation slip.
//
// Every action on selected rows works from their ids and reads each order
// again, so that the reload after one order frees nothing the next one
// uses; the grant is checked for each order.
class TabBawaPulang : public HYXTab
{
    Q_OBJECT

public:
    explicit TabBawaPulang(QWidget *parent = nullptr);
    ~TabBawaPulang() override;

    void refresh();

public Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnPay_clicked();
    void on_btnCancel_clicked();
    void on_btnRefresh_clicked();
    void on_btnClose_clicked();

protected:
    void retranslate() override;

private:
    void initFilters();
    // The stored order of a listed id, when the grant covers it; null,
    // after telling the user, when it cannot be read, is gone or is not
    // the user's to act on.
    std::unique_ptr<EntityBawaPulang> readOrder(int id, int permissionKey);
    bool allowed(int permissionKey) const;
    QList<int> selectedOrderIds() const;
    void editOrder(int id);
    // The savers of the order form: false, after telling the user, when the
    // order could not be stored; the kitchen slip follows a stored one.
    bool insertOrder(EntityBawaPulang *order);
    bool updateOrder(EntityBawaPulang *order);
    void payOrder(int id);
    void cancelOrder(int id);
    void showErrors(bool critical);
    void showCount();

    Ui::TabBawaPulang *ui;
    BusinessPenjualan *m_sales;
    QPointer<TableModelBawaPulang> m_model;
    ListPager *m_pager;
};

#endif
