/*
 * Edits how much a member payment pays on one invoice line. setEntity fills in the invoice number,
 * the amount due and the amount paid, then runs the text-change handler so the remaining amount
 * shows at once. That handler subtracts the typed amount from the due in raw units of the due's
 * currency. validate keeps the amount between zero and the due. getEntity writes both amounts back
 * into the same line object.
 */
#include "dialogbayarpiutang.h"
#include "ui_dialogbayarpiutang.h"

#include "money.h"

DialogBayarPiutang::DialogBayarPiutang(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogBayarPiutang)
{
    ui->setupUi(this);
}

DialogBayarPiutang::~DialogBayarPiutang()
{
    delete ui;
}

void DialogBayarPiutang::setEntity(HYXEntity *entity)
{
    m_line = qobject_cast<EntityPiutangDetail *>(entity);
    if (!m_line)
        return;
    const Invoice *invoice = m_line->getInvoice();
    ui->txtInvNo->setText(invoice ? invoice->getInvoiceNo() : QString());
    ui->txtNetDue->setMoney(m_line->getAmountDue());
    ui->txtPaid->setMoney(m_line->getAmountPaid());
    // Called directly so the remaining amount is filled in when the form opens.
    on_txtPaid_textChanged(ui->txtPaid->text());
}

void DialogBayarPiutang::on_txtPaid_textChanged(const QString &)
{
    // What remains due follows the amount as it is typed.
    const double paid = ui->txtPaid->typedValue();
    const Money *due = ui->txtNetDue->getMoney();
    if (!due)
        return;
    // The typed number becomes money in the due's currency, so both raw amounts share one unit.
    // For example, a due of 150,000 with 100,000 typed leaves 50,000.
    const Money typed(nullptr, paid, due->getCurrency());
    ui->txtChange->setMoney(
        Money::fromRaw(due->getRawAmount() - typed.getRawAmount(), due->getCurrency(), ui->txtChange));
}

bool DialogBayarPiutang::validate()
{
    if (!checkNumber(ui->txtPaid, tr("The amount paid"), tr("Enter the amount paid")))
        return false;
    // An invoice is never paid less than nothing, nor more than it owes.
    const Money *due = ui->txtNetDue->getMoney();
    if (ui->txtPaid->value() < 0) {
        addError(ui->txtPaid, tr("The amount paid cannot be negative"));
    } else if (due) {
        const Money typed(nullptr, ui->txtPaid->typedValue(), due->getCurrency());
        // The comparison uses raw amounts in the same currency; typing exactly the due passes.
        if (typed.getRawAmount() > due->getRawAmount())
            addError(ui->txtPaid, tr("Enter at most the amount owed: %1").arg(ui->txtNetDue->text()));
    }
    return !hasErrors();
}

EntityPiutangDetail *DialogBayarPiutang::getEntity()
{
    // With no line set, there is nothing to write and null is returned.
    if (!m_line)
        return nullptr;
    const Money *due = ui->txtNetDue->getMoney();
    // The due is copied and parented to the line, so the line owns it.
    m_line->setAmountDue(Money::copyOf(due, m_line));
    // In the invoice's currency: the amounts of an invoice are summed.
    m_line->setAmountPaid(new Money(m_line, ui->txtPaid->getMoney()->getAmount(), due->getCurrency()));
    return m_line;
}

void DialogBayarPiutang::retranslate()
{
    ui->retranslateUi(this);
}
