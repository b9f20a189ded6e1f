/*
 * The users list tab. The base list tab drives search, add, edit and delete through the widgets
 * handed to setUpList. This class supplies the model of users found for the filter, the user form
 * and the delete question.
 */
#include "tabuser.h"
#include "ui_tabuser.h"

#include "appbusinessregistry.h"
#include "businessuser.h"
#include "dialoguser.h"
#include "entityuser.h"
#include "tablemodeluser.h"

TabUser::TabUser(QWidget *parent)
    : EntityListTab(AppBusinessRegistry::instance()->getUser(),
                    {BusinessUser::CREATE_USER, BusinessUser::UPDATE_USER, BusinessUser::DELETE_USER, true, true},
                    parent)
    , ui(new Ui::TabUser)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tblUser, ui->lblCount, ui->btnSearch, ui->btnAdd_2, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabUser::~TabUser()
{
    delete ui;
}

HYXEntityModel *TabUser::loadModel(const QString &filter)
{
    // The users findAll returns become the rows of a new model whose parent is this tab.
    return new TableModelUser(static_cast<BusinessUser *>(business())->findAll(filter), this);
}

QString TabUser::filterText() const
{
    return ui->txtFilter->text();
}

HYXDialog *TabUser::createForm()
{
    return new DialogUser(nullptr);
}

QString TabUser::deleteQuestion(HYXEntity *record) const
{
    // The question ends in the user name, as in "...delete user: ann?".
    return tr("Are you sure, you want to delete user: %1").arg(static_cast<EntityUser *>(record)->getUserName())
        + QLatin1Char('?');
}

void TabUser::retranslate()
{
    ui->retranslateUi(this);
    EntityListTab::retranslate();
}
