/*
 * Maps table payment_invoice: each row holds how much one payment pays on one purchase and how
 * much that purchase owed, both as money in a currency column plus an amount column. The
 * constructor joins each row to its payment and its purchase (both inner) and to the purchase's
 * bank (left). One query thus returns a line with its purchase and that purchase's account, and
 * loadProperties builds the purchase from that same row. Lines are looked up by payment or by
 * purchase, in row-id order.
 */
#include "datamapperpaymentinvoice.h"

#include "datamapperacquisition.h"
#include "datamapperbank.h"
#include "datamapperpayment.h"
#include "entitypaymentinvoices.h"
#include "hyxmetadatamap.h"

DataMapperPaymentInvoice::DataMapperPaymentInvoice(QObject *parent, DataMapperAcquisition *acquisitionMapper,
                                                   DataMapperPayment *paymentMapper)
    : AppDataMapper(parent)
    , m_acquisitionMapper(acquisitionMapper)
{
    setName(QStringLiteral("payment invoice"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("payment_invoice"));
    map->addColumn(QStringLiteral("payment_id"), QStringLiteral("integer not null"), QStringLiteral("PaymentId"));
    map->addColumn(QStringLiteral("acquisition_id"), QStringLiteral("integer not null"),
                   QStringLiteral("Acquisition.Id"));
    // For example, "amount_paid" and "AmountPaid" give amount_paid_currency and
    // amount_paid_amount, mapped to AmountPaid.Currency and AmountPaid.Amount.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    money(QStringLiteral("amount_paid"), QStringLiteral("AmountPaid"));
    money(QStringLiteral("amount_due"), QStringLiteral("AmountDue"));
    addJoin(QStringLiteral("PaymentId"), paymentMapper, QStringLiteral("inner"), QStringLiteral("payment_id"),
            QStringLiteral("id"));
    // Inner: a line whose purchase row is missing is not returned, either by payment or by
    // purchase.
    addJoin(QStringLiteral("Acquisition"), acquisitionMapper, QStringLiteral("inner"), QStringLiteral("acquisition_id"),
            QStringLiteral("id"));
    // The bank is joined on acquisition.bank_id, a column of the joined purchase table, so it
    // relies on the purchase join above it. Left: a purchase without an account still reads.
    addJoin(QStringLiteral("Bank"), acquisitionMapper->getBankMapper(), QStringLiteral("left"),
            QStringLiteral("acquisition.bank_id"), QStringLiteral("id"));
}

HYXEntity *DataMapperPaymentInvoice::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityPaymentInvoices *>(entity);
    // Both money objects are owned by the line they are read for.
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), line);
    };
    line->setAmountPaid(money(QStringLiteral("amount_paid")));
    line->setAmountDue(money(QStringLiteral("amount_due")));
    // The purchase reads its account from the bank joined on it.
    line->setAcquisition(static_cast<EntityAcquisition *>(m_acquisitionMapper->load(query)));
    return line;
}

bool DataMapperPaymentInvoice::createTable(int mode)
{
    // A purchase's amount due sums its lines; a payment reads its own.
    return createMappedTable(mode)
        && addIndex(QStringLiteral("payment_invoice_acquisition"), QStringLiteral("acquisition_id"))
        && addIndex(QStringLiteral("payment_invoice_payment"), QStringLiteral("payment_id"));
}

HYXEntity *DataMapperPaymentInvoice::createEntity()
{
    return new EntityPaymentInvoices(getEntityParent());
}

QList<EntityPaymentInvoices *> DataMapperPaymentInvoice::findByPaymentId(int paymentId)
{
    return typed<EntityPaymentInvoices>(
        findWhere(QStringLiteral("payment_invoice.payment_id = :id order by payment_invoice.id"),
                  {{QStringLiteral(":id"), paymentId}}));
}

// Lines are not limited to one payment, so the same purchase can come back once per payment line
// that pays on it.
QList<EntityPaymentInvoices *> DataMapperPaymentInvoice::findByAcquisitionId(int acquisitionId)
{
    return typed<EntityPaymentInvoices>(
        findWhere(QStringLiteral("payment_invoice.acquisition_id = :id order by payment_invoice.id"),
                  {{QStringLiteral(":id"), acquisitionId}}));
}
