#include "tabpurchases.h"
#include "ui_tabpurchases.h"

#include "businesspurchases.h"
#include "businesssupplier.h"
#include "dialogpurchases.h"
#include "entityacquisition.h"
#include "posbusinessregistry.h"
#include "purchasesfilter.h"
#include "suppliertextbox.h"
#include "tablemodelpurchases.h"

TabPurchases::TabPurchases(QWidget *parent)
    : DocumentListTab(PosBusinessRegistry::instance()->getPurchases(),
                      {BusinessPurchases::INSERT_PURCHASE, BusinessPurchases::UPDATE_PURCHASE,
                       BusinessPurchases::DELETE_PURCHASE},
                      parent)
    , ui(new Ui::TabPurchases)
    , m_purchases(PosBusinessRegistry::instance()->getPurchases())
{
    ui->setupUi(this);
    m_supplierBox = new SupplierTextBox(ui->txtSupplier, PosBusinessRegistry::instance()->getSupplier());
    m_supplierBox->setNextFocusWidget(ui->txtFilter);
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlStatus, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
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

HYXEntityModel *TabPurchases::loadModel(const QString &text)
{
    PurchasesFilter filter = currentFilter<PurchasesFilter>(text);
    filter.status = choice();
    return new TableModelPurchases(firstPage<EntityAcquisition>(m_purchases,
                                                                [this, filter](HYXPaging *page) {
                                                                    PurchasesFilter paged = filter;
                                                                    paged.page = page;
                                                                    return m_purchases->findAll(paged);
                                                                }),
                                   nullptr);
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
    DocumentListTab::listShown();
    ui->tbl->setColumnWidth(3, 200);
}

void TabPurchases::retranslate()
{
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
