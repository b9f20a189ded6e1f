#include "testdatabase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
const char *adminConnection = "kovar_test_admin";
QString current;
int counter = 0;

QString env(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QSqlDatabase admin()
{
    if (QSqlDatabase::contains(adminConnection))
        return QSqlDatabase::database(adminConnection);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), adminConnection);
    db.setHostName(TestDatabase::host());
    db.setPort(TestDatabase::port());
    db.setUserName(TestDatabase::user());
    db.setPassword(TestDatabase::password());
    db.setDatabaseName(QStringLiteral("postgres"));
    db.setConnectOptions(QStringLiteral("options='-c client_min_messages=warning'"));
    db.open();
    return db;
}
}

QString TestDatabase::host()
{
    return env("KOVAR_TEST_PGHOST", QStringLiteral("127.0.0.1"));
}
int TestDatabase::port()
{
    return env("KOVAR_TEST_PGPORT", QStringLiteral("5432")).toInt();
}
QString TestDatabase::user()
{
    return env("KOVAR_TEST_PGUSER", QStringLiteral("postgres"));
}
QString TestDatabase::password()
{
    return qEnvironmentVariable("KOVAR_TEST_PGPASSWORD");
}
QString TestDatabase::currentName()
{
    return current;
}

bool TestDatabase::createFresh(QString *error)
{
    if (!current.isEmpty())
        dropCurrent();
    QSqlDatabase db = admin();
    if (!db.isOpen()) {
        if (error)
            *error = QStringLiteral("no test server: ") + db.lastError().text();
        return false;
    }
    const QString name = QStringLiteral("kt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    QSqlQuery q(db);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    // A copy of the template's files costs half of what logging every page
    // of it does, and the tests make thousands of databases.
    if (!q.exec(QStringLiteral("CREATE DATABASE %1 STRATEGY FILE_COPY").arg(name))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    current = name;
    QSqlDatabase main = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    main.setHostName(host());
    main.setPort(port());
    main.setUserName(user());
    main.setPassword(password());
    main.setDatabaseName(name);
    main.setConnectOptions(QStringLiteral("options='-c client_min_messages=warning'"));
    if (!main.open()) {
        if (error)
            *error = main.lastError().text();
        return false;
    }
    return true;
}

void TestDatabase::dropCurrent()
{
    if (current.isEmpty())
        return;
    {
        QSqlDatabase main = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        main.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    QSqlQuery q(admin());
    // FORCE ends sessions that worker threads may have left behind.
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(current));
    current.clear();
}

bool TestDatabase::exec(const QString &sql, QString *error)
{
    QSqlQuery q(QSqlDatabase::database());
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    qWarning() << "fixture statement failed:" << sql << q.lastError().text();
    return false;
}

QVariant TestDatabase::scalar(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (!q.exec(sql) || !q.next()) {
        qWarning() << "fixture query failed:" << sql << q.lastError().text();
        return QVariant();
    }
    return q.value(0);
}

void TestDatabase::terminateSessions()
{
    QSqlQuery q(admin());
    q.prepare(QStringLiteral(
        "select pg_terminate_backend(pid) from pg_stat_activity where datname = ? and pid <> pg_backend_pid()"));
    q.addBindValue(current);
    q.exec();
}
