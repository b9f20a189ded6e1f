/*
 * Lists member payments for the filters on the form, a page at a time through a ListPager, and
 * drives adding, editing and deleting them through DialogPiutang and the sales business object.
 * search builds a PiutangFilter from the dates, the payment-type combo and the chosen member id,
 * then replaces the model with the pager's first page. Edit and Delete act on each selected
 * payment read again by id, then reload once.
 */
#include "tabpiutang.h"
#include "ui_tabpiutang.h"

#include "accesscheck.h"
#include "appmessagebox.h"
#include "businessmember.h"
#include "businesspenjualan.h"
#include "currentmonth.h"
#include "dialogpiutang.h"
#include "entitymember.h"
#include "entitypiutang.h"
#include "kovarbusinessregistry.h"
#include "listpager.h"
#include "membertextbox.h"
#include "piutangfilter.h"
#include "posbusinessregistry.h"
#include "tablemodelpiutang.h"

#include <QDate>
#include <QMessageBox>

#include <memory>

TabPiutang::TabPiutang(QWidget *parent)
    : AppTab(parent)
    , ui(new Ui::TabPiutang)
    , m_memberBusiness(PosBusinessRegistry::instance()->getMember())
    , m_business(KovarBusinessRegistry::instance()->getSales())
{
    ui->setupUi(this);
    m_pager = new ListPager(ui->tblMeja, ui->btnMore, this);
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    m_memberBox = new MemberTextBox(ui->txtMember, m_memberBusiness);
    connect(m_memberBox, &MemberTextBox::onItemSelected, this, &TabPiutang::onMemberSelected);
    // The item data is the payment type given to the filter; All carries HYXEntity::NoValue.
    ui->ddlPaymentMethod->addItem(tr("All"), HYXEntity::NoValue);
    ui->ddlPaymentMethod->addItem(tr("Cash"), EntityPiutang::CASH);
    ui->ddlPaymentMethod->addItem(tr("Electronic Funds Transfer"), EntityPiutang::TRANSFER);
    ui->ddlPaymentMethod->addItem(tr("Check"), EntityPiutang::CHECK);
    search();
}

TabPiutang::~TabPiutang()
{
    dropModel(ui->tblMeja);
    delete ui;
}

void TabPiutang::onMemberSelected()
{
    const EntityMember *member = m_memberBox->getSelectedEntity();
    m_memberId = member ? member->getId() : HYXEntity::NoValue;
}

void TabPiutang::search()
{
    PiutangFilter filter;
    filter.setFromDate(ui->dateFrom->date());
    filter.setToDate(ui->dateTo->date());
    filter.setPaymentType(ui->ddlPaymentMethod->currentData().toInt());
    // A member erased from the field no longer filters.
    filter.setMemberId(ui->txtMember->text().isEmpty() ? HYXEntity::NoValue : m_memberId);
    dropModel(ui->tblMeja);
    // Fetches one page with a copy of the filter captured by value. Errors are cleared before each
    // fetch, so only that fetch's failure is shown.
    const QList<EntityPiutang *> payments = m_pager->firstPage<EntityPiutang>([this, filter](HYXPaging *page) {
        PiutangFilter paged = filter;
        paged.setPage(page);
        m_business->clearErrors();
        const QList<EntityPiutang *> found = m_business->searchPiutang(paged);
        if (m_business->hasErrors())
            AppMessageBox::critical(this, tr("Error"), m_business->errorString());
        return found;
    });
    // Created without a parent. m_model is a QPointer, so showCount reads zero items once the
    // model is gone.
    m_model = new TableModelPiutang(payments, nullptr);
    showModel(ui->tblMeja, m_model);
    m_pager->showIn(m_model);
    ui->tblMeja->setColumnWidth(3, 200);
    ui->tblMeja->setColumnWidth(4, 200);
    ui->tblMeja->setFocus();
    showCount();
}

void TabPiutang::showCount()
{
    // The count is the pager's total for the whole search, not the rows loaded so far; with no
    // model it shows 0.
    ui->lblCount->setText(QString::number(m_model ? m_pager->total() : 0) + tr(" Items"));
}

void TabPiutang::on_btnSearch_clicked()
{
    search();
}

void TabPiutang::on_btnRefresh_clicked()
{
    search();
}

void TabPiutang::on_btnClose_clicked()
{
    closeTab();
}

void TabPiutang::on_btnAdd_clicked()
{
    if (!AccessCheck::allows(m_business->getName(), BusinessPenjualan::BAYAR_PIUTANG))
        return;
    // The form stores the payment itself and stays open when that fails.
    DialogPiutang dialog(nullptr);
    dialog.exec();
    // Reloads whatever the dialog returned, since the form may have stored a payment.
    search();
    ui->tblMeja->setFocus();
}

void TabPiutang::on_btnEdit_clicked()
{
    // Ids first: the reload at the end frees the rows.
    const QList<int> ids = selectedEntityIds(ui->tblMeja, m_model);
    for (int id : ids)
        editPayment(id);
    search();
}

void TabPiutang::editPayment(int id)
{
    m_business->clearErrors();
    // This method owns the found payment; unique_ptr frees it on every early return.
    std::unique_ptr<EntityPiutang> payment(m_business->findPiutang(id));
    if (m_business->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
    // Lookup errors and a missing payment are reported separately, so a failed lookup can show two
    // messages.
    if (!payment) {
        AppMessageBox::information(this, tr("Error"), tr("Can not find Payment with id: %1").arg(id));
        return;
    }
    if (!AccessCheck::allows(m_business->getName(), BusinessPenjualan::UPDATE_PIUTANG, payment.get()))
        return;
    // The form takes the payment over and stores the changes itself.
    DialogPiutang dialog(nullptr);
    // Ownership passes to the form; release keeps unique_ptr from freeing the payment when this
    // method ends.
    dialog.setEntity(payment.release());
    dialog.exec();
}

void TabPiutang::on_btnDelete_clicked()
{
    const QList<int> ids = selectedEntityIds(ui->tblMeja, m_model);
    for (int id : ids)
        deletePayment(id);
    search();
}

void TabPiutang::deletePayment(int id)
{
    m_business->clearErrors();
    std::unique_ptr<EntityPiutang> payment(m_business->findPiutang(id));
    // Errors from the lookup are discarded here; a payment that could not be read is reported only
    // as not found.
    m_business->clearErrors();
    if (!payment) {
        AppMessageBox::information(this, tr("Error"), tr("Can not find Payment with id: %1").arg(id));
        return;
    }
    if (!AccessCheck::allows(m_business->getName(), BusinessPenjualan::DELETE_PIUTANG, payment.get()))
        return;
    const auto answer =
        AppMessageBox::question(this, tr("Delete"),
                                tr("Are you sure you want to delete Payment with No: %1 ?").arg(payment->getNo()),
                                QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_business->clearErrors();
    if (!m_business->remove(payment.get()))
        AppMessageBox::critical(this, tr("Error"), m_business->errorString());
}

void TabPiutang::retranslate()
{
    ui->retranslateUi(this);
    const QStringList types = {tr("All"), tr("Cash"), tr("Electronic Funds Transfer"), tr("Check")};
    // Renames the items in the order the constructor added them; the bound keeps the loop within
    // both lists.
    for (int i = 0; i < types.size() && i < ui->ddlPaymentMethod->count(); ++i)
        ui->ddlPaymentMethod->setItemText(i, types.at(i));
    showCount();
}
