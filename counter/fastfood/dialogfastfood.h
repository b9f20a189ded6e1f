#ifndef DIALOGFASTFOOD_H
#define DIALOGFASTFOOD_H

#include "countersaledialog.h"

#include <QPointer>

#include <memory>

class AgentTextBox;
class BusinessAgent;
class BusinessEmployee;
class BusinessMember;
class EmployeeTextBox;
class EntityAgent;
class EntityEmployee;
class EntityInvoiceFastFood;
class EntityMember;
class MemberTextBox;
class SaleRecord;
class TabFastFoodDetail;

namespace Ui {
class DialogFastFood;
}

// The counter form of a fast-food sale: the lines and the payment in one
// form. It stores nothing itself: Save hands the sale to the saver its
// caller sets (the form stays open when that fails), or the caller saves
// the sale the form hands back.
//
// Ownership (HYXDialog's rule): the sale given to setEntity, or the new one
// getEntity makes, is the form's, and so are the invoice lines getEntity
// builds and the member, agent and waitress chosen in the lookups; the
// caller saves the sale before the form is destroyed.
class DialogFastFood : public CounterSaleDialog
{
    Q_OBJECT

public:
    explicit DialogFastFood(QWidget *parent = nullptr);
    ~DialogFastFood() override;

    // Opens a stored fast-food sale (the editor of its kind in SaleEditors)
    // and stores what was changed: a change that cannot be stored shows why
    // and brings the form back with what was typed.
    static void editStoredSale(std::unique_ptr<SaleRecord> sale, QWidget *parent);

    void setEntity(HYXEntity *entity) override;
    HYXEntity *getEntity() override;

public Q_SLOTS:
    void onMemberSelected();
    void onAgentSelected();
    void onEmployeeSelected();
    void onItemAdded();
    void on_txtCredit_editingFinished();

protected:
    bool showsStoredSale() const override { return m_record; }
    bool hasLines() const override;
    void retranslate() override;

private:
    void initLookupBoxes();

    Ui::DialogFastFood *ui;
    BusinessMember *m_memberBusiness;
    BusinessAgent *m_agentBusiness;
    BusinessEmployee *m_employeeBusiness;
    MemberTextBox *m_memberBox = nullptr;
    AgentTextBox *m_agentBox = nullptr;
    EmployeeTextBox *m_employeeBox = nullptr;
    TabFastFoodDetail *m_lines;
    EntityInvoiceFastFood *m_record = nullptr;
    QPointer<EntityMember> m_member;
    QPointer<EntityAgent> m_agent;
    QPointer<EntityEmployee> m_employee;
};

#endif
