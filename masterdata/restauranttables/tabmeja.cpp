/*
 * The restaurant-table list tab. EntityListTab holds the list, filter and buttons, and this class
 * supplies the rows, the form and the delete prompt, guarded by the three table permissions.
 */
#include "tabmeja.h"
#include "ui_tabmeja.h"

#include "businessmeja.h"
#include "dialogmeja.h"
#include "entitymeja.h"
#include "kovarbusinessregistry.h"
#include "tablemodelmeja.h"

TabMeja::TabMeja(QWidget *parent)
    : EntityListTab(KovarBusinessRegistry::instance()->getTable(),
                    {BusinessMeja::TAMBAH_MEJA, BusinessMeja::UPDATE_MEJA, BusinessMeja::DELETE_MEJA}, parent)
    , ui(new Ui::TabMeja)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tblMeja, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabMeja::~TabMeja()
{
    delete ui;
}

HYXEntityModel *TabMeja::loadModel(const QString &filter)
{
    // The cast holds because the business object passed to the base is the registry's
    // BusinessMeja. The model is parented to the tab.
    return new TableModelMeja(static_cast<BusinessMeja *>(business())->findAll(filter), this);
}

HYXDialog *TabMeja::createForm()
{
    return new DialogMeja(nullptr);
}

QString TabMeja::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete this table: %1 ?").arg(static_cast<EntityMeja *>(record)->getNama());
}

void TabMeja::retranslate()
{
    ui->retranslateUi(this);
    // The form's own texts are redone before the base class's.
    EntityListTab::retranslate();
}
