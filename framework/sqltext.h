#ifndef SQLTEXT_H
#define SQLTEXT_H

#include <QSet>
#include <QString>

class QSqlQuery;

// The last statement of a query with its bound values written in, for error
// texts and the debug output. Positional values whose index is in masked are
// written as ****, so secrets never reach a message or the log.
QString sqlWithBoundValues(const QSqlQuery &query, const QSet<int> &masked = QSet<int>());

#endif
