#include "tabpurchaseorder.h"
#include "ui_tabpurchaseorder.h"

#include "businesspurchaseorder.h"
#include "businesssupplier.h"
#include "dialogpurchaseorder.h"
#include "entitypurchaseorder.h"
#include "posbusinessregistry.h"
#include "purchaseorderfilter.h"
#include "suppliertextbox.h"
#include "tablemodelpurchaseorder.h"

TabPurchaseOrder::TabPurchaseOrder(QWidget *parent)
    : DocumentListTab(PosBusinessRegistry::instance()->getPurchaseOrder(),
                      {BusinessPurchaseOrder::INSERT_PO, BusinessPurchaseOrder::UPDATE_PO,
                       BusinessPurchaseOrder::DELETE_PO},
                      parent)
    , ui(new Ui::TabPurchaseOrder)
    , m_orders(PosBusinessRegistry::instance()->getPurchaseOrder())
{
    ui->setupUi(this);
    m_supplierBox = new SupplierTextBox(ui->txtSupplier, PosBusinessRegistry::instance()->getSupplier());
    m_supplierBox->setNextFocusWidget(ui->txtFilter);
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlStatus, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
}

TabPurchaseOrder::~TabPurchaseOrder()
{
    delete ui;
}

void TabPurchaseOrder::fillChoices()
{
    ui->ddlStatus->clear();
    ui->ddlStatus->addItem(tr("All"), 0);
    ui->ddlStatus->addItem(tr("New"), int(EntityPurchaseOrder::NEW));
    ui->ddlStatus->addItem(tr("Sent to Supplier"), int(EntityPurchaseOrder::RELEASED));
    ui->ddlStatus->addItem(tr("Received"), int(EntityPurchaseOrder::RECEIVED));
    ui->ddlStatus->addItem(tr("Changed"), int(EntityPurchaseOrder::CHANGE_ORDER));
    ui->ddlStatus->addItem(tr("Cancelled"), int(EntityPurchaseOrder::CANCELED));
    ui->ddlStatus->addItem(tr("Closed"), int(EntityPurchaseOrder::CLOSED));
    ui->ddlFilter->clear();
    ui->ddlFilter->addItem(tr("PO No."), int(PurchaseOrderFilter::Number));
    ui->ddlFilter->addItem(tr("Supplier Code"), int(PurchaseOrderFilter::SupplierCode));
}

HYXEntityModel *TabPurchaseOrder::loadModel(const QString &text)
{
    PurchaseOrderFilter filter = currentFilter<PurchaseOrderFilter>(text);
    filter.status = choice();
    return new TableModelPurchaseOrder(firstPage<EntityPurchaseOrder>(filter,
                                                                      [this](const PurchaseOrderFilter &paged) {
                                                                          return m_orders->findAll(paged);
                                                                      }),
                                       nullptr);
}

HYXDialog *TabPurchaseOrder::createForm()
{
    return new DialogPurchaseOrder(nullptr);
}

QString TabPurchaseOrder::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete Purchase Order with No: %1 ?")
        .arg(static_cast<EntityPurchaseOrder *>(record)->getNo());
}

void TabPurchaseOrder::retranslate()
{
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
