/*
 * Lists supplier payments in a document list tab. The filter widgets and the list widgets are
 * handed to the base class, which builds a PaymentFilter from them and asks this tab for the first
 * page of rows. The three payment permissions are passed to the base for insert, update and
 * delete, and adding or editing opens a payment form. The type choice fills the filter's payment
 * type, where 0 means any type.
 */
#include "tabpayment.h"
#include "ui_tabpayment.h"

#include "businesspayment.h"
#include "dialogpayment.h"
#include "entitypayment.h"
#include "paymentfilter.h"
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
    m_supplierBox = SupplierTextBox::forFilter(ui->txtSupplier, ui->txtFilter);
    // The second list follows the base's fixed slot order; the null leaves one slot without a
    // widget.
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlType, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
}

TabPayment::~TabPayment()
{
    delete ui;
}

QList<DocumentListTab::Choice> TabPayment::choices() const
{
    // The values are the stored payment type numbers, so "All" as 0 matches the filter's any-type
    // value.
    return {{tr("All"), 0},
            {tr("Cash"), int(EntityPayment::CASH)},
            {tr("Electronic funds transfer"), int(EntityPayment::ELECTRONIC)},
            {tr("Checks"), int(EntityPayment::CHECK)}};
}

QList<DocumentListTab::Choice> TabPayment::searchChoices() const
{
    return {{tr("Purchase Invoice No."), int(PaymentFilter::Number)},
            {tr("Supplier Code"), int(PaymentFilter::SupplierCode)},
            {tr("Check No"), int(PaymentFilter::CheckNumber)}};
}

HYXEntityModel *TabPayment::loadModel(const QString &text)
{
    // The chosen type goes into PaymentFilter::paymentType, and the business object's findall
    // returns the rows the model takes.
    return firstPageModel<TableModelPayment>(currentFilter(text, &PaymentFilter::paymentType),
                                             [this](const PaymentFilter &filter) {
                                                 return m_payments->findall(filter);
                                             });
}

HYXDialog *TabPayment::createForm()
{
    // The form has no parent, so it opens as a top-level dialog.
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
    // Columns 0 and 2 are the payment number and the supplier code of the table model.
    ui->tbl->setColumnWidth(0, 200);
    ui->tbl->setColumnWidth(2, 200);
}

void TabPayment::retranslate()
{
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
