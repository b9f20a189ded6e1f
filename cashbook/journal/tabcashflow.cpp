/*
 * Shows the cash book in a table. search builds a CashFlowFilter from the date range, the account
 * box and the side list, lets the pager fetch pages through the journal business, and replaces the
 * model, count and totals. Adding, editing and deleting go through DialogCashFlow and the business
 * object after an access check. Editing and deleting first fetch each entry again by its number,
 * and the list reloads afterwards. The totals are gathered into m_totals during the search and
 * kept until the next reload.
 */
#include "tabcashflow.h"
#include "ui_tabcashflow.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "banktextbox.h"
#include "boxwidth.h"
#include "businessbank.h"
#include "businesscashflow.h"
#include "cashflowfilter.h"
#include "currentmonth.h"
#include "dialogcashflow.h"
#include "entitycashflow.h"
#include "listpager.h"
#include "money.h"
#include "moneyedit.h"
#include "posbusinessregistry.h"
#include "tablemodelcashflow.h"
#include "wideamount.h"

#include <QMessageBox>

#include <limits>
#include <memory>

TabCashFlow::TabCashFlow(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabCashFlow)
    , m_bankBusiness(PosBusinessRegistry::instance()->getBank())
    , m_journalBusiness(PosBusinessRegistry::instance()->getJournalTransaction())
{
    ui->setupUi(this);
    m_pager = new ListPager(ui->tbl, ui->btnMore, this);
    // The tab opens on the current month.
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    m_accountBox = new BankTextBox(ui->txtBank, m_bankBusiness);
    m_accountBox->setNextFocusWidget(ui->ddlType);
    // fillTypes must run before search, which reads the side from the list's item data.
    fillTypes();
    search();
}

TabCashFlow::~TabCashFlow()
{
    dropModel(ui->tbl);
    delete ui;
}

void TabCashFlow::fillTypes()
{
    const int current = qMax(0, ui->ddlType->currentIndex());
    ui->ddlType->clear();
    ui->ddlType->addItem(tr("All"), int(CashFlowFilter::BothSides));
    ui->ddlType->addItem(tr("DEBET"), int(CashFlowFilter::DebitSide));
    ui->ddlType->addItem(tr("CREDIT"), int(CashFlowFilter::CreditSide));
    ui->ddlType->setCurrentIndex(current);
}

void TabCashFlow::search()
{
    CashFlowFilter filter;
    filter.setAccountCode(ui->txtBank->text());
    filter.setFromDate(ui->dateFrom->date());
    filter.setToDate(ui->dateTo->date());
    filter.setType(ui->ddlType->currentData().toInt());
    // The old model is dropped and the totals are zeroed, so a failed read shows empty totals, not
    // the last ones.
    dropModel(ui->tbl);
    m_totals = CashBookTotals();
    // The pager keeps this lambda for later pages, so it holds its own copy of the filter, and
    // only the page changes per call.
    const QList<EntityCashFlow *> rows = m_pager->firstPage<EntityCashFlow>([this, filter](HYXPaging *page) {
        CashFlowFilter paged = filter;
        paged.setPage(page);
        const QList<EntityCashFlow *> found = m_journalBusiness->search(paged, &m_totals);
        if (m_journalBusiness->hasErrors())
            AppMessageBox::critical(this, tr("Error"), m_journalBusiness->errorString());
        return found;
    });
    // The model has no parent and is held through a QPointer, so m_model reads null once the model
    // is destroyed.
    m_model = new TableModelCashFlow(rows, nullptr);
    showModel(ui->tbl, m_model);
    m_pager->showIn(m_model);
    // Widens Account Name (2), Type (6) and Description (7), by the model's column order.
    ui->tbl->setColumnWidth(2, 200);
    ui->tbl->setColumnWidth(6, 150);
    ui->tbl->setColumnWidth(7, 150);
    ui->tbl->setFocus();
    showCount();
    showTotals();
}

namespace {

void showAmount(MoneyEdit *field, WideAmount::Units raw)
{
    // A sum beyond what money holds is shown as its exact digits.
    if (raw < std::numeric_limits<qint64>::min() || raw > std::numeric_limits<qint64>::max()) {
        field->showText(WideAmount::text(raw, QString()));
        return;
    }
    // The previous amount is freed only if the field owns it, so Money parented elsewhere is left
    // alone.
    Money *previous = field->getMoney();
    field->setMoney(Money::fromRaw(qint64(raw), QString(), field));
    if (previous && previous->parent() == field)
        delete previous;
}

void showTotal(MoneyEdit *field, WideAmount::Units raw)
{
    showAmount(field, raw);
    // A month's sums outgrow what the box was drawn for.
    BoxWidth::fitText(field);
}

}

