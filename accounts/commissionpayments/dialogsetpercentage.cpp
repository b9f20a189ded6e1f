/*
 * Lets the user change the commission percentage of one commission line and shows the commission
 * it gives. setEntity puts a copy of the invoice's grand total and the line's percentage into the
 * fields. Every change of the percentage recomputes the commission through commissionOf. getEntity
 * writes the percentage and a copy of the shown commission back into that same line. The line is
 * only held through a guarded pointer, and the dialog creates a line of its own only when none was
 * set.
 */
#include "dialogsetpercentage.h"
#include "ui_dialogsetpercentage.h"

#include "appnumberedit.h"
#include "entitykomisiagendetail.h"
#include "invoice.h"
#include "money.h"

DialogSetPercentage::DialogSetPercentage(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogSetPercentage)
{
    ui->setupUi(this);
}

DialogSetPercentage::~DialogSetPercentage()
{
    delete ui;
}

Money *DialogSetPercentage::commissionOf(const Money *total, double percentage, QObject *parent)
{
    // The factor is the percentage over 100; for example, a total of 1,000,000 at 2.5 gives 0.025,
    // so the commission is 25,000. A missing total, or a null product, falls back to a zero
    // amount.
    Money *commission = total ? *total * (percentage / 100.0) : nullptr;
    if (!commission)
        commission = new Money(nullptr, 0.0, QString());
    // The parent passed is the field that shows the amount, so the amount is freed along with that
    // field.
    commission->setParent(parent);
    return commission;
}

Money *DialogSetPercentage::copyOf(const Money *money, QObject *parent)
{
    if (!money)
        return new Money(parent, 0.0, QString());
    return Money::copyOf(money, parent);
}

void DialogSetPercentage::setEntity(HYXEntity *entity)
{
    m_line = qobject_cast<EntityKomisiAgenDetail *>(entity);
    if (!m_line)
        return;
    const Invoice *invoice = m_line->getInvoice();
    // The invoice's total stays the invoice's, and the field gets a copy of it. A line without an
    // invoice shows a zero amount.
    ui->txtGrandTotal->setMoney(copyOf(invoice ? invoice->getGrandTotal() : nullptr, ui->txtGrandTotal));
    ui->txtPerc->setValue(m_line->getCommisionPerc());
    recalculate();
}

void DialogSetPercentage::on_txtPerc_textChanged(const QString &)
{
    recalculate();
}

void DialogSetPercentage::recalculate()
{
    ui->txtCommisionTotal->setMoney(
        commissionOf(ui->txtGrandTotal->getMoney(), ui->txtPerc->typedValue(), ui->txtCommisionTotal));
}

bool DialogSetPercentage::validate()
{
    const QString refusal = tr("Enter a valid value between 0-100");
    const double percentage = ui->txtPerc->typedValue();
    // The range is checked only when checkNumber passes. Both 0 and 100 are accepted.
    if (checkNumber(ui->txtPerc, tr("The commission percentage"), refusal) && (percentage < 0 || percentage > 100))
        addError(ui->txtPerc, refusal);
    return !hasErrors();
}

EntityKomisiAgenDetail *DialogSetPercentage::getEntity()
{
    // With no line set, a new line is made as the dialog's child.
    if (!m_line)
        m_line = new EntityKomisiAgenDetail(this);
    m_line->setCommisionPerc(ui->txtPerc->typedValue());
    // Recomputing here makes the copied commission match the percentage just written, even if no
    // text change was signalled.
    recalculate();
    // The copy is parented to the line, so the line owns its commission.
    m_line->setCommision(copyOf(ui->txtCommisionTotal->getMoney(), m_line));
    return m_line;
}

void DialogSetPercentage::retranslate()
{
    ui->retranslateUi(this);
}
