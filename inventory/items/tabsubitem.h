#ifndef TABSUBITEM_H
#define TABSUBITEM_H

#include "hyxtab.h"

#include <QPointer>

class BusinessGroupedItem;
class BusinessItem;
class EntityItem;
class TableModelGroupedItem;
class QWidget;

namespace Ui {
class TabSubItem;
}

// The components page of the item form: the stock items a grouped item is
// made of. Every add, change and delete is stored at once, whatever the
// item form does afterwards.
class TabSubItem : public HYXTab
{
    Q_OBJECT

public:
    explicit TabSubItem(QWidget *parent = nullptr);
    ~TabSubItem() override;

    // The grouped item shown; it stays the caller's.
    void setParentItem(EntityItem *item) { m_parentItem = item; }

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

private:
    void editComponent(int id);
    void deleteComponent(int id);

    Ui::TabSubItem *ui;
    BusinessGroupedItem *m_business;
    BusinessItem *m_itemBusiness;
    QPointer<EntityItem> m_parentItem;
    QPointer<TableModelGroupedItem> m_model;
};

#endif
