#ifndef DIALOGINVENTORYADJ_H
#define DIALOGINVENTORYADJ_H

#include "entityitem.h"
#include "entitystocktake.h"
#include "hyxdialog.h"

#include <QDate>
#include <QPointer>
#include <QString>

class BankTextBox;
class BusinessBank;
class BusinessInventory;
class BusinessItem;
class ItemTextBox;
class QWidget;

namespace Ui {
class DialogInventoryAdj;
}

// Records one stock take against the item's stock on hand at a date. The form
// stores the adjustment itself when it is accepted, so a save that fails
// leaves it open with what was typed. The stock take it creates is its child.
class DialogInventoryAdj : public HYXDialog
{
    Q_OBJECT

public:
    enum Reason { BROKEN = 1, LOSS = 2, OTHER = 3 };

    explicit DialogInventoryAdj(QWidget *parent = nullptr);
    ~DialogInventoryAdj() override;

    bool validate() override;
    EntityStockTake *getEntity() override;
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void retranslate() override;

private Q_SLOTS:
    void onItemSelected();
    void on_ddlReason_currentIndexChanged(int index);
    void on_txtStok_textChanged(const QString &text);
    void on_dateQtyOnHand_dateChanged(const QDate &date);
    void on_dateQtyOnHand_editingFinished();
    void onSourceSelected();

private:
    void readQtyOnHand(const QDate &date);
    void recomputeNewQty();
    void chooseSourceByCode(const QString &code);
    void chooseItem(EntityItem *item);

    Ui::DialogInventoryAdj *ui;
    BusinessItem *m_itemBusiness;
    BusinessInventory *m_business;
    BusinessBank *m_bankBusiness;
    ItemTextBox *m_itemLookup;
    BankTextBox *m_bankLookup;
    EntityStockTake *m_stockTake = nullptr;
    // A copy the form owns, or the item of the stock take given to setEntity.
    QPointer<EntityItem> m_item;
    // The chosen account is kept by its code: the lookup frees its rows.
    QString m_sourceCode;
    bool m_hasSource = false;
};

#endif
