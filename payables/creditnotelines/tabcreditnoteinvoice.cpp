/*
 * Keeps the credit note lines taken from one purchase, on top of ItemLineList. Selecting a
 * purchase checks the supplier and the line grants, opens DialogSelectPurchases, takes every
 * present line off and builds new lines from the purchase's received details; Reset takes them off
 * again. m_acquisitionId and m_purchaseSupplierId change together with the lines: both are set
 * when a purchase is taken and go back to NoValue when it is taken off.
 */
#include "tabcreditnoteinvoice.h"
#include "ui_tabcreditnoteinvoice.h"

#include "appmessagebox.h"
#include "businesscreditnote.h"
#include "businesspurchases.h"
#include "businessuseraccess.h"
#include "dialogcreditnoteinvoice.h"
#include "dialogselectpurchases.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "hyxtableview.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tablemodelcreditnoteinvoice.h"

#include <memory>

TabCreditNoteInvoice::TabCreditNoteInvoice(QWidget *parent, QWidget *nextFocusWidget)
    : ItemLineList(parent, nextFocusWidget)
    , ui(new Ui::TabCreditNoteInvoice)
{
    ui->setupUi(this);
    // placeGrid uses widgets that setupUi has just made. initialize comes last, here in this
    // class's constructor, so any virtual calls it makes reach this class's overrides.
    placeGrid(ui->vl1, ui->lblCount);
    initialize();
}

TabCreditNoteInvoice::~TabCreditNoteInvoice()
{
    delete ui;
}

HYXEntityModel *TabCreditNoteInvoice::createModel(const QList<HYXEntity *> &lines)
{
    return new TableModelCreditNoteInvoice(lines, this);
}

bool TabCreditNoteInvoice::allowed(int permissionKey, HYXEntity *line) const
{
    return BusinessUserAccess::checkAccess(PosBusinessRegistry::instance()->getCreditNote()->getName(), permissionKey,
                                           line);
}

bool TabCreditNoteInvoice::mayEdit(HYXEntity *line)
{
    return allowed(BusinessCreditNote::UPDATE_CREDIT_NOTE_DETAIL, line);
}

bool TabCreditNoteInvoice::mayTakeOffAll() const
{
    // Every line must pass the delete grant, and an empty list passes.
    for (HYXEntity *line : lines()) {
        if (!allowed(BusinessCreditNote::DELETE_CREDIT_NOTE_DETAIL, line))
            return false;
    }
    return true;
}

void TabCreditNoteInvoice::retranslate()
{
    ui->retranslateUi(this);
    ItemLineList::retranslate();
}

void TabCreditNoteInvoice::setAcquisitionId(int acquisitionId)
{
    m_acquisitionId = acquisitionId;
    // The supplier is reset first, so an id that is not found, or a purchase without a supplier,
    // leaves it NoValue; the number field then keeps its old text.
    m_purchaseSupplierId = HYXEntity::NoValue;
    if (acquisitionId == HYXEntity::NoValue)
        return;
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    purchases->clearErrors();
    // The found entity is deleted on return; only its number and its supplier's id are kept.
    const std::unique_ptr<HYXEntity> found(purchases->find(acquisitionId));
    if (purchases->hasErrors())
        AppMessageBox::critical(this, tr("error"), purchases->errorString());
    if (const auto *purchase = qobject_cast<EntityAcquisition *>(found.get())) {
        ui->txtInvoiceNo->setText(purchase->getNo());
        if (purchase->getSupplier())
            m_purchaseSupplierId = purchase->getSupplier()->getId();
    }
}

QString TabCreditNoteInvoice::purchaseNumber() const
{
    return ui->txtInvoiceNo->text();
}

void TabCreditNoteInvoice::on_btnSelectPO_clicked()
{
    if (!m_supplier) {
        AppMessageBox::information(this, tr("Info"), tr("Please select a supplier"), QMessageBox::Ok);
        return;
    }
    // Taking a purchase adds its lines and takes the present ones off.
    if (!allowed(BusinessCreditNote::INSERT_CREDIT_NOTE_DETAIL, nullptr) || !mayTakeOffAll())
        return;
    // The id and number are copied out inside this block because the purchase object does not
    // outlive the picker.
    int id = HYXEntity::NoValue;
    QString number;
    {
        DialogSelectPurchases picker(this, m_supplier);
        if (picker.exec() != QDialog::Accepted || picker.hasErrors())
            return;
        // The purchase goes with the picker's list.
        const auto *purchase = qobject_cast<EntityAcquisition *>(picker.getEntity());
        if (!purchase)
            return;
        id = purchase->getId();
        number = purchase->getNo();
    }
    // The present lines go only after both grants were checked above, so a refused grant leaves
    // the page as it was.
    takeOffAll();
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    const QList<EntityAcquisitionDetail *> received = purchases->findDetailsByAcquisitionId(id);
    purchases->clearErrors();
    QList<HYXEntity *> taken;
    for (EntityAcquisitionDetail *detail : received) {
        auto *line = new EntityCreditNoteDetail(this);
        if (EntityItem *item = detail->getItem()) {
            // Reparenting makes the new line, not the detail, the item's QObject parent before
            // qDeleteAll deletes the details below.
            item->setParent(line);
            line->setItem(item);
        }
        line->setPriceEach(Money::copyOf(detail->getPriceEach(), line));
        line->setDiscount(Money::copyOf(detail->getDiscount(), line));
        line->setAcquisitionDetailId(detail->getId());
        // Qty holds what was received. The quantity returned is left for Edit Detail, which keeps
        // it from 1 up to this.
        line->setQty(detail->getQty());
        const QString currency = detail->getPriceEach() ? detail->getPriceEach()->getCurrency() : QString();
        // The amount starts at zero, since nothing is returned yet. It takes the unit price's
        // currency, or no currency when there is no price.
        line->setTotalPrice(Money::fromRaw(0, currency, line));
        taken.append(line);
    }
    qDeleteAll(received);
    setLines(taken);
    ui->txtInvoiceNo->setText(number);
    m_acquisitionId = id;
    // The picker listed only m_supplier's purchases, so its id is the purchase's supplier.
    m_purchaseSupplierId = m_supplier->getId();
    tableView()->setFocus(Qt::OtherFocusReason);
    emit ItemAdded();
}

void TabCreditNoteInvoice::on_btnDelInvoice_clicked()
{
    takeOffPurchase();
}

bool TabCreditNoteInvoice::takeOffPurchase()
{
    if (!mayTakeOffAll())
        return false;
    takeOffAll();
    ui->txtInvoiceNo->clear();
    m_acquisitionId = HYXEntity::NoValue;
    m_purchaseSupplierId = HYXEntity::NoValue;
    // ItemAdded is emitted on any change of the lines here, taking them off included.
    emit ItemAdded();
    return true;
}

void TabCreditNoteInvoice::on_btnUpdateItem_clicked()
{
    // Each edit makes a new DialogCreditNoteInvoice for the selected line; the lambda ignores the
    // line it is given.
    editSelected([](HYXEntity *) { return new DialogCreditNoteInvoice(nullptr); });
}
