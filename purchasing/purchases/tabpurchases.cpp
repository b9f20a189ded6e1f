#include "tabpurchases.h"
#include "ui_tabpurchases.h"

#include "appmessagebox.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businesssupplier.h"
#include "businessuseraccess.h"
#include "dialogpurchases.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitypurchaseorder.h"
#include "posbusinessregistry.h"
#include "purchasesfilter.h"
#include "suppliertextbox.h"
#include "tablemodelpurchases.h"

#include <memory>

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
    return new TableModelPurchases(firstPage<EntityAcquisition>(filter,
                                                                [this](const PurchasesFilter &paged) {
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

void TabPurchases::added(HYXDialog *form)
{
    askClosePurchaseOrder(qobject_cast<EntityAcquisition *>(form->getEntity()));
}

void TabPurchases::edited(HYXDialog *form)
{
    askClosePurchaseOrder(qobject_cast<EntityAcquisition *>(form->getEntity()));
}

void TabPurchases::askClosePurchaseOrder(const EntityAcquisition *purchase)
{
    if (!purchase || purchase->getPurchaseOrderId() == HYXEntity::NoValue)
        return;
    // Only this purchase's lines count, not what others received.
    for (const EntityAcquisitionDetail *line : purchase->getDetails()) {
        if (line->getQty() < line->getQtyOrdered())
            return;
    }
    BusinessPurchaseOrder *orders = PosBusinessRegistry::instance()->getPurchaseOrder();
    std::unique_ptr<HYXEntity> found(orders->find(purchase->getPurchaseOrderId()));
    orders->clearErrors();
    auto *order = qobject_cast<EntityPurchaseOrder *>(found.get());
    if (!order || order->getStatus() == EntityPurchaseOrder::CLOSED)
        return;
    const QString question =
        tr("You have received all items from Purchase Order No: %1. Do you want to close this Purchase Order now?")
            .arg(order->getNo());
    if (AppMessageBox::question(this, tr("Info"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!BusinessUserAccess::checkAccess(orders->getName(), BusinessPurchaseOrder::UPDATE_PO, order))
        return;
    order->setStatus(EntityPurchaseOrder::CLOSED);
    if (!orders->update(order))
        AppMessageBox::critical(this, tr("Error"), orders->errorString());
}

void TabPurchases::retranslate()
{
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
