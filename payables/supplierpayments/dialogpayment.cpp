/*
 * Dialog that edits one supplier payment. Picking a supplier fills the first page with that
 * supplier's open purchase invoices, and the second page takes expense items. Every added line
 * re-sums the total shown. validate checks the supplier, that something is paid in one currency,
 * the quantities, the account and the text lengths. getEntity copies the fields into the payment
 * the dialog keeps, and save passes it to the payment business object. setEntity shows a stored
 * payment, merges in the supplier's other open purchases and locks the supplier.
 */
#include "dialogpayment.h"
#include "ui_dialogpayment.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "businessitem.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "cashaccountchoice.h"
#include "datamapperpayment.h"
#include "entityacquisition.h"
#include "entitybank.h"
#include "entitypaymentexpenses.h"
#include "entitypaymentinvoices.h"
#include "hyxtableview.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "supplierfields.h"
#include "tabpaymentexpenses.h"
#include "tabpaymentinvoice.h"
#include "textfield.h"

#include <QDateTime>
#include <QSet>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

DialogPayment::DialogPayment(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogPayment)
    , m_business(PosBusinessRegistry::instance()->getPayment())
{
    ui->setupUi(this);
    ui->txtGrandTotal->fitLargeAmounts();
    m_invoiceLines = new TabPaymentInvoice(this);
    // Adding a line on either page re-sums the total.
    connect(m_invoiceLines, &ItemLineList::ItemAdded, this, &DialogPayment::onPaid);
    ui->tabDetail->addTab(m_invoiceLines, tr("[F3] Purchase Invoices"));
    m_expenseLines = new TabPaymentExpenses(this, ui->txtNotes);
    m_expenseLines->setBusinessItem(PosBusinessRegistry::instance()->getItem());
    connect(m_expenseLines, &ItemLineList::ItemAdded, this, &DialogPayment::onPaid);
    ui->tabDetail->addTab(m_expenseLines, tr("[F4] Items"));
    ui->tabDetail->setCurrentWidget(m_invoiceLines);

    m_supplier = new SupplierFields({ui->txtSupplier, ui->txtSupplierName, ui->txtSupplierAddress, ui->txtSupplierPhone,
                                     ui->tabDetail},
                                    this);
    connect(m_supplier, &SupplierFields::supplierPicked, this, &DialogPayment::onSupplierSelected);
    m_account =
        new CashAccountChoice(ui->txtCashAccount, ui->lblCashAccount, QStringLiteral("1020"),
                              {tr("Please select an Accounts Payable"), tr("Please select a valid Accounts Payable")},
                              this);
    fillPaymentTypes();
    ui->datePayment->setDisplayFormat(AppContext::instance()->getDateFormat());
    ui->datePayment->setDateTime(QDateTime::currentDateTime());

    // F3 and F4 work anywhere in the window, not only in the focused widget.
    const auto pageKey = [this](Qt::Key key, void (DialogPayment::*slot)()) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    pageKey(Qt::Key_F3, &DialogPayment::onTabInvoiceSelected);
    pageKey(Qt::Key_F4, &DialogPayment::onTabItemSelected);
    // Focus is given once the event loop runs, after the dialog is up.
    QTimer::singleShot(0, ui->txtSupplier, [this]() { ui->txtSupplier->setFocus(); });
}

DialogPayment::~DialogPayment()
{
    // The pages let go of the lines before they go.
    delete m_invoiceLines;
    delete m_expenseLines;
    delete ui;
}

void DialogPayment::fillPaymentTypes()
{
    ui->ddlType->clear();
    // Each type is kept as item data. setEntity finds the stored type by that data, and
    // retranslate relies on this fixed order to restore the index.
    ui->ddlType->addItem(tr("Cash"), int(EntityPayment::CASH));
    ui->ddlType->addItem(tr("Electronic funds transfer"), int(EntityPayment::ELECTRONIC));
    ui->ddlType->addItem(tr("Checks"), int(EntityPayment::CHECK));
}

void DialogPayment::showEvent(QShowEvent *event)
{
    // Opened as wide as the boxes want (the number, the supplier's name),
    // not only as wide as they can bear.
    if (!m_sized) {
        m_sized = true;
        resize(qMax(width(), sizeHint().width()), height());
    }
    // Only a new payment gets the default account, and only on its first show. A payment passed to
    // setEntity keeps the account it was stored with.
    if (!m_payment && !m_accountOffered) {
        m_accountOffered = true;
        m_account->chooseDefault();
    }
    HYXDialog::showEvent(event);
}

