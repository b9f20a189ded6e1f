#ifndef TABITEM_H
#define TABITEM_H

#include "apptab.h"

class BusinessItem;
class BusinessJenisItem;
class TableModelItem;
class QWidget;

namespace Ui {
class TabItem;
}

// The list of every item, filtered by text and item type, with add, edit and
// delete through the item form.
class TabItem : public AppTab
{
    Q_OBJECT

public:
    explicit TabItem(QWidget *parent = nullptr);
    ~TabItem() override;

public Q_SLOTS:
    void refresh();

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
    void fillItemTypes();
    void editItem(int id);
    void deleteItem(int id);
    void dropModel();

    Ui::TabItem *ui;
    BusinessItem *m_business;
    BusinessJenisItem *m_typeBusiness;
    TableModelItem *m_model = nullptr;
};

#endif
