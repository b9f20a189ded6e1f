#ifndef DIALOGPIUTANG_H
#define DIALOGPIUTANG_H

#include "entitymember.h"
#include "entitypiutang.h"
#include "hyxdialog.h"

#include <QList>
#include <QPointer>

class BusinessBank;
class BusinessMember;
class BusinessPenjualan;
class CashAccountChoice;
class EntityPiutangDetail;
class MemberTextBox;
class QShowEvent;
class QWidget;
class TabPiutangInvoice;

namespace Ui {
class DialogPiutang;
}

// "Member Payment Form": what a member pays on his invoices that are not
// fully paid. Choosing the member lists those invoices; each is paid an
// amount, or all of them what is due. The form stores the payment itself
// when it is accepted (its amounts due and the invoices' in one
// transaction), so a save that fails leaves it open with what was typed and
// can be tried again. It owns the payment it edits or creates, the member
// and the lines it loaded.
class DialogPiutang : public HYXDialog
{
    Q_OBJECT

public:
    explicit DialogPiutang(QWidget *parent = nullptr);
    ~DialogPiutang() override;

    bool validate() override;
    EntityPiutang *getEntity() override;
    // Takes the stored payment over; its member can no longer change.
    void setEntity(HYXEntity *entity) override;
    bool save() override;

protected:
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private Q_SLOTS:
    void onMemberSelected();
    void onTabInvoiceSelected();
    void onPaid();

private:
    // The member's invoices not fully paid, as new lines owed what each
    // still owes; those of the invoices in skipped are left out.
    QList<EntityPiutangDetail *> loadOpenInvoices(const QList<int> &skipped = {});
    Money *linesTotal(QObject *parent) const;

    Ui::DialogPiutang *ui;
    BusinessMember *m_memberBusiness;
    BusinessPenjualan *m_business;
    TabPiutangInvoice *m_page;
    MemberTextBox *m_memberBox;
    CashAccountChoice *m_account;
    EntityPiutang *m_payment = nullptr;
    QPointer<EntityMember> m_member;
    // Holds what the open-invoice search loaded for the lines shown.
    QPointer<QObject> m_loaded;
    bool m_accountOffered = false;
};

#endif
