#ifndef PAIDBEFOREMIGRATION_H
#define PAIDBEFOREMIGRATION_H

#include "hyxmigration.h"
#include "purchasesettlements.h"

#include <QList>
#include <QStringList>

// The purchases' figures of a database an earlier version kept, brought to
// today's rules: what a purchase converted from a legacy database was paid
// before the conversion kept where the re-sum of its credit notes and
// payments keeps it, and nothing booked as paid that no document paid
// (PurchaseSettlements::keepPaidBefore). Its report lists every purchase
// whose figures changed, before and after. A second run changes nothing.
class PaidBeforeMigration : public HYXMigration
{
    Q_OBJECT

public:
    explicit PaidBeforeMigration(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;

private:
    static QStringList report(const QList<PurchaseSettlements::Refigured> &changed);
};

#endif
