#ifndef DIALOGBAWAPULANG_H
#define DIALOGBAWAPULANG_H

#include "entitybawapulang.h"
#include "entitymember.h"
#include "hyxdialog.h"

#include <QPointer>
#include <QString>

class BusinessMember;
class MemberTextBox;
class TabBawaPulangDetail;

namespace Ui {
class DialogBawaPulang;
}

// The form in which a take-away order is taken or changed: an optional
// member, the guest's name and the ordered lines, with their total. It
// writes nothing itself: Save hands what getEntity gives to the saver the
// take-away list sets (which stores it and sends the kitchen its slip), and
// the form stays open, with everything entered, when the saver fails.
//
// Ownership (HYXDialog's rule): the form owns the order it was given or
// made until the caller takes it back; the lines the line list made and
// the member chosen here become the order's children in getEntity.
class DialogBawaPulang : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogBawaPulang(QWidget *parent = nullptr);
    ~DialogBawaPulang() override;

    bool validate() override;
    // The order being changed, or a new one: its member, guest, lines and
    // removed lines from the form, dated today and waiting for the kitchen.
    EntityBawaPulang *getEntity() override;
    void setEntity(HYXEntity *entity) override;

    void recalculate();
    TabBawaPulangDetail *lineList() const { return m_lines; }
    EntityMember *chosenMember() const { return m_member; }

public Q_SLOTS:
    void onMemberSelected();
    void onItemAdded();
    void onTabItemSelected();

protected:
    void retranslate() override;

private:
    void initMemberBox();

    Ui::DialogBawaPulang *ui;
    EntityBawaPulang *m_order = nullptr;
    QPointer<EntityMember> m_member;
    BusinessMember *m_memberBusiness;
    TabBawaPulangDetail *m_lines;
    MemberTextBox *m_memberBox = nullptr;
    // Why the lines make no total (two currencies); empty when they make one.
    QString m_mixedCurrencies;
};

#endif
