/*
 * Opening stock screen. The filter narrows the list by item code through findAll, and choosing an
 * item in the look-up puts its code into the filter. Edit opens the form for each selected row in
 * turn; each edit loads the row again with the update permission, runs the form modally and
 * refreshes the list.
 */
#include "tabstokawal.h"
#include "ui_tabstokawal.h"

#include "businessstokawal.h"
#include "dialogstokawal.h"
#include "entitystokawal.h"
#include "itemtextbox.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelstokawal.h"

#include <memory>

TabStokAwal::TabStokAwal(QWidget *parent)
    : ItemFilteredTab(PosBusinessRegistry::instance()->getBeginningBalance(), parent)
    , ui(new Ui::TabStokAwal)
    , m_business(PosBusinessRegistry::instance()->getBeginningBalance())
{
    ui->setupUi(this);
    // Order follows the Widgets fields: filter, view, search, refresh, close.
    setUpList({ui->txtFilter, ui->tbl, ui->btnSearch, ui->btnRefresh, ui->btnClose});
}

TabStokAwal::~TabStokAwal()
{
    delete ui;
}

HYXEntityModel *TabStokAwal::loadModel(const QString &filter)
{
    // No parent, because the list takes the model over.
    return new TableModelStokAwal(m_business->findAll(filter), nullptr);
}

void TabStokAwal::itemSelected()
{
    const EntityItem *item = lookup()->getSelectedEntity();
    // Only sets the text; the list changes on the next Search or Refresh.
    ui->txtFilter->setText(item ? item->getKode() : QString());
}

void TabStokAwal::on_btnEdit_clicked()
{
    // Item ids first: every edit reloads the list and frees its rows.
    QList<int> itemIds;
    const QList<HYXEntity *> rows = selectedEntities(view(), model());
    for (HYXEntity *entity : rows) {
        const auto row = qobject_cast<EntityStokAwal *>(entity);
        if (row && row->getItem())
            itemIds.append(row->getItem()->getId());
    }
    for (int itemId : itemIds)
        editRow(itemId);
}

void TabStokAwal::editRow(int itemId)
{
    // A null result ends the edit of this item with nothing else done here.
    std::unique_ptr<EntityStokAwal> row =
        RecordAccess::load<EntityStokAwal>(this, m_business, BusinessStokAwal::UPDATE_STOK_AWAL, itemId);
    if (!row)
        return;
    DialogStokAwal dialog(nullptr);
    // The form takes the row over, so the pointer is released rather than freed here.
    dialog.setEntity(row.release());
    dialog.exec();
    // Refresh runs after a cancel too, freeing the old rows, which is why on_btnEdit_clicked
    // collects ids first.
    refresh();
}

void TabStokAwal::retranslate()
{
    ui->retranslateUi(this);
}
