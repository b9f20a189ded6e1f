/*
 * The purchase form holds two line pages, one for free lines and one for lines received against a
 * purchase order, together with the supplier fields and a totals block. A line added on either
 * page triggers onItemAdded, which sums the lines' totals into the totals block. getEntity gathers
 * the form into the one purchase the dialog owns, creating it on the first call. setEntity splits
 * a stored purchase's lines back over the two pages, by whether they name an order line. save
 * stores what getEntity builds, and F3 and F4 switch between the pages.
 */
#include "dialogpurchases.h"
#include "ui_dialogpurchases.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "businessitem.h"
#include "businesspurchases.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "purchasetotalsfields.h"
#include "tabpurchasedetail.h"
#include "tabpurchasedetailpo.h"

#include <QDateTime>
#include <QShortcut>
#include <QTimer>

DialogPurchases::DialogPurchases(QWidget *parent)
    : PurchaseDocumentDialog(PosBusinessRegistry::instance()->getPurchases(), parent)
    , ui(new Ui::DialogPurchases)
{
    ui->setupUi(this);
    // Both date fields use the application's date format and start at the current date and time.
    const QString format = AppContext::instance()->getDateFormat();
    ui->datePurchase->setDisplayFormat(format);
    ui->dateDue->setDisplayFormat(format);
    ui->datePurchase->setDateTime(QDateTime::currentDateTime());
    ui->dateDue->setDateTime(QDateTime::currentDateTime());

    // Both pages share the notes field and the item business, and both report added lines to
    // onItemAdded.
    m_page = new TabPurchaseDetail(this, ui->txtNotes);
    m_page->setBusinessItem(PosBusinessRegistry::instance()->getItem());
    connect(m_page, &TabPurchaseDetail::ItemAdded, this, &DialogPurchases::onItemAdded);
    ui->tabDetail->addTab(m_page, tr("[F3] Purchases"));
    m_poPage = new TabPurchaseDetailPO(this, ui->txtNotes);
    m_poPage->setBusinessItem(PosBusinessRegistry::instance()->getItem());
    connect(m_poPage, &TabPurchaseDetailPO::ItemAdded, this, &DialogPurchases::onItemAdded);
    ui->tabDetail->addTab(m_poPage, tr("[F4] from Purchase Order"));
    ui->tabDetail->setCurrentWidget(m_page);

    setUpDocument({ui->txtSupplier, ui->txtSupplierName, ui->txtSupplierAddress, ui->txtSupplierPhone, ui->tabDetail,
                   ui->txtAPAccount, ui->lblAPAccount});

    PurchaseTotalsFields::Widgets totals;
    totals.subTotal = ui->txtSubTotal;
    totals.discPerc = ui->txtDiscPerc;
    totals.discount = ui->txtDiscount;
    totals.taxPerc = ui->txtTaxPerc;
    totals.tax = ui->txtTax;
    totals.grandTotal = ui->txtGrandTotal;
    totals.paid = ui->txtPaid;
    totals.credit = ui->txtCredit;
    totals.netDue = ui->txtNetDue;
    totals.netDueLabel = ui->lblNetDue;
    m_totals = new PurchaseTotalsFields(totals, this);
    m_totals->setNetDueTexts(tr("Change :"), tr("Less :"));

    auto *toLines = new QShortcut(QKeySequence(Qt::Key_F3), this);
    toLines->setContext(Qt::WindowShortcut);
    connect(toLines, &QShortcut::activated, this, &DialogPurchases::onTabItemSelected);
    auto *toOrder = new QShortcut(QKeySequence(Qt::Key_F4), this);
    toOrder->setContext(Qt::WindowShortcut);
    connect(toOrder, &QShortcut::activated, this, &DialogPurchases::onTabItemPOSelected);
    // A zero-delay timer gives the supplier field focus once the event loop runs, after the
    // constructor has returned.
    QTimer::singleShot(0, ui->txtSupplier, [this]() { ui->txtSupplier->setFocus(); });
}

DialogPurchases::~DialogPurchases()
{
    // The pages let go of the lines before they go.
    delete m_page;
    delete m_poPage;
    delete ui;
}

void DialogPurchases::onItemAdded()
{
    // Only the lines the purchase holds: an order line of which nothing
    // came is none.
    QList<Money *> totals;
    for (const EntityAcquisitionDetail *line : m_page->getDetails() + m_poPage->receivedDetails())
        totals.append(line->getTotalPrice());
    // The subtotal is set before recalculating, so the discount, tax and net due are worked out
    // from the new sum.
    m_totals->setSubtotal(totals);
    m_totals->recalculate();
}

void DialogPurchases::onTabItemSelected()
{
    ui->tabDetail->setCurrentWidget(m_page);
    m_page->setFocus(Qt::OtherFocusReason);
}

