#include "tabreportsales.h"

TabReportSales::TabReportSales(QWidget *parent)
    : TabReportByUserPrm(parent, tr("Customer Payments"), QStringLiteral("sales"))
{
}
