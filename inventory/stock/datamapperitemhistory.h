#ifndef DATAMAPPERITEMHISTORY_H
#define DATAMAPPERITEMHISTORY_H

#include "stockrowmapper.h"
#include "kartustokfilter.h"

#include <QDate>
#include <QList>

class DataMapperItem;
class EntityItemHistory;

// Table item_history: the stock movements of purchases, credit notes and
// stock takes, read with their item and the item's type and unit. Writers
// find their own rows again by (transaction type, record id).
class DataMapperItemHistory : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperItemHistory(QObject *parent, DataMapperItem *itemMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // The row written for that record, or null (also when the query fails;
    // then the error text says why).
    EntityItemHistory *findByTransaction(int transType, int transId);
    // The rows of the filter's item (of every item for NoValue) in its date
    // range, both ends included, by date and then in the order stored.
    QList<EntityItemHistory *> findAllKartuStok(const KartuStokFilter &filter);
    // Quantity in less quantity out of the item's rows dated before the
    // date; 0 with the error text set when the query fails.
    int balanceBefore(int itemId, const QDate &date);

private:
    void initMapping();
};

#endif
