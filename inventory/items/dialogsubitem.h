#ifndef DIALOGSUBITEM_H
#define DIALOGSUBITEM_H

#include "entitygroupeditem.h"
#include "hyxdialog.h"

#include <QPointer>

class BusinessGroupedItem;
class BusinessItem;
class HYXBusinessLogic;
class InventoryTextBox;
class QWidget;

namespace Ui {
class DialogSubItem;
}

// One component of a grouped item: a stock item and its quantity. The form
// stores the component itself when it is accepted, so a refused or failed
// save leaves it open with what was typed. A component it creates is its
// child; one handed to it stays the caller's, and so does the parent item.
class DialogSubItem : public HYXDialog
{
    Q_OBJECT

public:
    DialogSubItem(QWidget *parent, HYXBusinessLogic *itemBusiness);
    ~DialogSubItem() override;

    void setParentItem(EntityItem *item) { m_parentItem = item; }
    void setEntity(HYXEntity *entity) override;
    EntityGroupedItem *getEntity() override;
    bool validate() override;
    bool save() override;

protected:
    void retranslate() override;

private Q_SLOTS:
    void onInvetorySelected();

private:
    void choose(EntityItem *item);
    bool chooseTypedCode();

    Ui::DialogSubItem *ui;
    BusinessItem *m_itemBusiness;
    BusinessGroupedItem *m_business;
    InventoryTextBox *m_lookup;
    // The form's own copy of the chosen stock item.
    EntityItem *m_chosen = nullptr;
    QPointer<EntityItem> m_parentItem;
    EntityGroupedItem *m_component = nullptr;
};

#endif
