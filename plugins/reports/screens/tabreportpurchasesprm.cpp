/*
 * Gives the shared by-user form the purchase report name and the Purchases title.
 */
#include "tabreportpurchasesprm.h"

TabReportPurchasesPrm::TabReportPurchasesPrm(QWidget *parent)
    : TabReportByUserPrm(parent, &TabReportPurchasesPrm::title, QStringLiteral("purchase"))
{
}

QString TabReportPurchasesPrm::title()
{
    return tr("Purchases");
}
