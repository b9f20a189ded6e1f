#ifndef DATAMAPPERITEMHISTORY_H
#define DATAMAPPERITEMHISTORY_H

#include "stockrowmapper.h"
#include "kartustokfilter.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <functional>

class QSqlQuery;

class DataMapperItem;
class EntityItemHistory;

// Table item_history, the stock card: the stock movements of purchases,
// sales of stock items, credit notes and stock takes, read with their item
// and the item's type and unit. Writers find their own rows again by
// (transaction type, record id). Every stock-moving document writes its
// rows in its own transaction, so stock on hand is read from here: a
// covering index on item and date lets each item's figure read only its
// rows since its latest stock take.
class DataMapperItemHistory : public StockRowMapper
{
    Q_OBJECT

public:
    DataMapperItemHistory(QObject *parent, DataMapperItem *itemMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;
    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // The row written for that record, or null (also when the query fails;
    // then the error text says why).
    EntityItemHistory *findByTransaction(int transType, int transId);
    // The rows of the filter's item (of every item for NoValue) in its date
    // range, both ends included, newest first in the stock card's order
    // (StockCardStatements); the page of them the filter's paging asks for.
    QList<EntityItemHistory *> findAllKartuStok(const KartuStokFilter &filter);
    // Quantity in less quantity out of the item's rows dated before the
    // date; 0 with the error text set when the query fails.
    int balanceBefore(int itemId, const QDate &date);
    // The item's opening stock and every movement up to and including the
    // row (date, id) in stock-card order: its balance on the stock card
    // (StockCardStatements::balanceThrough). 0 with the error text set when
    // the query fails.
    int balanceThrough(int itemId, const QDate &date, int id);
    // The balance the item's stock card opens the range with (opening stock
    // and every movement before the first day) and the one it closes it with
    // (through the last day), in one statement (StockCardStatements::
    // rangeBalances). False with the error text set when it fails.
    bool rangeBalances(int itemId, const QDate &from, const QDate &to, int *opening, int *closing);

    // Stock on hand at the end of the date of the given stock items (every
    // stock item when itemIds is null; menu items have none), by item id, in
    // one statement: the latest stock take on or before the date, else the
    // opening stock, plus the stock card's movements from that stock take's
    // day (or from the start) up to the date, the stock takes' own rows left
    // out (the stock take's quantity holds them). False with the error text
    // set when the statement fails.
    bool onHand(const QDate &date, const QList<int> *itemIds, QHash<int, int> *result);

    // The covering index stock on hand and the stock card read by.
    bool addItemDateIndex();

private:
    void initMapping();
    // Runs the statement and hands its one row to read; false with the
    // error set when it fails.
    bool readBalances(const QString &sql, const Binds &binds, const std::function<void(const QSqlQuery &)> &read);
};

#endif
