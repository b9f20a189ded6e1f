/*
 * Wraps a TabSelectPO page in a dialog. The supplier and purchase id go to the page at
 * construction, and its orders are loaded each time the dialog is shown. getEntity returns the
 * page's selection.
 */
#include "dialogselectpo.h"
#include "ui_dialogselectpo.h"

#include "entitypurchaseorder.h"
#include "tabselectpo.h"

#include <QShowEvent>

DialogSelectPO::DialogSelectPO(QWidget *parent, EntitySupplier *supplier, int purchaseId)
    : HYXDialog(parent)
    , ui(new Ui::DialogSelectPO)
{
    ui->setupUi(this);
    m_page = new TabSelectPO(this);
    m_page->setSupplier(supplier);
    m_page->setPurchaseId(purchaseId);
    ui->tabDetail->addTab(m_page, tr("Purchase Orders"));
}

DialogSelectPO::~DialogSelectPO()
{
    delete ui;
}

void DialogSelectPO::showEvent(QShowEvent *event)
{
    HYXDialog::showEvent(event);
    // Loaded after the base show handling, so the list is read again on every show.
    m_page->loadPurchaseOrders();
}

EntityPurchaseOrder *DialogSelectPO::getEntity()
{
    return m_page->selectedPurchaseOrder();
}

void DialogSelectPO::retranslate()
{
    ui->retranslateUi(this);
    // The tab text was given in code, so retranslateUi does not cover it.
    ui->tabDetail->setTabText(ui->tabDetail->indexOf(m_page), tr("Purchase Orders"));
}
