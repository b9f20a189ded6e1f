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

bool TabCreditNoteInvoice::mayEdit(HYXEntity *line)
{
    return BusinessUserAccess::checkAccess(PosBusinessRegistry::instance()->getCreditNote()->getName(),
                                           BusinessCreditNote::UPDATE_CREDIT_NOTE_DETAIL, line);
}

void TabCreditNoteInvoice::retranslate()
{
    ui->retranslateUi(this);
    ItemLineList::retranslate();
}

void TabCreditNoteInvoice::setAcquisitionId(int acquisitionId)
{
    m_acquisitionId = acquisitionId;
    if (acquisitionId == HYXEntity::NoValue)
        return;
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    purchases->clearErrors();
    const std::unique_ptr<HYXEntity> found(purchases->find(acquisitionId));
    if (purchases->hasErrors())
        AppMessageBox::critical(this, tr("error"), purchases->errorString());
    if (const auto *purchase = qobject_cast<EntityAcquisition *>(found.get()))
        ui->txtInvoiceNo->setText(purchase->getNo());
}

void TabCreditNoteInvoice::on_btnSelectPO_clicked()
{
    if (!m_supplier) {
        AppMessageBox::information(this, tr("Info"), tr("Please select a supplier"), QMessageBox::Ok);
        return;
    }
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
    takeOffAll();
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    const QList<EntityAcquisitionDetail *> received = purchases->findDetailsByAcquisitionId(id);
    purchases->clearErrors();
    QList<HYXEntity *> taken;
    for (EntityAcquisitionDetail *detail : received) {
        auto *line = new EntityCreditNoteDetail(this);
        if (EntityItem *item = detail->getItem()) {
            item->setParent(line);
            line->setItem(item);
        }
        line->setPriceEach(Money::copyOf(detail->getPriceEach(), line));
        line->setDiscount(Money::copyOf(detail->getDiscount(), line));
        line->setAcquisitionDetailId(detail->getId());
        line->setQty(detail->getQty());
        const QString currency = detail->getPriceEach() ? detail->getPriceEach()->getCurrency() : QString();
        line->setTotalPrice(Money::fromRaw(0, currency, line));
        taken.append(line);
    }
    qDeleteAll(received);
    setLines(taken);
    ui->txtInvoiceNo->setText(number);
    m_acquisitionId = id;
    tableView()->setFocus(Qt::OtherFocusReason);
    emit ItemAdded();
}

void TabCreditNoteInvoice::on_btnDelInvoice_clicked()
{
    takeOffAll();
    ui->txtInvoiceNo->clear();
    m_acquisitionId = HYXEntity::NoValue;
    emit ItemAdded();
}

void TabCreditNoteInvoice::on_btnUpdateItem_clicked()
{
    editSelected([](HYXEntity *) { return new DialogCreditNoteInvoice(nullptr); });
}
