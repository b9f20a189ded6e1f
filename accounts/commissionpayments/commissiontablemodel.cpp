/*
 * Formats percentages for the commission models and right-aligns their amount columns.
 */
#include "commissiontablemodel.h"

CommissionTableModel::CommissionTableModel(QObject *parent)
    : EntityTextListModel(parent)
{
}

QString CommissionTableModel::percentText(double percentage)
{
    // Six significant digits: 12.3456789 becomes "12.3457%".
    return QString::number(percentage, 'g', 6) + QLatin1Char('%');
}

Qt::Alignment CommissionTableModel::cellAlignment(int column) const
{
    if (column >= 3 && column <= 5)
        return Qt::AlignRight | Qt::AlignVCenter;
    return {};
}
