/*
 * List tab for fund transfers: it opens on the current month, builds its model from a business
 * search over the two chosen dates, and opens a transfer form whose saver inserts or updates. The
 * base EntityListTab gets the business object and the three permissions; the same object is also
 * kept in m_business for the search and the saver.
 */
#include "tabtransfer.h"
#include "ui_tabtransfer.h"

#include "accountingtransactionfilter.h"
#include "appmessagebox.h"
#include "businessaccountingtransaction.h"
#include "currentmonth.h"
#include "dialogtransaction.h"
#include "entityaccountingtransaction.h"
#include "posbusinessregistry.h"
#include "tablemodelaccountingtransaction.h"

TabTransfer::TabTransfer(QWidget *parent)
    : EntityListTab(PosBusinessRegistry::instance()->getAccountingTransaction(),
                    Permissions {BusinessAccountingTransaction::CREATE_TRANS,
                                 BusinessAccountingTransaction::UPDATE_TRANS,
                                 BusinessAccountingTransaction::DELETE_TRANS},
                    parent)
    , ui(new Ui::TabTransfer)
    , m_business(PosBusinessRegistry::instance()->getAccountingTransaction())
{
    ui->setupUi(this);
    // The date range is set to the current month before setUpList runs.
    showCurrentMonth(ui->dateFrom, ui->dateTo);
    Widgets widgets;
    widgets.view = ui->tbl;
    widgets.count = ui->lblCount;
    widgets.search = ui->btnSearch;
    widgets.add = ui->btnAdd;
    widgets.edit = ui->btnEdit;
    widgets.remove = ui->btnDelete;
    widgets.refresh = ui->btnRefresh;
    widgets.close = ui->btnClose;
    setUpList(widgets);
}

TabTransfer::~TabTransfer()
{
    // The model is dropped from the view before ui, which holds the view, is deleted.
    dropModel(ui->tbl);
    delete ui;
}

HYXEntityModel *TabTransfer::loadModel(const QString &)
{
    // The filter text is ignored; only the two dates narrow the search.
    AccountingTransactionFilter filter;
    filter.setFromDate(ui->dateFrom->date());
    filter.setToDate(ui->dateTo->date());
    return new TableModelAccountingTransaction(m_business->search(filter), nullptr);
}

HYXDialog *TabTransfer::createForm()
{
    auto *form = new DialogTransaction(nullptr);
    form->setSaver([this, form](HYXEntity *transfer) {
        // Errors are cleared before each store, so the message shows only this attempt's errors. A
        // transfer whose id is NoValue is new and is inserted; any other id is updated.
        m_business->clearErrors();
        const bool stored =
            transfer->getId() == HYXEntity::NoValue ? m_business->insert(transfer) : m_business->update(transfer);
        // On failure, the error box is shown over the form and false is returned to it.
        if (!stored)
            AppMessageBox::critical(form, tr("Error"), m_business->errorString());
        return stored;
    });
    return form;
}

QString TabTransfer::deleteQuestion(HYXEntity *record) const
{
    return tr("Are you sure, you want to delete transaction with no: %1 ?")
        .arg(static_cast<EntityAccountingTransaction *>(record)->getTransNo());
}

void TabTransfer::listShown()
{
    // Widths are set by column index, following the model's Column order: 2 and 4 are the codes, 3
    // and 5 the names.
    ui->tbl->setColumnWidth(3, 200);
    ui->tbl->setColumnWidth(5, 200);
    ui->tbl->setColumnWidth(2, 140);
    ui->tbl->setColumnWidth(4, 160);
}

QList<int> TabTransfer::selectedRecordIds() const
{
    QList<int> ids;
    for (const HYXEntity *row : selectedEntities(ui->tbl, model()))
        ids.append(row->getId());
    return ids;
}

void TabTransfer::retranslate()
{
    ui->retranslateUi(this);
    EntityListTab::retranslate();
}
