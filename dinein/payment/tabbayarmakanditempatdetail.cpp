/*
 * Shows the form's bill lines in a grid and lets the cashier move units of selected lines into a
 * split group or back. Each change of the split toggle, the lines or a split rebuilds the model
 * over m_details, and each split change emits ItemAdded so the form can recount its totals; the
 * process button only emits SplitInvoice. The tab holds the same line objects as the form, so a
 * split edits the form's lines directly.
 */
#include "tabbayarmakanditempatdetail.h"
#include "ui_tabbayarmakanditempatdetail.h"

#include "dialogbayarmakanditempatdetailsplit.h"
#include "entityinvoicedetail.h"
#include "tablemodelbayarmakanditempatdetail.h"

#include <memory>

TabBayarMakanDitempatDetail::TabBayarMakanDitempatDetail(QWidget *parent, QWidget *nextFocus)
    : AppTab(parent)
    , ui(new Ui::TabBayarMakanDitempatDetail)
{
    ui->setupUi(this);
    ui->tbl->setNextFocusWidget(nextFocus);
    // At first the list is empty, so the grid and count show zero lines.
    refresh();
}

TabBayarMakanDitempatDetail::~TabBayarMakanDitempatDetail()
{
    delete ui;
}

QTableView *TabBayarMakanDitempatDetail::table() const
{
    return ui->tbl;
}

void TabBayarMakanDitempatDetail::setDetails(const QList<EntityInvoiceDetail *> &details)
{
    m_details = details;
    refresh();
}

void TabBayarMakanDitempatDetail::refresh()
{
    // A new model is built each time because its column set is fixed by m_showSplit when it is
    // made.
    auto *model = new TableModelBayarMakanDitempatDetail(m_details, m_showSplit, this);
    setupTableView(ui->tbl, model);
    // The model shown before goes once the view has the new one.
    delete m_model;
    m_model = model;
    // Column 1 is the item name whether or not the split columns are shown.
    ui->tbl->setColumnWidth(1, 200);
    ui->lblCount->setText(QString::number(m_details.size()) + tr(" Items"));
}

void TabBayarMakanDitempatDetail::retranslate()
{
    ui->retranslateUi(this);
    ui->lblCount->setText(QString::number(m_details.size()) + tr(" Items"));
}

QList<EntityInvoiceDetail *> TabBayarMakanDitempatDetail::selectedLines() const
{
    QList<EntityInvoiceDetail *> lines;
    const QList<HYXEntity *> selected = selectedEntities(ui->tbl, m_model);
    for (HYXEntity *entity : selected) {
        if (auto *line = qobject_cast<EntityInvoiceDetail *>(entity))
            lines.append(line);
    }
    return lines;
}

void TabBayarMakanDitempatDetail::on_cbShowSplit_clicked()
{
    m_showSplit = ui->cbShowSplit->isChecked();
    refresh();
}

void TabBayarMakanDitempatDetail::on_btnSplit_clicked()
{
    const QList<EntityInvoiceDetail *> lines = selectedLines();
    for (EntityInvoiceDetail *line : lines) {
        // One split form per selected line, in selection order. A cancelled form or one with
        // errors leaves its line as it was, yet the grid is still rebuilt and ItemAdded still
        // sent.
        auto dialog = std::make_unique<DialogBayarMakanDitempatDetailSplit>(nullptr);
        dialog->setEntity(line);
        if (dialog->exec() == QDialog::Accepted && !dialog->hasErrors())
            dialog->getEntity();
        refresh();
        emit ItemAdded();
    }
}

void TabBayarMakanDitempatDetail::on_btnDelSplit_clicked()
{
    const QList<EntityInvoiceDetail *> lines = selectedLines();
    for (EntityInvoiceDetail *line : lines) {
        // Units go back on each selected line without asking; the line keeps its group name.
        DialogBayarMakanDitempatDetailSplit::unsplit(line);
        refresh();
        emit ItemAdded();
    }
}

void TabBayarMakanDitempatDetail::on_btnProcessSplit_clicked()
{
    emit SplitInvoice();
}
