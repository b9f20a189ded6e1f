/*
 * Shows one member payment's invoice lines as five text columns. The three invoice columns read
 * the line's invoice and go blank when the line has none, while the two amount columns read the
 * line itself.
 */
#include "tablemodelpiutanginvoice.h"

#include "entitypiutangdetail.h"

TableModelPiutangInvoice::TableModelPiutangInvoice(const QList<EntityPiutangDetail *> &lines, QObject *parent)
    : EntityTextListModel(parent)
{
    setRows(lines);
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(moneyType(), QT_TR_NOOP("Net Due"));
    addColumn(moneyType(), QT_TR_NOOP("Amount Paid"));
}

QString TableModelPiutangInvoice::displayText(const HYXEntity *entity, int column) const
{
    const auto *line = qobject_cast<const EntityPiutangDetail *>(entity);
    if (!line)
        return QString();
    const Invoice *invoice = line->getInvoice();
    switch (column) {
    case InvoiceNo:
        return invoice ? invoice->getInvoiceNo() : QString();
    case Date:
        return invoice ? dateToString(invoice->getInvoiceDate()) : QString();
    case InvoiceTotal:
        return invoice ? moneyToString(invoice->getGrandTotal()) : QString();
    case NetDue:
        // Net Due and Amount Paid come from the line, so they still show when its invoice is
        // missing.
        return moneyToString(line->getAmountDue());
    case AmountPaid:
        return moneyToString(line->getAmountPaid());
    }
    return QString();
}
