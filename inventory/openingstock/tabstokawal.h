#ifndef TABSTOKAWAL_H
#define TABSTOKAWAL_H

#include "hyxtab.h"

#include <QPointer>

class BusinessItem;
class BusinessStokAwal;
class ItemTextBox;
class TableModelStokAwal;
class QWidget;

namespace Ui {
class TabStokAwal;
}

// The opening stock of the items, narrowed to one item code, with the
// quantity and unit cost of a row edited in a small form. Rows come and go
// with their items, never here.
class TabStokAwal : public HYXTab
{
    Q_OBJECT

public:
    explicit TabStokAwal(QWidget *parent = nullptr);
    ~TabStokAwal() override;

public Q_SLOTS:
    void refresh();

protected:
    void retranslate() override;

private Q_SLOTS:
    void on_btnEdit_clicked();
    void on_btnRefresh_clicked();
    void on_btnSearch_clicked();
    void on_btnClose_clicked();
    void onItemSelected();

private:
    void editRow(int itemId);

    Ui::TabStokAwal *ui;
    BusinessStokAwal *m_business;
    BusinessItem *m_itemBusiness;
    ItemTextBox *m_lookup;
    QPointer<TableModelStokAwal> m_model;
};

#endif
