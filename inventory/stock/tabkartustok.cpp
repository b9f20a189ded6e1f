/*
 * Stock card tab: the user picks an item by code and a date range, which starts as the current
 * month. refresh pages that item's card rows from the inventory business, then asks for the
 * range's opening and closing balances. The pager keeps the fetch lambda, so later pages reuse the
 * same filter with only the page changed. showCount reads the pager's total, so it has to run
 * after the first page.
 */
#include "tabkartustok.h"
#include "ui_tabkartustok.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "itemtextbox.h"
#include "kartustokfilter.h"
#include "listpager.h"
#include "posbusinessregistry.h"
#include "tablemodelkartustok.h"

#include <QDate>
#include <QTimer>

TabKartuStok::TabKartuStok(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabKartuStok)
    , m_itemBusiness(PosBusinessRegistry::instance()->getItem())
    , m_business(PosBusinessRegistry::instance()->getInventory())
{
    ui->setupUi(this);
    m_pager = new ListPager(ui->tbl, ui->btnMore, this);
    const QString format = AppContext::instance()->getDateFormat();
    ui->dateFrom->setDisplayFormat(format);
    ui->dateTo->setDisplayFormat(format);
    const QDate today = QDate::currentDate();
    ui->dateFrom->setDate(QDate(today.year(), today.month(), 1));
    // The range covers the whole current month: in a 30-day month it runs from day 1 to day 30.
    ui->dateTo->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    m_lookup = new ItemTextBox(ui->txtKode, m_itemBusiness);
    connect(m_lookup, &ItemTextBox::onItemSelected, this, &TabKartuStok::onItemSelected);
    m_lookup->setNextFocusWidget(ui->tbl);
    // This runs before any item is chosen, with m_itemId still NoValue, so the balance boxes stay
    // empty until an item is picked.
    refresh();
    // Focus is deferred to the event loop so it lands after the tab is shown.
    QTimer::singleShot(0, ui->txtKode, [this]() { ui->txtKode->setFocus(); });
}

TabKartuStok::~TabKartuStok()
{
    delete m_lookup;
    delete ui;
}

void TabKartuStok::onItemSelected()
{
    // Closing the lookup without a choice keeps the item shown.
    const EntityItem *item = m_lookup->getSelectedEntity();
    if (!item)
        return;
    m_itemId = item->getId();
    ui->lblNama->setText(item->getNama());
    refresh();
}

void TabKartuStok::refresh()
{
    KartuStokFilter filter;
    filter.dateFrom = ui->dateFrom->date();
    filter.dateTo = ui->dateTo->date();
    filter.itemId = m_itemId;
    // The lambda copies filter, so pages the pager asks for after refresh returns keep this range
    // and item; each page clears errors first, so a failed page reports only its own error.
    const QList<EntityItemHistory *> rows = m_pager->firstPage<EntityItemHistory>([this, filter](HYXPaging *page) {
        KartuStokFilter paged = filter;
        paged.page = page;
        m_business->clearErrors();
        const QList<EntityItemHistory *> found = m_business->findAllKartuStok(paged);
        if (m_business->hasErrors())
            AppMessageBox::critical(this, tr("Error"), m_business->errorString());
        return found;
    });
    // m_model is a QPointer, so retranslate sees null once the model is gone.
    m_model = new TableModelKartuStok(rows, nullptr);
    showModel(ui->tbl, m_model);
    m_pager->showIn(m_model);
    // Balances are asked for only when an item is chosen; otherwise the boxes keep their previous
    // text.
    if (m_itemId != HYXEntity::NoValue) {
        int opening = 0;
        int closing = 0;
        m_business->clearErrors();
        if (m_business->kartuStokBalances(filter, &opening, &closing)) {
            ui->txtBeginingBalance->setText(QString::number(opening));
            ui->txtLastBalance->setText(QString::number(closing));
        } else {
            AppMessageBox::critical(this, tr("Error"), m_business->errorString());
        }
    }
    ui->tbl->setColumnWidth(0, 130);
    ui->tbl->setColumnWidth(1, 200);
    showCount();
}

void TabKartuStok::showCount()
{
    // The movements of the range and the row it opens with.
    const qint64 rows = m_itemId == HYXEntity::NoValue ? 0 : m_pager->total() + 1;
    ui->lblCount->setText(QString::number(rows) + tr(" Items"));
}

void TabKartuStok::on_btnRefresh_clicked()
{
    refresh();
}

void TabKartuStok::on_btnClose_clicked()
{
    closeTab();
}

void TabKartuStok::retranslate()
{
    ui->retranslateUi(this);
    if (m_model)
        showCount();
}
