#ifndef REPORTMENUORDERCANCELED_H
#define REPORTMENUORDERCANCELED_H

#include "kitchenslipreport.h"

// The cancellation slip: the order's header and "Order Cancelled.", on
// every kitchen given, whatever the order's lines.
class ReportMenuOrderCanceled : public KitchenSlipReport
{
    Q_OBJECT

public:
    using KitchenSlipReport::KitchenSlipReport;

    bool printSlip(EntityConfigKitchenPrinter *kitchen) override;
};

#endif
