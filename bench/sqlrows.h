#ifndef SQLROWS_H
#define SQLROWS_H

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QVariantList>

#include <vector>

// The floor of a screen's refresh: every row of the prepared statement, run
// with its one bound value, with every value read and kept; empty when the
// statement fails.
inline std::vector<QVariantList> readRows(QSqlQuery &query, const QVariant &bound)
{
    std::vector<QVariantList> rows;
    query.bindValue(0, bound);
    if (!query.exec())
        return rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
        rows.push_back(std::move(row));
    }
    query.finish();
    return rows;
}

#endif
