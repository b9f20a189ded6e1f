#ifndef NUMBEREDDOCUMENTS_H
#define NUMBEREDDOCUMENTS_H

#include <QList>
#include <QString>

// Where the documents numbered from each running number keep their numbers:
// a table and its number column, contributed by the module of the documents
// from its register function. A counter can so be checked against the
// numbers already issued.
class NumberedDocuments
{
public:
    struct Place
    {
        QString table;
        QString column;
    };

    // Table and column are the module's own names, never outside text.
    static void add(const QString &keyName, const QString &table, const QString &column);
    static QList<Place> of(const QString &keyName);
};

#endif
