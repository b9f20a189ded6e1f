/*
 * Runs the item list tab: setUpList wires the filter box, table and buttons, loadModel searches by
 * filter text and by the type chosen in a combo, and the item form does adding and editing. After
 * a grouped item is added, the same form opens again on the stored item.
 */
#include "tabitem.h"
#include "ui_tabitem.h"

#include "appsortfilterproxymodel.h"
#include "businessitem.h"
#include "businessjenisitem.h"
#include "dialogitem.h"
#include "entityitem.h"
#include "entityjenisitem.h"
#include "posbusinessregistry.h"
#include "tablemodelitem.h"

TabItem::TabItem(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getItem(),
                    {BusinessItem::INSERT_ITEM, BusinessItem::UPDATE_ITEM, BusinessItem::DELETE_ITEM, false, true},
                    parent)
    , ui(new Ui::TabItem)
    , m_typeBusiness(PosBusinessRegistry::instance()->getItemType())
{
    ui->setupUi(this);
    // Loaded before the combo is filled, so the first list holds every item.
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
               ui->btnRefresh, ui->btnClose});
    fillItemTypes();
}

TabItem::~TabItem()
{
    delete ui;
}

HYXSortFilterProxyModel *TabItem::createProxyModel()
{
    return new AppSortFilterProxyModel(this);
}

void TabItem::fillItemTypes()
{
    // The first entry, "All", carries an empty type code.
    ui->ddlItemType->clear();
    ui->ddlItemType->addItem(tr("All"), QString());
    const QList<EntityJenisItem *> types = m_typeBusiness->findAll(QString());
    // Errors from the type lookup are cleared rather than shown.
    m_typeBusiness->clearErrors();
    for (EntityJenisItem *type : types)
        ui->ddlItemType->addItem(type->getNama(), type->getKode());
    // The name and code are copied into the combo, so the loaded types are deleted here.
    qDeleteAll(types);
}

HYXEntityModel *TabItem::loadModel(const QString &filter)
{
    // An empty combo or the "All" entry gives an empty type code.
    const QString typeCode = ui->ddlItemType->currentData().toString();
    const QList<EntityItem *> items = static_cast<BusinessItem *>(business())->search(filter, typeCode);
    return new TableModelItem(QList<HYXEntity *>(items.cbegin(), items.cend()), this);
}

HYXDialog *TabItem::createForm()
{
    return new DialogItem(nullptr);
}

QString TabItem::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete this item: %1 ?").arg(static_cast<EntityItem *>(record)->getNama());
}

void TabItem::listShown()
{
    // The indexes follow TableModelItem's columns: 2 is name, 4 unit cost, 5 sales price and 6
    // stock.
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setColumnWidth(4, 150);
    ui->tbl->setColumnWidth(5, 150);
    ui->tbl->setColumnWidth(6, 150);
}

void TabItem::added(HYXDialog *form)
{
    auto item = static_cast<EntityItem *>(form->getEntity());
    if (!item->getIsGroup())
        return;
    // A grouped item takes its components once it is stored: the form opens
    // again on the stored item with its components page.
    form->setEntity(item);
    form->exec();
}

void TabItem::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi does not touch entries added in code, so "All" is retranslated here; the count
    // check covers an empty combo.
    if (ui->ddlItemType->count() > 0)
        ui->ddlItemType->setItemText(0, tr("All"));
    EntityListTab::retranslate();
}
