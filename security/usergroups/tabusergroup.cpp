/*
 * The user groups list built on EntityListTab. The constructor gives the base the business object,
 * the three permission keys and two flags, and setUpList hands over the form's widgets. The base
 * runs the list. This class supplies the model for a filter, the form for add and edit, and the
 * delete question.
 */
#include "tabusergroup.h"
#include "ui_tabusergroup.h"

#include "appbusinessregistry.h"
#include "businessusergroup.h"
#include "dialogusergroup.h"
#include "entityusergroup.h"
#include "usergrouptablemodel.h"

TabUserGroup::TabUserGroup(QWidget *parent)
    : EntityListTab(AppBusinessRegistry::instance()->getUserGroup(),
                    {BusinessUserGroup::CREATE_USER_GROUP, BusinessUserGroup::UPDATE_USER_GROUP,
                     BusinessUserGroup::DELETE_USER_GROUP, true, true},
                    parent)
    , ui(new Ui::TabUserGroup)
{
    ui->setupUi(this);
    // Must follow setupUi, because the widgets passed here exist only after it.
    setUpList({ui->txtFilter, ui->tblUserGroup, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabUserGroup::~TabUserGroup()
{
    delete ui;
}

HYXEntityModel *TabUserGroup::loadModel(const QString &filter)
{
    // The cast holds because the constructor passed the user-group business object to the base.
    return new UserGroupTableModel(static_cast<BusinessUserGroup *>(business())->findAll(filter), this);
}

HYXDialog *TabUserGroup::createForm()
{
    // A fresh form on every call.
    return new DialogUserGroup(nullptr);
}

QString TabUserGroup::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure, you want to delete user group: %1")
               .arg(static_cast<EntityUserGroup *>(record)->getGroupName())
        + QLatin1Char('?');
}

void TabUserGroup::retranslate()
{
    ui->retranslateUi(this);
    // Runs after retranslateUi, so texts the base sets on the widgets it was given are not left at
    // the form's defaults.
    EntityListTab::retranslate();
}
