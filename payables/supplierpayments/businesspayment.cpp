/*
 * Business rules for supplier payments. insert and update both go through write, which begins a
 * transaction, checks the payment's own fields and lines (checkPayment) and what each purchase
 * still owes (checkOwed), then has the mapper write the payment with a step that re-sums the
 * affected purchases, and commits last. remove and clearTransactions follow the same begin, mapper
 * call and commit order; any failure returns before the commit. Errors are recorded with addError
 * under the operation's name, and each method returns false when it fails.
 */
#include "businesspayment.h"

#include "datamapperpayment.h"
#include "datamapperpaymentexpense.h"
#include "datamapperpaymentinvoice.h"
#include "entitypayment.h"
#include "entitypaymentexpenses.h"
#include "entitypaymentinvoices.h"
#include "figurechecks.h"
#include "itemcodes.h"
#include "paymentfilter.h"
#include "purchasesettlements.h"
#include "sqltransaction.h"
#include "textchecks.h"

#include <QHash>
#include <QStringList>

#include <memory>

BusinessPayment::BusinessPayment(QObject *parent, DataMapperPayment *paymentMapper)
    : HYXBusinessLogic(parent)
    , m_mapper(paymentMapper)
{
    // The base gets the mapper as a plain data mapper, while m_mapper keeps the same object with
    // its payment type for the calls below.
    setDataMapper(paymentMapper);
    setName(QStringLiteral("Payment"));
}

QString BusinessPayment::permissionName(int key) const
{
    // A key that is not one of the three permissions gives an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_PAYMENT:
        return tr("Insert Payment");
    case UPDATE_PAYMENT:
        return tr("Update Payment");
    case DELETE_PAYMENT:
        return tr("Delete Payment");
    }
    return QString();
}

bool BusinessPayment::checkPayment(EntityPayment *payment, const QString &operation)
{
    QStringList refused;
    // An account whose id is NoValue counts as none chosen.
    if (!payment->getBank() || payment->getBank()->getId() == HYXEntity::NoValue)
        refused << tr("Choose the account the payment is paid from.");
    // Each check returns an empty string when it passes; the empty strings are removed below.
    refused << TextChecks::columnError(tr("The payment number"), payment->getNo(), DataMapperPayment::NumberLength)
            << TextChecks::columnError(tr("The check number"), payment->getCheckNo(),
                                       DataMapperPayment::CheckNumberLength)
            << TextChecks::columnError(tr("The reference number"), payment->getNoRef(),
                                       DataMapperPayment::ReferenceLength)
            << TextChecks::columnError(tr("The description"), payment->getNote())
            << FigureChecks::amountError(tr("The total of the payment"), payment->getGrandTotal());
    // paid sums, in raw minor units, the amount paid on each purchase line and the amount of each
    // expense line.
    qint64 paid = 0;
    for (const EntityPaymentInvoices *line : payment->getInvoices()) {
        const QString purchase = line->getAcquisition() ? line->getAcquisition()->getNo() : QString();
        const QString field = purchase.isEmpty() ? tr("The amount paid on a line without a purchase number")
                                                 : tr("The amount paid on purchase %1").arg(purchase);
        refused << FigureChecks::amountError(field, line->getAmountPaid());
        paid += Money::rawOf(line->getAmountPaid());
    }
    QList<const EntityItem *> items;
    for (const EntityPaymentExpenses *line : payment->getExpenses())
        items.append(line->getItem());
    // ItemCodes is built from every expense item first and then asked about each line; its
    // messages call the lambda with the text that names that line's item.
    const ItemCodes codes(items);
    for (const EntityPaymentExpenses *line : payment->getExpenses()) {
        refused << codes.messages(line->getItem(), [line](const QString &item) {
            QStringList found =
                FigureChecks::lineErrors(item, line->getQty(), line->getUnitPrice(), line->getDiscount());
            found << FigureChecks::amountError(tr("The amount of %1").arg(item), line->getAmount());
            found.removeAll(QString());
            return found;
        });
        paid += Money::rawOf(line->getAmount());
    }
    // The lines of a payment read without them (by its number) stay as
    // stored.
    const bool carriesLines = !payment->getInvoices().isEmpty() || !payment->getExpenses().isEmpty();
    // A zero total, or lines that pay nothing in all, is refused outright. Otherwise the lines'
    // sum is checked against the total when lines are present or the payment is new. For example,
    // a total of 100.00 with 60.00 paid on a purchase and a 40.00 expense checks 100.00 against a
    // sum of 10000 raw units. A stored payment carrying no lines skips the sum check.
    if (Money::rawOf(payment->getGrandTotal()) == 0 || (carriesLines && paid == 0))
        refused << tr("The payment pays nothing: enter an amount paid on a purchase or an expense item.");
    else if (carriesLines || payment->getId() == HYXEntity::NoValue)
        refused << FigureChecks::linesSumError(tr("The total of the payment"), payment->getGrandTotal(), paid);
    refused.removeAll(QString());
    // A total of another currency is refused once, not again for its lines.
    refused.removeDuplicates();
    for (const QString &message : qAsConst(refused))
        addError(operation, message);
    // The payment passes only when no message is left.
    return refused.isEmpty();
}

namespace {

// The re-sum of the purchases a payment pays now and paid before, in its write.
PaymentWrite::Step resumPaidPurchases(EntityPayment *payment, const QList<int> &before)
{
    // The step returns true when the lines already failed, so it reports no second error. The ids
    // join the purchases paid before with those paid now, so a purchase dropped from the payment
    // is re-summed too. The payment pointer is captured, so the step must run while the payment
    // exists.
    return [payment, before](DocumentWrite &write, QString *error) {
        if (write.linesFailed())
            return true;
        QList<int> ids = before;
        for (EntityPaymentInvoices *line : payment->getInvoices()) {
            if (line->getAcquisition())
                ids.append(line->getAcquisition()->getId());
        }
        return PurchaseSettlements::resum(ids, error);
    };
}

}

