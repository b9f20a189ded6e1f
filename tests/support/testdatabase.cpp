#include "testdatabase.h"

#include "hyxsimpleencrypt.h"
#include "patientwait.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

namespace {
const char *adminConnection = "kovar_test_admin";
QString current;
int counter = 0;
// Template database by fixture key, made by this process.
QHash<QString, QString> templates;
// An empty database that a template's copy replaced, kept for the next
// createFresh: making and dropping it again would cost as much once more.
QString spare;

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

// Waits until the server process has ended: it leaves a moment after its
// client closed, and a copy of a database that still has a session sleeps a
// tenth of a second per try.
void waitForExit(int pid)
{
    if (pid <= 0)
        return;
    QSqlQuery q(admin());
    q.prepare(QStringLiteral("select 1 from pg_stat_activity where pid = ?"));
    const QDeadlineTimer deadline(PatientWait::Ms);
    while (!deadline.hasExpired()) {
        q.bindValue(0, pid);
        if (!q.exec() || !q.next())
            return;
        q.finish();
        QThread::msleep(1);
    }
}

void closeCurrent()
{
    {
        QSqlDatabase main = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        main.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

bool openCurrent(QString *error)
{
    QSqlDatabase main = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"));
    main.setHostName(TestDatabase::host());
    main.setPort(TestDatabase::port());
    main.setUserName(TestDatabase::user());
    main.setPassword(TestDatabase::password());
    main.setDatabaseName(current);
    main.setConnectOptions(QStringLiteral("options='-c client_min_messages=warning'"));
    if (!main.open()) {
        if (error)
            *error = main.lastError().text();
        return false;
    }
    return true;
}

// Makes a new database for the next case, a copy of the template given (the
// server's empty one when none is), and opens it as the default connection.
bool createDatabase(const QString &source, QString *error)
{
    if (!current.isEmpty())
        TestDatabase::dropCurrent();
    if (source.isEmpty() && !spare.isEmpty()) {
        current = spare;
        spare.clear();
        return openCurrent(error);
    }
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
    QString sql = QStringLiteral("CREATE DATABASE %1").arg(name);
    if (!source.isEmpty())
        sql += QStringLiteral(" TEMPLATE %1").arg(source);
    if (!q.exec(sql + QStringLiteral(" STRATEGY FILE_COPY"))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    current = name;
    return openCurrent(error);
}

bool isEmpty()
{
    const QVariant tables = TestDatabase::scalar(
        QStringLiteral("select count(*) from pg_class where relnamespace = 'public'::regnamespace"));
    return tables.isValid() && tables.toInt() == 0;
}

// Templates outlive their cases, but not the process: a server that lives
// longer than one test run would gather them otherwise.
void dropTemplates()
{
    QStringList names = templates.values();
    if (!spare.isEmpty())
        names.append(spare);
    QSqlQuery q(admin());
    for (const QString &name : qAsConst(names))
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    templates.clear();
    spare.clear();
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
    return createDatabase(QString(), error);
}

void TestDatabase::dropCurrent()
{
    if (current.isEmpty())
        return;
    closeCurrent();
    QSqlQuery q(admin());
    // FORCE ends sessions that worker threads may have left behind.
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(current));
    current.clear();
}

bool TestDatabase::fromTemplate(const QString &key, const std::function<bool()> &build)
{
    if (current.isEmpty() || !isEmpty())
        return build();
    if (templates.isEmpty() && spare.isEmpty())
        qAddPostRoutine(dropTemplates);
    if (templates.contains(key)) {
        closeCurrent();
        spare = current;
    } else {
        if (!build())
            return false;
        // What build left is the template (a fixture it called may have put
        // a copy of its own template in place of the fresh database).
        const int session = scalar(QStringLiteral("select pg_backend_pid()")).toInt();
        closeCurrent();
        waitForExit(session);
        templates.insert(key, current);
    }
    current.clear();
    QString error;
    if (!createDatabase(templates.value(key), &error)) {
        qWarning() << "cannot copy the template of" << key << error;
        return false;
    }
    return true;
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

void TestDatabase::writeSettings(const QString &path, const QString &databaseName, const QString &password,
                                 bool withPort)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(host()));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(databaseName));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(user()));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(password));
    if (withPort)
        settings.setValue(QStringLiteral("dbport"), port());
}
