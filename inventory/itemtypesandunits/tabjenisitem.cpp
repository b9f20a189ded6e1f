/*
 * The item-type list tab, built on EntityListTab, which drives the filter, the table, the count
 * and the buttons. This class supplies three things: a model from BusinessJenisItem::findAll, a
 * new DialogJenisItem for add and edit, and the delete question. Add, edit and delete are all
 * guarded by the one manage permission.
 */
#include "tabjenisitem.h"
#include "ui_tabjenisitem.h"

#include "businessjenisitem.h"
#include "dialogjenisitem.h"
#include "entityjenisitem.h"
#include "posbusinessregistry.h"
#include "tablemodeljenisitem.h"

TabJenisItem::TabJenisItem(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getItemType(),
                    {BusinessJenisItem::MANAGE_JENIS_ITEM, BusinessJenisItem::MANAGE_JENIS_ITEM,
                     BusinessJenisItem::MANAGE_JENIS_ITEM},
                    parent)
    , ui(new Ui::TabJenisItem)
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tblJenisItem, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
}

TabJenisItem::~TabJenisItem()
{
    delete ui;
}

HYXEntityModel *TabJenisItem::loadModel(const QString &filter)
{
    // The filter goes to findAll unchanged, and the mapper compares it against lower-cased
    // columns.
    return new TableModelJenisItem(static_cast<BusinessJenisItem *>(business())->findAll(filter), this);
}

HYXDialog *TabJenisItem::createForm()
{
    return new DialogJenisItem(nullptr);
}

QString TabJenisItem::deleteQuestion(HYXEntity *record) const
{
    // The record comes from this tab's model, so the cast to EntityJenisItem holds.
    return tr("Are you sure you want to delete this item: %1 ?").arg(static_cast<EntityJenisItem *>(record)->getNama());
}

void TabJenisItem::retranslate()
{
    ui->retranslateUi(this);
    // The base is retranslated after the designer texts, so its own texts are refreshed as well.
    EntityListTab::retranslate();
}
