#include "purchasedocumentbusiness.h"

#include "datamapperacquisitiondetail.h"
#include "entityitem.h"
#include "hyxdatamapper.h"
#include "hyxentity.h"
#include "money.h"
#include "sqltransaction.h"
#include "stockcard.h"

PurchaseDocumentBusiness::PurchaseDocumentBusiness(QObject *parent)
    : HYXBusinessLogic(parent)
{
}

bool PurchaseDocumentBusiness::checkLines(const QList<HYXEntity *> &lines, const char *quantity, const char *price,
                                          const QString &operation)
{
    bool ok = true;
    for (const HYXEntity *line : lines) {
        const auto *item = qobject_cast<EntityItem *>(line->property("Item").value<QObject *>());
        const QString code = item ? item->getKode() : QString();
        if (line->property(quantity).toInt() < 1) {
            addError(operation, tr("The quantity of %1 must be at least 1.").arg(code));
            ok = false;
        }
        const auto *amount = qobject_cast<Money *>(line->property(price).value<QObject *>());
        if (amount && amount->getRawAmount() < 0) {
            addError(operation, tr("The price of %1 cannot be below zero.").arg(code));
            ok = false;
        }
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
