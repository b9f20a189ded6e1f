#include "tablemodelpiutang.h"

#include "entitypiutang.h"

namespace {

enum Column { No, Date, MemberCode, MemberName, Total, PaymentType, ColumnCount };

}

TableModelPiutang::TableModelPiutang(const QList<EntityPiutang *> &rows, QObject *parent)
    : AppEntityModel(parent)
{
    QList<HYXEntity *> entities;
    entities.reserve(rows.size());
    for (EntityPiutang *row : rows)
        entities.append(row);
    setEntities(entities);
    addColumn(QMetaType::QString, QT_TR_NOOP("No."));
    addColumn(QMetaType::QDate, QT_TR_NOOP("Date"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Member Code"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Member Name"));
    addColumn(moneyType(), QT_TR_NOOP("Total Amount Paid"));
    addColumn(QMetaType::QString, QT_TR_NOOP("Payment Type"));
}

QString TableModelPiutang::paymentTypeText(int type)
{
    switch (type) {
    case EntityPiutang::CASH:
        return tr("Cash");
    case EntityPiutang::TRANSFER:
        return tr("Electronic Funds Transfer");
    case EntityPiutang::CHECK:
        return tr("Check");
    }
    return QString();
}

QVariant TableModelPiutang::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0 || index.column() >= ColumnCount)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const auto *row = qobject_cast<const EntityPiutang *>(entityAt(index.row()));
    if (!row)
        return QVariant();
    return displayText(row, index.column());
}

QString TableModelPiutang::displayText(const EntityPiutang *row, int column) const
{
    const EntityMember *member = row->getMember();
    switch (column) {
    case No:
        return row->getNo();
    case Date:
        return dateToString(row->getDate());
    case MemberCode:
        return member ? member->getKode() : QString();
    case MemberName:
        return member ? member->getNama() : QString();
    case Total:
        return moneyToString(row->getGrandTotal());
    case PaymentType:
        return paymentTypeText(row->getPaymentType());
    }
    return QString();
}
