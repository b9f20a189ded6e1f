/*
 * Builds and drives the purchase order form. The constructor assembles the lines page, hands the
 * supplier and account widgets to the base document dialog, groups the totals widgets and sets the
 * F3 and F4 shortcuts. setEntity fills the widgets from a stored order, and getEntity writes them
 * back into that same order object, creating one on first use. Whenever the lines page reports an
 * added item, the subtotal is rebuilt from every line's total price and the totals are
 * recalculated. save stores what getEntity returns, and validate gathers every error before it
 * decides.
 */
#include "dialogpurchaseorder.h"
#include "ui_dialogpurchaseorder.h"

#include "appcontext.h"
#include "businessitem.h"
#include "businesspurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "purchasetotalsfields.h"
#include "tabpurchaseorderdetail.h"

#include <QDateTime>
#include <QShortcut>
#include <QTimer>

DialogPurchaseOrder::DialogPurchaseOrder(QWidget *parent)
    : PurchaseDocumentDialog(PosBusinessRegistry::instance()->getPurchaseOrder(), parent)
    , ui(new Ui::DialogPurchaseOrder)
{
    ui->setupUi(this);
    // The notes box is passed as the widget that Tab in the grid moves to next.
    m_page = new TabPurchaseOrderDetail(this, ui->txtNotes);
    m_page->setBusinessItem(PosBusinessRegistry::instance()->getItem());
    connect(m_page, &TabPurchaseOrderDetail::ItemAdded, this, &DialogPurchaseOrder::onItemAdded);
    ui->tabDetail->addTab(m_page, tr("[F3] Items"));

    setUpDocument({ui->txtSupplier, ui->txtSupplierName, ui->txtSupplierAddress, ui->txtSupplierPhone, ui->datePO,
                   ui->txtAPAccount, ui->lblAPAccount});
    // The status list is filled before anything reads its current data.
    setupStatus();

    const QString format = AppContext::instance()->getDateFormat();
    // Both dates use the application's date format and start at the current date and time, so a
    // new order defaults to now.
    for (QDateEdit *date : {ui->datePO, ui->dateShipped}) {
        date->setDisplayFormat(format);
        date->setDateTime(QDateTime::currentDateTime());
    }

    PurchaseTotalsFields::Widgets totals;
    totals.subTotal = ui->txtSubTotal;
    totals.discPerc = ui->txtDiscPerc;
    totals.discount = ui->txtDiscount;
    totals.taxPerc = ui->txtTaxPerc;
    totals.tax = ui->txtTax;
    totals.grandTotal = ui->txtGrandTotal;
    totals.deposit = ui->txtDeposit;
    // The totals group keeps these widget pointers, so it has to be built after setupUi.
    m_totals = new PurchaseTotalsFields(totals, this);

    auto *toLines = new QShortcut(QKeySequence(Qt::Key_F3), m_page);
    // The window context makes the shortcut fire anywhere in the form, not only while the page has
    // focus.
    toLines->setContext(Qt::WindowShortcut);
    connect(toLines, &QShortcut::activated, m_page, [this]() { m_page->setFocus(Qt::OtherFocusReason); });
    auto *toNotes = new QShortcut(QKeySequence(Qt::Key_F4), ui->txtNotes);
    toNotes->setContext(Qt::WindowShortcut);
    connect(toNotes, &QShortcut::activated, ui->txtNotes, [this]() { ui->txtNotes->setFocus(); });
    // A zero-time timer defers the focus change until the event loop runs after construction. The
    // context object drops the call if the box is already gone.
    QTimer::singleShot(0, ui->txtSupplier, [this]() { ui->txtSupplier->setFocus(); });
}

DialogPurchaseOrder::~DialogPurchaseOrder()
{
    // The page lets go of the lines before they go.
    delete m_page;
    delete ui;
}