bool BusinessPayment::checkOwed(EntityPayment *payment, const QString &operation)
{
    // Amounts are added up per purchase, so two lines on one purchase are checked together: 30.00
    // and 50.00 against 70.00 owed is refused.
    QHash<int, qint64> paying;
    for (const EntityPaymentInvoices *line : payment->getDetails()) {
        if (line->getAcquisition())
            paying[line->getAcquisition()->getId()] += Money::rawOf(line->getAmountPaid());
    }
    // With no purchase lines, there is nothing to look up.
    if (paying.isEmpty())
        return true;
    QHash<int, PurchaseSettlements::Owed> owed;
    QString error;
    // owed is filled per purchase id, inside write's open transaction, and the call is given this
    // payment's id.
    if (!PurchaseSettlements::lockOwed(paying.keys(), {}, PurchaseSettlements::Settling::Payment, payment->getId(),
                                       &owed, &error)) {
        addError(operation, error);
        return false;
    }
    const int supplierId = payment->getSupplier() ? payment->getSupplier()->getId() : HYXEntity::NoValue;
    bool ok = true;
    for (auto it = paying.cbegin(); it != paying.cend(); ++it) {
        // A purchase that is gone fails the line's own write.
        if (!owed.contains(it.key()))
            continue;
        const PurchaseSettlements::Owed &left = owed.value(it.key());
        // Each purchase must belong to the payment's supplier; a payment without a supplier
        // compares against NoValue.
        if (left.supplierId != supplierId) {
            addError(operation,
                     tr("Purchase %1 is another supplier's: a payment pays only its own supplier's "
                        "purchases.")
                         .arg(left.number));
            ok = false;
            continue;
        }
        const std::unique_ptr<Money> owedMoney(new Money(nullptr, left.amount, left.currency));
        // The comparison is in raw units of the purchase's currency, and paying exactly what is
        // owed passes.
        if (it.value() <= owedMoney->getRawAmount())
            continue;
        const std::unique_ptr<Money> payingMoney(Money::fromRaw(it.value(), left.currency));
        addError(operation,
                 tr("Purchase %1 still owes %2, so this payment cannot pay %3 on it.")
                     .arg(left.number, owedMoney->toStringWithDecimals(), payingMoney->toStringWithDecimals()));
        ok = false;
    }
    return ok;
}

bool BusinessPayment::write(EntityPayment *payment, const QString &operation, bool stored)
{
    // Refused before anything is written, in the transaction that writes
    // it: against the restaurant's currency as it stays until the commit.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    if (!checkPayment(payment, operation))
        return false;
    if (!checkOwed(payment, operation))
        return false;
    QList<int> before;
    // On update, the purchases the stored payment paid are read before the mapper rewrites its
    // lines, so the re-sum also covers purchases that were removed.
    if (stored) {
        bool ok = true;
        callMapper(
            m_mapper, operation, [&] { return m_mapper->storedAcquisitionIds(payment->getId(), &before); }, &ok);
        if (!ok)
            return false;
    }
    // The step runs inside the mapper's insert or update, in the same transaction.
    const auto step = resumPaidPurchases(payment, before);
    if (!callMapper(m_mapper, operation,
                    [&] { return stored ? m_mapper->update(payment, step) : m_mapper->insert(payment, step); }))
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessPayment::insert(HYXEntity *entity)
{
    return write(static_cast<EntityPayment *>(entity), QStringLiteral("insert"), false);
}

bool BusinessPayment::update(HYXEntity *entity)
{
    return write(static_cast<EntityPayment *>(entity), QStringLiteral("update"), true);
}

bool BusinessPayment::remove(HYXEntity *entity)
{
    const QString operation = QStringLiteral("remove");
    auto *payment = static_cast<EntityPayment *>(entity);
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    QList<int> paid;
    bool ok = true;
    callMapper(
        m_mapper, operation, [&] { return m_mapper->storedAcquisitionIds(payment->getId(), &paid); }, &ok);
    if (!ok)
        return false;
    // The purchases are read before the payment is deleted, and the step then re-sums them.
    const PaymentWrite::Step resum = [paid](DocumentWrite &, QString *error) {
        return PurchaseSettlements::resum(paid, error);
    };
    if (!callMapper(m_mapper, operation, [&] { return m_mapper->remove(payment, resum); }))
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessPayment::clearTransactions()
{
    const QString operation = QStringLiteral("clearTransactions");
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    bool ok = true;
    // Both line tables are emptied before the payment table, all within one transaction; the first
    // failure stops the sequence before the commit.
    for (HYXDataMapper *lines : {static_cast<HYXDataMapper *>(m_mapper->getPaymentExpenseMapper()),
                                 static_cast<HYXDataMapper *>(m_mapper->getPaymentInvoiceMapper())}) {
        callMapper(
            lines, operation, [&] { return lines->truncate(false); }, &ok);
        if (!ok)
            return false;
    }
    callMapper(
        m_mapper, operation, [&] { return m_mapper->truncate(true); }, &ok);
    if (!ok)
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

QList<EntityPayment *> BusinessPayment::findall(const PaymentFilter &filter)
{
    // Lookup failures are recorded through callMapper under the operation's name.
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}

EntityPayment *BusinessPayment::findByNo(const QString &no)
{
    return callMapper(m_mapper, QStringLiteral("findByNo"), [&] { return m_mapper->findByNo(no); });
}
