#ifndef TABMAKANDITEMPAT_H
#define TABMAKANDITEMPAT_H

#include "hyxtab.h"

#include <QList>
#include <QPointer>
#include <QString>

class BusinessMeja;
class BusinessPenjualan;
class HYXBusinessLogic;
class EntityMakanDitempat;
class TableModelMakanDitempat;

namespace Ui {
class TabMakanDitempat;
}

// The waiter's and cashier's list of dine-in sales: every restaurant table
// with its open orders, a free table as one "Empty" row. From it an order is
// opened on a table (or more items go onto the table's open order), edited,
// cancelled, paid, and its order list printed. The kitchen gets a slip of
// what each add or edit changed and of each cancelled order.
//
// The actions that change an order check the grant for the action, then,
// for Edit, Cancel and Pay, again with each order read afresh, so that an
// OWNER grant acts only on the user's own orders. The rows chosen are
// remembered by their ids before the first one is handled: the list reloads
// after each row of Add, Edit and Pay, which frees the rows it showed.
class TabMakanDitempat : public HYXTab
{
    Q_OBJECT

public:
    explicit TabMakanDitempat(QWidget *parent = nullptr);
    ~TabMakanDitempat() override;

    // Lists the tables and their open orders again, by the filter.
    void refresh();

public Q_SLOTS:
    void on_btnSearch_clicked();
    void on_btnRefresh_clicked();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnPay_clicked();
    void on_btnDelete_clicked();
    void on_btnPrint_clicked();
    void on_btnClose_clicked();

protected:
    void retranslate() override;

private:
    // What an action needs of a selected row, taken before any is handled.
    struct Row
    {
        int orderId;
        int mejaId;
        QString mejaNama;
        bool isEmpty() const;
    };

    QList<Row> selectedRows() const;
    bool allowed(int permissionKey) const;
    // Checks the grant for the action, then runs it on every selected row;
    // false when refused.
    bool actOnSelected(int permissionKey, void (TabMakanDitempat::*action)(const Row &));
    // The order of the row read afresh and checked for the grant; null (the
    // user has been told) for a free table (emptyText, %1 the table's name),
    // an order gone meanwhile or a refusal. The caller owns it.
    EntityMakanDitempat *orderToActOn(const Row &row, int permissionKey, const QString &emptyText);
    void showErrors(HYXBusinessLogic *business);

    // Each runs the order form, which stays open until its order is
    // stored (the saver below) or the user cancels.
    void addOrder(const Row &row);
    void editOrder(const Row &row);
    // The savers: each stores the form's order, prints the kitchen slip of
    // what it changed, or tells the user why it did not store it.
    bool insertOrder(EntityMakanDitempat *order);
    bool addToOpenOrder(int orderId, EntityMakanDitempat *added);
    bool updateOrder(EntityMakanDitempat *edited);
    void cancelOrder(const Row &row);
    void payOrder(const Row &row);
    void showCount();

    Ui::TabMakanDitempat *form;
    QPointer<TableModelMakanDitempat> model;
    BusinessPenjualan *sales;
    BusinessMeja *tables;
};

#endif
