/*
 * Table model for the invoice lines of a commission payment, in six columns. The first four
 * columns read through the line's invoice and are empty when the line has none. The last two
 * columns come from the line's own percentage and commission.
 */
#include "tablemodelkomisiagendetail.h"

#include "entitykomisiagendetail.h"
#include "entitymember.h"
#include "invoice.h"
#include "money.h"

TableModelKomisiAgenDetail::TableModelKomisiAgenDetail(const QList<EntityKomisiAgenDetail *> &lines, QObject *parent)
    : CommissionTableModel(parent)
{
    setRows(lines);
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addNameColumn(QT_TR_NOOP("Guest"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(QMetaType::QString, QT_TR_NOOP("% Commission"));
    addColumn(moneyType(), QT_TR_NOOP("Total Commission"));
}

QString TableModelKomisiAgenDetail::displayText(const HYXEntity *entity, int column) const
{
    const auto *line = static_cast<const EntityKomisiAgenDetail *>(entity);
    const Invoice *invoice = line->getInvoice();
    switch (column) {
    case 0:
        return invoice ? invoice->getInvoiceNo() : QString();
    case 1:
        return invoice ? dateToString(invoice->getInvoiceDate()) : QString();
    case 2:
        if (!invoice)
            return QString();
        // The guest is the invoice member's name, or getPemesan of the invoice when there is no
        // member.
        return invoice->getMember() ? invoice->getMember()->getNama() : invoice->getPemesan();
    case 3:
        // A line without an invoice passes null to moneyToString.
        return moneyToString(invoice ? invoice->getGrandTotal() : nullptr);
    case 4:
        // The percentage is formatted by percentText rather than as money.
        return percentText(line->getCommisionPerc());
    case 5:
        return moneyToString(line->getCommision());
    default:
        return QString();
    }
}
