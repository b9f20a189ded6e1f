#ifndef DATAMAPPERPAYMENTEXPENSE_H
#define DATAMAPPERPAYMENTEXPENSE_H

#include "stockrowmapper.h"

#include <QList>

class DataMapperItem;
class DataMapperPayment;
class EntityPaymentExpenses;

// Table payment_expense: the expense items each supplier payment pays,
// each read with its item and the item's type and unit. Expenses move no
// stock.
class DataMapperPaymentExpense : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperPaymentExpense(QObject *parent, DataMapperItem *itemMapper, DataMapperPayment *paymentMapper);

    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // The stored lines of the payment, in the order they were stored.
    QList<EntityPaymentExpenses *> findByPaymentId(int paymentId);
};

#endif
