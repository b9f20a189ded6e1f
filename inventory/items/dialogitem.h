#ifndef DIALOGITEM_H
#define DIALOGITEM_H

#include "entityitem.h"
#include "hyxdialog.h"

class BusinessBank;
class BusinessItem;
class BusinessJenisItem;
class BusinessSatuan;
class Money;
class MoneyEdit;
class QShowEvent;
class QWidget;
class TabGLAccounts;
class TabSubItem;

namespace Ui {
class DialogItem;
}

// Adds or edits one item with its prices, its three ledger accounts and,
// for a grouped item, its components. The form stores the item itself when
// it is accepted, so a save that fails leaves it open with what was typed.
// An item it creates is its child; one handed to it stays the caller's.
class DialogItem : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogItem(QWidget *parent = nullptr);
    ~DialogItem() override;

    void setEntity(HYXEntity *entity) override;
    EntityItem *getEntity() override;
    bool validate() override;
    bool save() override;

    // The components page, enabled only for a stored grouped item.
    TabSubItem *componentsPage() const { return m_components; }
    TabGLAccounts *accountsPage() const { return m_accounts; }

protected:
    void retranslate() override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_rbStok_toggled(bool checked);
    void on_rbService_toggled(bool checked);
    void on_cbGabungan_clicked();

private:
    void fillCombos();
    void showPrice(MoneyEdit *edit, Money *price);
    Money *takePrice(MoneyEdit *edit);
    void takeTypeAndUnit();
    void checkCode();
    void checkAccounts();
    void setComponentsEnabled(bool enabled);

    Ui::DialogItem *ui;
    EntityItem *m_item = nullptr;
    BusinessItem *m_business;
    BusinessJenisItem *m_typeBusiness;
    BusinessSatuan *m_unitBusiness;
    BusinessBank *m_bankBusiness;
    TabSubItem *m_components;
    TabGLAccounts *m_accounts;
};

#endif
