#ifndef TABSELECTSPLITINVOICE_H
#define TABSELECTSPLITINVOICE_H

#include "apptab.h"

#include <QList>
#include <QPointer>

class EntityInvoiceMakanDitempat;
class QTableView;
class TableModelSelectSplitInvoice;

// The page of the split invoice picker: one row per bill of the order.
class TabSelectSplitInvoice : public AppTab
{
    Q_OBJECT

public:
    explicit TabSelectSplitInvoice(QWidget *parent = nullptr);

    // Lists the bills afresh; they stay the caller's.
    void setInvoices(const QList<EntityInvoiceMakanDitempat *> &invoices);
    // The bill of the first selected row; null when no row is selected.
    EntityInvoiceMakanDitempat *getSelectedInvoice() const;
    QTableView *table() const { return m_tbl; }

private:
    QTableView *m_tbl;
    QPointer<TableModelSelectSplitInvoice> m_model;
};

#endif
