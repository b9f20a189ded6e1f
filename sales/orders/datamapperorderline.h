#ifndef DATAMAPPERORDERLINE_H
#define DATAMAPPERORDERLINE_H

#include "stockrowmapper.h"

#include <QList>
#include <QString>

class DataMapperItem;
class OrderLine;

// The lines of the orders of one kind (table <order table>_detail), each
// read with its item and the item's type and unit. Reached only through the
// order mapper, which writes the lines with their order.
class DataMapperOrderLine : public StockRowMapper
{
    Q_OBJECT

public:
    // The characters a line's note (its description) keeps.
    static constexpr int DescriptionLength = 50;

    using StockRowMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    bool createTable(int mode) override;
    // The line as the order's writer holds it, version-checked, but with
    // the kitchen status stored now: that one is the kitchen's, which sets
    // it beside any edit of the order. The stored line stays locked until
    // the caller's transaction ends, so the kitchen's next status waits.
    bool update(HYXEntity *entity) override;
    // Only the kitchen status of the stored line (and who changed it when);
    // its version stays, so an edit of the order under way is not made
    // stale by it. False with the error text set when the statement fails
    // or the line is no longer stored.
    bool writeKitchenStatus(int lineId, const QString &status);

    // The stored lines of the order, in the order they were stored; at most
    // limit of them when limit is not 0. A failing query gives no lines and
    // leaves its text as the error.
    QList<HYXEntity *> findLinesOfOrder(int orderId, int limit = 0);
    // The stored lines of each order of the list in one statement, in the
    // list's order and then as stored, once per entry (an order listed
    // twice gives its lines twice, each its own); entries gets the entry of
    // each line.
    QList<HYXEntity *> findLinesOfEach(const QList<int> &orderIds, QList<int> *entries);
    // The column of the lines that holds their order's id.
    QString orderColumn() const { return m_orderColumn; }

protected:
    // The table of orderMapper's lines; orderColumn holds the order's id
    // and orderProperty is the line's property of it.
    DataMapperOrderLine(QObject *parent, DataMapperItem *itemMapper, HYXDataMapper *orderMapper,
                        const QString &orderColumn, const QString &orderProperty);

private:
    QString m_orderColumn;
};

#endif
