#ifndef STOCKROWMAPPER_H
#define STOCKROWMAPPER_H

#include "appdatamapper.h"
#include "stockcard.h"

#include <QList>
#include <QString>

class DataMapperItem;

// Base of the mappers of rows about one item (opening stock, stock takes,
// the stock card): the row's item_id joins the item, and through it the
// item's unit and, where asked, its type; the item read with a row is that
// row's child (its Item property). Rows are found by their item's code.
class StockRowMapper : public AppDataMapper
{
    Q_OBJECT

public:
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

protected:
    StockRowMapper(QObject *parent, DataMapperItem *itemMapper);

    // Called from the subclass's mapping, after its own columns.
    void joinItem(bool withType);
    // Every row by item id for an empty code, else the rows of the item
    // whose lower-cased code equals code (passed in lower case by the
    // caller), by item id. A failing statement gives an empty list, and
    // its text as the error when recordError is true.
    QList<HYXEntity *> findByItemCode(const QString &code, bool recordError);

    DataMapperItem *itemMapper() const { return m_itemMapper; }

    // The insertMany of document lines that move stock: the lines in as few
    // statements as insertRows takes and the stock-card rows of them all in
    // one more, all or nothing.
    bool insertWithStockRows(const QList<HYXEntity *> &entities, const StockCard::Lines &lines);

private:
    DataMapperItem *m_itemMapper;
};

#endif
