#ifndef APPCONTEXT_H
#define APPCONTEXT_H

#include <QHash>
#include <QLocale>
#include <QMultiMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class DatabaseManager;
class EntityUser;
class HYXEntity;
class HYXLogger;
class MainWindow;

// The state every part of the program shares: the logged-in user and the
// grants of that user's group, the connection manager, the log, the main
// window, the parent of all loaded entities, the locale and date format, the
// connection values and the display flags.
class AppContext : public QObject
{
    Q_OBJECT

public:
    // business name -> (permission key, grant type); several entries per name.
    using AccessMap = QMultiMap<QString, QPair<int, int>>;

    static AppContext *instance();

    explicit AppContext(QObject *parent = nullptr);
    ~AppContext() override;

    EntityUser *getUser() const { return m_user; }
    // Keeps a copy of the user (no password) and starts an empty access map.
    void setUser(EntityUser *user);

    AccessMap *getAccessMap() const { return m_accessMap; }
    void addAccess(const QString &businessName, int permissionKey, int grantType);

    QString getDateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString &format) { m_dateFormat = format; }

    DatabaseManager *getDatabaseManager() const { return m_databaseManager; }
    // With null the current manager is deleted; a new manager replaces the
    // pointer without deleting the old one (its Qt parent owns it).
    void setDatabaseManager(DatabaseManager *manager);

    HYXLogger *getLogger() const { return m_logger; }
    void setLogger(HYXLogger *logger) { m_logger = logger; }

    QString getLocale() const { return m_locale; }
    void setLocale(const QString &locale) { m_locale = locale; }
    // The QLocale of the locale name (Qt's "C" locale for an empty name),
    // kept per thread: building one from its name is costly, and every
    // loaded amount and every sorted cell needs it.
    QLocale configuredLocale() const;

    QString getPermissionName(const QString &key) const;
    void setPermissionName(const QString &key, const QString &name) { m_permissionNames.insert(key, name); }

    // The parent of loaded entities. A worker thread gets one of its own,
    // which lives until the thread ends: objects cannot be children of an
    // object of another thread.
    QObject *getEntityParent() const;
    // Deletes every entity loaded so far on the GUI thread.
    void clearMemory();

    QString getDbHost() const { return m_dbHost; }
    void setDbHost(const QString &v) { m_dbHost = v; }
    QString getDbPort() const { return m_dbPort; }
    void setDbPort(const QString &v) { m_dbPort = v; }
    QString getDbName() const { return m_dbName; }
    void setDbName(const QString &v) { m_dbName = v; }
    QString getDbUser() const { return m_dbUser; }
    void setDbUser(const QString &v) { m_dbUser = v; }
    QString getDbPassword() const { return m_dbPassword; }
    void setDbPassword(const QString &v) { m_dbPassword = v; }

    bool getShowDashboard() const { return m_showDashboard; }
    void setShowDashboard(bool on) { m_showDashboard = on; }
    bool getShowSidebar() const { return m_showSidebar; }
    void setShowSidebar(bool on) { m_showSidebar = on; }

    MainWindow *getMainWindow() const { return m_mainWindow; }
    void setMainWindow(MainWindow *window) { m_mainWindow = window; }

private:
    EntityUser *m_user = nullptr;
    AccessMap *m_accessMap = nullptr;
    QString m_dateFormat;
    DatabaseManager *m_databaseManager = nullptr;
    HYXLogger *m_logger = nullptr;
    QString m_locale;
    QHash<QString, QString> m_permissionNames;
    QObject *m_entityParent = nullptr;
    QString m_dbHost;
    QString m_dbPort;
    QString m_dbName;
    QString m_dbUser;
    QString m_dbPassword;
    bool m_showDashboard = false;
    bool m_showSidebar = false;
    MainWindow *m_mainWindow = nullptr;
};

#endif
