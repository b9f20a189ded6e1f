#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QMap>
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
// lives in, the language menu and the reports plug-in.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    using TabFactory = QWidget *(*)();

    // Shows itself maximized and builds its whole content.
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setSettingsPath(const QString &path);
    bool loadSettings();
    bool openDatabase(const QString &host, const QString &databaseName, const QString &user,
                      const QString &password, int port);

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
    void updateDBConfig();
    void checkDBUpdate();
    void slotLanguageChanged(QAction *action);
    void on_callMainWindowCmd(const QString &cmd);

    void on_actionUser_triggered();
    void on_actionUser_group_triggered();
    void on_actionUser_access_triggered();
    void on_actionPerusahaan_triggered();
    void on_actionJenis_Item_triggered();
    void on_actionSatuan_triggered();
    void on_actionMeja_triggered();
    void on_actionBank_triggered();
    void on_actionSupplier_triggered();
    void on_actionMember_triggered();
    void on_actionAgent_triggered();
    void on_actionKaryawan_triggered();
    void on_actionItem_triggered();
    void on_actionStok_Awal_triggered();
    void on_actionInventory_Adjustment_triggered();
    void on_actionKartu_Stok_triggered();
    void on_actionPesanan_Pembelian_triggered();
    void on_actionPurchases_Receive_Inventory_triggered();
    void on_actionCredit_Note_triggered();
    void on_actionHutang_Payments_triggered();
    void on_actionMakan_Ditempat_triggered();
    void on_actionFastfood_triggered();
    void on_actionBawa_Pulang_triggered();
    void on_actionPesanan_Masuk_triggered();
    void on_actionDaftar_Penjualan_triggered();
    void on_actionPiutang_triggered();
    void on_actionDaftar_Komisi_Agen_triggered();
    void on_actionDaftar_Pembayaran_Komisi_triggered();
    void on_actionArus_Kas_triggered();
    void on_actionTransfer_triggered();
    void on_actionMaster_Data_triggered();
    void on_actionPersediaan_triggered();
    void on_actionPembelian_triggered();
    void on_actionPenjualan_triggered();
    void on_actionKas_triggered();
    void on_actionConfig_triggered();
    void on_actionRunning_Numbers_triggered();
    void on_actionPrinter_Kasir_triggered();
    void on_actionDapur_triggered();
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
    void registerTabs();
    bool loadPlugin();
    void setupSidebar();
    void setupLanguageMenu();
    void changeLanguage(const QString &language);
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
    QMap<QString, TabFactory> m_tabRegistry;
    BusinessConfiguration *m_businessConfiguration = nullptr;
    HYXPluginTabInterface *m_plugin = nullptr;
};

#endif