void DialogPurchaseOrder::setupStatus()
{
    // Keeps the chosen row across a rebuild such as retranslate. On the first call the box is
    // empty, so -1 becomes 0, the "New" row. Each row's data is the enum value, so getEntity and
    // setEntity work by value rather than by text.
    const int current = ui->ddlPOStatus->currentIndex();
    ui->ddlPOStatus->clear();
    ui->ddlPOStatus->addItem(tr("New"), int(EntityPurchaseOrder::NEW));
    ui->ddlPOStatus->addItem(tr("Sent to Supplier"), int(EntityPurchaseOrder::RELEASED));
    ui->ddlPOStatus->addItem(tr("Received"), int(EntityPurchaseOrder::RECEIVED));
    ui->ddlPOStatus->addItem(tr("Order Changed"), int(EntityPurchaseOrder::CHANGE_ORDER));
    ui->ddlPOStatus->addItem(tr("Cancelled"), int(EntityPurchaseOrder::CANCELED));
    ui->ddlPOStatus->addItem(tr("Closed"), int(EntityPurchaseOrder::CLOSED));
    ui->ddlPOStatus->setCurrentIndex(qMax(current, 0));
}

void DialogPurchaseOrder::onItemAdded()
{
    // Lines whose total price was never set contribute a null pointer to this list.
    QList<Money *> totals;
    for (const EntityPurchaseOrderDetail *line : m_page->getDetails())
        totals.append(line->getTotalPrice());
    m_totals->setSubtotal(totals);
    m_totals->recalculate();
}

QString DialogPurchaseOrder::supplierKept() const
{
    BusinessPurchaseOrder *orders = PosBusinessRegistry::instance()->getPurchaseOrder();
    // The query may leave errors on the shared purchase order business object. They are cleared
    // here so that later calls there do not report them.
    const QString kept = orders->supplierKept(m_order);
    orders->clearErrors();
    return kept;
}

bool DialogPurchaseOrder::validate()
{
    // Every check runs even after one fails, so all errors are collected before hasErrors decides.
    validateSupplier();
    if (m_page->getDetails().isEmpty())
        addError(m_page, tr("Insert one or more item"));
    m_totals->validate(this);
    validateAccount();
    return !hasErrors();
}

EntityPurchaseOrder *DialogPurchaseOrder::getEntity()
{
    // The order is created on the first call, with the dialog as its parent. From then on
    // isNewDocument returns false.
    if (!m_order)
        m_order = new EntityPurchaseOrder(this);
    m_order->setSupplier(supplier());
    m_order->setDate(ui->datePO->dateTime());
    m_order->setShipDate(ui->dateShipped->dateTime());
    m_order->setDetails(m_page->getDetails());
    m_order->setStatus(ui->ddlPOStatus->currentData().toInt());
    m_order->setNote(ui->txtNotes->toPlainText());
    m_totals->writeTo(m_order);
    m_order->setBank(accountFor(m_order, m_order->getBank()));
    m_order->setNoRek(ui->txtNoRek->text());
    // The order reparents these removed lines to itself, so they are deleted with it.
    m_order->setDeletedDetails(m_page->getDeletedDetails());
    return m_order;
}

void DialogPurchaseOrder::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, the form is left unchanged.
    if (!takeEntity(m_order, entity))
        return;
    m_page->setDetails(m_order->getDetails());
    ui->txtNoPO->setText(m_order->getNo());
    ui->datePO->setDateTime(m_order->getDate());
    ui->dateShipped->setDateTime(m_order->getShipDate());
    // A stored status that is not in the list leaves the box on its current row.
    const int status = ui->ddlPOStatus->findData(m_order->getStatus());
    if (status >= 0)
        ui->ddlPOStatus->setCurrentIndex(status);
    ui->txtNotes->setPlainText(m_order->getNote());
    m_totals->fillFrom(m_order);
    showStored(m_order->getSupplier(), m_order->getBank());
    ui->txtNoRek->setText(m_order->getNoRek());
}

bool DialogPurchaseOrder::save()
{
    // getEntity refreshes the order from the widgets before it is stored.
    return store(getEntity());
}

void DialogPurchaseOrder::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi does not know about the page added in code, so its tab text is set again.
    // setupStatus rebuilds the status list and keeps the selected row.
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_page), tr("[F3] Items"));
    setupStatus();
    PurchaseDocumentDialog::retranslate();
}
