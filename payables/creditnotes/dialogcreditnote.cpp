/*
 * Edits one credit note. Two line pages, purchase lines and free item lines, share the notes field
 * with the supplier fields, an accounts-payable choice and a totals block. A change on either page
 * recomputes the subtotal from both pages. Picking a supplier passes it to the purchase page,
 * first asking to take off lines that belong to another supplier's purchase. setEntity spreads a
 * stored note over the pages by whether each line names a purchase line, getEntity gathers them
 * back, and save stores the result through the credit-note business object.
 */
#include "dialogcreditnote.h"
#include "ui_dialogcreditnote.h"

#include "appcontext.h"
#include "appmessagebox.h"
#include "businesscreditnote.h"
#include "businessitem.h"
#include "businesssupplier.h"
#include "cashaccountchoice.h"
#include "creditnotetotalsfields.h"
#include "entitybank.h"
#include "entitycreditnotedetail.h"
#include "hyxtableview.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "supplierfields.h"
#include "tabcreditnoteinvoice.h"
#include "tabcreditnotepurchases.h"
#include "textfield.h"

#include <QDateTime>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

DialogCreditNote::DialogCreditNote(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogCreditNote)
    , m_business(PosBusinessRegistry::instance()->getCreditNote())
{
    ui->setupUi(this);
    HYXBusinessLogic *items = PosBusinessRegistry::instance()->getItem();
    m_purchaseLines = new TabCreditNoteInvoice(this, ui->txtNotes);
    m_purchaseLines->setItemBusiness(items);
    connect(m_purchaseLines, &ItemLineList::ItemAdded, this, &DialogCreditNote::onItemAdded);
    ui->tabDetail->addTab(m_purchaseLines, tr("[F3] From Invoice"));
    m_freeLines = new TabCreditNotePurchases(this, ui->txtNotes);
    m_freeLines->setBusinessItem(items);
    connect(m_freeLines, &ItemLineList::ItemAdded, this, &DialogCreditNote::onItemAdded);
    ui->tabDetail->addTab(m_freeLines, tr("[F4] Item"));
    // The purchase page is shown first; F3 and F4 switch between the pages later.
    ui->tabDetail->setCurrentWidget(m_purchaseLines);

    m_supplier = new SupplierFields({ui->txtSupplier, ui->txtSupplierName, ui->txtSupplierAddress, ui->txtSupplierPhone,
                                     ui->tabDetail},
                                    this);
    connect(m_supplier, &SupplierFields::supplierPicked, this, &DialogCreditNote::onSupplierSelected);
    m_account = new CashAccountChoice(ui->txtAPAccount, ui->lblAPAccount, QStringLiteral("2000"),
                                      {tr("Enter the Accounts Payable"), tr("Enter the valid Accounts Payable")}, this);

    ui->dateCreditNote->setDisplayFormat(AppContext::instance()->getDateFormat());
    ui->dateCreditNote->setDateTime(QDateTime::currentDateTime());

    CreditNoteTotalsFields::Widgets totals;
    totals.subTotal = ui->txtSubTotal;
    totals.discPerc = ui->txtDiscPerc;
    totals.discount = ui->txtDiscount;
    totals.grandTotal = ui->txtGrandTotal;
    totals.paid = ui->txtPaid;
    totals.change = ui->txtChange;
    totals.changeLabel = ui->lblChange;
    m_totals = new CreditNoteTotalsFields(totals, this);
    m_totals->setNetDueTexts(tr("Change :"), tr("Less :"));

    // Each key becomes a window-wide shortcut, so F3 and F4 switch pages from any widget in the
    // dialog.
    const auto pageKey = [this](Qt::Key key, void (DialogCreditNote::*slot)()) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    pageKey(Qt::Key_F4, &DialogCreditNote::onTabItemSelected);
    pageKey(Qt::Key_F3, &DialogCreditNote::onTabItemInvoiceSelected);
    fillStatusCombo();
    // The focus is set on a zero-time timer, so it is applied once control returns to the event
    // loop after construction.
    QTimer::singleShot(0, ui->txtSupplier, [this]() { ui->txtSupplier->setFocus(); });
}

DialogCreditNote::~DialogCreditNote()
{
    // The pages let go of the lines before they go.
    delete m_purchaseLines;
    delete m_freeLines;
    delete ui;
}

// Each entry carries its status value as item data. setEntity finds entries by that data and
// getEntity reads it back, so the shown text can change language freely.
void DialogCreditNote::fillStatusCombo()
{
    ui->ddlStatus->clear();
    ui->ddlStatus->addItem(tr("Unpaid"), int(EntityCreditNote::UNPAID));
    ui->ddlStatus->addItem(tr("Partially Paid"), int(EntityCreditNote::PARTIALLY_PAID));
    ui->ddlStatus->addItem(tr("Full Paid"), int(EntityCreditNote::FULL_PAID));
    ui->ddlStatus->addItem(tr("Cancelled"), int(EntityCreditNote::CANCELLED));
}

