/*
 * Employee list tab built on EntityListTab: it supplies the employee business object and its
 * insert, update and delete permission keys, then builds the table model, the form and the delete
 * prompt when the base class asks for them.
 */
#include "tabemployee.h"
#include "ui_tabemployee.h"

#include "businessemployee.h"
#include "dialogemployee.h"
#include "entityemployee.h"
#include "posbusinessregistry.h"
#include "tablemodelemployee.h"

TabEmployee::TabEmployee(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getEmployee(),
                    {BusinessEmployee::TAMBAH_EMPLOYEE, BusinessEmployee::UPDATE_EMPLOYEE,
                     BusinessEmployee::DELETE_EMPLOYEE},
                    parent)
    , ui(new Ui::TabEmployee)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabEmployee::~TabEmployee()
{
    delete ui;
}

HYXEntityModel *TabEmployee::loadModel(const QString &filter)
{
    // A new model is built on each load with the tab as parent, filled from findAll with the
    // filter.
    return new TableModelEmployee(static_cast<BusinessEmployee *>(business())->findAll(filter), this);
}

HYXDialog *TabEmployee::createForm()
{
    return new DialogEmployee(nullptr);
}

QString TabEmployee::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete this employee: %1 ?")
        .arg(static_cast<EntityEmployee *>(record)->getNama());
}

void TabEmployee::listShown()
{
    // Column 2 holds the name.
    ui->tbl->setColumnWidth(2, 200);
}

void TabEmployee::retranslate()
{
    ui->retranslateUi(this);
    // The generated texts are reset before the base class retranslates its own.
    EntityListTab::retranslate();
}
