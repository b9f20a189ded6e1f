/*
 * Maps table payment_expense: each row ties a payment to an item with a quantity and three money
 * values, each stored as a currency column plus an amount column. The constructor declares the
 * columns through a local helper. It joins each row back to its payment and, through the stock-row
 * base, to its item. loadProperties lets the base read the shared fields, then builds the three
 * money values from the same row. findByPaymentId reads one payment's lines in row-id order.
 */
#include "datamapperpaymentexpense.h"

#include "datamapperpayment.h"
#include "entitypaymentexpenses.h"
#include "hyxmetadatamap.h"

DataMapperPaymentExpense::DataMapperPaymentExpense(QObject *parent, DataMapperItem *itemMapper,
                                                   DataMapperPayment *paymentMapper)
    : StockRowMapper(parent, itemMapper)
{
    setName(QStringLiteral("payment expense"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("payment_expense"));
    map->addColumn(QStringLiteral("payment_id"), QStringLiteral("integer not null"), QStringLiteral("PaymentId"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("Item.Id"));
    map->addColumn(QStringLiteral("qty"), QStringLiteral("integer not null"), QStringLiteral("Qty"));
    // Each money value takes two columns. For example, "unit_price" and "UnitPrice" give
    // unit_price_currency and unit_price_amount, mapped to UnitPrice.Currency and
    // UnitPrice.Amount.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    money(QStringLiteral("unit_price"), QStringLiteral("UnitPrice"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    money(QStringLiteral("amount"), QStringLiteral("Amount"));
    // Inner: a line whose payment row is missing is not read.
    addJoin(QStringLiteral("PaymentId"), paymentMapper, QStringLiteral("inner"), QStringLiteral("payment_id"),
            QStringLiteral("id"));
    joinItem(true);
}

HYXEntity *DataMapperPaymentExpense::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    StockRowMapper::loadProperties(query, entity);
    auto *line = static_cast<EntityPaymentExpenses *>(entity);
    // Each money object is owned by the line it is read for.
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), line);
    };
    line->setUnitPrice(money(QStringLiteral("unit_price")));
    line->setAmount(money(QStringLiteral("amount")));
    line->setDiscount(money(QStringLiteral("discount")));
    return line;
}

bool DataMapperPaymentExpense::createTable(int mode)
{
    // The payment_id index serves findByPaymentId, the only lookup this mapper makes.
    return createMappedTable(mode) && addIndex(QStringLiteral("payment_expense_payment"), QStringLiteral("payment_id"));
}

HYXEntity *DataMapperPaymentExpense::createEntity()
{
    return new EntityPaymentExpenses(getEntityParent());
}

QList<EntityPaymentExpenses *> DataMapperPaymentExpense::findByPaymentId(int paymentId)
{
    return typed<EntityPaymentExpenses>(
        findWhere(QStringLiteral("payment_expense.payment_id = :id order by payment_expense.id"),
                  {{QStringLiteral(":id"), paymentId}}));
}
