/*
 * Holds a list query's criteria and the paging state that a mapper advances after each page.
 * setPageRows and restart reset the key, the end flag and the count, and pageRead moves them on.
 */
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

void HYXPaging::setPageRows(int rows)
{
    // Any value of 0 or less still pages, one row at a time; only never calling this leaves reads
    // unpaged.
    m_limit = qMax(rows, 1);
    restart();
}

void HYXPaging::setKey(const QString &keyColumn, const QString &idColumn)
{
    m_keyColumn = keyColumn;
    m_idColumn = idColumn;
}

void HYXPaging::restart()
{
    m_hasAfter = false;
    m_afterKey = QVariant();
    m_afterId = 0;
    m_atEnd = false;
    m_total = -1;
    m_read = 0;
}

void HYXPaging::pageRead(int rows, const QVariant &lastKey, int lastId)
{
    // An empty page keeps the previous key, so the next read starts after the same row.
    if (rows > 0) {
        m_hasAfter = true;
        m_afterKey = lastKey;
        m_afterId = lastId;
    }
    // With a limit of 50 and a total of 100, the second full page brings m_read to 100 and ends
    // the list without an empty third read.
    m_read += rows;
    // A full page may be the last one: the count of the filter tells.
    m_atEnd = rows < m_limit || (m_total >= 0 && m_read >= m_total);
}
