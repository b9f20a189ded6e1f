#ifndef PAIDBEFOREMIGRATION_H
#define PAIDBEFOREMIGRATION_H

#include "hyxmigration.h"

// What a purchase converted from a legacy database by an earlier version was
// paid before the conversion, kept where the re-sum of its credit notes and
// payments keeps it (PurchaseSettlements::keepPaidBefore). A second run
// changes nothing.
class PaidBeforeMigration : public HYXMigration
{
    Q_OBJECT

public:
    explicit PaidBeforeMigration(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
