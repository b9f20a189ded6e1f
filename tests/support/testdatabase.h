#ifndef TESTDATABASE_H
#define TESTDATABASE_H

#include <QString>
#include <QVariant>

// Gives each test case a database of its own on the throwaway server that
// scripts/test.sh starts (found through the KOVAR_TEST_PG* variables), opened
// as Qt's default connection. Databases are named per process and per case, so
// test programs can run in parallel.
class TestDatabase
{
public:
    // Creates a fresh, empty database and makes it the default connection.
    static bool createFresh(QString *error = nullptr);
    // Closes the default connection and drops the database it pointed at.
    static void dropCurrent();

    static QString currentName();
    static QString host();
    static int port();
    static QString user();
    static QString password();

    // Ends every session on the current database but the fixture's own
    // admin session, as a server restart would.
    static void terminateSessions();

    // Runs one statement on the default connection; for fixtures and checks.
    static bool exec(const QString &sql, QString *error = nullptr);
    // First column of the first row of a query on the default connection.
    static QVariant scalar(const QString &sql);
};

#endif
