/*
 * The purchases list tab. DocumentListTab builds the filter bar and grid, while this class
 * supplies the status and search choices and loads pages through BusinessPurchases::findAll. After
 * a purchase is added or edited, it checks whether that purchase's order is now fully received and
 * offers to close it. It changes the order only after the user agrees and holds the update grant.
 */
#include "tabpurchases.h"
#include "ui_tabpurchases.h"

#include "appmessagebox.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businessuseraccess.h"
#include "dialogpurchases.h"
#include "entityacquisition.h"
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
    m_supplierBox = SupplierTextBox::forFilter(ui->txtSupplier, ui->txtFilter);
    // The controls are passed in the positions setUpDocumentList expects; the null entry leaves
    // its slot empty.
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlStatus, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
}

TabPurchases::~TabPurchases()
{
    delete ui;
}

QList<DocumentListTab::Choice> TabPurchases::choices() const
{
    // The values are the entity's payment status constants; loadModel passes the chosen one to the
    // filter's status member through currentFilter.
    return {{tr("All"), 0},
            {tr("Fully Paid"), int(EntityAcquisition::FULL_PAID)},
            {tr("Partially Paid"), int(EntityAcquisition::PARTIALLY_PAID)},
            {tr("Unpaid"), int(EntityAcquisition::UNPAID)}};
}

QList<DocumentListTab::Choice> TabPurchases::searchChoices() const
{
    return {{tr("Purchase No."), int(PurchasesFilter::Number)},
            {tr("Supplier Code"), int(PurchasesFilter::SupplierCode)},
            {tr("Invoice No"), int(PurchasesFilter::InvoiceNumber)}};
}

HYXEntityModel *TabPurchases::loadModel(const QString &text)
{
    // Only the first page is loaded here, with a filter built from the controls and the text.
    return firstPageModel<TableModelPurchases>(currentFilter(text, &PurchasesFilter::status),
                                               [this](const PurchasesFilter &filter) {
                                                   return m_purchases->findAll(filter);
                                               });
}

HYXDialog *TabPurchases::createForm()
{
    return new DialogPurchases(nullptr);
}

QString TabPurchases::deleteQuestion(HYXEntity *record) const
{
    // The static_cast holds for rows of the TableModelPurchases that loadModel builds.
    return tr("Are you sure you want to delete Purchase with No: %1 ?")
        .arg(static_cast<EntityAcquisition *>(record)->getNo());
}

void TabPurchases::listShown()
{
    DocumentListTab::listShown();
    // Column 3 is Supplier in TableModelPurchases; it is widened after the base has set up the
    // list.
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
    // Only purchases received against an order can close one.
    if (!purchase || purchase->getPurchaseOrderId() == HYXEntity::NoValue)
        return;
    // What all the order's purchases received together, as stored.
    BusinessPurchaseOrder *orders = PosBusinessRegistry::instance()->getPurchaseOrder();
    const bool received = orders->isFullyReceived(purchase->getPurchaseOrderId());
    // Errors are cleared after each call, so a failed lookup ends the offer without a message and
    // leaves no error on the order business object.
    orders->clearErrors();
    if (!received)
        return;
    // find hands over the entity; unique_ptr frees it on every return path, including after
    // update.
    std::unique_ptr<HYXEntity> found(orders->find(purchase->getPurchaseOrderId()));
    orders->clearErrors();
    auto *order = qobject_cast<EntityPurchaseOrder *>(found.get());
    // An order that is already closed is not offered again.
    if (!order || order->getStatus() == EntityPurchaseOrder::CLOSED)
        return;
    const QString question =
        tr("You have received all items from Purchase Order No: %1. Do you want to close this Purchase Order now?")
            .arg(order->getNo());
    if (AppMessageBox::question(this, tr("Info"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The grant is checked only after the user says Yes; without it the order stays as it is.
    if (!BusinessUserAccess::checkAccess(orders->getName(), BusinessPurchaseOrder::UPDATE_PO, order))
        return;
    order->setStatus(EntityPurchaseOrder::CLOSED);
    // A failed update is shown; the status change is not undone on the in-memory order.
    if (!orders->update(order))
        AppMessageBox::critical(this, tr("Error"), orders->errorString());
}

void TabPurchases::retranslate()
{
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
