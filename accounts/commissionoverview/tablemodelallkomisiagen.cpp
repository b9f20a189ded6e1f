/*
 * Turns commission rows into the seven text columns of the all-commissions list. The constructor
 * hands the rows to the base and declares each column's type and untranslated title; displayText
 * reads each cell from the row's invoice and agent.
 */
#include "tablemodelallkomisiagen.h"

#include "entityagent.h"
#include "entityallkomisiagen.h"
#include "invoice.h"
#include "money.h"

TableModelAllKomisiAgen::TableModelAllKomisiAgen(const QList<EntityAllKomisiAgen *> &rows, QObject *parent)
    : CommissionTableModel(parent)
{
    setRows(rows);
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addNameColumn(QT_TR_NOOP("Agent Name"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(QMetaType::QString, QT_TR_NOOP("% Commission"));
    addColumn(moneyType(), QT_TR_NOOP("Total Commission"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
}

QString TableModelAllKomisiAgen::displayText(const HYXEntity *entity, int column) const
{
    // The cast relies on this model holding only the rows given to its constructor.
    const auto *row = static_cast<const EntityAllKomisiAgen *>(entity);
    const Invoice *invoice = row->getInvoice();
    const EntityAgent *agent = row->getAgent();
    switch (column) {
    case 0:
        return invoice ? invoice->getInvoiceNo() : QString();
    case 1:
        return invoice ? dateToString(invoice->getInvoiceDate()) : QString();
    case 2:
        return agent ? agent->getNama() : QString();
    case 3:
        // A missing invoice still goes through moneyToString, with no amount.
        return moneyToString(invoice ? invoice->getGrandTotal() : nullptr);
    case 4:
        return agent ? percentText(agent->getCommisionPerc()) : QString();
    case 5:
        return moneyToString(row->getCommision());
    case 6:
        // Any status other than PAID or UNPAID shows an empty cell.
        if (row->getStatus() == EntityAllKomisiAgen::PAID)
            return tr("Fully Paid");
        return row->getStatus() == EntityAllKomisiAgen::UNPAID ? tr("Unpaid") : QString();
    default:
        return QString();
    }
}
