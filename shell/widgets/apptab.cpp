/*
 * Creates the application's proxy, owned by this tab, for its lists.
 */
#include "apptab.h"

#include "appsortfilterproxymodel.h"

AppTab::AppTab(QWidget *parent)
    : HYXTab(parent)
{
}

HYXSortFilterProxyModel *AppTab::createProxyModel()
{
    return new AppSortFilterProxyModel(this);
}