void DialogPurchases::onTabItemPOSelected()
{
    ui->tabDetail->setCurrentWidget(m_poPage);
    m_poPage->setFocus(Qt::OtherFocusReason);
}

void DialogPurchases::supplierChosen()
{
    EntitySupplier *chosen = supplier();
    const int ordered = m_poPage->orderSupplierId();
    // The user is asked only when a supplier is chosen, an order is loaded, the order's supplier
    // differs from the chosen one, and the order page holds lines.
    if (chosen && ordered != HYXEntity::NoValue && ordered != chosen->getId() && !m_poPage->getDetails().isEmpty()) {
        // The lines received against the other supplier's order go with
        // it, when the user agrees and may take them off.
        const QString question =
            tr("The lines received against purchase order %1 are not of supplier %2: they are taken off the "
               "purchase. Change the supplier?")
                .arg(m_poPage->orderNumber(), chosen->getKode());
        // If the user declines, or resetOrder fails, the order's supplier is put back through
        // restoreSupplier.
        if (AppMessageBox::question(this, tr("Question"), question, QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes
            || !m_poPage->resetOrder())
            restoreSupplier(ordered);
    }
    // The order page then gets whatever supplier() returns after any restore.
    m_poPage->setSupplier(supplier());
}

QString DialogPurchases::supplierKept() const
{
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    const QString kept = purchases->supplierKept(m_purchase);
    // The lookup's errors are cleared from the shared purchases business after the text is taken.
    purchases->clearErrors();
    return kept;
}

bool DialogPurchases::validate()
{
    // Every check runs before the verdict, so all errors are gathered in one pass.
    validateSupplier();
    // An order line of which nothing came is no line of the purchase.
    if (m_poPage->receivedDetails().isEmpty() && m_page->getDetails().isEmpty())
        addError(m_page, tr("Please add one or more items"));
    m_totals->validate(this);
    validateAccount();
    return !hasErrors();
}

EntityAcquisition *DialogPurchases::getEntity()
{
    // Only the first call creates the purchase, parented to the dialog; later calls refill the
    // same object.
    if (!m_purchase)
        m_purchase = new EntityAcquisition(this);
    m_purchase->setSupplier(supplier());
    m_purchase->setPurchaseDate(ui->datePurchase->date());
    m_purchase->setDueDate(ui->dateDue->date());
    m_purchase->setDetails(m_page->getDetails() + m_poPage->receivedDetails());
    // A stored order line left at 0 is deleted with the removed lines.
    m_purchase->setDeletedDetails(m_page->getDeletedDetails() + m_poPage->getDeletedDetails()
                                  + m_poPage->storedLeftOut());
    m_purchase->setPurchaseOrderId(m_poPage->getPurchaseOrderId());
    m_purchase->setNote(ui->txtNotes->toPlainText());
    m_purchase->setInvoiceNo(ui->txtInvoiceNo->text());
    m_totals->writeTo(m_purchase);
    // The account is chosen by accountFor from the purchase and the bank it already holds.
    m_purchase->setBank(accountFor(m_purchase, m_purchase->getBank()));
    return m_purchase;
}

void DialogPurchases::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, nothing in the form changes.
    if (!takeEntity(m_purchase, entity))
        return;
    QList<EntityAcquisitionDetail *> free;
    QList<EntityAcquisitionDetail *> received;
    for (EntityAcquisitionDetail *line : m_purchase->getDetails())
        (line->getPurchaseOrderDetailId() == HYXEntity::NoValue ? free : received).append(line);
    m_page->setDetails(free);
    m_poPage->setPurchaseId(m_purchase->getId());
    m_poPage->setDetails(received);
    m_poPage->setPurchaseOrderId(m_purchase->getPurchaseOrderId());
    m_poPage->setSupplier(m_purchase->getSupplier());
    ui->txtPurchaseNo->setText(m_purchase->getNo());
    ui->datePurchase->setDate(m_purchase->getPurchaseDate());
    ui->dateDue->setDate(m_purchase->getDueDate());
    ui->txtInvoiceNo->setText(m_purchase->getInvoiceNo());
    ui->txtNotes->setPlainText(m_purchase->getNote());
    m_totals->fillFrom(m_purchase);
    showStored(m_purchase->getSupplier(), m_purchase->getBank());
}

bool DialogPurchases::save()
{
    return store(getEntity());
}

void DialogPurchases::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi only resets the designer's texts, so the tab titles and net-due labels set in
    // code are rewritten here.
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_page), tr("[F3] Purchases"));
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_poPage), tr("[F4] from Purchase Order"));
    m_totals->setNetDueTexts(tr("Change :"), tr("Less :"));
    PurchaseDocumentDialog::retranslate();
}
