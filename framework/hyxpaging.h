#ifndef HYXPAGING_H
#define HYXPAGING_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Criteria of a list query: where-expressions with the value bound after
// each, and order items. Expressions are the program's own SQL fragments;
// values are always bound, never pasted.
class HYXPaging : public QObject
{
    Q_OBJECT

public:
    using Pair = QPair<QString, QString>;

    explicit HYXPaging(QObject *parent = nullptr);

    void addWhere(const QString &expression, const QString &value);
    void addOrder(const QString &field, const QString &direction);

    QList<Pair> getWhere() const { return m_where; }
    QList<Pair> getOrder() const { return m_order; }
    void setWhere(const QList<Pair> &where) { m_where = where; }
    void setOrder(const QList<Pair> &order) { m_order = order; }

    // The value of the first criterion whose expression is exactly key.
    QString valueOf(const QString &key) const;

private:
    QList<Pair> m_where;
    QList<Pair> m_order;
};

#endif