void DialogCreditNote::showEvent(QShowEvent *event)
{
    // The default account is offered once, and only for a new note; an edited note keeps the
    // account setEntity chose.
    if (!m_note && !m_accountOffered) {
        m_accountOffered = true;
        m_account->chooseDefault();
    }
    HYXDialog::showEvent(event);
}

void DialogCreditNote::onSupplierSelected()
{
    EntitySupplier *picked = m_supplier->supplier();
    const int linesOf = m_purchaseLines->purchaseSupplierId();
    // The question is asked only when the purchase page holds a purchase with a known supplier and
    // a different, non-null supplier is picked; any other pick passes straight through.
    if (m_purchaseLines->getAcquisitionId() != HYXEntity::NoValue && linesOf != HYXEntity::NoValue && picked
        && picked->getId() != linesOf) {
        // The lines of another supplier's purchase go with the change.
        const QString question =
            tr("The lines from purchase %1 are another supplier's and will be taken off. Change the supplier?")
                .arg(m_purchaseLines->purchaseNumber());
        // Declining, or a takeOffPurchase that fails, puts the lines' own supplier back in the
        // fields.
        if (AppMessageBox::question(this, tr("Question"), question) != QMessageBox::Yes
            || !m_purchaseLines->takeOffPurchase()) {
            keepSupplier(linesOf);
            return;
        }
    }
    m_purchaseLines->setSupplier(picked);
}

void DialogCreditNote::keepSupplier(int supplierId)
{
    // The lookup has let go of the supplier it showed: read it again.
    BusinessSupplier *suppliers = PosBusinessRegistry::instance()->getSupplier();
    // Any error the lookup leaves is cleared. A supplier that is found is reparented to the dialog
    // so it lives as long as the dialog; one that is not found is shown and passed on as null.
    auto *kept = qobject_cast<EntitySupplier *>(suppliers->find(supplierId));
    suppliers->clearErrors();
    if (kept)
        kept->setParent(this);
    m_supplier->show(kept);
    m_purchaseLines->setSupplier(kept);
}

void DialogCreditNote::onItemAdded()
{
    // The subtotal is built from the total price of every line on both pages.
    QList<Money *> totals;
    for (const EntityCreditNoteDetail *line : m_purchaseLines->getEntities())
        totals.append(line->getTotalPrice());
    for (const EntityCreditNoteDetail *line : m_freeLines->getDetails())
        totals.append(line->getTotalPrice());
    m_totals->setSubtotal(totals);
    m_totals->recalculate();
}

void DialogCreditNote::onTabItemSelected()
{
    ui->tabDetail->setCurrentWidget(m_freeLines);
    m_freeLines->tableView()->setFocus(Qt::OtherFocusReason);
}

void DialogCreditNote::onTabItemInvoiceSelected()
{
    ui->tabDetail->setCurrentWidget(m_purchaseLines);
    m_purchaseLines->tableView()->setFocus(Qt::OtherFocusReason);
}

bool DialogCreditNote::validate()
{
    // Errors are collected rather than returned early, so all of them show at once.
    if (!m_supplier->chosen())
        addError(ui->txtSupplier, tr("Select a supplier"));
    const QList<EntityCreditNoteDetail *> fromPurchase = m_purchaseLines->getEntities();
    // With purchase lines present, at least one must return more than zero; only when there are
    // none must the free page hold a line. Both errors attach to the purchase page.
    if (!fromPurchase.isEmpty()) {
        bool anyReturned = false;
        for (const EntityCreditNoteDetail *line : fromPurchase)
            anyReturned = anyReturned || line->getQtyReturned() > 0;
        if (!anyReturned)
            addError(m_purchaseLines, tr("There should be minimal one item returned"));
    } else if (m_freeLines->getDetails().isEmpty()) {
        addError(m_purchaseLines, tr("Add one or more items"));
    }
    m_totals->checkFigures(this);
    bool paidRead = false;
    const double paid = ui->txtPaid->typedValue(&paidRead);
    // The paid check runs only when checkFigures left no error on the field and the value is
    // unreadable or at most zero. Example: paid 0 against a purchase paid in full gives the longer
    // message; otherwise the user sees "Enter the amount paid".
    if (!errors().contains(ui->txtPaid) && (!paidRead || paid <= 0)) {
        // A note must take something off its purchase: of one paid in full
        // it cannot, whatever is entered.
        const int purchase = m_purchaseLines->getAcquisitionId();
        // An edited note passes its own id to the check, and a new note passes NoValue.
        if (purchase != HYXEntity::NoValue
            && m_business->purchasePaidInFull(purchase, m_note ? m_note->getId() : int(HYXEntity::NoValue)))
            addError(ui->txtPaid,
                     tr("Purchase %1 is paid in full, so a credit note cannot take anything off it. "
                        "Take its lines off (Reset) and enter the returned goods on the [F4] Item "
                        "page, or select a purchase that still owes.")
                         .arg(m_purchaseLines->purchaseNumber()));
        else
            addError(ui->txtPaid, tr("Enter the amount paid"));
        // Any error the check left on the business object is cleared here.
        m_business->clearErrors();
    }
    m_account->validate(this);
    TextField::validate(this, ui->txtNotes, tr("The description"));
    return !hasErrors();
}

