#include "tabcreditnote.h"
#include "ui_tabcreditnote.h"

#include "businesscreditnote.h"
#include "creditnotefilter.h"
#include "dialogcreditnote.h"
#include "entitycreditnote.h"
#include "businesssupplier.h"
#include "posbusinessregistry.h"
#include "suppliertextbox.h"
#include "tablemodelcreditnote.h"

TabCreditNote::TabCreditNote(QWidget *parent)
    : DocumentListTab(PosBusinessRegistry::instance()->getCreditNote(),
                      {BusinessCreditNote::INSERT_CREDIT_NOTE, BusinessCreditNote::UPDATE_CREDIT_NOTE,
                       BusinessCreditNote::DELETE_CREDIT_NOTE},
                      parent)
    , ui(new Ui::TabCreditNote)
    , m_notes(PosBusinessRegistry::instance()->getCreditNote())
{
    ui->setupUi(this);
    m_supplierBox = new SupplierTextBox(ui->txtSupplier, PosBusinessRegistry::instance()->getSupplier());
    m_supplierBox->setNextFocusWidget(ui->txtFilter);
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlStatus, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
}

TabCreditNote::~TabCreditNote()
{
    delete ui;
}

void TabCreditNote::fillChoices()
{
    ui->ddlStatus->clear();
    ui->ddlStatus->addItem(tr("All"), 0);
    ui->ddlStatus->addItem(tr("Unpaid"), int(EntityCreditNote::UNPAID));
    ui->ddlStatus->addItem(tr("Partially Paid"), int(EntityCreditNote::PARTIALLY_PAID));
    ui->ddlStatus->addItem(tr("Full Paid"), int(EntityCreditNote::FULL_PAID));
    ui->ddlStatus->addItem(tr("Cancelled"), int(EntityCreditNote::CANCELLED));
    ui->ddlFilter->clear();
    ui->ddlFilter->addItem(tr("Purchase No."), int(CreditNoteFilter::Number));
    ui->ddlFilter->addItem(tr("Supplier Code"), int(CreditNoteFilter::SupplierCode));
    ui->ddlFilter->addItem(tr("Invoice No."), int(CreditNoteFilter::InvoiceNumber));
}

HYXEntityModel *TabCreditNote::loadModel(const QString &text)
{
    CreditNoteFilter filter = currentFilter<CreditNoteFilter>(text);
    filter.status = choice();
    return new TableModelCreditNote(firstPage<EntityCreditNote>(filter,
                                                                [this](const CreditNoteFilter &paged) {
                                                                    return m_notes->findall(paged);
                                                                }),
                                    nullptr);
}

HYXDialog *TabCreditNote::createForm()
{
    return new DialogCreditNote(nullptr);
}

QString TabCreditNote::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure you want to delete Credit Note with No: %1 ?")
        .arg(static_cast<EntityCreditNote *>(record)->getNo());
}

void TabCreditNote::listShown()
{
    DocumentListTab::listShown();
    ui->tbl->setColumnWidth(2, 200);
}

void TabCreditNote::retranslate()
{
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
