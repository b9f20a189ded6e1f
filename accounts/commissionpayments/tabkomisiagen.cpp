/*
 * Lists agent commission payments and lets the user add, edit and delete them. refresh builds a
 * KomisiAgenFilter from the date range, the number field and the chosen agent, then loads the
 * first page through the sales business into a new TableModelKomisiAgen. Edit and delete work from
 * the ids of the selected rows. For each id they load the payment again and check the grant for
 * that payment before acting. Every action ends in a refresh, so the rows shown are always
 * reloaded afterwards.
 */
#include "tabkomisiagen.h"
#include "ui_tabkomisiagen.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "businesspenjualan.h"
#include "dialogkomisiagen.h"
#include "entitykomisiagen.h"
#include "komisiagenfilter.h"
#include "tablemodelkomisiagen.h"

#include <memory>

TabKomisiAgen::TabKomisiAgen(QWidget *parent)
    : CommissionListTab(parent)
    , ui(new Ui::TabKomisiAgen)
{
    ui->setupUi(this);
    setUpFilter({ui->dateFrom, ui->dateTo, ui->txtAgent, ui->tbl, ui->lblCount, ui->btnMore});
    refresh();
}

TabKomisiAgen::~TabKomisiAgen()
{
    delete ui;
}

void TabKomisiAgen::refresh()
{
    KomisiAgenFilter filter;
    filter.setFromDate(ui->dateFrom->date());
    filter.setToDate(ui->dateTo->date());
    // An empty number field adds no number condition to the search.
    if (!ui->txtNo->text().isEmpty())
        filter.setNo(ui->txtNo->text());
    filter.setAgentId(chosenAgentId());
    // The filter is captured by value and copied on each call, so the page set for one request
    // never stays on the captured filter.
    const QList<EntityKomisiAgen *> rows = firstPage<EntityKomisiAgen>([this, filter](HYXPaging *page) {
        KomisiAgenFilter paged = filter;
        paged.setPage(page);
        return sales()->searchKomisiAgen(paged);
    });
    showRows(new TableModelKomisiAgen(rows, this));
    // Widens the code, agent name and the two commission amount columns.
    for (int column : {0, 2, 3, 4})
        ui->tbl->setColumnWidth(column, 200);
}

void TabKomisiAgen::on_btnAdd_clicked()
{
    if (!AccessCheck::allows(sales()->getName(), BusinessPenjualan::BAYAR_KOMISI_AGEN))
        return;
    // The form stores the payment itself and stays open while that fails.
    DialogKomisiAgen form(nullptr);
    // The list is reloaded whatever the form returned, since the form stores the payment itself.
    form.exec();
    refresh();
}

void TabKomisiAgen::on_btnEdit_clicked()
{
    // Ids, not rows: every edit reloads the list and frees its rows.
    const QList<int> ids = selectedEntityIds(ui->tbl, model());
    for (int id : ids)
        editPayment(id);
}

void TabKomisiAgen::editPayment(int id)
{
    // The unique_ptr frees the payment on every early return.
    std::unique_ptr<EntityKomisiAgen> payment(sales()->findKomisiAgen(id));
    if (!payment) {
        AppMessageBox::information(this, tr("Error"), tr("Can not find entity with id: %1").arg(id));
        return;
    }
    if (!AccessCheck::allows(sales()->getName(), BusinessPenjualan::UPDATE_BAYAR_KOMISI_AGEN, payment.get()))
        return;
    DialogKomisiAgen form(nullptr);
    // Released because the form takes the payment over, and the unique_ptr must not delete it too.
    form.setEntity(payment.release());
    form.exec();
    refresh();
}

void TabKomisiAgen::on_btnDelete_clicked()
{
    const QList<int> ids = selectedEntityIds(ui->tbl, model());
    for (int id : ids)
        deletePayment(id);
    // There is one reload after all the deletions, not one per id.
    refresh();
}

void TabKomisiAgen::deletePayment(int id)
{
    const std::unique_ptr<EntityKomisiAgen> payment(sales()->findKomisiAgen(id));
    if (!payment) {
        AppMessageBox::information(this, tr("Error"), tr("Can not find entity with id: %1").arg(id));
        return;
    }
    if (!AccessCheck::allows(sales()->getName(), BusinessPenjualan::HAPUS_BAYAR_KOMISI, payment.get()))
        return;
    const QString question = tr("Are you sure you want to delete Payment with No: %1").arg(payment->getNo());
    // Any answer but Yes, including closing the box, keeps the payment.
    if (AppMessageBox::question(this, tr("Delete"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A failed removal shows the business's error, and the loop goes on with the next id.
    if (!sales()->remove(payment.get()))
        AppMessageBox::critical(this, tr("Error"), sales()->errorString());
}

void TabKomisiAgen::retranslate()
{
    ui->retranslateUi(this);
    CommissionListTab::retranslate();
}
