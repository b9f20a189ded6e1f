#include "tablemodelkomisiagen.h"

#include "entityagent.h"
#include "entitykomisiagen.h"
#include "money.h"

TableModelKomisiAgen::TableModelKomisiAgen(const QList<EntityKomisiAgen *> &rows, QObject *parent)
    : AppEntityModel(parent)
{
    setEntities(QList<HYXEntity *>(rows.begin(), rows.end()));
    addColumn(QMetaType::QString, QT_TR_NOOP("Code"));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Agent Name"));
    addColumn(moneyType(), QT_TR_NOOP("Total Commision"));
    addColumn(moneyType(), QT_TR_NOOP("Total Amount Paid"));
    addColumn(moneyType(), QT_TR_NOOP("Net Due"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Description"));
}

QVariant TableModelKomisiAgen::data(const QModelIndex &index, int role) const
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
    const auto *payment = qobject_cast<const EntityKomisiAgen *>(entityAt(index.row()));
    if (!payment)
        return QVariant();
    switch (index.column()) {
    case 0:
        return payment->getNo();
    case 1:
        return dateToString(payment->getPaymentDate());
    case 2:
        return payment->getAgent() ? payment->getAgent()->getNama() : QString();
    case 3:
        return moneyToString(payment->getGrandTotal());
    case 4:
        return moneyToString(payment->getAmountPaid());
    case 5:
        return moneyToString(payment->getNetDue());
    case 6:
        return payment->getNote();
    default:
        return QVariant();
    }
}
