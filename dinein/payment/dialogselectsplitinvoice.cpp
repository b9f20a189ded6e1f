/*
 * Builds the invoice picker in code: one tab page holding the bill list, with an OK and Cancel row
 * under it. The list is filled only when the dialog is shown, from the bills given to the
 * constructor, and getEntity reads the selected row from that page. Nothing checks for a selection
 * before OK closes the dialog, so the caller must handle a null answer.
 */
#include "dialogselectsplitinvoice.h"

#include "entityinvoicemakanditempat.h"
#include "tabselectsplitinvoice.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QShowEvent>
#include <QTabWidget>

DialogSelectSplitInvoice::DialogSelectSplitInvoice(QWidget *parent, const QList<EntityInvoiceMakanDitempat *> &invoices)
    : HYXDialog(parent)
    , m_invoices(invoices)
    , m_tabDetail(new QTabWidget(this))
    , m_tab(new TabSelectSplitInvoice(m_tabDetail))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this))
{
    resize(688, 281);
    m_tabDetail->setObjectName(QStringLiteral("tabDetail"));
    m_tabDetail->setMinimumHeight(200);
    m_tabDetail->setFocusPolicy(Qt::NoFocus);
    m_tabDetail->addTab(m_tab, QString());
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_tabDetail, 0, 0);
    layout->addWidget(m_buttonBox, 1, 0);
    // OK and Cancel end the dialog through accept and reject.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &DialogSelectSplitInvoice::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &DialogSelectSplitInvoice::reject);
    retranslate();
}

void DialogSelectSplitInvoice::retranslate()
{
    setWindowTitle(tr("Select an Invoice"));
    m_tabDetail->setTabText(0, tr("Invoices"));
}

void DialogSelectSplitInvoice::showEvent(QShowEvent *event)
{
    // Each show lists the bills afresh from the list copied in the constructor, so a second exec
    // starts with a new model.
    m_tab->setInvoices(m_invoices);
    HYXDialog::showEvent(event);
}

EntityInvoiceMakanDitempat *DialogSelectSplitInvoice::getEntity()
{
    return m_tab->getSelectedInvoice();
}
