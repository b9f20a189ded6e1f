#include "tabpayment.h"
#include "ui_tabpayment.h"

#include "businesspayment.h"
#include "dialogpayment.h"
#include "entitypayment.h"
#include "paymentfilter.h"
#include "businesssupplier.h"
#include "posbusinessregistry.h"
#include "suppliertextbox.h"
#include "tablemodelpayment.h"

TabPayment::TabPayment(QWidget *parent)
    : DocumentListTab(PosBusinessRegistry::instance()->getPayment(),
                      {BusinessPayment::INSERT_PAYMENT, BusinessPayment::UPDATE_PAYMENT,
                       BusinessPayment::DELETE_PAYMENT},
                      parent)
    , ui(new Ui::TabPayment)
    , m_payments(PosBusinessRegistry::instance()->getPayment())
{
    ui->setupUi(this);
    m_supplierBox = new SupplierTextBox(ui->txtSupplier, PosBusinessRegistry::instance()->getSupplier());
    m_supplierBox->setNextFocusWidget(ui->txtFilter);
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlType, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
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

HYXEntityModel *TabPayment::loadModel(const QString &text)
{
    PaymentFilter filter = currentFilter<PaymentFilter>(text);
    filter.paymentType = choice();
    return new TableModelPayment(firstPage<EntityPayment>(filter,
                                                          [this](const PaymentFilter &paged) {
                                                              return m_payments->findall(paged);
                                                          }),
                                 nullptr);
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
    DocumentListTab::listShown();
    ui->tbl->setColumnWidth(0, 200);
    ui->tbl->setColumnWidth(2, 200);
}

void TabPayment::retranslate()
{
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