void DialogPayment::onSupplierSelected()
{
    m_invoiceLines->setEntities(getPendingInvoices(m_supplier->supplier()));
}

QList<EntityPaymentInvoices *> DialogPayment::getPendingInvoices(EntitySupplier *supplier)
{
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    // An error is shown, but lines are still built from whatever list came back.
    purchases->clearErrors();
    const QList<EntityAcquisition *> open = purchases->getPendingInvoiceBySupplier(supplier);
    if (purchases->hasErrors())
        AppMessageBox::critical(this, tr("Error"), purchases->errorString());
    QList<EntityPaymentInvoices *> lines;
    for (EntityAcquisition *purchase : open) {
        auto *line = new EntityPaymentInvoices(this);
        // The purchase is reparented to the new line, so it is freed with the line.
        purchase->setParent(line);
        line->setAcquisition(purchase);
        const QString currency = purchase->getGrandTotal() ? purchase->getGrandTotal()->getCurrency() : QString();
        // The amount due is computed in raw units: total minus paid minus other payment. For
        // example, 100000 − 30000 − 0 gives a due of 70000 and a paid amount of 0, both in the
        // total's currency (empty without a total).
        const qint64 due = Money::rawOf(purchase->getGrandTotal()) - Money::rawOf(purchase->getAmountPaid())
            - Money::rawOf(purchase->getOtherPayment());
        line->setAmountDue(Money::fromRaw(due, currency, line));
        line->setAmountPaid(Money::fromRaw(0, currency, line));
        lines.append(line);
    }
    return lines;
}

void DialogPayment::onTabInvoiceSelected()
{
    ui->tabDetail->setCurrentWidget(m_invoiceLines);
    m_invoiceLines->setFocus(Qt::OtherFocusReason);
}

void DialogPayment::onTabItemSelected()
{
    ui->tabDetail->setCurrentWidget(m_expenseLines);
    m_expenseLines->tableView()->setFocus(Qt::OtherFocusReason);
}

void DialogPayment::onPaid()
{
    // Every invoice line counts, including those still paying 0, together with each expense line's
    // amount.
    QList<Money *> amounts;
    for (const EntityPaymentInvoices *line : m_invoiceLines->getEntities())
        amounts.append(line->getAmountPaid());
    for (const EntityPaymentExpenses *line : m_expenseLines->getDetails())
        amounts.append(line->getAmount());
    // In the lines' currency; lines of two are not added up.
    m_mixedCurrencies = ui->txtGrandTotal->showSumOf(amounts);
}

bool DialogPayment::validate()
{
    if (!m_supplier->chosen())
        addError(ui->txtSupplier, tr("Select a supplier"));
    const QList<EntityPaymentExpenses *> expenses = m_expenseLines->getDetails();
    if (expenses.isEmpty() && m_invoiceLines->getEntities().isEmpty()) {
        addError(m_invoiceLines, tr("Please insert a Purchase Invoices or an Item"));
    } else {
        // The sum is redone here so the currency check and the zero check see the lines as they
        // are now. The zero check runs only when all lines share one currency.
        onPaid();
        if (!m_mixedCurrencies.isEmpty())
            addError(m_invoiceLines, m_mixedCurrencies);
        else if (Money::rawOf(ui->txtGrandTotal->getMoney()) == 0)
            addError(m_invoiceLines,
                     tr("The payment pays nothing: enter the amount paid on a purchase invoice or "
                        "add an item"));
    }
    // One error is added per line with a quantity of 0, naming its item.
    for (const EntityPaymentExpenses *line : expenses) {
        if (line->getQty() == 0)
            addError(m_expenseLines,
                     tr("The quantity received for this item: %1 should be more than zero")
                         .arg(line->getItem() ? line->getItem()->getNama() : QString()));
    }
    m_account->validate(this);
    TextField::validate(this, ui->txtCheck, tr("The check number"), DataMapperPayment::CheckNumberLength);
    TextField::validate(this, ui->txtRef, tr("The reference number"), DataMapperPayment::ReferenceLength);
    TextField::validate(this, ui->txtNotes, tr("The description"));
    // Errors from every check pile up, so all of them are reported at once.
    return !hasErrors();
}

