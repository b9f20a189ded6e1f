#include "purchasedocumentbusiness.h"

#include "datamapperacquisitiondetail.h"
#include "entityitem.h"
#include "figurechecks.h"
#include "hyxdatamapper.h"
#include "hyxentity.h"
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
    QStringList errors {FigureChecks::percentageError(tr("The discount percentage"), figures.discountPercentage),
                        FigureChecks::percentageError(tr("The tax percentage"), figures.taxPercentage),
                        FigureChecks::amountError(tr("The sub total"), figures.subTotal),
                        FigureChecks::amountError(tr("The tax"), figures.tax),
                        FigureChecks::amountError(tr("The grand total"), figures.grandTotal),
                        FigureChecks::amountError(tr("The amount paid"), figures.amountPaid),
                        FigureChecks::amountError(tr("The other payments"), figures.otherPayment),
                        FigureChecks::discountError(tr("The discount"), figures.discount, figures.subTotal),
                        FigureChecks::amountError(tr("The deposit"), figures.deposit)};
    if (figures.deposit && errors.constLast().isEmpty()
        && Money::rawOf(figures.deposit) > qMax<qint64>(Money::rawOf(figures.grandTotal), 0))
        errors.append(tr("The deposit (%1) cannot be more than the grand total (%2).")
                          .arg(figures.deposit->toStringWithDecimals(),
                               figures.grandTotal ? figures.grandTotal->toStringWithDecimals() : QStringLiteral("0")));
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
    bool ok = true;
    const auto refuse = [&](const QString &error) {
        if (error.isEmpty())
            return false;
        addError(operation, error);
        ok = false;
        return true;
    };
    for (const HYXEntity *line : lines) {
        const auto *item = qobject_cast<EntityItem *>(line->property("Item").value<QObject *>());
        const QString code = item ? item->getKode() : QString();
        const int qty = line->property(quantity).toInt();
        const Money *unitPrice = money(line, price);
        const Money *discount = money(line, "Discount");
        const bool quantityWrong = refuse(FigureChecks::quantityError(tr("The quantity of %1").arg(code), qty));
        const bool priceWrong = refuse(FigureChecks::amountError(tr("The price of %1").arg(code), unitPrice));
        if (quantityWrong || priceWrong) {
            refuse(FigureChecks::amountError(tr("The discount of %1").arg(code), discount));
            continue;
        }
        // Price x quantity in minor units, where money holds it.
        const double gross = unitPrice ? unitPrice->getAmount() * qty : 0.0;
        if (refuse(FigureChecks::amountError(tr("The price of %1 x its quantity").arg(code), gross)))
            continue;
        const std::unique_ptr<Money> discounted(
            Money::fromRaw(Money::rawOf(unitPrice) * qty, unitPrice ? unitPrice->getCurrency() : QString()));
        refuse(FigureChecks::discountError(tr("The discount of %1").arg(code), discount, discounted.get()));
    }
    return ok;
}

bool PurchaseDocumentBusiness::clearDocuments(HYXDataMapper *lines, bool cascadeLines, HYXDataMapper *documents)
{
    const QString operation = QStringLiteral("clearTransactions");
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // The stock card keeps no rows of purchases that are gone.
    QString error;
    if (!StockCard::clear(DataMapperAcquisitionDetail::stockLines(), &error)) {
        addError(operation, error);
        return false;
    }
    bool ok = true;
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
