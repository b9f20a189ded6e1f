/*
 * Implements the purchase order list on top of the generic document list tab. The constructor
 * passes the business object and its insert, update and delete permission keys, then hands over
 * the filter widgets and the table and action widgets. The base calls back here for the status and
 * search choices, the model for a filter text, a new form and the delete question.
 */
#include "tabpurchaseorder.h"
#include "ui_tabpurchaseorder.h"

#include "businesspurchaseorder.h"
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
    // Ties the supplier box to the filter text box for searching.
    m_supplierBox = SupplierTextBox::forFilter(ui->txtSupplier, ui->txtFilter);
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlStatus, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
}

TabPurchaseOrder::~TabPurchaseOrder()
{
    delete ui;
}

QList<DocumentListTab::Choice> TabPurchaseOrder::choices() const
{
    // The value 0 for "All" matches the filter's status 0, meaning any status. The other values
    // are the status enum, the same ones the form's status list uses.
    return {{tr("All"), 0},
            {tr("New"), int(EntityPurchaseOrder::NEW)},
            {tr("Sent to Supplier"), int(EntityPurchaseOrder::RELEASED)},
            {tr("Received"), int(EntityPurchaseOrder::RECEIVED)},
            {tr("Changed"), int(EntityPurchaseOrder::CHANGE_ORDER)},
            {tr("Cancelled"), int(EntityPurchaseOrder::CANCELED)},
            {tr("Closed"), int(EntityPurchaseOrder::CLOSED)}};
}

QList<DocumentListTab::Choice> TabPurchaseOrder::searchChoices() const
{
    // These values are PurchaseOrderFilter's SearchIn members.
    return {{tr("PO No."), int(PurchaseOrderFilter::Number)},
            {tr("Supplier Code"), int(PurchaseOrderFilter::SupplierCode)}};
}

HYXEntityModel *TabPurchaseOrder::loadModel(const QString &text)
{
    // The status choice is written into the filter's status member. The lambda runs the search
    // through the business object for whatever filter the base passes in.
    return firstPageModel<TableModelPurchaseOrder>(currentFilter(text, &PurchaseOrderFilter::status),
                                                   [this](const PurchaseOrderFilter &filter) {
                                                       return m_orders->findAll(filter);
                                                   });
}

HYXDialog *TabPurchaseOrder::createForm()
{
    // Each call builds a new form with no parent widget.
    return new DialogPurchaseOrder(nullptr);
}

QString TabPurchaseOrder::deleteQuestion(HYXEntity *record) const
{
    // The cast assumes the record is a purchase order, as every row of this list is.
    return tr("Are you sure you want to delete Purchase Order with No: %1 ?")
        .arg(static_cast<EntityPurchaseOrder *>(record)->getNo());
}

void TabPurchaseOrder::retranslate()
{
    ui->retranslateUi(this);
    // This tab's own widgets are retranslated first, then the base's.
    DocumentListTab::retranslate();
}
