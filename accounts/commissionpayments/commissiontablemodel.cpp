#include "commissiontablemodel.h"

CommissionTableModel::CommissionTableModel(QObject *parent)
    : AppEntityModel(parent)
{
}

QString CommissionTableModel::percentText(double percentage)
{
    return QString::number(percentage, 'g', 6) + QLatin1Char('%');
}

QVariant CommissionTableModel::data(const QModelIndex &index, int role) const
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
    const HYXEntity *row = entityAt(index.row());
    if (!row)
        return QVariant();
    return displayText(row, index.column());
}