EntityCreditNote *DialogCreditNote::getEntity()
{
    // The note is made once and reused, so a second call, for example after a failed save, fills
    // the same object.
    if (!m_note)
        m_note = new EntityCreditNote(this);
    // Lines of the purchase with nothing returned are no part of the note;
    // a stored one is removed.
    QList<EntityCreditNoteDetail *> lines;
    // Example: three purchase lines returning 2, 0 and 0, where only the second is stored. The
    // first goes into lines, the second joins the page's deleted ones, and the unstored third is
    // dropped.
    QList<EntityCreditNoteDetail *> removed = m_purchaseLines->getDeletedEntities();
    for (EntityCreditNoteDetail *line : m_purchaseLines->getEntities()) {
        if (line->getQtyReturned() > 0)
            lines.append(line);
        else if (line->getId() != HYXEntity::NoValue)
            removed.append(line);
    }
    lines.append(m_freeLines->getDetails());
    removed.append(m_freeLines->getDeletedDetails());
    m_purchaseLines->handOverNewLines(m_note);
    m_freeLines->handOverNewLines(m_note);
    m_note->setSupplier(m_supplier->supplier());
    m_note->setDate(ui->dateCreditNote->date());
    // The status comes from the selected entry's item data, not from its index.
    m_note->setStatus(ui->ddlStatus->currentData().toInt());
    m_note->setNote(ui->txtNotes->toPlainText());
    m_note->setAcquisitionId(m_purchaseLines->getAcquisitionId());
    m_note->setDetails(lines);
    m_note->setDeletedDetails(removed);
    m_totals->writeTo(m_note);
    EntityBank *bank = m_account->readChosen(m_note);
    // An earlier account object is deleted only when the note is its parent; one owned elsewhere
    // is left alone.
    if (EntityBank *earlier = m_note->getBank(); earlier && earlier->parent() == m_note)
        delete earlier;
    m_note->setBank(bank);
    return m_note;
}

void DialogCreditNote::setEntity(HYXEntity *entity)
{
    // When takeEntity refuses the entity, the form keeps what it shows.
    if (!takeEntity(m_note, entity))
        return;
    QList<EntityCreditNoteDetail *> free;
    QList<EntityCreditNoteDetail *> fromPurchase;
    // A line with no purchase line goes to the free page; any other goes to the purchase page.
    for (EntityCreditNoteDetail *line : m_note->getDetails())
        (line->getAcquisitionDetailId() == HYXEntity::NoValue ? free : fromPurchase).append(line);
    m_freeLines->setDetails(free);
    m_purchaseLines->setEntities(fromPurchase);
    m_purchaseLines->setAcquisitionId(m_note->getAcquisitionId());
    m_supplier->show(m_note->getSupplier());
    m_purchaseLines->setSupplier(m_note->getSupplier());
    ui->txtPurchaseNo->setText(m_note->getNo());
    ui->dateCreditNote->setDate(m_note->getDate());
    // A status with no matching entry leaves the combo as it was.
    const int status = ui->ddlStatus->findData(m_note->getStatus());
    if (status >= 0)
        ui->ddlStatus->setCurrentIndex(status);
    ui->txtNotes->setPlainText(m_note->getNote());
    m_totals->fillFrom(m_note);
    // The account is chosen by code only when the note carries one.
    if (m_note->getBank())
        m_account->chooseByCode(m_note->getBank()->getKode());
}

bool DialogCreditNote::save()
{
    return storeThrough(m_business, getEntity());
}

void DialogCreditNote::retranslate()
{
    ui->retranslateUi(this);
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_purchaseLines), tr("[F3] From Invoice"));
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_freeLines), tr("[F4] Item"));
    // The index is kept because the refill clears the combo. The entries come back in the same
    // order, so the same index selects the same status.
    const int status = ui->ddlStatus->currentIndex();
    fillStatusCombo();
    ui->ddlStatus->setCurrentIndex(status);
    m_totals->setNetDueTexts(tr("Change :"), tr("Less :"));
    // The account label is refreshed only when an account is chosen.
    if (m_account->chosen())
        ui->lblAPAccount->setText(m_account->chosen()->getNama());
}
