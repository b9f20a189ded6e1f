#ifndef TABINVENTORYADJ_H
#define TABINVENTORYADJ_H

#include "itemfilteredtab.h"

class BusinessInventory;
class HYXSortFilterProxyModel;
class QWidget;

namespace Ui {
class TabInventoryAdj;
}

// The stock takes, narrowed to one item code. Adjustments are added and
// deleted, never edited: a wrong one is deleted and entered again.
class TabInventoryAdj : public ItemFilteredTab
{
    Q_OBJECT

public:
    explicit TabInventoryAdj(QWidget *parent = nullptr);
    ~TabInventoryAdj() override;

    // Dates by the configured date format.
    HYXSortFilterProxyModel *createProxyModel() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    // Loads the list again.
    void itemSelected() override;
    void retranslate() override;

private Q_SLOTS:
    void on_btnAdd_clicked();
    void on_btnDelete_clicked();

private:
    void deleteRow(int id);

    Ui::TabInventoryAdj *ui;
    BusinessInventory *m_business;
};

#endif
