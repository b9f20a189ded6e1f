/*
 * Counter form for a fast-food sale: the lines are kept in a detail tab, the member, agent and
 * employee come from lookup boxes, and the payment comes from CounterSaleDialog. Adding a line
 * recomputes the subtotal from every line's total, and choosing a member sets the customer name
 * and applies the member discount. setEntity spreads a stored sale over the form, copying its
 * invoice lines into fast-food lines; getEntity does the reverse, into a new sale or the one taken
 * over. editStoredSale shows the form modally and retries the update until it is stored or the
 * user stops.
 */
#include "dialogfastfood.h"
#include "ui_dialogfastfood.h"

#include "agenttextbox.h"
#include "appmessagebox.h"
#include "businessagent.h"
#include "businessemployee.h"
#include "businessmember.h"
#include "businesspenjualan.h"
#include "cashaccountchoice.h"
#include "employeetextbox.h"
#include "entityagent.h"
#include "entityemployee.h"
#include "entityfastfooddetail.h"
#include "entityinvoicedetail.h"
#include "entityinvoicefastfood.h"
#include "entitymember.h"
#include "hyxtableview.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "membertextbox.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tabfastfooddetail.h"

#include <QDate>

DialogFastFood::DialogFastFood(QWidget *parent)
    : CounterSaleDialog(parent)
    , ui(new Ui::DialogFastFood)
    , m_memberBusiness(PosBusinessRegistry::instance()->getMember())
    , m_agentBusiness(PosBusinessRegistry::instance()->getAgent())
    , m_employeeBusiness(PosBusinessRegistry::instance()->getEmployee())
{
    ui->setupUi(this);
    ui->datePay->setDate(QDate::currentDate());
    // The detail tab gets the notes field, and its ItemAdded signal drives onItemAdded.
    m_lines = new TabFastFoodDetail(this, ui->txtNotes);
    connect(m_lines, &TabFastFoodDetail::ItemAdded, this, &DialogFastFood::onItemAdded);
    setUpSale(widgetsOf(ui, m_lines, m_lines->tableView()));
    initLookupBoxes();
}

void DialogFastFood::editStoredSale(std::unique_ptr<SaleRecord> sale, QWidget *parent)
{
    // A sale that is not a fast-food sale opens no form, and the unique_ptr frees it.
    if (!qobject_cast<EntityInvoiceFastFood *>(sale.get()))
        return;
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    DialogFastFood form(nullptr);
    // The form takes the sale over from the unique_ptr.
    form.setEntity(sale.release());
    // After a failed update, the loop reopens the form with what was typed; cancelling, or closing
    // with form errors, ends the loop without storing.
    while (form.exec() == QDialog::Accepted && !form.hasErrors()) {
        HYXEntity *changed = form.getEntity();
        sales->clearErrors();
        if (sales->updateInvoice(changed))
            break;
        AppMessageBox::critical(parent, tr("Error"), sales->errorString());
    }
}

DialogFastFood::~DialogFastFood()
{
    delete ui;
}

void DialogFastFood::initLookupBoxes()
{
    m_memberBox = new MemberTextBox(ui->txtMember, m_memberBusiness);
    connect(m_memberBox, &HYXTextBoxExtender::onItemSelected, this, &DialogFastFood::onMemberSelected);
    m_agentBox = new AgentTextBox(ui->txtAgent, m_agentBusiness);
    connect(m_agentBox, &HYXTextBoxExtender::onItemSelected, this, &DialogFastFood::onAgentSelected);
    m_employeeBox = new EmployeeTextBox(ui->txtEmployee, m_employeeBusiness);
    connect(m_employeeBox, &HYXTextBoxExtender::onItemSelected, this, &DialogFastFood::onEmployeeSelected);
}

void DialogFastFood::onMemberSelected()
{
    m_member = keepCopy<EntityMember>(m_memberBox->getSelectedEntity(), m_memberBusiness);
    // With no member kept, the customer name is cleared and no discount is applied.
    if (!m_member) {
        ui->txtNamaPelanggan->clear();
        return;
    }
    ui->txtNamaPelanggan->setText(m_member->getNama());
    payment()->applyMemberDiscount(m_member);
}

void DialogFastFood::onAgentSelected()
{
    m_agent = keepCopy<EntityAgent>(m_agentBox->getSelectedEntity(), m_agentBusiness);
}

void DialogFastFood::onEmployeeSelected()
{
    m_employee = keepCopy<EntityEmployee>(m_employeeBox->getSelectedEntity(), m_employeeBusiness);
}

void DialogFastFood::onItemAdded()
{
    QList<Money *> totals;
    // Every line's total goes into the payment subtotal, and then the totals are recalculated.
    for (const EntityFastFoodDetail *line : m_lines->getDetails())
        totals.append(line->getTotal());
    payment()->setSubtotal(totals);
    recalculate();
}

void DialogFastFood::on_txtCredit_editingFinished()
{
    recalculate();
}

void DialogFastFood::setEntity(HYXEntity *entity)
{
    if (!takeEntity(m_record, entity))
        return;
    const Invoice *header = m_record->getInvoice();
    if (!header)
        return;
    ui->txtKode->setText(header->getInvoiceNo());
    m_agent = m_record->getAgent();
    if (m_agent)
        ui->txtAgent->setText(m_agent->getKode());
    m_employee = m_record->getEmployee();
    if (m_employee)
        ui->txtEmployee->setText(m_employee->getKode());
    m_member = m_record->getMember();
    // A stored sale without a member shows its pemesan name in the customer field instead.
    if (m_member) {
        ui->txtMember->setText(m_member->getKode());
        ui->txtNamaPelanggan->setText(m_member->getNama());
    } else {
        ui->txtNamaPelanggan->setText(m_record->getPemesan());
    }
    QList<EntityFastFoodDetail *> lines;
    // Each stored line is copied by item, quantity and unit price into a fast-food line for the
    // detail tab.
    for (const EntityInvoiceDetail *stored : m_record->getDetails())
        lines.append(copyLine<EntityFastFoodDetail>(stored->getItem(), stored->getQty(), stored->getPriceEach()));
    m_lines->setDetails(lines);
    showHeader(header);
    recalculate();
}

bool DialogFastFood::hasLines() const
{
    return !m_lines->getDetails().isEmpty();
}

HYXEntity *DialogFastFood::getEntity()
{
    if (!m_record)
        takeEntity(m_record, new EntityInvoiceFastFood);
    // A cleared member code drops a member chosen earlier; the employee and agent follow the same
    // rule through their own text fields.
    if (ui->txtMember->text().isEmpty())
        m_member = nullptr;
    m_record->setMember(m_member);
    m_record->setPemesan(ui->txtNamaPelanggan->text());
    QList<EntityInvoiceDetail *> details;
    for (const EntityFastFoodDetail *line : m_lines->getDetails())
        details.append(copyLine<EntityInvoiceDetail>(line->getItem(), line->getQty(), line->getPriceEach()));
    // The invoice lines are rebuilt from the detail tab on every call.
    m_record->setDetails(details);
    m_record->setEmployee(ui->txtEmployee->text().isEmpty() ? nullptr : m_employee.data());
    m_record->setAgent(ui->txtAgent->text().isEmpty() ? nullptr : m_agent.data());
    // The invoice header is written last, after the member, lines, employee and agent are set.
    writeHeader(m_record->getInvoice());
    return m_record;
}

void DialogFastFood::retranslate()
{
    ui->retranslateUi(this);
    // The form's own texts are retranslated first, then the base class's.
    CounterSaleDialog::retranslate();
}
