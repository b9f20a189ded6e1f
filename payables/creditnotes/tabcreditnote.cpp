/*
 * Lists credit notes on a DocumentListTab. The constructor gives the base the credit note business
 * object and its insert, update and delete permissions, builds the designer UI, and hands the base
 * two positional widget lists. The base then calls back into this tab for the status and search
 * choices, the model, the edit form, the delete question, and the layout and translation hooks.
 * Searches go through the business object's findall with a CreditNoteFilter.
 */
#include "tabcreditnote.h"
#include "ui_tabcreditnote.h"

#include "businesscreditnote.h"
#include "creditnotefilter.h"
#include "dialogcreditnote.h"
#include "entitycreditnote.h"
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
    // Ties the supplier box to the filter text box, so picking a supplier feeds the search.
    m_supplierBox = SupplierTextBox::forFilter(ui->txtSupplier, ui->txtFilter);
    // Both lists are positional and are read by the base; the nullptr fills a slot that this tab
    // has no widget for.
    setUpDocumentList({ui->dateFrom, ui->dateTo, ui->ddlStatus, ui->ddlFilter, ui->txtSupplier, ui->btnClear,
                       ui->btnMore},
                      {ui->txtFilter, ui->tbl, ui->lblCount, ui->btnSearch, ui->btnAdd, ui->btnEdit, ui->btnDelete,
                       nullptr, ui->btnClose});
}

TabCreditNote::~TabCreditNote()
{
    delete ui;
}

QList<DocumentListTab::Choice> TabCreditNote::choices() const
{
    // "All" carries 0, and every other entry carries the entity's status enum value as an int;
    // loadModel reads the chosen value into CreditNoteFilter::status.
    return {{tr("All"), 0},
            {tr("Unpaid"), int(EntityCreditNote::UNPAID)},
            {tr("Partially Paid"), int(EntityCreditNote::PARTIALLY_PAID)},
            {tr("Full Paid"), int(EntityCreditNote::FULL_PAID)},
            {tr("Cancelled"), int(EntityCreditNote::CANCELLED)}};
}

QList<DocumentListTab::Choice> TabCreditNote::searchChoices() const
{
    return {{tr("Purchase No."), int(CreditNoteFilter::Number)},
            {tr("Supplier Code"), int(CreditNoteFilter::SupplierCode)},
            {tr("Invoice No."), int(CreditNoteFilter::InvoiceNumber)}};
}

HYXEntityModel *TabCreditNote::loadModel(const QString &text)
{
    // firstPageModel builds a TableModelCreditNote from the first page only, running the lambda
    // with the filter built from the typed text and the chosen status.
    return firstPageModel<TableModelCreditNote>(currentFilter(text, &CreditNoteFilter::status),
                                                [this](const CreditNoteFilter &filter) {
                                                    return m_notes->findall(filter);
                                                });
}

HYXDialog *TabCreditNote::createForm()
{
    // The form is created without a parent widget.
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
    // Column 2 is the Supplier column of TableModelCreditNote. It is widened after the base's
    // listShown, so the base's own sizing does not undo the width.
    ui->tbl->setColumnWidth(2, 200);
}

void TabCreditNote::retranslate()
{
    // The designer texts are retranslated first, then the base refreshes its own texts.
    ui->retranslateUi(this);
    DocumentListTab::retranslate();
}
