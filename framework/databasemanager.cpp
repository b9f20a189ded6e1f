#include "databasemanager.h"

#include "threadconnection.h"

#include <QSqlError>

DatabaseManager::DatabaseManager(QObject *parent)
    : QObject(parent)
{
}

DatabaseManager::~DatabaseManager() = default;

bool DatabaseManager::open(const QString &host, const QString &databaseName, const QString &user,
                           const QString &password, int port)
{
    // The connection this one replaces goes first, with the statements
    // prepared on it, so that Qt has nothing to replace (and to warn of).
    ThreadConnection::forgetPreparedQueries();
    m_db = QSqlDatabase();
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    // The server's notices ("table ... does not exist, skipping") tell no
    // user anything, and the driver would print each on the console; its
    // warnings and errors still come. The worker threads' clones keep it.
    m_db.setConnectOptions(QStringLiteral("options='-c client_min_messages=warning'"));
    m_db.setDatabaseName(databaseName);
    m_db.setHostName(host);
    m_db.setUserName(user);
    m_db.setPassword(password);
    m_db.setPort(port);
    return m_db.open();
}

QString DatabaseManager::lastErrorText() const
{
    return m_db.lastError().text();
}

void DatabaseManager::close()
{
    if (!m_db.isValid() || !m_db.isOpen())
        return;
    const QString name = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

QString DatabaseManager::databaseKey(const QString &host, int port, const QString &databaseName)
{
    return host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + databaseName;
}

QString DatabaseManager::openDatabaseKey()
{
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen())
        return QString();
    return databaseKey(db.hostName(), db.port(), db.databaseName());
}
