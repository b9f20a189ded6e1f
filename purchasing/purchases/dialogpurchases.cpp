#include "dialogpurchases.h"
#include "ui_dialogpurchases.h"

#include "appcontext.h"
#include "businessitem.h"
#include "businesspurchases.h"
#include "cashaccountchoice.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitybank.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "purchasetotalsfields.h"
#include "supplierfields.h"
#include "tabpurchasedetail.h"

#include <QDateTime>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

DialogPurchases::DialogPurchases(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogPurchases)
    , m_business(PosBusinessRegistry::instance()->getPurchases())
{
    ui->setupUi(this);
    const QString format = AppContext::instance()->getDateFormat();
    ui->datePurchase->setDisplayFormat(format);
    ui->dateDue->setDisplayFormat(format);
    ui->datePurchase->setDateTime(QDateTime::currentDateTime());
    ui->dateDue->setDateTime(QDateTime::currentDateTime());

    m_page = new TabPurchaseDetail(this, ui->txtNotes);
    m_page->setBusinessItem(PosBusinessRegistry::instance()->getItem());
    connect(m_page, &TabPurchaseDetail::ItemAdded, this, &DialogPurchases::onItemAdded);
    ui->tabDetail->addTab(m_page, tr("[F3] Purchases"));

    m_supplier = new SupplierFields({ui->txtSupplier, ui->txtSupplierName, ui->txtSupplierAddress, ui->txtSupplierPhone,
                                     ui->tabDetail},
                                    this);
    m_account =
        new CashAccountChoice(ui->txtAPAccount, ui->lblAPAccount, QStringLiteral("2000"),
                              {tr("Please select an Accounts Payable"), tr("Please select a valid Accounts Payable")},
                              this);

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
    QTimer::singleShot(0, ui->txtSupplier, [this]() { ui->txtSupplier->setFocus(); });
}

DialogPurchases::~DialogPurchases()
{
    // The page lets go of the lines before they go.
    delete m_page;
    delete ui;
}

void DialogPurchases::showEvent(QShowEvent *event)
{
    if (!m_purchase && !m_accountOffered) {
        m_accountOffered = true;
        m_account->chooseDefault();
    }
    HYXDialog::showEvent(event);
}

void DialogPurchases::onItemAdded()
{
    QList<Money *> totals;
    for (const EntityAcquisitionDetail *line : m_page->getDetails())
        totals.append(line->getTotalPrice());
    m_totals->setSubtotal(totals);
    m_totals->recalculate();
}

void DialogPurchases::onTabItemSelected()
{
    ui->tabDetail->setCurrentWidget(m_page);
    m_page->setFocus(Qt::OtherFocusReason);
}

bool DialogPurchases::validate()
{
    // A code typed over the choice without finishing the lookup is no
    // supplier: the purchase would go to the one chosen before.
    if (!m_supplier->chosen())
        addError(ui->txtSupplier, tr("Select a supplier"));
    if (m_page->getDetails().isEmpty())
        addError(m_page, tr("Please add one or more items"));
    m_account->validate(this);
    return !hasErrors();
}

EntityAcquisition *DialogPurchases::getEntity()
{
    if (!m_purchase)
        m_purchase = new EntityAcquisition(this);
    m_purchase->setSupplier(m_supplier->supplier());
    m_purchase->setPurchaseDate(ui->datePurchase->date());
    m_purchase->setDueDate(ui->dateDue->date());
    m_purchase->setDetails(m_page->getDetails());
    m_purchase->setDeletedDetails(m_page->getDeletedDetails());
    m_purchase->setNote(ui->txtNotes->toPlainText());
    m_purchase->setInvoiceNo(ui->txtInvoiceNo->text());
    m_totals->writeTo(m_purchase);
    EntityBank *bank = m_account->readChosen(m_purchase);
    if (EntityBank *earlier = m_purchase->getBank(); earlier && earlier->parent() == m_purchase)
        delete earlier;
    m_purchase->setBank(bank);
    return m_purchase;
}

void DialogPurchases::setEntity(HYXEntity *entity)
{
    if (!takeEntity(m_purchase, entity))
        return;
    m_page->setDetails(m_purchase->getDetails());
    m_supplier->show(m_purchase->getSupplier());
    ui->txtPurchaseNo->setText(m_purchase->getNo());
    ui->datePurchase->setDate(m_purchase->getPurchaseDate());
    ui->dateDue->setDate(m_purchase->getDueDate());
    ui->txtInvoiceNo->setText(m_purchase->getInvoiceNo());
    ui->txtNotes->setPlainText(m_purchase->getNote());
    m_totals->fillFrom(m_purchase);
    if (m_purchase->getBank())
        m_account->chooseByCode(m_purchase->getBank()->getKode());
}

bool DialogPurchases::save()
{
    return storeThrough(m_business, getEntity());
}

void DialogPurchases::retranslate()
{
    ui->retranslateUi(this);
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_page), tr("[F3] Purchases"));
    m_totals->setNetDueTexts(tr("Change :"), tr("Less :"));
    if (m_account->chosen())
        ui->lblAPAccount->setText(m_account->chosen()->getNama());
}