void TabCashFlow::showTotals()
{
    showTotal(ui->txtDebitTotal, m_totals.debit);
    showTotal(ui->txtCreditTotal, m_totals.credit);
    showTotal(ui->txtLastTotal, m_totals.balance());
}

void TabCashFlow::showCount()
{
    // Without a model, the count reads 0 instead of asking the pager.
    ui->lblCount->setText(QString::number(m_model ? m_pager->total() : 0) + tr(" Items"));
}

void TabCashFlow::on_btnSearch_clicked()
{
    search();
}

void TabCashFlow::on_btnRefresh_clicked()
{
    search();
}

void TabCashFlow::on_btnClose_clicked()
{
    closeTab();
}

void TabCashFlow::on_btnAdd_clicked()
{
    // Insert is checked without an entry, since none exists yet.
    if (!AccessCheck::allows(m_journalBusiness->getName(), BusinessCashFlow::INSERT_CASH_FLOW))
        return;
    DialogCashFlow dialog(nullptr);
    dialog.setSaver([this, &dialog](HYXEntity *entry) {
        // Errors are cleared first so that an earlier failure is not reported for this save.
        m_journalBusiness->clearErrors();
        if (m_journalBusiness->insert(entry))
            return true;
        // The error is shown over the dialog, and false reports the save as failed.
        AppMessageBox::critical(&dialog, tr("Error"), m_journalBusiness->errorString());
        return false;
    });
    if (dialog.exec() == QDialog::Accepted)
        search();
}

QStringList TabCashFlow::selectedNumbers() const
{
    // Numbers first: the reload frees the rows.
    QStringList numbers;
    for (const HYXEntity *row : selectedEntities(ui->tbl, m_model))
        numbers.append(static_cast<const EntityCashFlow *>(row)->getTransNo());
    return numbers;
}

void TabCashFlow::on_btnEdit_clicked()
{
    // The numbers are taken before any edit, since each edit's reload frees the listed rows.
    const QStringList numbers = selectedNumbers();
    for (const QString &number : numbers)
        editEntry(number);
}

void TabCashFlow::editEntry(const QString &transNo)
{
    m_journalBusiness->clearErrors();
    std::unique_ptr<EntityCashFlow> entry(m_journalBusiness->getByTransNo(transNo));
    if (m_journalBusiness->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_journalBusiness->errorString());
    // Lines of the cash book that are not stored journal entries are not found here, so the user
    // is sent to the menu of their own document.
    if (!entry) {
        AppMessageBox::information(this, tr("Error"), tr("Please open it from Purchases menu or Sales menu"));
        return;
    }
    // The stored entry knows its creator; the listed row does not.
    if (!AccessCheck::allows(m_journalBusiness->getName(), BusinessCashFlow::UPDATE_CASH_FLOW, entry.get()))
        return;
    DialogCashFlow dialog(nullptr);
    // The dialog takes the entry over, so the unique_ptr lets go of it.
    dialog.setEntity(entry.release());
    dialog.setSaver([this, &dialog](HYXEntity *changed) {
        m_journalBusiness->clearErrors();
        if (m_journalBusiness->update(changed))
            return true;
        AppMessageBox::critical(&dialog, tr("Error"), m_journalBusiness->errorString());
        return false;
    });
    dialog.exec();
    // The list reloads even when the dialog is cancelled.
    search();
}

void TabCashFlow::on_btnDelete_clicked()
{
    const QStringList numbers = selectedNumbers();
    for (const QString &number : numbers)
        deleteEntry(number);
    // One reload after all deletions, not one per entry.
    search();
}

void TabCashFlow::deleteEntry(const QString &transNo)
{
    m_journalBusiness->clearErrors();
    std::unique_ptr<EntityCashFlow> entry(m_journalBusiness->getByTransNo(transNo));
    if (m_journalBusiness->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_journalBusiness->errorString());
    if (!entry) {
        AppMessageBox::information(this, tr("Error"), tr("Can not find entity with no: %1").arg(transNo));
        return;
    }
    if (!AccessCheck::allows(m_journalBusiness->getName(), BusinessCashFlow::DELETE_CASH_FLOW, entry.get()))
        return;
    const auto answer =
        AppMessageBox::question(this, tr("Delete"),
                                tr("Are you sure, you want to delete this entity with no: %1").arg(entry->getTransNo())
                                    + QLatin1Char('?'),
                                QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_journalBusiness->clearErrors();
    if (!m_journalBusiness->remove(entry.get()))
        AppMessageBox::critical(this, tr("Error"), m_journalBusiness->errorString());
}

void TabCashFlow::retranslate()
{
    ui->retranslateUi(this);
    // The list and the count are rebuilt in the new language; fillTypes keeps the chosen side.
    fillTypes();
    showCount();
}
