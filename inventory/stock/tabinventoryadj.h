#ifndef TABINVENTORYADJ_H
#define TABINVENTORYADJ_H

#include "apptab.h"

class BusinessInventory;
class BusinessItem;
class ItemTextBox;
class TableModelInventoryAdj;
class QWidget;

namespace Ui {
class TabInventoryAdj;
}

// The stock takes, narrowed to one item code. Adjustments are added and
// deleted, never edited: a wrong one is deleted and entered again.
class TabInventoryAdj : public AppTab
{
    Q_OBJECT

public:
    explicit TabInventoryAdj(QWidget *parent = nullptr);
    ~TabInventoryAdj() override;

public Q_SLOTS:
    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnAdd_clicked();
    void on_btnSearch_clicked();
    void on_btnDelete_clicked();
    void on_btnClose_clicked();
    void on_btnRefresh_clicked();
    void onItemSelected();

private:
    void deleteRow(int id);

    Ui::TabInventoryAdj *ui;
    BusinessInventory *m_business;
    BusinessItem *m_itemBusiness;
    ItemTextBox *m_lookup;
    QPointer<TableModelInventoryAdj> m_model;
};

#endif
