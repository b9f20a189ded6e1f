#include "tabstokawal.h"
#include "ui_tabstokawal.h"

#include "appmessagebox.h"
#include "businessitem.h"
#include "businessstokawal.h"
#include "dialogstokawal.h"
#include "entitystokawal.h"
#include "itemtextbox.h"
#include "posbusinessregistry.h"
#include "recordaccess.h"
#include "tablemodelstokawal.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include <memory>

TabStokAwal::TabStokAwal(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabStokAwal)
    , m_business(PosBusinessRegistry::instance()->getBeginningBalance())
    , m_itemBusiness(PosBusinessRegistry::instance()->getItem())
{
    ui->setupUi(this);
    m_lookup = new ItemTextBox(ui->txtFilter, m_itemBusiness);
    connect(m_lookup, &ItemTextBox::onItemSelected, this, &TabStokAwal::onItemSelected);
    QTimer::singleShot(0, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    auto find = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), ui->txtFilter);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, ui->txtFilter, [this]() { ui->txtFilter->setFocus(); });
    refresh();
}

TabStokAwal::~TabStokAwal()
{
    delete m_lookup;
    delete ui;
}

void TabStokAwal::refresh()
{
    const QString filter = ui->txtFilter->text().toLower();
    const QList<EntityStokAwal *> rows = m_business->findAll(filter);
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    m_model = new TableModelStokAwal(rows, nullptr);
    showModel(ui->tbl, m_model);
    ui->tbl->setColumnWidth(1, 200);
    ui->tbl->setFocus();
}

void TabStokAwal::on_btnRefresh_clicked()
{
    refresh();
}

void TabStokAwal::on_btnSearch_clicked()
{
    refresh();
}

void TabStokAwal::on_btnClose_clicked()
{
    closeTab();
}

void TabStokAwal::onItemSelected()
{
    const EntityItem *item = m_lookup->getSelectedEntity();
    ui->txtFilter->setText(item ? item->getKode() : QString());
}

void TabStokAwal::on_btnEdit_clicked()
{
    // Item ids first: every edit reloads the list and frees its rows.
    QList<int> itemIds;
    const QList<HYXEntity *> rows = selectedEntities(ui->tbl, m_model);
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
    std::unique_ptr<EntityStokAwal> row =
        RecordAccess::load<EntityStokAwal>(this, m_business, BusinessStokAwal::UPDATE_STOK_AWAL, itemId);
    if (!row)
        return;
    DialogStokAwal dialog(nullptr);
    dialog.setEntity(row.release());
    dialog.exec();
    refresh();
}

void TabStokAwal::retranslate()
{
    ui->retranslateUi(this);
}
