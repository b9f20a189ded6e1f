#ifndef BENCHSAVES_H
#define BENCHSAVES_H

#include "benchfailures.h"
#include "testdatabase.h"

#include <QList>
#include <QVector>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <utility>

// One document saved a round, by the program or by hand; what it stored is
// deleted outside the timing.
template<class Save, class Clean> void timeSaves(benchmark::State &state, Save save, Clean clean)
{
    QString number, error;
    for (auto _ : state) {
        if (!save(&number, &error)) {
            fail(state, error);
            break;
        }
        state.PauseTiming();
        clean();
        state.ResumeTiming();
    }
}

// Whether both sides stored the same rows (one text per table, without
// what differs between any two documents); prints the tables that differ.
inline bool sameStoredRows(const QStringList &program, const QStringList &raw)
{
    bool same = program.size() == raw.size();
    for (int i = 0; i < qMin(program.size(), raw.size()); ++i) {
        if (program.at(i).isEmpty() || program.at(i) != raw.at(i)) {
            std::fprintf(stderr, "rows differ:\n program %s\n raw     %s\n", qPrintable(program.at(i)),
                         qPrintable(raw.at(i)));
            same = false;
        }
    }
    return same;
}

// The one value of each statement as text, in order.
inline QStringList scalarTexts(const QStringList &statements)
{
    QStringList texts;
    for (const QString &statement : statements)
        texts << TestDatabase::scalar(statement).toString();
    return texts;
}

// The tables a benchmark's documents are written to, lines before headers,
// each with the condition that picks the documents' rows out of it (empty:
// every row). What was stored after mark() is deleted by removeSinceMark(),
// so the documents stored before it stay as the restaurant's history.
class DocumentTables
{
public:
    struct Table
    {
        QString name;
        QString rows;
    };

    explicit DocumentTables(QList<Table> tables)
        : m_tables(std::move(tables))
        , m_marks(m_tables.size(), 0)
    {
    }

    // Every table's highest id now.
    void mark()
    {
        for (int i = 0; i < m_tables.size(); ++i)
            m_marks[i] =
                TestDatabase::scalar(QStringLiteral("select coalesce(max(id), 0) from ") + m_tables.at(i).name).toInt();
    }
    // No history: removeSinceMark() deletes every document.
    void forgetMark() { m_marks.fill(0); }
    // The table's highest id at the mark.
    int markOf(const QString &table) const
    {
        for (int i = 0; i < m_tables.size(); ++i) {
            if (m_tables.at(i).name == table)
                return m_marks.at(i);
        }
        return 0;
    }

    bool removeSinceMark() const
    {
        for (int i = 0; i < m_tables.size(); ++i) {
            const Table &table = m_tables.at(i);
            const QString rows = table.rows.isEmpty() ? QString() : table.rows + QLatin1String(" and ");
            if (!TestDatabase::exec(
                    QStringLiteral("delete from %1 where %2id > %3").arg(table.name, rows).arg(m_marks.at(i))))
                return false;
        }
        return true;
    }

    // count documents saved by save (as timeSaves calls it) as the history
    // that stays, with the tables' statistics brought up to date, so that
    // the timed statements meet tables in use rather than empty ones.
    template<class Save> bool storeHistory(int count, Save save, QString *error)
    {
        QString number;
        for (int i = 0; i < count; ++i) {
            if (!save(&number, error))
                return false;
        }
        mark();
        return TestDatabase::exec(QStringLiteral("analyze"));
    }

private:
    QList<Table> m_tables;
    QVector<int> m_marks;
};

// One document saved each way (as timeSaves calls them), compared by the
// rows storedRows(number) gives for each; what both stored is removed.
// Their times mean nothing unless this holds.
template<class Program, class Raw, class Rows>
bool sameSavedRows(const char *kind, Program program, Raw raw, Rows storedRows, const DocumentTables &tables)
{
    QString programNo, rawNo, error;
    if (!program(&programNo, &error) || !raw(&rawNo, &error)) {
        std::fprintf(stderr, "a %s could not be saved: %s\n", kind, qPrintable(error));
        return false;
    }
    const bool same = sameStoredRows(storedRows(programNo), storedRows(rawNo));
    return tables.removeSinceMark() && same;
}

// A document written by hand: write runs in a transaction of the default
// connection, which commits when it returns true and is rolled back
// otherwise; false with *error set.
template<class Write> bool writeInTransaction(Write write, QString *error)
{
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    if (write(error)) {
        if (db.commit())
            return true;
        *error = db.lastError().text();
    }
    db.rollback();
    return false;
}

// Each statement prepared on the default connection; false with the first
// refusal in *error.
inline bool prepareStatements(const QList<std::pair<QSqlQuery *, QString>> &statements, QString *error)
{
    for (const auto &statement : statements) {
        *statement.first = QSqlQuery(QSqlDatabase::database());
        if (!statement.first->prepare(statement.second)) {
            *error = statement.first->lastError().text();
            return false;
        }
    }
    return true;
}

#endif
