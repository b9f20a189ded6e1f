#include "tablemodelallkomisiagen.h"

#include "entityagent.h"
#include "entityallkomisiagen.h"
#include "invoice.h"
#include "money.h"
#include "tablemodelkomisiagendetail.h"

TableModelAllKomisiAgen::TableModelAllKomisiAgen(const QList<EntityAllKomisiAgen *> &rows, QObject *parent)
    : AppEntityModel(parent)
{
    setEntities(QList<HYXEntity *>(rows.begin(), rows.end()));
    addColumn(QMetaType::QString, QT_TR_NOOP("Invoice No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Agent Name"));
    addColumn(moneyType(), QT_TR_NOOP("Invoice Total"));
    addColumn(QMetaType::QString, QT_TR_NOOP("% Commision"));
    addColumn(moneyType(), QT_TR_NOOP("Total Commision"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Status"));
}

QVariant TableModelAllKomisiAgen::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        if (index.column() >= 3 && index.column() <= 5)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return AppEntityModel::data(index, role);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto *row = qobject_cast<const EntityAllKomisiAgen *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    const Invoice *invoice = row->getInvoice();
    const EntityAgent *agent = row->getAgent();
    switch (index.column()) {
    case 0:
        return invoice ? invoice->getInvoiceNo() : QString();
    case 1:
        return invoice ? dateToString(invoice->getInvoiceDate()) : QString();
    case 2:
        return agent ? agent->getNama() : QString();
    case 3:
        return moneyToString(invoice ? invoice->getGrandTotal() : nullptr);
    case 4:
        return agent ? TableModelKomisiAgenDetail::percentText(agent->getCommisionPerc()) : QString();
    case 5:
        return moneyToString(row->getCommision());
    case 6:
        if (row->getStatus() == EntityAllKomisiAgen::PAID)
            return tr("Fully Paid");
        return row->getStatus() == EntityAllKomisiAgen::UNPAID ? tr("Unpaid") : QString();
    default:
        return QVariant();
    }
}
