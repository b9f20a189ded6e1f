/*
 * Fills the shared entity list tab with the unit screen's widgets, the unit business object and
 * the unit form. The overrides give the base tab the unit model, the unit form and the unit delete
 * prompt.
 */
#include "tabsatuan.h"
#include "ui_tabsatuan.h"

#include "businesssatuan.h"
#include "dialogsatuan.h"
#include "entitysatuan.h"
#include "posbusinessregistry.h"
#include "tablemodelsatuan.h"

TabSatuan::TabSatuan(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getUnit(),
                    {BusinessSatuan::MANAGE_SATUAN, BusinessSatuan::MANAGE_SATUAN, BusinessSatuan::MANAGE_SATUAN},
                    parent)
    , ui(new Ui::TabSatuan)
{
    ui->setupUi(this);
    // setUpList needs the widgets that setupUi creates, so it must come after it.
    setUpList({ui->txtFilter, ui->tblSatuan, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabSatuan::~TabSatuan()
{
    delete ui;
}

HYXEntityModel *TabSatuan::loadModel(const QString &filter)
{
    // The model is parented to this tab, so it is freed with the tab if nothing frees it sooner.
    return new TableModelSatuan(static_cast<BusinessSatuan *>(business())->findAll(filter), this);
}

HYXDialog *TabSatuan::createForm()
{
    return new DialogSatuan(nullptr);
}

QString TabSatuan::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete this unit: %1 ?").arg(static_cast<EntitySatuan *>(record)->getNama());
}

void TabSatuan::retranslate()
{
    ui->retranslateUi(this);
    // The form's texts are reset first, then the base tab updates its own.
    EntityListTab::retranslate();
}
