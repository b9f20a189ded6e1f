#ifndef SQLTEXT_H
#define SQLTEXT_H

#include <QList>
#include <QSet>
#include <QString>

class QSqlQuery;

// The last statement of a query with its bound values written in, for error
// texts and the debug output. Positional values whose index is in masked are
// written as ****, so secrets never reach a message or the log.
QString sqlWithBoundValues(const QSqlQuery &query, const QSet<int> &masked = QSet<int>());

// The bound pattern of a LIKE that finds the text anywhere in a column. The
// wildcards % and _ and the escape character \ in the text are escaped, so
// a search matches them as typed.
QString containsPattern(const QString &text);
// The same for a column that begins with the text.
QString startsPattern(const QString &text);

// The ids as one array value ("{1,2,3}") to bind as "cast(:ids as
// integer[])": one statement text for any number of ids, so the prepared
// statement serves every list.
QString integerArray(const QList<int> &ids);

#endif
