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
    const bool kept = PurchaseSettlements::keepPaidBefore(&changed, &error);
    setError(error);
    setReport(report(changed));
    return kept;
}

QStringList PaidBeforeMigration::report(const QList<PurchaseSettlements::Refigured> &changed)
{
    if (changed.isEmpty())
        return {};
    QStringList lines {
        tr("The update changed the figures of these purchases; check them against the suppliers' statements:")};
    for (const PurchaseSettlements::Refigured &purchase : changed) {
        const auto amount = [&purchase](qint64 raw) {
            const std::unique_ptr<Money> money(Money::fromRaw(raw, purchase.currency));
            return money->toStringWithDecimals();
        };
        lines << tr("Purchase %1 (supplier %2): amount paid at purchase %3 -> %4, other payments and credits %5 -> "
                    "%6, net due %7 -> %8.")
                     .arg(purchase.number, purchase.supplierCode, amount(purchase.before.amountPaid),
                          amount(purchase.after.amountPaid), amount(purchase.before.otherPayment),
                          amount(purchase.after.otherPayment), amount(purchase.before.netDue),
                          amount(purchase.after.netDue));
    }
    return lines;
}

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
