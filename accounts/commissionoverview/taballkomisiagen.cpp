/*
 * Builds the all-commissions screen on the shared commission list base. The constructor wires the
 * filter widgets, fills the status box and loads the first page. refresh packs the dates, status
 * and agent into a filter and hands a loader to firstPage; the pager reuses that loader for later
 * pages with their own paging. Pay copies what it needs from the selected rows, opens one form per
 * unpaid agent or per stored payment of a paid row, then reloads once.
 */
#include "taballkomisiagen.h"
#include "ui_taballkomisiagen.h"

#include "accesscheck.h"
#include "allkomisiagenfilter.h"
#include "appmessagebox.h"
#include "businessagent.h"
#include "businesspenjualan.h"
#include "dialogkomisiagen.h"
#include "entityagent.h"
#include "entityallkomisiagen.h"
#include "entitykomisiagen.h"
#include "invoice.h"
#include "posbusinessregistry.h"
#include "tablemodelallkomisiagen.h"

#include <memory>

TabAllKomisiAgen::TabAllKomisiAgen(QWidget *parent)
    : CommissionListTab(parent)
    , ui(new Ui::TabAllKomisiAgen)
{
    ui->setupUi(this);
    // Must come before refresh, which reads the pager, date range and agent lookup made here.
    setUpFilter({ui->dateFrom, ui->dateTo, ui->txtAgent, ui->tbl, ui->lblCount, ui->btnMore});
    // Before refresh too, which reads the chosen status value from this box.
    fillStatuses();
    refresh();
}

TabAllKomisiAgen::~TabAllKomisiAgen()
{
    delete ui;
}

void TabAllKomisiAgen::fillStatuses()
{
    const QList<QPair<QString, int>> statuses = {{tr("All"), AllKomisiAgenFilter::ALL},
                                                 {tr("Fully Paid"), AllKomisiAgenFilter::PAID},
                                                 {tr("Unpaid"), AllKomisiAgenFilter::UNPAID}};
    // Items already in the box only get new text, so on retranslate the status values and the
    // current choice stay; a box with fewer items gets the rest appended with their values.
    for (int i = 0; i < statuses.size(); ++i) {
        if (i < ui->ddlStatus->count())
            ui->ddlStatus->setItemText(i, statuses.at(i).first);
        else
            ui->ddlStatus->addItem(statuses.at(i).first, statuses.at(i).second);
    }
}

void TabAllKomisiAgen::refresh()
{
    AllKomisiAgenFilter filter;
    filter.setFromDate(ui->dateFrom->date());
    filter.setToDate(ui->dateTo->date());
    filter.setStatus(ui->ddlStatus->currentData().toInt());
    filter.setAgentId(chosenAgentId());
    // The filter is captured by value, so each page, first or later, copies it and sets only its
    // own paging.
    const QList<EntityAllKomisiAgen *> rows = firstPage<EntityAllKomisiAgen>([this, filter](HYXPaging *page) {
        AllKomisiAgenFilter paged = filter;
        paged.setPage(page);
        return sales()->searchInvoiceForAgentCommision(paged);
    });
    showRows(new TableModelAllKomisiAgen(rows, this));
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setColumnWidth(5, 150);
}

void TabAllKomisiAgen::on_btnAdd_clicked()
{
    // A denied check returns before any row is read.
    if (!AccessCheck::allows(sales()->getName(), BusinessPenjualan::BAYAR_KOMISI_AGEN))
        return;
    QList<Selected> selected;
    for (HYXEntity *entity : selectedEntities(ui->tbl, model())) {
        const auto *row = qobject_cast<EntityAllKomisiAgen *>(entity);
        // Rows without an invoice are skipped; a row without an agent is kept with NoValue as its
        // agent id.
        if (!row || !row->getInvoice())
            continue;
        selected.append({row->getInvoice()->getId(), row->getAgent() ? row->getAgent()->getId() : HYXEntity::NoValue,
                         row->getStatus()});
    }
    // One form per agent and per payment: a form lists all of an agent's
    // pending invoices, and one payment holds many invoices.
    QList<int> agentsPaid;
    QList<int> paymentsOpened;
    for (const Selected &row : qAsConst(selected)) {
        if (row.status == EntityAllKomisiAgen::UNPAID) {
            // Three unpaid rows of the same agent open one form, because the agent's form lists
            // all of that agent's pending invoices.
            if (!agentsPaid.contains(row.agentId)) {
                agentsPaid.append(row.agentId);
                payAgent(row.agentId);
            }
        } else if (row.status == EntityAllKomisiAgen::PAID) {
            openPayment(row.invoiceId, &paymentsOpened);
        }
    }
    // The rows were copied first, so one reload after the forms serves.
    if (!selected.isEmpty())
        refresh();
}

void TabAllKomisiAgen::payAgent(int agentId)
{
    BusinessAgent *agents = PosBusinessRegistry::instance()->getAgent();
    // The looked-up agent is owned here and freed on return; the form reads its own copy. Lookup
    // errors are cleared so they do not show up in a later call.
    const std::unique_ptr<EntityAgent> agent(qobject_cast<EntityAgent *>(agents->find(agentId)));
    agents->clearErrors();
    if (!agent)
        return;
    // The form stores the payment itself and stays open while that fails.
    DialogKomisiAgen form(this, agent.get());
    form.exec();
}

void TabAllKomisiAgen::openPayment(int invoiceId, QList<int> *opened)
{
    // The payment is owned here until the form takes it over; showErrors reports a failed lookup
    // before the message of the null check.
    std::unique_ptr<EntityKomisiAgen> payment(sales()->getKomisiAgenByInvoiceId(invoiceId));
    showErrors();
    if (!payment) {
        AppMessageBox::critical(this, tr("Error"), tr("Can not find invoice of this agent"));
        return;
    }
    // The id is recorded before the access check, so a payment holding several selected invoices
    // is checked and opened at most once.
    if (opened->contains(payment->getId()))
        return;
    opened->append(payment->getId());
    if (!AccessCheck::allows(sales()->getName(), BusinessPenjualan::UPDATE_BAYAR_KOMISI_AGEN, payment.get()))
        return;
    // release hands ownership of the payment to the form, which setEntity takes over.
    DialogKomisiAgen form(nullptr);
    form.setEntity(payment.release());
    form.exec();
}

void TabAllKomisiAgen::retranslate()
{
    ui->retranslateUi(this);
    // Rewrites the status texts in the new language without touching their values.
    fillStatuses();
    CommissionListTab::retranslate();
}
