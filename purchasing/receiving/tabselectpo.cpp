/*
 * Lists a supplier's open purchase orders for picking. The supplier is set first;
 * loadPurchaseOrders reads its orders through the registry's order logic and shows them in the
 * grid. selectedPurchaseOrder reads the picked row back from that same model.
 */
#include "tabselectpo.h"
#include "ui_tabselectpo.h"

#include "appmessagebox.h"
#include "businesspurchaseorder.h"
#include "entitypurchaseorder.h"
#include "posbusinessregistry.h"
#include "tablemodelpurchaseorder.h"

#include <QTimer>

TabSelectPO::TabSelectPO(QWidget *parent)
    : HYXTab(parent)
    , ui(new Ui::TabSelectPO)
    , m_orders(PosBusinessRegistry::instance()->getPurchaseOrder())
{
    ui->setupUi(this);
    // Deferred to the event loop so the grid takes the focus once the page is shown; with the grid
    // as context, the call is dropped if the grid is gone first.
    QTimer::singleShot(0, ui->tbl, [this]() { ui->tbl->setFocus(); });
}

TabSelectPO::~TabSelectPO()
{
    delete ui;
}

void TabSelectPO::setSupplier(EntitySupplier *supplier)
{
    m_supplier = supplier;
    if (supplier)
        ui->txtSupplier->setText(supplier->getKode());
}

void TabSelectPO::loadPurchaseOrders()
{
    // Without a supplier nothing is read and the grid keeps what it showed before.
    if (!m_supplier)
        return;
    m_orders->clearErrors();
    const QList<EntityPurchaseOrder *> open = m_orders->findOpenBySupplierId(m_supplier->getId(), m_purchaseId);
    if (m_orders->hasErrors())
        AppMessageBox::information(this, tr("Error"), m_orders->errorString());
    // A new model is made on each load; when the read reported an error, the grid still shows
    // whatever orders came back.
    m_model = new TableModelPurchaseOrder(open, nullptr);
    showModel(ui->tbl, m_model);
}

EntityPurchaseOrder *TabSelectPO::selectedPurchaseOrder() const
{
    const QList<HYXEntity *> selected = selectedEntities(ui->tbl, m_model);
    return selected.isEmpty() ? nullptr : qobject_cast<EntityPurchaseOrder *>(selected.first());
}

void TabSelectPO::retranslate()
{
    ui->retranslateUi(this);
}
