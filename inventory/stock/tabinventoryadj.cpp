#include "tabinventoryadj.h"
#include "ui_tabinventoryadj.h"

#include "appmessagebox.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "businessuseraccess.h"
#include "dialoginventoryadj.h"
#include "entitystocktake.h"
#include "itemtextbox.h"
#include "posbusinessregistry.h"
#include "tablemodelinventoryadj.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include <memory>

TabInventoryAdj::TabInventoryAdj(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabInventoryAdj)
    , m_business(PosBusinessRegistry::instance()->getInventory())
    , m_itemBusiness(PosBusinessRegistry::instance()->getItem())
{
    ui->setupUi(this);
    m_lookup = new ItemTextBox(ui->txtFilter, m_itemBusiness);
    connect(m_lookup, &ItemTextBox::onItemSelected, this, &TabInventoryAdj::onItemSelected);
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), ui->txtFilter);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    refresh();
}

TabInventoryAdj::~TabInventoryAdj()
{
    delete m_lookup;
    delete ui;
}

void TabInventoryAdj::refresh()
{
    const QString filter = ui->txtFilter->text().toLower();
    const QList<EntityStockTake *> rows = m_business->findAllStockTake(filter);
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    m_model = new TableModelInventoryAdj(rows, nullptr);
    showModel(ui->tbl, m_model);
    ui->tbl->setColumnWidth(1, 200);
    ui->tbl->setFocus();
}

void TabInventoryAdj::on_btnRefresh_clicked()
{
    refresh();
}

void TabInventoryAdj::on_btnSearch_clicked()
{
    refresh();
}

void TabInventoryAdj::onItemSelected()
{
    refresh();
}

void TabInventoryAdj::on_btnClose_clicked()
{
    closeTab();
}

void TabInventoryAdj::on_btnAdd_clicked()
{
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessInventory::INSERT_STOCKTAKE, nullptr))
        return;
    // The form stores the adjustment itself and stays open when that fails.
    DialogInventoryAdj dialog(nullptr);
    if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors())
        refresh();
}

void TabInventoryAdj::on_btnDelete_clicked()
{
    // Ids first: the refresh at the end frees the rows.
    const QList<int> ids = selectedEntityIds(ui->tbl, m_model);
    for (int id : ids)
        deleteRow(id);
    refresh();
}

void TabInventoryAdj::deleteRow(int id)
{
    std::unique_ptr<EntityStockTake> stockTake(m_business->findStockTake(id));
    if (!stockTake) {
        AppMessageBox::information(this, tr("Error"), tr("Can not find entity with id: %1").arg(id));
        return;
    }
    if (!BusinessUserAccess::checkAccess(m_business->getName(), BusinessInventory::DELETE_STOCKTAKE, stockTake.get()))
        return;
    if (stockTake->getItem()) {
        auto item = qobject_cast<EntityItem *>(m_itemBusiness->find(stockTake->getItem()->getId()));
        m_itemBusiness->clearErrors();
        if (item) {
            item->setParent(stockTake.get());
            stockTake->setItem(item);
        }
    }
    const QString name = stockTake->getItem() ? stockTake->getItem()->getNama() : QString();
    const auto answer = AppMessageBox::question(this, tr("Delete"),
                                                tr("Are you sure you want to delete this item: %1 ?").arg(name),
                                                QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_business->clearErrors();
    if (!m_business->stockTakeRemove(stockTake.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabInventoryAdj::retranslate()
{
    ui->retranslateUi(this);
}
