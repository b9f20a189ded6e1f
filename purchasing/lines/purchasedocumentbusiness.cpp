/*
 * Shared checks and clearing for the business objects of purchase orders and purchases.
 * checkFigures and checkLines gather every refusal of a document's figures or lines, file each one
 * under the operation's name, and return false when any was filed. clearDocuments clears the
 * stock-card rows of purchase lines, then truncates the lines' table and the documents' table, all
 * inside one SQL transaction. It stops at the first failure, before the commit.
 */
#include "purchasedocumentbusiness.h"

#include "datamapperacquisitiondetail.h"
#include "documenttotals.h"
#include "entityitem.h"
#include "figurechecks.h"
#include "hyxdatamapper.h"
#include "hyxentity.h"
#include "itemcodes.h"
#include "money.h"
#include "purchasefigures.h"
#include "sqltransaction.h"
#include "stockcard.h"

#include <QStringList>

#include <memory>

PurchaseDocumentBusiness::PurchaseDocumentBusiness(QObject *parent)
    : HYXBusinessLogic(parent)
{
}

bool PurchaseDocumentBusiness::checkFigures(const PurchaseFigures &figures, const QString &operation)
{
    // Each check gives an empty string when its figure passes. The deposit check must stay last,
    // because the deposit rule below reads its result with constLast.
    QStringList errors {FigureChecks::percentageError(tr("The discount percentage"), figures.discountPercentage),
                        FigureChecks::percentageError(tr("The tax percentage"), figures.taxPercentage),
                        FigureChecks::amountError(tr("The sub total"), figures.subTotal),
                        FigureChecks::amountError(tr("The tax"), figures.tax),
                        FigureChecks::amountError(tr("The grand total"), figures.grandTotal),
                        FigureChecks::amountError(tr("The amount paid"), figures.amountPaid),
                        FigureChecks::amountError(tr("The other payments"), figures.otherPayment),
                        FigureChecks::discountError(tr("The discount"), figures.discount, figures.subTotal),
                        FigureChecks::amountError(tr("The deposit"), figures.deposit)};
    // The deposit is measured against the grand total only when there is a deposit and it passed
    // its own check. A negative grand total is raised to 0 first, so a deposit of 100 against a
    // grand total of -20 is refused as above 0.
    if (figures.deposit && errors.constLast().isEmpty()
        && Money::rawOf(figures.deposit) > qMax<qint64>(Money::rawOf(figures.grandTotal), 0))
        errors.append(tr("The deposit (%1) cannot be more than the grand total (%2).")
                          .arg(figures.deposit->toStringWithDecimals(),
                               figures.grandTotal ? figures.grandTotal->toStringWithDecimals() : QStringLiteral("0")));
    // The totals follow from the figures above: measured only when they pass.
    errors.removeAll(QString());
    // The second removeAll keeps the list empty when the subtotal matches the sum of the line
    // totals. The grand-total check below runs only then.
    if (errors.isEmpty()) {
        const std::unique_ptr<Money> lines(DocumentTotals::subtotalOf(figures.lineTotals));
        errors << FigureChecks::linesSumError(tr("The sub total"), figures.subTotal, lines->getRawAmount());
        errors.removeAll(QString());
    }
    // The expected grand total is computed from the raw subtotal, discount and tax, following the
    // rule the message names. For example, subtotal 1000.00, discount 100.00 and tax 90.00 expect
    // 990.00.
    if (errors.isEmpty())
        errors << FigureChecks::sumError(tr("The grand total"), figures.grandTotal,
                                         DocumentTotals::grandTotalOf(Money::rawOf(figures.subTotal),
                                                                      Money::rawOf(figures.discount),
                                                                      Money::rawOf(figures.tax)),
                                         tr("the sub total less the discount plus the tax"));
    // The list is filtered again because the grand-total check may have added an empty string.
    bool ok = true;
    for (const QString &error : qAsConst(errors)) {
        if (error.isEmpty())
            continue;
        addError(operation, error);
        ok = false;
    }
    return ok;
}

bool PurchaseDocumentBusiness::checkLines(const QList<HYXEntity *> &lines, const char *quantity, const char *price,
                                          const QString &operation)
{
    const auto money = [](const HYXEntity *line, const char *property) {
        return qobject_cast<Money *>(line->property(property).value<QObject *>());
    };
    const auto itemOf = [](const HYXEntity *line) {
        return qobject_cast<EntityItem *>(line->property("Item").value<QObject *>());
    };
    // Every line's item is collected first, so ItemCodes sees them all together before it names
    // any line.
    QList<const EntityItem *> items;
    for (const HYXEntity *line : lines)
        items.append(itemOf(line));
    const ItemCodes codes(items);
    bool ok = true;
    for (const HYXEntity *line : lines) {
        // A quantity property that is missing or not convertible reads as 0 through toInt.
        const int qty = line->property(quantity).toInt();
        const QStringList errors = codes.messages(itemOf(line), [&](const QString &name) {
            return FigureChecks::lineErrors(name, qty, money(line, price), money(line, "Discount"));
        });
        for (const QString &error : errors)
            addError(operation, error);
        // ok stays false once any line fails, but the loop still checks every line so that all of
        // their messages are filed.
        ok = ok && errors.isEmpty();
    }
    return ok;
}

bool PurchaseDocumentBusiness::clearDocuments(HYXDataMapper *lines, bool cascadeLines, HYXDataMapper *documents)
{
    const QString operation = QStringLiteral("clearTransactions");
    SqlTransaction transaction;
    // Every failure below returns before commit, so nothing is committed unless each step
    // succeeds.
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // The stock card keeps no rows of purchases that are gone.
    QString error;
    // The stock-card rows of purchase lines are cleared first, inside the same transaction as the
    // truncations.
    if (!StockCard::clear(DataMapperAcquisitionDetail::stockLines(), &error)) {
        addError(operation, error);
        return false;
    }
    bool ok = true;
    // Lines go before documents. The documents are always truncated with cascade, the lines only
    // when cascadeLines asks for it.
    callMapper(
        lines, operation, [&] { return lines->truncate(cascadeLines); }, &ok);
    if (!ok)
        return false;
    callMapper(
        documents, operation, [&] { return documents->truncate(true); }, &ok);
    if (!ok)
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}
