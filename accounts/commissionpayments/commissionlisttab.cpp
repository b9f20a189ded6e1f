/*
 * Holds the state the commission list screens share: the sales and agent business objects from the
 * registries, the filter widgets, the pager and the chosen agent's id. setUpFilter must run before
 * any refresh, because it makes the pager and the lookup. showRows then hands each new model to
 * the view and the pager and rewrites the count.
 */
#include "commissionlisttab.h"

#include "agenttextbox.h"
#include "appmessagebox.h"
#include "businessagent.h"
#include "businesspenjualan.h"
#include "currentmonth.h"
#include "entityagent.h"
#include "hyxentity.h"
#include "kovarbusinessregistry.h"
#include "listpager.h"
#include "posbusinessregistry.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

CommissionListTab::CommissionListTab(QWidget *parent)
    : AppTab(parent)
    , m_sales(KovarBusinessRegistry::instance()->getSales())
    , m_agentBusiness(PosBusinessRegistry::instance()->getAgent())
    , m_agentId(HYXEntity::NoValue)
{
}

CommissionListTab::~CommissionListTab()
{
    // The lookup is built without a QObject parent, so the tab frees it; it is still null if
    // setUpFilter never ran.
    delete m_agentLookup;
}

void CommissionListTab::setUpFilter(const Widgets &widgets)
{
    m_widgets = widgets;
    m_pager = new ListPager(widgets.view, widgets.more, this);
    showCurrentMonth(widgets.dateFrom, widgets.dateTo);
    m_agentLookup = new AgentTextBox(widgets.agent, m_agentBusiness);
    connect(m_agentLookup, &AgentTextBox::onItemSelected, this, &CommissionListTab::onAgentSelected);
}

void CommissionListTab::onAgentSelected()
{
    const EntityAgent *agent = m_agentLookup->getSelectedEntity();
    // Only the id is kept; a selection with no entity resets it to NoValue.
    m_agentId = agent ? agent->getId() : HYXEntity::NoValue;
}

void CommissionListTab::on_btnSearch_clicked()
{
    refresh();
}

void CommissionListTab::on_btnRefresh_clicked()
{
    refresh();
}

void CommissionListTab::on_btnClose_clicked()
{
    closeTab();
}

int CommissionListTab::chosenAgentId()
{
    // Agent 12 chosen and then the box emptied gives NoValue, not 12.
    if (m_widgets.agent->text().isEmpty())
        m_agentId = HYXEntity::NoValue;
    return m_agentId;
}

void CommissionListTab::clearErrors()
{
    m_sales->clearErrors();
}

void CommissionListTab::showErrors()
{
    if (m_sales->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_sales->errorString());
}

void CommissionListTab::showRows(HYXEntityModel *model)
{
    m_model = model;
    showModel(m_widgets.view, model);
    m_pager->showIn(model);
    m_widgets.view->setFocus();
    showCount();
}

void CommissionListTab::showCount()
{
    // m_model is a guarded pointer: before the first showRows, or once the model is gone, the
    // label is left as it is.
    if (m_model)
        m_widgets.count->setText(QString::number(m_pager->total()) + tr(" Items"));
}

void CommissionListTab::retranslate()
{
    // Rewrites the count so its translated suffix follows the language.
    showCount();
}
