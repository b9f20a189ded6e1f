#ifndef DATAMAPPERSALESORDER_H
#define DATAMAPPERSALESORDER_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class DataMapperMember;
class DataMapperOrderLine;
class SalesOrder;
class HYXPaging;

// The orders of one kind (dine-in, take-away), each read with its member
// and lines. An order is written with its lines in one transaction and
// draws no number. The subclass describes its table (the columns every
// order has through describeOrder, then its own), creates its line mapper
// and names its texts.
class DataMapperSalesOrder : public AppDataMapper
{
    Q_OBJECT

public:
    // The header and every line, or nothing.
    bool insert(HYXEntity *entity) override;
    // The header (version-checked) and its lines: lines never stored are
    // inserted, the others updated, removed lines that were stored deleted;
    // all or nothing.
    bool update(HYXEntity *entity) override;
    // The order as stored now, whatever version the caller holds, with
    // every stored line; all or nothing. Its row is locked first, as an
    // update locks it before the lines.
    bool remove(HYXEntity *entity) override;
    // The order with its member and lines; lines that cannot be read leave
    // their text as this mapper's error.
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the orders' first; both are always tried.
    bool createTable(int mode) override;
    QList<HYXMigration *> getMigrations() override;

    // The header row alone (status and the other header columns),
    // version-checked, outside any transaction of its own.
    bool updateStatus(SalesOrder *order);

    DataMapperMember *getMemberMapper() const { return m_memberMapper; }

protected:
    // What the kind's failures say: each header, status or removal text is
    // followed by the reason, each lines text by every failing line's text.
    struct OrderTexts
    {
        QString insertFailed;
        QString insertLinesFailed;
        QString updateFailed;
        QString updateLinesFailed;
        QString removeFailed;
        QString removeLinesFailed;
        QString statusFailed;
    };

    DataMapperSalesOrder(QObject *parent, DataMapperMember *memberMapper);

    // Table name and the status, member, guest and date columns, with the
    // member's join.
    void describeOrder(const QString &table);
    void setLineMapper(DataMapperOrderLine *lineMapper) { m_lineMapper = lineMapper; }
    DataMapperOrderLine *lineMapper() const { return m_lineMapper; }
    virtual OrderTexts texts() const = 0;
    // The open orders (not DONE) that also meet condition (true when
    // empty), each with its lines, in the order stored.
    QList<HYXEntity *> findOpen(const QString &condition, const Binds &binds);
    // The orders that meet every condition, each with its lines, all of
    // which are read in one statement after the orders: the page of them the
    // paging asks for (see HYXPaging), newest first by date and id; without
    // paging every one, in the order taken (the kitchen's order).
    QList<HYXEntity *> findOrders(const QStringList &conditions, const Binds &binds, HYXPaging *page);
    // The condition of the open orders, with the status written as a
    // literal so that the planner can use the partial index of open orders.
    QString openCondition() const;

public:
    // The order of each id of the list, in the list's order and once per
    // entry (an order listed twice is read twice, each its own), each with
    // its member and lines, in two statements whatever the number of ids;
    // null for an id without an order.
    QList<SalesOrder *> findEachOrder(const QList<int> &ids);

private:
    // The order's id on each line.
    static void markLines(SalesOrder *order);
    // The stored lines of every order, read in one statement, each order's
    // lines its own children (also for an order listed twice); a failing
    // read leaves its text as the error.
    void attachLines(const QList<SalesOrder *> &orders);
    // The result columns of a line read under rows (its own, its item's and
    // the others it joins), leaving out its order's.
    QString lineColumns(const QString &rows) const;
    // The page of the orders that meet every condition, each with its lines
    // and their items, joined in one statement after the filter's count.
    QList<HYXEntity *> findPageWithLines(const QStringList &conditions, const Binds &binds, HYXPaging *page);
    // The orders' indexes by date and id (the key of the list's pages), and
    // the partial one of the open orders.
    bool addListIndexes();
    // The text, a line break and the reason this mapper's error holds.
    QString withReason(const QString &text);

    DataMapperMember *m_memberMapper;
    DataMapperOrderLine *m_lineMapper = nullptr;
};

#endif
