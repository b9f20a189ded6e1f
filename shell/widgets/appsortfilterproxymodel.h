#ifndef APPSORTFILTERPROXYMODEL_H
#define APPSORTFILTERPROXYMODEL_H

#include "hyxsortfilterproxymodel.h"

// The application's proxy: date-time columns are read back with the
// configured date format (month names of the language shown), money columns
// by amount; everything else as the framework's proxy does.
class AppSortFilterProxyModel : public HYXSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit AppSortFilterProxyModel(QObject *parent = nullptr);

    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

#endif
