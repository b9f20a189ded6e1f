/*
 * A migration that calls PurchaseSettlements::keepPaidBefore and turns its results into a report.
 * The report lists the purchases whose figures changed, and the purchases holding other payments
 * that no credit note or payment explains. down does nothing, and version reports 1.1.
 */
#include "paidbeforemigration.h"

#include "money.h"
#include "purchasesettlements.h"

#include <memory>

PaidBeforeMigration::PaidBeforeMigration(QObject *parent)
    : HYXMigration(parent)
{
}

bool PaidBeforeMigration::up()
{
    QString error;
    QList<PurchaseSettlements::Refigured> changed;
    QList<PurchaseSettlements::Unplaced> toCheck;
    // The error and the report are both set whatever keepPaidBefore returns, so lists filled
    // before a failure are still reported.
    const bool kept = PurchaseSettlements::keepPaidBefore(&changed, &toCheck, &error);
    setError(error);
    setReport(report(changed) + report(toCheck));
    return kept;
}

QString PaidBeforeMigration::amount(qint64 raw, const QString &currency)
{
    // The unique_ptr deletes the Money made by fromRaw once it has been formatted.
    const std::unique_ptr<Money> money(Money::fromRaw(raw, currency));
    return money->toStringWithDecimals();
}

QStringList PaidBeforeMigration::report(const QList<PurchaseSettlements::Refigured> &changed)
{
    // An empty list yields no heading, so the report then holds nothing from this part.
    if (changed.isEmpty())
        return {};
    QStringList lines {
        tr("The update changed the figures of these purchases; check them against the suppliers' statements:")};
    for (const PurchaseSettlements::Refigured &purchase : changed) {
        // Every before and after amount is formatted in the purchase's own currency.
        const auto amount = [&purchase](qint64 raw) { return PaidBeforeMigration::amount(raw, purchase.currency); };
        lines << tr("Purchase %1 (supplier %2): amount paid at purchase %3 -> %4, other payments and credits %5 -> "
                    "%6, net due %7 -> %8.")
                     .arg(purchase.number, purchase.supplierCode, amount(purchase.before.amountPaid),
                          amount(purchase.after.amountPaid), amount(purchase.before.otherPayment),
                          amount(purchase.after.otherPayment), amount(purchase.before.netDue),
                          amount(purchase.after.netDue));
    }
    return lines;
}

QStringList PaidBeforeMigration::report(const QList<PurchaseSettlements::Unplaced> &toCheck)
{
    if (toCheck.isEmpty())
        return {};
    QStringList lines {tr("No credit note or payment on file explains these amounts among the other payments and "
                          "credits of purchases changed since they were stored: each may be a deposit from the "
                          "conversion or a payment deleted in the earlier version. The update keeps them counted as "
                          "paid, so these purchases still owe what they owed; check them against the suppliers' "
                          "statements:")};
    for (const PurchaseSettlements::Unplaced &purchase : toCheck) {
        lines << tr("Purchase %1 (supplier %2): %3 that no credit note or payment explains.")
                     .arg(purchase.number, purchase.supplierCode, amount(purchase.amount, purchase.currency));
    }
    return lines;
}

// No undo: the refigured amounts stay as they are.
void PaidBeforeMigration::down()
{
}

QString PaidBeforeMigration::description()
{
    return tr("what converted purchases were paid before the conversion");
}

double PaidBeforeMigration::version()
{
    return 1.1;
}
