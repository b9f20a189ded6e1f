/*
 * Tab listing the stock takes for the chosen item, with add and delete. loadModel fetches them
 * from the inventory business using the filter text. The list is reloaded whenever an item is
 * chosen, an adjustment is added or deletions finish. Each deletion loads its stock take again by
 * id, checks delete access against it, swaps in its full item for the confirmation text and then
 * removes it.
 */
#include "tabinventoryadj.h"
#include "ui_tabinventoryadj.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "appsortfilterproxymodel.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "dialoginventoryadj.h"
#include "entitystocktake.h"
#include "posbusinessregistry.h"
#include "tablemodelinventoryadj.h"

#include <QMessageBox>

#include <memory>

TabInventoryAdj::TabInventoryAdj(QWidget *parent)
    : ItemFilteredTab(PosBusinessRegistry::instance()->getInventory(), parent)
    , ui(new Ui::TabInventoryAdj)
    , m_business(PosBusinessRegistry::instance()->getInventory())
{
    ui->setupUi(this);
    setUpList({ui->txtFilter, ui->tbl, ui->btnSearch, ui->btnRefresh, ui->btnClose});
}

TabInventoryAdj::~TabInventoryAdj()
{
    delete ui;
}

HYXSortFilterProxyModel *TabInventoryAdj::createProxyModel()
{
    return new AppSortFilterProxyModel(this);
}

HYXEntityModel *TabInventoryAdj::loadModel(const QString &filter)
{
    return new TableModelInventoryAdj(m_business->findAllStockTake(filter), nullptr);
}

void TabInventoryAdj::itemSelected()
{
    refresh();
}

void TabInventoryAdj::on_btnAdd_clicked()
{
    // Insert access is checked before the form opens, so a user without it never sees the form.
    if (!AccessCheck::allows(m_business->getName(), BusinessInventory::INSERT_STOCKTAKE))
        return;
    // The form stores the adjustment itself and stays open when that fails.
    DialogInventoryAdj dialog(nullptr);
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabInventoryAdj::on_btnDelete_clicked()
{
    // Ids first: the refresh at the end frees the rows.
    const QList<int> ids = selectedEntityIds(view(), model());
    for (int id : ids)
        deleteRow(id);
    refresh();
}

void TabInventoryAdj::deleteRow(int id)
{
    // The unique_ptr owns the loaded stock take, and the item swapped in below becomes its child,
    // so both are freed on every return path.
    std::unique_ptr<EntityStockTake> stockTake(m_business->findStockTake(id));
    if (!stockTake) {
        AppMessageBox::information(this, tr("Error"), tr("Can not find entity with id: %1").arg(id));
        return;
    }
    if (!AccessCheck::allows(m_business->getName(), BusinessInventory::DELETE_STOCKTAKE, stockTake.get()))
        return;
    // The item is looked up again through the item business so the question can show its name; if
    // that lookup fails, its errors are cleared and the item already on the stock take stays.
    if (stockTake->getItem()) {
        auto item = qobject_cast<EntityItem *>(itemBusiness()->find(stockTake->getItem()->getId()));
        itemBusiness()->clearErrors();
        if (item) {
            item->setParent(stockTake.get());
            stockTake->setItem(item);
        }
    }
    const QString name = stockTake->getItem() ? stockTake->getItem()->getNama() : QString();
    const auto answer =
        AppMessageBox::question(this, tr("Delete"), tr("Are you sure you want to delete this item: %1 ?").arg(name),
                                QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Errors are cleared first so that errorString reports only this removal.
    m_business->clearErrors();
    if (!m_business->stockTakeRemove(stockTake.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabInventoryAdj::retranslate()
{
    ui->retranslateUi(this);
}
