#ifndef REPORTMENUORDER_H
#define REPORTMENUORDER_H

#include "kitchenslipreport.h"

// The kitchen order slip: the lines of the order whose item type the
// kitchen prepares (every line when it names no item type), with their
// total. A kitchen with none of the order's lines gets no slip.
class ReportMenuOrder : public KitchenSlipReport
{
    Q_OBJECT

public:
    using KitchenSlipReport::KitchenSlipReport;

    bool printSlip(EntityConfigKitchenPrinter *kitchen) override;
};

#endif
