#ifndef DATABASEMANAGER_H
#define DATABASEMANAGER_H

#include <QObject>
#include <QSqlDatabase>

// Opens and closes Qt's default PostgreSQL connection from the five
// connection values, and hands it out for transactions.
class DatabaseManager : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseManager(QObject *parent = nullptr);
    ~DatabaseManager() override;

    bool open(const QString &host, const QString &databaseName, const QString &user, const QString &password, int port);
    QSqlDatabase database() const { return m_db; }
    QString lastErrorText() const;
    void close();

    // Which database a connection to these values works on; two equal
    // answers are the same database.
    static QString databaseKey(const QString &host, int port, const QString &databaseName);
    // That of the default connection, empty while it is not open.
    static QString openDatabaseKey();

private:
    QSqlDatabase m_db;
};

#endif
