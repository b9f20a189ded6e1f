#include "tabcreditnote.h"
#include "ui_tabcreditnote.h"

#include "appmessagebox.h"
#include "businesscreditnote.h"
#include "creditnotefilter.h"
#include "currentmonth.h"
#include "dialogcreditnote.h"
#include "entitycreditnote.h"
#include "listpager.h"
#include "posbusinessregistry.h"
#include "suppliertextbox.h"
#include "tablemodelcreditnote.h"

TabCreditNote::TabCreditNote(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getCreditNote(),
                    {BusinessCreditNote::INSERT_CREDIT_NOTE, BusinessCreditNote::UPDATE_CREDIT_NOTE,
                     BusinessCreditNote::DELETE_CREDIT_NOTE},
                    parent)
    , ui(new Ui::TabCreditNote)
    , m_notes(PosBusinessRegistry::instance()->getCreditNote())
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

void TabCreditNote::clearFilter()
{
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    ui->txtFilter->clear();
    ui->txtSupplier->clear();
    ui->ddlFilter->setCurrentIndex(0);
    ui->ddlStatus->setCurrentIndex(0);
}

HYXEntityModel *TabCreditNote::loadModel(const QString &text)
{
    CreditNoteFilter filter;
    filter.fromDate = ui->dateFrom->date();
    filter.toDate = ui->dateTo->date();
    filter.status = ui->ddlStatus->currentData().toInt();
    filter.searchText = text;
    filter.searchIn = ui->ddlFilter->currentData().toInt();
    filter.supplierCode = ui->txtSupplier->text().trimmed().toLower();
    const QList<EntityCreditNote *> rows = m_pager->firstPage<EntityCreditNote>([this, filter](HYXPaging *page) {
        CreditNoteFilter paged = filter;
        paged.page = page;
        // The first page's failure is shown by the list itself.
        const bool later = page->hasAfter();
        m_notes->clearErrors();
        const QList<EntityCreditNote *> found = m_notes->findall(paged);
        if (later && m_notes->hasErrors())
            AppMessageBox::critical(this, tr("Error"), m_notes->errorString());
        return found;
    });
    return new TableModelCreditNote(rows, nullptr);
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
    m_pager->showIn(model());
    ui->tbl->setColumnWidth(2, 200);
}

QList<int> TabCreditNote::selectedRecordIds() const
{
    return selectedEntityIds(ui->tbl, model());
}

qint64 TabCreditNote::listCount() const
{
    return m_pager->total();
}

void TabCreditNote::retranslate()
{
    ui->retranslateUi(this);
    const int status = ui->ddlStatus->currentIndex();
    const int searchIn = ui->ddlFilter->currentIndex();
    fillChoices();
    ui->ddlStatus->setCurrentIndex(status);
    ui->ddlFilter->setCurrentIndex(searchIn);
    EntityListTab::retranslate();
}
