#ifndef HYXPAGING_H
#define HYXPAGING_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Criteria of a list query: where-expressions with the value bound after
// each, and order items. Expressions are the program's own SQL fragments;
// values are always bound, never pasted. The mapper joins the conditions and
// separates the order items itself, so callers add each one plain.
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

private:
    QList<Pair> m_where;
    QList<Pair> m_order;
    Match m_match = MatchAll;
};

#endif
