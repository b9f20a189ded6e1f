#ifndef TESTDATABASE_H
#define TESTDATABASE_H

#include <QString>
#include <QVariant>

#include <functional>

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

    // Fills the database that createFresh just made by running build, whose
    // result it returns. The first time in this process the outcome is kept
    // as a template of the key, and later calls copy that template instead
    // of running build: a fixture's tables cost far more to create than to
    // copy. A database that is no longer empty gets build run on it as it is.
    // build must leave nothing but rows and tables behind (nothing kept in
    // memory), and the same key must always mean the same build.
    static bool fromTemplate(const QString &key, const std::function<bool()> &build);

    static QString currentName();
    static QString host();
    static int port();
    static QString user();
    static QString password();

    // Ends every session on the current database but the fixture's own
    // admin session, as a server restart would.
    static void terminateSessions();

    // A new settings file at the path (its folder made) that connects to the
    // database of that name on the test server with the password, its values
    // enciphered as the program writes them; without the port when withPort
    // is false.
    static void writeSettings(const QString &path, const QString &databaseName, const QString &password,
                              bool withPort = true);

    // Runs one statement on the default connection; for fixtures and checks.
    static bool exec(const QString &sql, QString *error = nullptr);
    // First column of the first row of a query on the default connection.
    static QVariant scalar(const QString &sql);
};

#endif
