/*
 * Overrides the proxy's comparison by column type. Date-time columns compare parsed row
 * date-times, and money columns compare their displayed texts through moneyLessThan. The rest fall
 * back to the base comparison.
 */
#include "appsortfilterproxymodel.h"

#include "appcontext.h"
#include "hyxentitymodel.h"

AppSortFilterProxyModel::AppSortFilterProxyModel(QObject *parent)
    : HYXSortFilterProxyModel(parent)
{
}

bool AppSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const int type = columnType(left.column());
    if (type == QVariant::DateTime) {
        // Read at each comparison, so a changed format applies to the next sort.
        const QString format = AppContext::instance()->getDateFormat();
        return dateTimeLessThan(rowDateTime(left, format, true), rowDateTime(right, format, true));
    }
    if (type == HYXEntityModel::moneyType())
        return moneyLessThan(source->data(left, Qt::DisplayRole), source->data(right, Qt::DisplayRole));
    return HYXSortFilterProxyModel::lessThan(left, right);
}
