/*
 * Page holding one table of bills for the split invoice picker. setInvoices replaces the table's
 * model with one over the given bills, and getSelectedInvoice reads the first selected row from
 * it.
 */
#include "tabselectsplitinvoice.h"

#include "entityinvoicemakanditempat.h"
#include "tablemodelselectsplitinvoice.h"

#include <QGridLayout>
#include <QTableView>

TabSelectSplitInvoice::TabSelectSplitInvoice(QWidget *parent)
    : AppTab(parent)
    , m_tbl(new QTableView(this))
{
    setWindowTitle(QStringLiteral("Form"));
    resize(400, 300);
    m_tbl->setObjectName(QStringLiteral("tbl"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_tbl, 0, 0);
}

void TabSelectSplitInvoice::setInvoices(const QList<EntityInvoiceMakanDitempat *> &invoices)
{
    // The old model is kept until the view has the new one, so the view never holds a freed model.
    QPointer<TableModelSelectSplitInvoice> old = m_model;
    m_model = new TableModelSelectSplitInvoice(QList<HYXEntity *>(invoices.cbegin(), invoices.cend()), this);
    setupTableView(m_tbl, m_model);
    delete old;
}

EntityInvoiceMakanDitempat *TabSelectSplitInvoice::getSelectedInvoice() const
{
    // Before the first setInvoices there is no model, so the answer is null.
    if (!m_model)
        return nullptr;
    const QList<HYXEntity *> selected = selectedEntities(m_tbl, m_model);
    return selected.isEmpty() ? nullptr : qobject_cast<EntityInvoiceMakanDitempat *>(selected.first());
}
