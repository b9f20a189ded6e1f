#ifndef TABLEWORDS_H
#define TABLEWORDS_H

#include <QString>

// What each table holds, in the words a restaurant owner reads: the
// installation names what it installed in them, not by its table names. A
// module adds the words of its tables from its register function; tables
// that share words are shown once.
class TableWords
{
public:
    // words: a text marked QT_TRANSLATE_NOOP("TableWords", ...), translated
    // whenever it is read.
    static void add(const QString &table, const char *words);
    // The table's words in the language shown; empty when its module gave none.
    static QString of(const QString &table);
};

#endif
