/*
 * Builds SQL text: a query's statement with its bound values written in, escaped LIKE patterns and
 * integer array literals. sqlWithBoundValues tries named placeholders first and scans for
 * positional ones only when no name was replaced.
 */
#include "sqltext.h"

#include <QMap>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {
// A null value shows as SQL's NULL; other values are written unquoted.
QString valueText(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    return value.toString();
}

// The text with the wildcards % and _ and the escape character \ escaped,
// so LIKE matches them as typed.
QString likeLiteral(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 6);
    for (const QChar c : text) {
        // Backslash is the default escape character of PostgreSQL's LIKE.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            literal += QLatin1Char('\\');
        literal += c;
    }
    return literal;
}
}

QString sqlWithBoundValues(const QSqlQuery &query, const QSet<int> &masked)
{
    QString text = query.lastQuery();
    const QMap<QString, QVariant> bound = query.boundValues();

    // Named placeholders: longest names first, so :prm1 never eats :prm10.
    QStringList names = bound.keys();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    bool named = false;
    for (const QString &name : qAsConst(names)) {
        // masked is not applied here: named values are always written out.
        if (name.startsWith(QLatin1Char(':')) && text.contains(name)) {
            text.replace(name, valueText(bound.value(name)));
            named = true;
        }
    }
    // Once any name was replaced, a ? left in the text is kept as it is.
    if (named)
        return text;

    // Positional placeholders, in order.
    QString out;
    out.reserve(text.size() + 16 * bound.size());
    int position = 0;
    // Flips at each single quote, so a ? inside a literal is kept; a doubled '' flips twice and
    // changes nothing.
    bool quoted = false;
    for (const QChar c : qAsConst(text)) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // A ? beyond the number of bound values is copied as typed.
        if (c == QLatin1Char('?') && !quoted && position < bound.size()) {
            out += masked.contains(position) ? QStringLiteral("****") : valueText(query.boundValue(position));
            ++position;
            continue;
        }
        out += c;
    }
    return out;
}

QString containsPattern(const QString &text)
{
    // For 50%_off the pattern is %50\%\_off%.
    return QLatin1Char('%') + likeLiteral(text) + QLatin1Char('%');
}

QString startsPattern(const QString &text)
{
    return likeLiteral(text) + QLatin1Char('%');
}

QString integerArray(const QList<int> &ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (int id : ids)
        texts.append(QString::number(id));
    // An empty list gives {}.
    return QLatin1Char('{') + texts.join(QLatin1Char(',')) + QLatin1Char('}');
}
