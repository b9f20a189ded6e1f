/*
 * Member list tab on EntityListTab: it passes the member business object with its insert, update
 * and delete permission keys, and supplies the table model, the member form and the delete prompt
 * when the base class asks for them.
 */
#include "tabmember.h"
#include "ui_tabmember.h"

#include "businessmember.h"
#include "dialogmember.h"
#include "entitymember.h"
#include "posbusinessregistry.h"
#include "tablemodelmember.h"

TabMember::TabMember(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getMember(),
                    {BusinessMember::TAMBAH_MEMBER, BusinessMember::UPDATE_MEMBER, BusinessMember::DELETE_MEMBER},
                    parent)
    , ui(new Ui::TabMember)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabMember::~TabMember()
{
    delete ui;
}

HYXEntityModel *TabMember::loadModel(const QString &filter)
{
    return new TableModelMember(static_cast<BusinessMember *>(business())->findAll(filter), this);
}

HYXDialog *TabMember::createForm()
{
    return new DialogMember(nullptr);
}

QString TabMember::deleteQuestion(HYXEntity *record) const
{
    // The prompt names the member, for example member 1 for the seed row.
    return tr("Are you sure you want to delete this member: %1 ?").arg(static_cast<EntityMember *>(record)->getNama());
}

void TabMember::listShown()
{
    ui->tbl->setColumnWidth(2, 200);
}

void TabMember::retranslate()
{
    ui->retranslateUi(this);
    // Generated texts are reset before the base class retranslates its own.
    EntityListTab::retranslate();
}
