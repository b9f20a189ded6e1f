#ifndef REPORTMENUORDERCANCELED_H
#define REPORTMENUORDERCANCELED_H

#include "kitchenslipreport.h"

#include <QList>

class OrderLine;

// The cancellation slip: the order's header and "Order Cancelled.", on
// every kitchen given, whatever the order's lines. Given the lines an edit
// took out of the order, it lists those instead, each on the kitchens that
// prepare it, so that no kitchen cooks what the guest cancelled.
class ReportMenuOrderCanceled : public KitchenSlipReport
{
    Q_OBJECT

public:
    using KitchenSlipReport::KitchenSlipReport;

    // The lines taken out of the order; the report does not own them.
    void setCanceledLines(const QList<OrderLine *> &lines);

    bool printSlip(EntityConfigKitchenPrinter *kitchen) override;

protected:
    QString savedNote() const override;

private:
    QList<OrderLine *> m_canceledLines;
    bool m_linesOnly = false;
};

#endif
