#ifndef HYXPAGING_H
#define HYXPAGING_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

// Criteria of a list query: where-expressions with the value bound after
// each, and order items. Expressions are the program's own SQL fragments;
// values are always bound, never pasted. The mapper joins the conditions and
// separates the order items itself, so callers add each one plain.
//
// A list over documents that grow without bound reads a page at a time, by
// key: the key is a date column and the id column that breaks its ties (the
// program's own names; a mapper's paged finder knows its own, findAll takes
// them from setKey). The mapper reads the rows newest first ("order by date
// desc, id desc limit N"), after the key of the last row of the page before
// (never by offset, so a later page costs what the first one does), and
// leaves in the criteria the key of the last row it read, whether the rows
// have ended, and with the first page the number of rows of the whole
// filter (one aggregate statement), which is what a screen shows as its
// count. Reading the next page is calling the same finder with the same
// criteria again; a new filter starts from new criteria (or restart()).
// ListPager (shell) does this for a list screen.
class HYXPaging : public QObject
{
    Q_OBJECT

public:
    using Pair = QPair<QString, QString>;

    // Whether a row must meet every condition or any one of them.
    enum Match { MatchAll, MatchAny };

    explicit HYXPaging(QObject *parent = nullptr);

    // One condition that ends where its value belongs ("lower(kode) like",
    // "trans_date >="). A condition whose value is empty is left out; a
    // query whose every condition is left out is refused.
    void addWhere(const QString &expression, const QString &value);
    // A column of the tables read, and "asc" or "desc".
    void addOrder(const QString &field, const QString &direction);

    Match getMatch() const { return m_match; }
    void setMatch(Match match) { m_match = match; }

    QList<Pair> getWhere() const { return m_where; }
    QList<Pair> getOrder() const { return m_order; }
    void setWhere(const QList<Pair> &where) { m_where = where; }
    void setOrder(const QList<Pair> &order) { m_order = order; }

    // The value of the first criterion whose expression is exactly key.
    QString valueOf(const QString &key) const;

    // Pages of at most rows rows (at least 1), from the first page.
    void setPageRows(int rows);
    // The key findAll pages by (qualified where the statement joins tables:
    // "invoice.invoice_date", "invoice.id"); a page is read in its order
    // alone, the order items left aside.
    void setKey(const QString &keyColumn, const QString &idColumn);
    // Whether the reads are paged; 0 rows (the default) reads every row.
    bool isPaged() const { return m_limit > 0; }
    int getLimit() const { return m_limit; }
    QString getKeyColumn() const { return m_keyColumn; }
    QString getIdColumn() const { return m_idColumn; }

    // Back to the first page (the key, the end and the count forgotten).
    void restart();
    // Whether a page was read: the next one starts after afterKey/afterId.
    bool hasAfter() const { return m_hasAfter; }
    QVariant getAfterKey() const { return m_afterKey; }
    int getAfterId() const { return m_afterId; }
    // Whether the last page read was the last one (fewer rows than the
    // limit, or every row the first page counted).
    bool atEnd() const { return m_atEnd; }
    // The rows of the whole filter, counted with the first page; -1 until
    // then.
    qint64 getTotal() const { return m_total; }

    // Set by the mapper that read a page: the key of its last row and
    // how many rows it held.
    void pageRead(int rows, const QVariant &lastKey, int lastId);
    void setTotal(qint64 total) { m_total = total; }

private:
    QList<Pair> m_where;
    QList<Pair> m_order;
    Match m_match = MatchAll;
    QString m_keyColumn;
    QString m_idColumn;
    int m_limit = 0;
    bool m_hasAfter = false;
    QVariant m_afterKey;
    int m_afterId = 0;
    bool m_atEnd = false;
    qint64 m_total = -1;
    qint64 m_read = 0;
};

#endif
