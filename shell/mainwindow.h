#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QString>

class BusinessConfiguration;
class DatabaseManager;
class HYXPluginTabInterface;
class QAction;
class QEvent;
class QLabel;
namespace Ui {
class MainWindow;
}

// The program's one top-level window: menus, sidebar, the tabs every screen
// lives in, the language menu and the reports plug-in. The menu entries that
// open the modules' screens do what the modules bound them to (see
// ActionBindings); an entry that no module of the program binds is disabled.
// Alt with every letter but R opens a screen, so of the menus only Inventory
// has a mnemonic (Alt+R, in every language) and the sidebar's headings none:
// a key with two owners opens neither.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Shows itself maximized and builds its whole content.
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setSettingsPath(const QString &path);
    bool loadSettings();
    bool openDatabase(const QString &host, const QString &databaseName, const QString &user, const QString &password,
                      int port);

    // True when a new tab was created; an open tab of the class is brought
    // forward instead.
    bool openTab(const QString &className);
    void openDashboard();
    void closeAll();
    void closeTabByName(const QString &className);
    bool addReportTab(QWidget *widget);

    // Where the reports plug-in is looked for when the program runs from
    // programDir: its "plugins" sub-folder, or the parent's when the program
    // sits in a debug or release build folder.
    static QString pluginFolder(const QString &programDir);

public slots:
    void closeTab(QWidget *tab);
    void closeReportTab(QWidget *tab);
    void closeTabX(int index);
    void closeAllTab();
    // Reads the connection settings again; when the program then works on
    // another database, every open screen is closed (the dashboard, when
    // shown, opens again on the new one).
    void updateDBConfig();
    void checkDBUpdate();
    void slotLanguageChanged(QAction *action);
    void on_callMainWindowCmd(const QString &cmd);

    void on_actionMaster_Data_triggered();
    void on_actionPersediaan_triggered();
    void on_actionPembelian_triggered();
    void on_actionPenjualan_triggered();
    void on_actionKas_triggered();
    void on_actionConfig_triggered();
    void on_actionShow_Sidebar_triggered();
    void on_actionShow_Dashboard_triggered();
    void on_actionBackup_Database_triggered();
    void on_actionClear_Transactions_triggered();
    void on_actionAbout_triggered();

protected:
    void changeEvent(QEvent *event) override;
    // Keeps a tab's title in step with its page's window title.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupStatusBar();
    void init();
    void bindActions();
    void runBoundAction(const QString &actionName);
    bool loadPlugin();
    // The seven settings, again whenever the connection changes.
    void handSettingsToPlugin();
    void setupSidebar();
    // Makes the side menu as wide as its headings and entries need.
    void fitSidebar();
    void setupLanguageMenu();
    void changeLanguage(const QString &language);
    // Checks the Language menu's entry of the language shown.
    void checkLanguageEntry(const QString &language);
    void showUser();
    void openReport(const QString &key);
    // The access check of a dialog launcher: the module's business name and
    // its key-0 permission.
    bool checkLauncherAccess(const QString &businessName);
    void removeTabAt(int index);

    DatabaseManager *m_databaseManager = nullptr;
    Ui::MainWindow *ui = nullptr;
    QString m_settingsPath;
    QLabel *m_userLabel = nullptr;
    BusinessConfiguration *m_businessConfiguration = nullptr;
    HYXPluginTabInterface *m_plugin = nullptr;
};

#endif
