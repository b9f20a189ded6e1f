/*
 * Shows the payment form's invoice lines in a TableModelPiutangInvoice and lets the user set what
 * this payment pays on each. The lines are kept as QPointers, so lines freed elsewhere drop out of
 * getDetails. Each refresh first takes the lines back from the old model and then builds a new one
 * from the live lines.
 */
#include "tabpiutanginvoice.h"
#include "ui_tabpiutanginvoice.h"

#include "dialogbayarpiutang.h"
#include "entitypiutangdetail.h"
#include "money.h"
#include "tablemodelpiutanginvoice.h"

TabPiutangInvoice::TabPiutangInvoice(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabPiutangInvoice)
{
    ui->setupUi(this);
    refresh();
}

TabPiutangInvoice::~TabPiutangInvoice()
{
    releaseLines();
    delete ui;
}

QList<EntityPiutangDetail *> TabPiutangInvoice::getDetails() const
{
    QList<EntityPiutangDetail *> details;
    for (const QPointer<EntityPiutangDetail> &line : m_details) {
        if (line)
            details.append(line);
    }
    return details;
}

void TabPiutangInvoice::setDetails(const QList<EntityPiutangDetail *> &details)
{
    // The old model hands its lines back before the list is replaced.
    releaseLines();
    m_details.clear();
    for (EntityPiutangDetail *line : details)
        m_details.append(line);
    refresh();
}

void TabPiutangInvoice::releaseLines()
{
    if (m_model)
        m_model->takeEntities();
}

void TabPiutangInvoice::refresh()
{
    releaseLines();
    const QList<EntityPiutangDetail *> details = getDetails();
    m_model = new TableModelPiutangInvoice(details, nullptr);
    showModel(ui->tbl, m_model);
    ui->lblCount->setText(QString::number(details.size()) + tr(" Items"));
}

void TabPiutangInvoice::on_pushButton_clicked()
{
    // The lines first: each refresh below replaces the model.
    QList<QPointer<EntityPiutangDetail>> chosen;
    for (HYXEntity *entity : selectedEntities(ui->tbl, m_model))
        chosen.append(qobject_cast<EntityPiutangDetail *>(entity));
    for (const QPointer<EntityPiutangDetail> &line : qAsConst(chosen)) {
        if (!line)
            continue;
        DialogBayarPiutang dialog(nullptr);
        dialog.setEntity(line);
        // Only an accepted dialog without errors counts as a payment and emits Paid; the list is
        // refreshed either way.
        if (dialog.exec() == QDialog::Accepted && !dialog.hasErrors()) {
            dialog.getEntity();
            emit Paid();
        }
        refresh();
    }
}

void TabPiutangInvoice::on_btnPayAll_clicked()
{
    // Each invoice is paid what was due on it before this payment, so a
    // second press leaves the amounts as they are.
    for (EntityPiutangDetail *line : getDetails()) {
        const Money *due = line->getAmountDue();
        if (!due)
            continue;
        // Lines with no amount due are skipped; each other line is paid a copy of its due amount.
        line->setAmountPaid(Money::copyOf(due, line));
    }
    emit Paid();
    refresh();
}

void TabPiutangInvoice::retranslate()
{
    ui->retranslateUi(this);
    // Only the label is redone; the table keeps its model.
    ui->lblCount->setText(QString::number(getDetails().size()) + tr(" Items"));
}
