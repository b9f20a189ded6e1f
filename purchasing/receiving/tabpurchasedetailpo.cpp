/*
 * Page of a purchase's lines received against one purchase order. Picking an order drops the
 * present lines into m_dropped and builds one new line per order line with quantity 0, which the
 * user then fills in. receivedDetails gives the lines with a quantity, and storedLeftOut gives the
 * stored ones set back to zero. setPurchaseOrderId reloads the order number, its supplier and the
 * still-to-come figures shown in the grid and the line form. Any step that removes lines first
 * checks the delete grant for every line.
 */
#include "tabpurchasedetailpo.h"
#include "ui_tabpurchasedetailpo.h"

#include "appmessagebox.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businessuseraccess.h"
#include "dialogpurchasedetailpo.h"
#include "dialogselectpo.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "hyxtableview.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "tablemodelpurchasedetailpo.h"

#include <memory>

TabPurchaseDetailPO::TabPurchaseDetailPO(QWidget *parent, QWidget *nextFocusWidget)
    : ItemLineList(parent, nextFocusWidget)
    , ui(new Ui::TabPurchaseDetailPO)
    , m_purchases(PosBusinessRegistry::instance()->getPurchases())
    , m_orders(PosBusinessRegistry::instance()->getPurchaseOrder())
{
    ui->setupUi(this);
    placeGrid(ui->vl1, ui->lblCount);
    initialize();
}

TabPurchaseDetailPO::~TabPurchaseDetailPO()
{
    delete ui;
}

HYXEntityModel *TabPurchaseDetailPO::createModel(const QList<HYXEntity *> &lines)
{
    // The model takes the hash as it is when created.
    return new TableModelPurchaseDetailPO(lines, m_stillToCome, this);
}

QList<EntityAcquisitionDetail *> TabPurchaseDetailPO::receivedDetails() const
{
    QList<EntityAcquisitionDetail *> received;
    for (EntityAcquisitionDetail *line : getDetails()) {
        // Lines with nothing received are left out, whether new or stored.
        if (line->getQty() != 0)
            received.append(line);
    }
    return received;
}

QList<EntityAcquisitionDetail *> TabPurchaseDetailPO::storedLeftOut() const
{
    QList<EntityAcquisitionDetail *> leftOut;
    for (EntityAcquisitionDetail *line : getDetails()) {
        // A line with an id was stored before; with its quantity set to 0 it is one the user took
        // back out.
        if (line->getQty() == 0 && line->getId() != HYXEntity::NoValue)
            leftOut.append(line);
    }
    return leftOut;
}

bool TabPurchaseDetailPO::allowed(int permissionKey, HYXEntity *line) const
{
    return BusinessUserAccess::checkAccess(m_purchases->getName(), permissionKey, line);
}

bool TabPurchaseDetailPO::mayEdit(HYXEntity *line)
{
    return allowed(BusinessPurchases::UPDATE_PURCHASE_DETAIL, line);
}

bool TabPurchaseDetailPO::mayDropAll() const
{
    // One line without the delete grant blocks dropping all of them; an empty list passes.
    for (HYXEntity *line : lines()) {
        if (!allowed(BusinessPurchases::DELETE_PURCHASE_DETAIL, line))
            return false;
    }
    return true;
}

void TabPurchaseDetailPO::dropAll()
{
    // The lines are kept in m_dropped, not deleted, before setLines empties the grid.
    m_dropped.append(getDetails());
    setLines({});
}

void TabPurchaseDetailPO::on_btnSelectPO_clicked()
{
    if (!m_supplier) {
        AppMessageBox::information(this, tr("Info"), tr("Please select a supplier"));
        return;
    }
    // Taking an order adds its lines and takes the present ones off.
    if (!allowed(BusinessPurchases::INSERT_PURCHASE_DETAIL, nullptr) || !mayDropAll())
        return;
    const std::unique_ptr<DialogSelectPO> picker(new DialogSelectPO(this, m_supplier, m_purchaseId));
    // A picker that ends with errors is treated like a cancel.
    if (picker->exec() != QDialog::Accepted || picker->hasErrors())
        return;
    // The order is the picker's and goes with it.
    const EntityPurchaseOrder *order = picker->getEntity();
    if (!order)
        return;
    dropAll();
    // The order lines read here are deleted further down once their parts have moved to the new
    // lines.
    const QList<EntityPurchaseOrderDetail *> ordered = m_orders->findDetailsByPurchaseOrderId(order->getId());
    QList<HYXEntity *> received;
    for (EntityPurchaseOrderDetail *orderLine : ordered) {
        auto *line = new EntityAcquisitionDetail(this);
        // The order line's item, price and discount become the line's own.
        for (QObject *taken :
             std::initializer_list<QObject *> {orderLine->getItem(), orderLine->getPrice(), orderLine->getDiscount()}) {
            if (taken)
                taken->setParent(line);
        }
        line->setDiscount(orderLine->getDiscount());
        line->setItem(orderLine->getItem());
        line->setPriceEach(orderLine->getPrice());
        line->setPurchaseOrderDetailId(orderLine->getId());
        line->setQtyOrdered(orderLine->getJumlah());
        // Starts at 0 received, so receivedDetails leaves the line out until the user enters a
        // quantity.
        line->setQty(0);
        received.append(line);
    }
    qDeleteAll(ordered);
    ui->txtPONO->setText(order->getNo());
    setLines(received);
    // Called after setLines, so the refresh at its end shows the new lines with their
    // still-to-come figures.
    setPurchaseOrderId(order->getId());
    tableView()->setFocus(Qt::OtherFocusReason);
    emit ItemAdded();
}

void TabPurchaseDetailPO::setPurchaseOrderId(int id)
{
    m_purchaseOrderId = id;
    // Reset before the lookup, so a failed find leaves no supplier or figures from the previous
    // order.
    m_orderSupplierId = HYXEntity::NoValue;
    m_stillToCome.clear();
    if (id == HYXEntity::NoValue)
        return;
    const std::unique_ptr<HYXEntity> found(m_orders->find(id));
    if (const auto *order = qobject_cast<EntityPurchaseOrder *>(found.get())) {
        ui->txtPONO->setText(order->getNo());
        if (order->getSupplier())
            m_orderSupplierId = order->getSupplier()->getId();
        m_stillToCome = m_orders->stillToCome(id, m_purchaseId);
    }
    // Errors from find or from stillToCome are shown in a single message.
    if (m_orders->hasErrors())
        AppMessageBox::critical(this, tr("Error"), m_orders->errorString());
    refresh();
}

QString TabPurchaseDetailPO::orderNumber() const
{
    return ui->txtPONO->text();
}

bool TabPurchaseDetailPO::resetOrder()
{
    // Returns false without changing anything when any line lacks the delete grant.
    if (!mayDropAll())
        return false;
    dropAll();
    ui->txtPONO->clear();
    setPurchaseOrderId(HYXEntity::NoValue);
    emit ItemAdded();
    return true;
}

void TabPurchaseDetailPO::on_btnDelPO_clicked()
{
    resetOrder();
}

void TabPurchaseDetailPO::on_btnUpdateItem_clicked()
{
    editSelected([this](HYXEntity *line) {
        auto *form = new DialogPurchaseDetailPO(nullptr);
        // The figure is set inside the factory, so it is in place before the form receives the
        // line.
        form->setStillToCome(
            TableModelPurchaseDetailPO::stillToCome(m_stillToCome, static_cast<EntityAcquisitionDetail *>(line)));
        return form;
    });
}

void TabPurchaseDetailPO::retranslate()
{
    ui->retranslateUi(this);
    ItemLineList::retranslate();
}
