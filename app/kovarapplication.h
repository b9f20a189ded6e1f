#ifndef KOVARAPPLICATION_H
#define KOVARAPPLICATION_H

#include <QApplication>
#include <QDir>
#include <QString>

class DatabaseManager;

// The application object: owns the per-user data folder, the log and the
// path of settings.ini, and leads the start from a bare machine to the main
// window (first-run wizard, connection, connection dialog, login, main
// window). It shows the language the user chose last time from the start.
class KovarApplication : public QApplication
{
    Q_OBJECT

public:
    KovarApplication(int &argc, char **argv);
    ~KovarApplication() override;

    int start();
    bool settingsFileExists();
    bool openDatabase();
    void reconnect();
    // The connection dialog's retry callback; context is the application object.
    static int reconnectCallback(void *context, int code);

    bool isDatabaseOpen() const { return databaseOpen; }
    QString getSettingsPath() const { return settingsPath; }
    QDir getDataDir() const { return dataDir; }

private:
    // administrator: the user a fresh installation created, if any.
    bool runFirstRunWizard(QString *administrator);
    int runMainWindow();

    DatabaseManager *databaseManager = nullptr;
    QDir dataDir;
    bool databaseOpen = false;
    QString settingsPath;
};

#endif
