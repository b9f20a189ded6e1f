/*
 * Gives the shared by-user form the sales report name and its title.
 */
#include "tabreportsales.h"

TabReportSales::TabReportSales(QWidget *parent)
    : TabReportByUserPrm(parent, &TabReportSales::title, QStringLiteral("sales"))
{
}

QString TabReportSales::title()
{
    return tr("Customer Payments");
}
