#include "tabpurchases.h"
#include "ui_tabpurchases.h"

#include "appmessagebox.h"
#include "businesspurchases.h"
#include "businesssupplier.h"
#include "currentmonth.h"
#include "dialogpurchases.h"
#include "entityacquisition.h"
#include "listpager.h"
#include "posbusinessregistry.h"
#include "purchasesfilter.h"
#include "suppliertextbox.h"
#include "tablemodelpurchases.h"

TabPurchases::TabPurchases(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getPurchases(),
                    {BusinessPurchases::INSERT_PURCHASE, BusinessPurchases::UPDATE_PURCHASE,
                     BusinessPurchases::DELETE_PURCHASE},
                    parent)
    , ui(new Ui::TabPurchases)
    , m_purchases(PosBusinessRegistry::instance()->getPurchases())
{
    ui->setupUi(this);
    m_pager = new ListPager(ui->tbl, ui->btnMore, this);
    m_supplierBox = new SupplierTextBox(ui->txtSupplier, PosBusinessRegistry::instance()->getSupplier());
    m_supplierBox->setNextFocusWidget(ui->txtFilter);
    fillChoices();
    clearFilter();
    connect(ui->btnClear, &QAbstractButton::clicked, this, [this]() {
        clearFilter();
        refresh();
    });
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete, nullptr,
               ui->btnClose});
}

TabPurchases::~TabPurchases()
{
    delete ui;
}

void TabPurchases::fillChoices()
{
    ui->ddlStatus->clear();
    ui->ddlStatus->addItem(tr("All"), 0);
    ui->ddlStatus->addItem(tr("Fully Paid"), int(EntityAcquisition::FULL_PAID));
    ui->ddlStatus->addItem(tr("Partially Paid"), int(EntityAcquisition::PARTIALLY_PAID));
    ui->ddlStatus->addItem(tr("Unpaid"), int(EntityAcquisition::UNPAID));
    ui->ddlFilter->clear();
    ui->ddlFilter->addItem(tr("Purchase No."), int(PurchasesFilter::Number));
    ui->ddlFilter->addItem(tr("Supplier Code"), int(PurchasesFilter::SupplierCode));
    ui->ddlFilter->addItem(tr("Invoice No"), int(PurchasesFilter::InvoiceNumber));
}

void TabPurchases::clearFilter()
{
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    ui->txtFilter->clear();
    ui->txtSupplier->clear();
    ui->ddlFilter->setCurrentIndex(0);
    ui->ddlStatus->setCurrentIndex(0);
}

HYXEntityModel *TabPurchases::loadModel(const QString &text)
{
    PurchasesFilter filter;
    filter.fromDate = ui->dateFrom->date();
    filter.toDate = ui->dateTo->date();
    filter.status = ui->ddlStatus->currentData().toInt();
    filter.searchText = text;
    filter.searchIn = ui->ddlFilter->currentData().toInt();
    filter.supplierCode = ui->txtSupplier->text().trimmed().toLower();
    const QList<EntityAcquisition *> rows = m_pager->firstPage<EntityAcquisition>([this, filter](HYXPaging *page) {
        PurchasesFilter paged = filter;
        paged.page = page;
        // The first page's failure is shown by the list itself.
        const bool later = page->hasAfter();
        m_purchases->clearErrors();
        const QList<EntityAcquisition *> found = m_purchases->findAll(paged);
        if (later && m_purchases->hasErrors())
            AppMessageBox::critical(this, tr("Error"), m_purchases->errorString());
        return found;
    });
    return new TableModelPurchases(rows, nullptr);
}

HYXDialog *TabPurchases::createForm()
{
    return new DialogPurchases(nullptr);
}

QString TabPurchases::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete Purchase with No: %1 ?")
        .arg(static_cast<EntityAcquisition *>(record)->getNo());
}

void TabPurchases::listShown()
{
    m_pager->showIn(model());
    ui->tbl->setColumnWidth(3, 200);
}

QList<int> TabPurchases::selectedRecordIds() const
{
    return selectedEntityIds(ui->tbl, model());
}

qint64 TabPurchases::listCount() const
{
    return m_pager->total();
}

void TabPurchases::retranslate()
{
    ui->retranslateUi(this);
    const int status = ui->ddlStatus->currentIndex();
    const int searchIn = ui->ddlFilter->currentIndex();
    fillChoices();
    ui->ddlStatus->setCurrentIndex(status);
    ui->ddlFilter->setCurrentIndex(searchIn);
    EntityListTab::retranslate();
}
