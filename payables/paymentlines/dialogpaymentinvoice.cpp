/*
 * Edits what a payment pays on one purchase line. setEntity loads the line's due and paid amounts
 * into the money fields, and each edit of the paid text recomputes the remainder. validate refuses
 * an amount below 0 or above what is due, and getEntity writes new Money objects back into the
 * line. The line is held by a QPointer, so it reads as null if the line is deleted while the
 * dialog is open.
 */
#include "dialogpaymentinvoice.h"
#include "ui_dialogpaymentinvoice.h"

#include "entityacquisition.h"
#include "entitypaymentinvoices.h"
#include "money.h"

#include <QTimer>

DialogPaymentInvoice::DialogPaymentInvoice(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogPaymentInvoice)
{
    ui->setupUi(this);
    QLineEdit *paid = ui->txtPaid;
    // The zero-delay timer sets the focus once the event loop runs again, after setup and showing
    // are done. The field is the timer's context, so the call is dropped if the field is destroyed
    // first.
    QTimer::singleShot(0, paid, [paid]() { paid->setFocus(); });
}

DialogPaymentInvoice::~DialogPaymentInvoice()
{
    delete ui;
}

void DialogPaymentInvoice::retranslate()
{
    ui->retranslateUi(this);
}

void DialogPaymentInvoice::setEntity(HYXEntity *entity)
{
    m_line = qobject_cast<EntityPaymentInvoices *>(entity);
    // Anything other than a payment-invoice line leaves the dialog empty.
    if (!m_line)
        return;
    if (m_line->getAcquisition())
        ui->txtInvNo->setText(m_line->getAcquisition()->getNo());
    // The fields get copies parented to themselves, so the widgets never share the line's own
    // Money objects.
    ui->txtNetDue->setMoney(Money::copyOf(m_line->getAmountDue(), ui->txtNetDue));
    ui->txtPaid->setMoney(Money::copyOf(m_line->getAmountPaid(), ui->txtPaid));
    // What is typed pays the purchase: it is read in the purchase's currency.
    ui->txtPaid->setCurrency(ui->txtNetDue->currency());
    recalculate();
}

void DialogPaymentInvoice::on_txtPaid_textChanged(const QString &)
{
    recalculate();
}

void DialogPaymentInvoice::recalculate()
{
    const Money *due = ui->txtNetDue->getMoney();
    const QString currency = due ? due->getCurrency() : QString();
    // Text that is no amount pays nothing (the check refuses it), never the
    // amount the field held before.
    const qint64 paid = Money(nullptr, ui->txtPaid->typedValue(), currency).getRawAmount();
    // The remainder is due minus paid, in raw units: a due of 150.00 and a typed 40 show 110.00; a
    // typed 200 shows -50.00 until validate refuses it.
    ui->txtChange->setMoney(Money::fromRaw(Money::rawOf(due) - paid, currency, ui->txtChange));
}

bool DialogPaymentInvoice::validate()
{
    const double typed = ui->txtPaid->typedValue();
    if (!checkNumber(ui->txtPaid, tr("The amount paid"), tr("Enter a valid value for the amount paid")))
        return false;
    const Money *due = ui->txtNetDue->getMoney();
    // The typed value is turned into raw units of the due amount's currency, so both sides of the
    // comparison use the same units.
    const qint64 paid = Money(nullptr, typed, due ? due->getCurrency() : QString()).getRawAmount();
    // The purchase is paid at most what it owes.
    if (paid < 0)
        addError(ui->txtPaid, tr("The amount paid cannot be below 0"));
    else if (paid > Money::rawOf(due))
        addError(ui->txtPaid, tr("The amount paid cannot be more than the amount due"));
    return !hasErrors();
}

HYXEntity *DialogPaymentInvoice::getEntity()
{
    if (!m_line)
        return nullptr;
    // parse turns the typed text into the field's Money before it is read below.
    ui->txtPaid->parse();
    const QString currency = ui->txtNetDue->currency();
    Money *due = Money::copyOf(ui->txtNetDue->getMoney(), m_line);
    Money *paid = Money::fromRaw(Money::rawOf(ui->txtPaid->getMoney()), currency, m_line);
    // The old amounts are deleted only when the line owns them; amounts owned by another object
    // are left alone. The new ones already exist at this point.
    for (Money *earlier : {m_line->getAmountDue(), m_line->getAmountPaid()}) {
        if (earlier && earlier->parent() == m_line)
            delete earlier;
    }
    // A missing due becomes 0 in the field's currency, so the line is never given a null due.
    m_line->setAmountDue(due ? due : Money::fromRaw(0, currency, m_line));
    m_line->setAmountPaid(paid);
    return m_line;
}
