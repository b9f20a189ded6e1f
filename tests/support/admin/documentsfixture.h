#ifndef DOCUMENTSFIXTURE_H
#define DOCUMENTSFIXTURE_H

#include <QDate>
#include <QString>
#include <QStringList>

// Documents of every kind on a database the installer installed, stored the
// way their screens store them.
namespace DocumentsFixture {

// Registers every module whose documents are stored here and the
// administration module, as the program does, with the restaurant's locale;
// unless KOVAR_PG_TOOLS_DIR names them, the client programs are taken from
// the server's PostgreSQL 15 where it is installed.
void registerModules();

// A restaurant table "A1" (unless one is there) and a supplier "S1" beside
// the seeded ones, then on the date: a dine-in, a fast-food and a take-away
// sale, a purchase order, a purchase with its supplier payment and a credit
// note of each of the seeded stock items "aym" and "ns", and a stock take of
// each the day after. False with *error set when one could not be stored.
bool storeEveryKind(const QDate &date, QString *error);

// The stock items' days on which the stock card and stock on hand part.
QStringList stockDisagreements(const QDate &first, const QDate &last);

// Every table of the connection's database with a digest of all its rows,
// one "table rows digest" a line, by table name.
QStringList tableDigests(const QString &connectionName = QString());

}

#endif
