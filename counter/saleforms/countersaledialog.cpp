/*
 * Shared behavior of the counter sale forms. A form builds its ui, gathers its widgets with
 * widgetsOf and calls setUpSale once; this class then wires the payment block, the cash account
 * choice and the function keys. Edits to the payment fields go to SalePaymentFields, which
 * recomputes the totals. showHeader and writeHeader move an Invoice header into and out of the
 * widgets. On first show the cash-on-hand account is offered unless a stored sale is shown.
 */
#include "countersaledialog.h"

#include "appcontext.h"
#include "cashaccountchoice.h"
#include "entitybank.h"
#include "guestname.h"
#include "invoice.h"
#include "money.h"
#include "moneyedit.h"
#include "textfield.h"

#include <QDateEdit>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

CounterSaleDialog::CounterSaleDialog(QWidget *parent)
    : HYXDialog(parent)
{
}

void CounterSaleDialog::setUpSale(const Widgets &widgets)
{
    // Everything after this reads m_widgets, so the form must pass every widget filled in.
    m_widgets = widgets;
    m_widgets.date->setDisplayFormat(AppContext::instance()->getDateFormat());
    m_widgets.tabs->addTab(m_widgets.lines, tr("[F3] Menu"));
    m_payment = new SalePaymentFields(m_widgets.payment, this);
    m_payment->setNetDueTexts(tr("Change :"), tr("Less :"));
    m_cashAccount = new CashAccountChoice(m_widgets.cashAccount, m_widgets.cashAccountName, this);
    connect(m_cashAccount, &CashAccountChoice::accountChanged, this, &CounterSaleDialog::onCashAccountSelected);

    MoneyEdit *paid = m_widgets.payment.paid;
    MoneyEdit *credit = m_widgets.payment.credit;
    // The F9 and F10 lambdas use the target field as their context, so each connection ends with
    // the widget it focuses.
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this,
            &CounterSaleDialog::onTabItemSelected);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, paid,
            [paid]() { paid->setFocus(Qt::ShortcutFocusReason); });
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, credit,
            [credit]() { credit->setFocus(Qt::ShortcutFocusReason); });
    // Focus is set once the event loop runs, after the dialog is constructed and shown, so the
    // dialog's own initial focus cannot override it.
    QTimer::singleShot(0, paid, [paid]() { paid->setFocus(); });
}

void CounterSaleDialog::recalculate()
{
    m_payment->recalculate();
}

void CounterSaleDialog::on_txtDiscPerc_editingFinished()
{
    // Percent fields call percentFinished and amount fields amountFinished, each passing its own
    // widget so the payment block knows which of the pair was edited.
    m_payment->percentFinished(m_widgets.payment.discPerc);
}

void CounterSaleDialog::on_txtDiscount_editingFinished()
{
    m_payment->amountFinished(m_widgets.payment.discount);
}

void CounterSaleDialog::on_txtTaxPerc_editingFinished()
{
    m_payment->percentFinished(m_widgets.payment.taxPerc);
}

void CounterSaleDialog::on_txtTax_editingFinished()
{
    m_payment->amountFinished(m_widgets.payment.tax);
}

void CounterSaleDialog::on_txtServicePerc_editingFinished()
{
    m_payment->percentFinished(m_widgets.payment.servicePerc);
}

void CounterSaleDialog::on_txtService_editingFinished()
{
    m_payment->amountFinished(m_widgets.payment.service);
}

void CounterSaleDialog::on_txtPaid_textChanged(const QString &)
{
    // The net due follows the amount as it is typed.
    recalculate();
}

void CounterSaleDialog::on_txtCredit_textChanged(const QString &)
{
    recalculate();
}

void CounterSaleDialog::onCashAccountSelected()
{
    // The account box shows the chosen account's code and name itself.
}

void CounterSaleDialog::onTabItemSelected()
{
    m_widgets.tabs->setCurrentWidget(m_widgets.lines);
    m_widgets.linesFocus->setFocus(Qt::OtherFocusReason);
}

bool CounterSaleDialog::validate()
{
    // Errors are collected rather than returned early, so the cashier sees every problem at once.
    if (!hasLines())
        addError(m_widgets.tabs, tr("Add one or more menu"));
    m_payment->validate(this);
    m_cashAccount->validate(this);
    GuestName::validate(this, m_widgets.guestName, m_widgets.guestName->text());
    TextField::validate(this, m_widgets.notes, tr("The description"));
    return !hasErrors();
}

void CounterSaleDialog::showEvent(QShowEvent *event)
{
    HYXDialog::showEvent(event);
    // The flag limits the offer to the first show, so hiding and showing the form again keeps the
    // account the cashier chose.
    if (m_accountOffered)
        return;
    m_accountOffered = true;
    // A stored sale keeps the account that showHeader selected from its header.
    if (!showsStoredSale())
        m_cashAccount->chooseCashOnHand();
}

void CounterSaleDialog::retranslate()
{
    // The tab is found by its widget, so it is relabelled wherever it stands.
    m_widgets.tabs->setTabText(m_widgets.tabs->indexOf(m_widgets.lines), tr("[F3] Menu"));
    m_payment->setNetDueTexts(tr("Change :"), tr("Less :"));
    recalculate();
}

void CounterSaleDialog::showHeader(const Invoice *header)
{
    m_widgets.date->setDate(header->getInvoiceDate());
    m_payment->fillFrom(header);
    m_widgets.notes->setPlainText(header->getNote());
    // The account is selected by the code stored on the header.
    m_cashAccount->chooseByCode(header->getAcctCode());
}

void CounterSaleDialog::writeHeader(Invoice *header) const
{
    header->setInvoiceDate(m_widgets.date->date());
    m_payment->writeTo(header);
    header->setNote(m_widgets.notes->toPlainText());
    // The account code written is the one validate() accepted.
    header->setAcctCode(m_cashAccount->accountCode());
}

Money *CounterSaleDialog::totalOf(Money *priceEach, int qty, QObject *owner)
{
    // With no unit price there is no total, and the line gets null.
    if (!priceEach)
        return nullptr;
    // The product is a new Money; reparenting it to the owner frees it with the line. A price of
    // 2500 with qty 3 gives 7500.
    Money *total = *priceEach * qty;
    total->setParent(owner);
    return total;
}
