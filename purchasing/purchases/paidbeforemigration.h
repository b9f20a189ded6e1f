#ifndef PAIDBEFOREMIGRATION_H
#define PAIDBEFOREMIGRATION_H

#include "hyxmigration.h"
#include "purchasesettlements.h"

#include <QList>
#include <QStringList>

// The purchases' figures of a database an earlier version kept, brought to
// today's rules (PurchaseSettlements::keepPaidBefore): what a purchase owes
// changes only where a cancelled credit note was counted; what no document
// explains stays counted as paid, where the re-sum of its credit notes and
// payments keeps it. Its report lists every purchase whose figures changed,
// before and after, then those whose unexplained amount may also be a
// deleted payment, with the amount. A second run changes nothing.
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
    static QStringList report(const QList<PurchaseSettlements::Unplaced> &toCheck);
    // The amount of minor units as the restaurant's locale writes it.
    static QString amount(qint64 raw, const QString &currency);
};

#endif
