#include "tablemodelkomisiagendetail.h"

#include "entitykomisiagendetail.h"
#include "entitymember.h"
#include "invoice.h"
#include "money.h"

TableModelKomisiAgenDetail::TableModelKomisiAgenDetail(const QList<EntityKomisiAgenDetail *> &lines, QObject *parent)
    : AppEntityModel(parent)
{
    setEntities(QList<HYXEntity *>(lines.begin(), lines.end()));
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Guest"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(QMetaType::QString, QT_TR_NOOP("% Commision"));
    addColumn(moneyType(), QT_TR_NOOP("Total Commision"));
}

QString TableModelKomisiAgenDetail::percentText(double percentage)
{
    return QString::number(percentage, 'g', 6) + QLatin1Char('%');
}

QVariant TableModelKomisiAgenDetail::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        if (index.column() >= 3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto *line = qobject_cast<const EntityKomisiAgenDetail *>(entityAt(index.row()));
    if (!line)
        return QVariant();
    const Invoice *invoice = line->getInvoice();
    switch (index.column()) {
    case 0:
        return invoice ? invoice->getInvoiceNo() : QString();
    case 1:
        return invoice ? dateToString(invoice->getInvoiceDate()) : QString();
    case 2:
        if (!invoice)
            return QString();
        return invoice->getMember() ? invoice->getMember()->getNama() : invoice->getPemesan();
    case 3:
        return moneyToString(invoice ? invoice->getGrandTotal() : nullptr);
    case 4:
        return percentText(line->getCommisionPerc());
    case 5:
        return moneyToString(line->getCommision());
    default:
        return QVariant();
    }
}
