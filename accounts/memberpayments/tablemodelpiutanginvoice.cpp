#include "tablemodelpiutanginvoice.h"

#include "entitypiutangdetail.h"

namespace {

enum Column { InvoiceNo, Date, InvoiceTotal, NetDue, AmountPaid, ColumnCount };

}

TableModelPiutangInvoice::TableModelPiutangInvoice(const QList<EntityPiutangDetail *> &lines, QObject *parent)
    : AppEntityModel(parent)
{
    QList<HYXEntity *> entities;
    entities.reserve(lines.size());
    for (EntityPiutangDetail *line : lines)
        entities.append(line);
    setEntities(entities);
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(moneyType(), QT_TR_NOOP("Net Due"));
    addColumn(moneyType(), QT_TR_NOOP("Amount Paid"));
}

QVariant TableModelPiutangInvoice::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() >= ColumnCount)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto *line = qobject_cast<const EntityPiutangDetail *>(entityAt(index.row()));
    if (!line)
        return QVariant();
    return displayText(line, index.column());
}

QString TableModelPiutangInvoice::displayText(const EntityPiutangDetail *line, int column) const
{
    const Invoice *invoice = line->getInvoice();
    switch (column) {
    case InvoiceNo:
        return invoice ? invoice->getInvoiceNo() : QString();
    case Date:
        return invoice ? dateToString(invoice->getInvoiceDate()) : QString();
    case InvoiceTotal:
        return invoice ? moneyToString(invoice->getGrandTotal()) : QString();
    case NetDue:
        return moneyToString(line->getAmountDue());
    case AmountPaid:
        return moneyToString(line->getAmountPaid());
    }
    return QString();
}
