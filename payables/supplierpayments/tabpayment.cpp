#include "tabpayment.h"
#include "ui_tabpayment.h"

#include "appmessagebox.h"
#include "businesspayment.h"
#include "currentmonth.h"
#include "dialogpayment.h"
#include "entitypayment.h"
#include "listpager.h"
#include "paymentfilter.h"
#include "posbusinessregistry.h"
#include "suppliertextbox.h"
#include "tablemodelpayment.h"

TabPayment::TabPayment(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getPayment(),
                    {BusinessPayment::INSERT_PAYMENT, BusinessPayment::UPDATE_PAYMENT, BusinessPayment::DELETE_PAYMENT},
                    parent)
    , ui(new Ui::TabPayment)
    , m_payments(PosBusinessRegistry::instance()->getPayment())
{
    ui->setupUi(this);
    m_pager = new ListPager(ui->tbl, ui->btnMore, this);
    m_supplierBox = new SupplierTextBox(ui->txtSupplier, PosBusinessRegistry::instance()->getSupplier());
    m_supplierBox->setNextFocusWidget(ui->txtFilter);
    fillChoices();
    clearFilter();
    connect(ui->btnClear, &QAbstractButton::clicked, this, [this]() {
        clearFilter();
        refresh();
    });
    setUpList({ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete, nullptr,
               ui->btnClose});
}

TabPayment::~TabPayment()
{
    delete ui;
}

void TabPayment::fillChoices()
{
    ui->ddlFilter->clear();
    ui->ddlFilter->addItem(tr("Purchase Invoice No."), int(PaymentFilter::Number));
    ui->ddlFilter->addItem(tr("Supplier Code"), int(PaymentFilter::SupplierCode));
    ui->ddlFilter->addItem(tr("Check No"), int(PaymentFilter::CheckNumber));
    ui->ddlType->clear();
    ui->ddlType->addItem(tr("All"), 0);
    ui->ddlType->addItem(tr("Cash"), int(EntityPayment::CASH));
    ui->ddlType->addItem(tr("Electronic funds transfer"), int(EntityPayment::ELECTRONIC));
    ui->ddlType->addItem(tr("Checks"), int(EntityPayment::CHECK));
}

void TabPayment::clearFilter()
{
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    ui->txtFilter->clear();
    ui->txtSupplier->clear();
    ui->ddlFilter->setCurrentIndex(0);
    ui->ddlType->setCurrentIndex(0);
}

HYXEntityModel *TabPayment::loadModel(const QString &text)
{
    PaymentFilter filter;
    filter.fromDate = ui->dateFrom->date();
    filter.toDate = ui->dateTo->date();
    filter.paymentType = ui->ddlType->currentData().toInt();
    filter.searchText = text;
    filter.searchIn = ui->ddlFilter->currentData().toInt();
    filter.supplierCode = ui->txtSupplier->text().trimmed().toLower();
    const QList<EntityPayment *> rows = m_pager->firstPage<EntityPayment>([this, filter](HYXPaging *page) {
        PaymentFilter paged = filter;
        paged.page = page;
        // The first page's failure is shown by the list itself.
        const bool later = page->hasAfter();
        m_payments->clearErrors();
        const QList<EntityPayment *> found = m_payments->findall(paged);
        if (later && m_payments->hasErrors())
            AppMessageBox::critical(this, tr("Error"), m_payments->errorString());
        return found;
    });
    return new TableModelPayment(rows, nullptr);
}

HYXDialog *TabPayment::createForm()
{
    return new DialogPayment(nullptr);
}

QString TabPayment::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete purchase invoice with No: %1 ?")
        .arg(static_cast<EntityPayment *>(record)->getNo());
}

void TabPayment::listShown()
{
    m_pager->showIn(model());
    ui->tbl->setColumnWidth(0, 200);
    ui->tbl->setColumnWidth(2, 200);
}

QList<int> TabPayment::selectedRecordIds() const
{
    return selectedEntityIds(ui->tbl, model());
}

qint64 TabPayment::listCount() const
{
    return m_pager->total();
}

void TabPayment::retranslate()
{
    ui->retranslateUi(this);
    const int type = ui->ddlType->currentIndex();
    const int searchIn = ui->ddlFilter->currentIndex();
    fillChoices();
    ui->ddlType->setCurrentIndex(type);
    ui->ddlFilter->setCurrentIndex(searchIn);
    EntityListTab::retranslate();
}
