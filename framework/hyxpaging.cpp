#include "hyxpaging.h"

HYXPaging::HYXPaging(QObject *parent)
    : QObject(parent)
{
}

void HYXPaging::addWhere(const QString &expression, const QString &value)
{
    m_where.append(qMakePair(expression, value));
}

void HYXPaging::addOrder(const QString &field, const QString &direction)
{
    m_order.append(qMakePair(field, direction));
}

QString HYXPaging::valueOf(const QString &key) const
{
    for (const Pair &pair : m_where) {
        if (pair.first == key)
            return pair.second;
    }
    return QString();
}
