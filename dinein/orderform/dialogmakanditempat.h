#ifndef DIALOGMAKANDITEMPAT_H
#define DIALOGMAKANDITEMPAT_H

#include "entitymakanditempat.h"
#include "hyxdialog.h"

#include <QPointer>
#include <QString>

class EntityMeja;
class EntityMember;
class HYXBusinessLogic;
class MemberTextBox;
class TabMakanDitempatDetail;
class TableTextBox;

namespace Ui {
class DialogMakanDitempat;
}

// The order of one restaurant table as a waiter composes it: the table, a
// member or a guest's name, and the ordered lines with their total. It
// writes nothing itself: Save hands what getEntity gives to the saver the
// tables screen sets, and the form stays open, with everything entered,
// when the saver fails.
//
// An edited order keeps its date and status (the status of an order with
// invoices follows them) and its trail of tables, which grows by the old
// table when the edit moves the order; a new order is dated today and waits
// for the menu.
//
// Ownership (HYXDialog's rule): the form owns the order it edits and the
// one getEntity makes, and the tables and members it read.
class DialogMakanDitempat : public HYXDialog
{
    Q_OBJECT

public:
    DialogMakanDitempat(QWidget *parent = nullptr, EntityMeja *meja = nullptr);
    ~DialogMakanDitempat() override;

    bool validate() override;
    EntityMakanDitempat *getEntity() override;
    void setEntity(HYXEntity *entity) override;

    TabMakanDitempatDetail *lineList() const { return m_lines; }

public Q_SLOTS:
    void onTableSelected();
    void onMemberSelected();
    void onItemAdded();
    void onTabItemSelected();

protected:
    void retranslate() override;

private:
    void showTable();
    void updateTotal();

    Ui::DialogMakanDitempat *ui;
    EntityMakanDitempat *m_order = nullptr;
    QPointer<EntityMeja> m_meja;
    QPointer<EntityMember> m_member;
    // The table the edited order stood on, and its trail, when it was set.
    QString m_originalKode;
    QString m_originalTrail;
    bool m_editing = false;
    HYXBusinessLogic *m_tableBusiness;
    HYXBusinessLogic *m_memberBusiness;
    HYXBusinessLogic *m_itemBusiness;
    TableTextBox *m_tableBox;
    MemberTextBox *m_memberBox;
    TabMakanDitempatDetail *m_lines;
    // Why the lines make no total (two currencies); empty when they make one.
    QString m_mixedCurrencies;
};

#endif
