#ifndef WILDCARDSEARCH_H
#define WILDCARDSEARCH_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <functional>

// The shared rows of the tests that every search matches % and _ as typed,
// never as wildcards.
namespace WildcardSearch {

// Names that a wildcard would confuse, one with a percent sign and one with
// the escape character.
inline QStringList names()
{
    return {QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("5%"), QStringLiteral("a\\b")};
}

inline QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// The names of the rows found, sorted; the rows are deleted.
template<class T> QStringList namesOf(const QList<T *> &rows)
{
    QStringList result;
    for (T *row : rows)
        result.append(row->property("Nama").toString());
    qDeleteAll(rows);
    return sorted(result);
}

using Search = std::function<QStringList(const QString &)>;

// Columns "what", "typed" and "found", and for each search a row per kind of
// text typed. A search finds each name `copies` times; with `empty`, typing
// nothing finds every name.
inline void addRows(const QStringList &searches, const std::function<int(const QString &)> &copies = {},
                    bool empty = true)
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    for (const QString &what : searches) {
        const int times = copies ? copies(what) : 1;
        const auto row = [&what](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(what + QLatin1String(": ") + QLatin1String(name))) << what;
        };
        const auto expect = [times](const QString &name) {
            QStringList list;
            for (int i = 0; i < times; ++i)
                list.append(name);
            return list;
        };
        row("percent sign") << QStringLiteral("%") << expect(QStringLiteral("5%"));
        row("underscore") << QStringLiteral("_") << expect(QStringLiteral("a_b"));
        row("underscore between letters") << QStringLiteral("a_b") << expect(QStringLiteral("a_b"));
        row("backslash") << QStringLiteral("\\") << expect(QStringLiteral("a\\b"));
        row("plain letter") << QStringLiteral("x") << expect(QStringLiteral("axb"));
        if (empty)
            row("empty") << QString() << sorted(names());
    }
}

// Runs the current row with the search its "what" names.
inline void check(const std::function<Search(const QString &)> &searchOf)
{
    QFETCH(QString, what);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    const Search search = searchOf(what);
    QVERIFY(search);
    QCOMPARE(search(typed), found);
}

}

#endif