EntityPayment *DialogPayment::getEntity()
{
    // The payment is made once and kept, so later saves from this dialog write the same object.
    if (!m_payment)
        m_payment = new EntityPayment(this);
    m_expenseLines->handOverNewLines(m_payment);
    m_payment->setSupplier(m_supplier->supplier());
    m_payment->setCheckNo(ui->txtCheck->text());
    onPaid();
    Money *total = Money::copyOf(ui->txtGrandTotal->getMoney(), m_payment);
    // The old total is deleted only if the payment owns it. A total loaded with another parent is
    // left alone.
    if (Money *earlier = m_payment->getGrandTotal(); earlier && earlier->parent() == m_payment)
        delete earlier;
    m_payment->setGrandTotal(total);
    m_payment->setDate(ui->datePayment->date());
    m_payment->setNoRef(ui->txtRef->text());
    m_payment->setNote(ui->txtNotes->toPlainText());
    m_payment->setInvoices(m_invoiceLines->getEntities());
    m_payment->setExpenses(m_expenseLines->getDetails());
    m_payment->setPaymentType(ui->ddlType->currentData().toInt());
    m_payment->setDeletedExpenses(m_expenseLines->getDeletedDetails());
    EntityBank *bank = m_account->readChosen(m_payment);
    // As with the total, the old bank is freed only when the payment owns it.
    if (EntityBank *earlier = m_payment->getBank(); earlier && earlier->parent() == m_payment)
        delete earlier;
    m_payment->setBank(bank);
    return m_payment;
}

void DialogPayment::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, the form stays as it was.
    if (!takeEntity(m_payment, entity))
        return;
    EntitySupplier *supplier = m_payment->getSupplier();
    m_supplier->show(supplier);
    // A stored payment's supplier cannot change.
    ui->txtSupplier->setEnabled(false);
    QList<EntityPaymentInvoices *> lines = m_payment->getInvoices();
    QSet<int> paidHere;
    for (const EntityPaymentInvoices *line : lines) {
        if (line->getAcquisition())
            paidHere.insert(line->getAcquisition()->getId());
    }
    if (supplier) {
        // An open purchase this payment already pays is dropped, and the stored line is kept with
        // its amounts. For example, stored lines on purchases 4 and open purchases 4 and 9 give
        // the stored 4 plus the open 9.
        for (EntityPaymentInvoices *pending : getPendingInvoices(supplier)) {
            if (pending->getAcquisition() && paidHere.contains(pending->getAcquisition()->getId()))
                delete pending;
            else
                lines.append(pending);
        }
    }
    m_invoiceLines->setEntities(lines);
    m_expenseLines->setDetails(m_payment->getExpenses());
    const int type = ui->ddlType->findData(m_payment->getPaymentType());
    // A stored type missing from the list leaves the current choice.
    if (type >= 0)
        ui->ddlType->setCurrentIndex(type);
    ui->txtCheck->setText(m_payment->getCheckNo());
    if (m_payment->getBank())
        m_account->chooseByCode(m_payment->getBank()->getKode());
    ui->txtRef->setText(m_payment->getNoRef());
    ui->txtPaymentNo->setText(m_payment->getNo());
    ui->datePayment->setDate(m_payment->getDate());
    ui->txtNotes->setPlainText(m_payment->getNote());
    // The shown total is a copy owned by the text box, so editing it leaves the payment's own
    // total unchanged.
    ui->txtGrandTotal->setMoney(Money::copyOf(m_payment->getGrandTotal(), ui->txtGrandTotal));
}

bool DialogPayment::save()
{
    // The entity is rebuilt from the form before it is stored.
    return storeThrough(m_business, getEntity());
}

void DialogPayment::retranslate()
{
    ui->retranslateUi(this);
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_invoiceLines), tr("[F3] Purchase Invoices"));
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_expenseLines), tr("[F4] Items"));
    // Refilling the types clears the selection, so the index is kept and set back.
    const int type = ui->ddlType->currentIndex();
    fillPaymentTypes();
    ui->ddlType->setCurrentIndex(type);
    // The account label is set again from the chosen account after the texts are refreshed.
    if (m_account->chosen())
        ui->lblCashAccount->setText(m_account->chosen()->getNama());
}
