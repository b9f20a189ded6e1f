#ifndef TABSTOKAWAL_H
#define TABSTOKAWAL_H

#include "itemfilteredtab.h"

class BusinessStokAwal;
class QWidget;

namespace Ui {
class TabStokAwal;
}

// The opening stock of the items, narrowed to one item code, with the
// quantity and unit cost of a row edited in a small form. Rows come and go
// with their items, never here.
class TabStokAwal : public ItemFilteredTab
{
    Q_OBJECT

public:
    explicit TabStokAwal(QWidget *parent = nullptr);
    ~TabStokAwal() override;

protected:
    HYXEntityModel *loadModel(const QString &filter) override;
    // Narrows the list to the chosen item's code.
    void itemSelected() override;
    void retranslate() override;

private Q_SLOTS:
    void on_btnEdit_clicked();

private:
    void editRow(int itemId);

    Ui::TabStokAwal *ui;
    BusinessStokAwal *m_business;
};

#endif
