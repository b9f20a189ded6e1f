#include "tabreportpurchasesprm.h"

TabReportPurchasesPrm::TabReportPurchasesPrm(QWidget *parent)
    : TabReportByUserPrm(parent, tr("Purchases"), QStringLiteral("purchase"))
{
}
