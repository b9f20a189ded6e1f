#include "databasemanager.h"

#include <QSqlError>

DatabaseManager::DatabaseManager(QObject *parent)
    : QObject(parent)
{
}

DatabaseManager::~DatabaseManager() = default;

bool DatabaseManager::open(const QString &host, const QString &databaseName, const QString &user,
                           const QString &password, int port)
{
    // Drop our own handle first so Qt can replace the connection cleanly.
    m_db = QSqlDatabase();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QLatin1String(QSqlDatabase::defaultConnection));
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
