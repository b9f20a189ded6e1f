/*
 * The agents tab, built on EntityListTab, which runs the filter, the buttons and the add, edit and
 * delete flow. This class supplies the agent table model, the agent form, the delete question and
 * a column width. It takes its permissions from BusinessAgent's three keys.
 */
#include "tabagent.h"
#include "ui_tabagent.h"

#include "businessagent.h"
#include "dialogagent.h"
#include "entityagent.h"
#include "posbusinessregistry.h"
#include "tablemodelagent.h"

TabAgent::TabAgent(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getAgent(),
                    {BusinessAgent::TAMBAH_AGENT, BusinessAgent::UPDATE_AGENT, BusinessAgent::DELETE_AGENT}, parent)
    , ui(new Ui::TabAgent)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabAgent::~TabAgent()
{
    delete ui;
}

HYXEntityModel *TabAgent::loadModel(const QString &filter)
{
    return new TableModelAgent(static_cast<BusinessAgent *>(business())->findAll(filter), this);
}

HYXDialog *TabAgent::createForm()
{
    return new DialogAgent(nullptr);
}

QString TabAgent::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete this agent: %1 ?").arg(static_cast<EntityAgent *>(record)->getNama());
}

void TabAgent::listShown()
{
    // Column 2 is the name column of TableModelAgent.
    ui->tbl->setColumnWidth(2, 200);
}

void TabAgent::retranslate()
{
    ui->retranslateUi(this);
    EntityListTab::retranslate();
}
