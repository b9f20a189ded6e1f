/*
 * Line form for a purchase line received against an order. PurchaseLineFields binds the code,
 * name, price, received quantity, discount and amount editors with the roles Qty and PriceEach.
 * setEntity shows the line through it, and getEntity writes the figures back into the line. The
 * ordered figure is only shown and never written.
 */
#include "dialogpurchasedetailpo.h"
#include "ui_dialogpurchasedetailpo.h"

#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "purchaselinefields.h"

#include <QTimer>

DialogPurchaseDetailPO::DialogPurchaseDetailPO(QWidget *parent)
    : HYXDialog(parent)
    , ui(new Ui::DialogPurchaseDetailPO)
{
    ui->setupUi(this);
    m_fields = new PurchaseLineFields({ui->txtCode, ui->txtName, ui->txtUnitPrice, ui->txtQtyReceived, ui->txtDiscount,
                                       ui->txtAmount},
                                      {"Qty", nullptr, "PriceEach"}, this);
    m_fields->setNoneAllowed(true);
    // The focus moves once the event loop runs, after the dialog's own initial focus. Because the
    // timer's context is the widget, the call is skipped if the widget is destroyed first.
    QTimer::singleShot(0, ui->txtUnitPrice, [this]() { ui->txtUnitPrice->setFocus(); });
}

DialogPurchaseDetailPO::~DialogPurchaseDetailPO()
{
    delete ui;
}

void DialogPurchaseDetailPO::setEntity(HYXEntity *entity)
{
    m_line = qobject_cast<EntityAcquisitionDetail *>(entity);
    if (!m_line)
        return;
    // Shows the still-to-come figure when one was set, else the line's own ordered quantity.
    ui->txtQtyOrdered->setValue(m_stillToCome.value_or(m_line->getQtyOrdered()));
    m_item = m_fields->show(m_line);
}

bool DialogPurchaseDetailPO::validate()
{
    // Failures are recorded on the dialog, and validate reports them through hasErrors.
    m_fields->validate(this, m_item, {tr("Enter the purchase price of the item"), tr("Enter the qty received")});
    return !hasErrors();
}

HYXEntity *DialogPurchaseDetailPO::getEntity()
{
    // Without a line from setEntity, a new one is made, owned by the dialog's parent.
    if (!m_line)
        m_line = new EntityAcquisitionDetail(parent());
    m_fields->writeTo(m_line, m_item);
    return m_line;
}

void DialogPurchaseDetailPO::retranslate()
{
    ui->retranslateUi(this);
}
