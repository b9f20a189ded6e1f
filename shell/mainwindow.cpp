#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "accesscheck.h"
#include "adminservices.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmessagebox.h"
#include "businessconfiguration.h"
#include "configdialog.h"
#include "databasemanager.h"
#include "dialogabout.h"
#include "dialoglaunchers.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"
#include "entityuser.h"
#include "hyxplugintabinterface.h"
#include "hyxsimpleencrypt.h"
#include "qtcategorybutton.h"
#include "sidebarmodel.h"
#include "tabfactories.h"
#include "threadconnection.h"

#include <QActionGroup>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPluginLoader>
#include <QSettings>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// The screens of the tab registry, in the order it is filled.
const char *const kTabClasses[] = {
    "TabDashboard",     "TabUser",          "TabUserGroup",       "TabUserAccess",  "TabJenisItem",
    "TabSatuan",        "TabMeja",          "TabSupplier",        "TabMember",      "TabAgent",
    "TabBank",          "TabItem",          "TabStokAwal",        "TabInventoryAdj", "TabPurchaseOrder",
    "TabPurchases",     "TabCreditNote",    "TabPayment",         "TabEmployee",    "TabKartuStok",
    "TabCashFlow",      "TabKeyTable",      "TabMakanDitempat",   "TabFastFood",    "TabBawaPulang",
    "TabPesananMasuk",  "TabDaftarPenjualan", "TabPiutang",       "TabKomisiAgen",  "TabAllKomisiAgen",
    "TabTransfer",      "TabKitchenPrinter",
};

const QString kCompanyProfileBusiness = QStringLiteral("Company Profile");
const QString kPrinterConfigBusiness = QStringLiteral("Printer Config");

QString systemLanguage()
{
    const QString name = QLocale::system().name();
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : name.left(cut);
}

}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setupStatusBar();
    showMaximized();
    m_businessConfiguration = AppBusinessRegistry::instance()->getConfiguration();
    init();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::setSettingsPath(const QString &path)
{
    m_settingsPath = path;
}

void MainWindow::setupStatusBar()
{
    m_userLabel = new QLabel(this);
    m_userLabel->setAlignment(Qt::AlignHCenter);
    m_userLabel->setMinimumSize(m_userLabel->sizeHint());
    ui->statusBar->addWidget(m_userLabel, 0);
}

void MainWindow::init()
{
    registerTabs();
    ui->tabWidget->setTabsClosable(true);
    connect(ui->tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::closeTabX);

    if (const EntityUser *user = AppContext::instance()->getUser())
        m_userLabel->setText(tr("Username: ") + user->getUserName());

    setWindowIcon(QIcon(QStringLiteral(":/icons/Beverage-Coffee-02.png")));
    setIconSize(QSize(48, 48));

    if (!loadPlugin())
        AppMessageBox::information(this, tr("Error"), tr("Could not load the plugin"));

    setupSidebar();

    if (AppContext::instance()->getShowDashboard()) {
        openDashboard();
        ui->actionShow_Dashboard->setChecked(true);
    } else {
        closeTabByName(QStringLiteral("TabDashboard"));
        ui->actionShow_Dashboard->setChecked(false);
    }

    const bool showSidebar = AppContext::instance()->getShowSidebar();
    ui->treeWidget->setVisible(showSidebar);
    ui->actionShow_Sidebar->setChecked(showSidebar);

    QTimer::singleShot(2000, this, &MainWindow::checkDBUpdate);
    setupLanguageMenu();
}



bool MainWindow::loadSettings()
{
    const QString notInstalled = tr(".\r\nPlease fill the db connection fields and install the initial data");
    QFileInfo file(m_settingsPath);
    file.setCaching(false);
    if (!file.exists() || !file.isFile()) {
        AppMessageBox::information(this, tr("Error"), tr("Can't open settings file: %1").arg(m_settingsPath) + notInstalled);
        return false;
    }

    QSettings settings(m_settingsPath, QSettings::IniFormat);
    const QString host = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbhost")).toString());
    const QString name = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString());
    const QString user = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbuser")).toString());
    const QString password = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbpassword")).toString());
    const int port = settings.value(QStringLiteral("dbport"), 0).toInt();

    const bool opened = openDatabase(host, name, user, password, port);

    const EntityAppConfig *version =
        m_businessConfiguration ? m_businessConfiguration->getConfig(QStringLiteral("app_version")) : nullptr;
    if (!version) {
        AppMessageBox::information(this, tr("Error"), tr("Table: Config corrupted") + notInstalled);
        return false;
    }
    const QString newer = AdminServices::newerDatabaseText(version->getValue());
    if (!newer.isEmpty()) {
        // Nothing is read or written in tables this program does not know.
        ThreadConnection::forgetPreparedQueries();
        m_databaseManager->close();
        AppMessageBox::critical(this, tr("Error"), newer);
        return false;
    }

    AppContext *context = AppContext::instance();
    const EntityConfigLocalizationFormat *localization = m_businessConfiguration->getLocalization();
    context->setDateFormat(localization->getDateTimeFormat());
    context->setLocale(localization->getLocale());
    context->setDbHost(host);
    context->setDbPort(settings.value(QStringLiteral("dbport")).toString());
    context->setDbName(name);
    context->setDbUser(user);
    context->setDbPassword(password);
    context->setShowSidebar(settings.value(QStringLiteral("showsidebar"), false).toBool());
    context->setShowDashboard(settings.value(QStringLiteral("showdashboard"), false).toBool());
    return opened;
}

bool MainWindow::openDatabase(const QString &host, const QString &databaseName, const QString &user,
                              const QString &password, int port)
{
    AppContext *context = AppContext::instance();
    if (DatabaseManager *current = context->getDatabaseManager())
        current->close();
    context->setDatabaseManager(nullptr);
    m_databaseManager = new DatabaseManager(this);
    context->setDatabaseManager(m_databaseManager);

    if (m_databaseManager->open(host, databaseName, user, password, port))
        return true;
    // The password is masked: message boxes never show it in clear.
    AppMessageBox::information(this, tr("Error"),
                               tr("Failed open db. Host: %1, dbname: %2, dbuser: %3, dbpass: %4,  port: %5. %6")
                                   .arg(host, databaseName, user, QStringLiteral("****"), QString::number(port),
                                        m_databaseManager->lastErrorText()));
    return false;
}

void MainWindow::updateDBConfig()
{
    loadSettings();
}

void MainWindow::checkDBUpdate()
{
    if (!AdminServices::needsUpdate || !AdminServices::needsUpdate())
        return;
    if (AdminServices::runUpdaterWizard)
        AdminServices::runUpdaterWizard(nullptr);
}

void MainWindow::registerTabs()
{
    for (const char *name : kTabClasses) {
        const QString className = QString::fromLatin1(name);
        if (TabFactory factory = TabFactories::get(className))
            m_tabRegistry.insert(className, factory);
    }
}

bool MainWindow::openTab(const QString &className)
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        QWidget *widget = ui->tabWidget->widget(i);
        if (QString::fromLatin1(widget->metaObject()->className()) != className)
            continue;
        widget->setFocus(Qt::OtherFocusReason);
        ui->tabWidget->setCurrentIndex(i);
        return false;
    }

    const TabFactory factory = m_tabRegistry.value(className, nullptr);
    if (!factory) {
        AppMessageBox::critical(this, tr("Error"), tr("can not load tab: %1").arg(className));
        return false;
    }
    QWidget *tab = factory();
    tab->setParent(this);
    connect(tab, SIGNAL(onclose(QWidget*)), this, SLOT(closeTab(QWidget*)));
    const int index = ui->tabWidget->addTab(tab, tab->windowTitle());
    ui->tabWidget->setCurrentIndex(index);
    ui->tabWidget->setFocus(Qt::OtherFocusReason);
    return true;
}

void MainWindow::openDashboard()
{
    openTab(QStringLiteral("TabDashboard"));
}

void MainWindow::removeTabAt(int index)
{
    QWidget *widget = ui->tabWidget->widget(index);
    ui->tabWidget->removeTab(index);
    if (widget)
        widget->deleteLater();
}

void MainWindow::closeTab(QWidget *tab)
{
    if (!tab)
        return;
    const QMetaObject *kind = tab->metaObject();
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        if (ui->tabWidget->widget(i)->metaObject() == kind)
            removeTabAt(i);
    }
}

void MainWindow::closeReportTab(QWidget *tab)
{
    if (!tab)
        return;
    const QMetaObject *kind = tab->metaObject();
    const QString title = tab->windowTitle();
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        QWidget *widget = ui->tabWidget->widget(i);
        if (widget->metaObject() == kind && widget->windowTitle() == title)
            removeTabAt(i);
    }
}

void MainWindow::closeTabX(int index)
{
    if (index < 0 || index >= ui->tabWidget->count())
        return;
    removeTabAt(index);
}

void MainWindow::closeAllTab()
{
    closeAll();
}

void MainWindow::closeAll()
{
    const int count = ui->tabWidget->count();
    for (int i = 0; i < count; ++i)
        removeTabAt(0);
    ui->tabWidget->clear();
}

void MainWindow::closeTabByName(const QString &className)
{
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        if (QString::fromLatin1(ui->tabWidget->widget(i)->metaObject()->className()) == className)
            removeTabAt(i);
    }
}

bool MainWindow::checkLauncherAccess(const QString &businessName)
{
    return AccessCheck::check && AccessCheck::check(businessName, 0);
}

void MainWindow::on_callMainWindowCmd(const QString &cmd)
{
    static const QList<QPair<QString, void (MainWindow::*)()>> commands = {
        {QStringLiteral("companyprofile"), &MainWindow::on_actionPerusahaan_triggered},
        {QStringLiteral("cashier"), &MainWindow::on_actionPrinter_Kasir_triggered},
        {QStringLiteral("kitchenprinter"), &MainWindow::on_actionDapur_triggered},
        {QStringLiteral("itemtype"), &MainWindow::on_actionJenis_Item_triggered},
        {QStringLiteral("table"), &MainWindow::on_actionMeja_triggered},
        {QStringLiteral("unit"), &MainWindow::on_actionSatuan_triggered},
        {QStringLiteral("item"), &MainWindow::on_actionItem_triggered},
        {QStringLiteral("beginingbalance"), &MainWindow::on_actionStok_Awal_triggered},
        {QStringLiteral("cash"), &MainWindow::on_actionArus_Kas_triggered},
        {QStringLiteral("salesorder"), &MainWindow::on_actionMakan_Ditempat_triggered},
        {QStringLiteral("fastfood"), &MainWindow::on_actionFastfood_triggered},
    };
    for (const auto &command : commands) {
        if (command.first == cmd) {
            (this->*command.second)();
            return;
        }
    }
}

void MainWindow::on_actionUser_triggered() { openTab(QStringLiteral("TabUser")); }
void MainWindow::on_actionUser_group_triggered() { openTab(QStringLiteral("TabUserGroup")); }
void MainWindow::on_actionUser_access_triggered() { openTab(QStringLiteral("TabUserAccess")); }
void MainWindow::on_actionJenis_Item_triggered() { openTab(QStringLiteral("TabJenisItem")); }
void MainWindow::on_actionSatuan_triggered() { openTab(QStringLiteral("TabSatuan")); }
void MainWindow::on_actionMeja_triggered() { openTab(QStringLiteral("TabMeja")); }
void MainWindow::on_actionBank_triggered() { openTab(QStringLiteral("TabBank")); }
void MainWindow::on_actionSupplier_triggered() { openTab(QStringLiteral("TabSupplier")); }
void MainWindow::on_actionMember_triggered() { openTab(QStringLiteral("TabMember")); }
void MainWindow::on_actionAgent_triggered() { openTab(QStringLiteral("TabAgent")); }
void MainWindow::on_actionKaryawan_triggered() { openTab(QStringLiteral("TabEmployee")); }
void MainWindow::on_actionItem_triggered() { openTab(QStringLiteral("TabItem")); }
void MainWindow::on_actionStok_Awal_triggered() { openTab(QStringLiteral("TabStokAwal")); }
void MainWindow::on_actionInventory_Adjustment_triggered() { openTab(QStringLiteral("TabInventoryAdj")); }
void MainWindow::on_actionKartu_Stok_triggered() { openTab(QStringLiteral("TabKartuStok")); }
void MainWindow::on_actionPesanan_Pembelian_triggered() { openTab(QStringLiteral("TabPurchaseOrder")); }
void MainWindow::on_actionPurchases_Receive_Inventory_triggered() { openTab(QStringLiteral("TabPurchases")); }
void MainWindow::on_actionCredit_Note_triggered() { openTab(QStringLiteral("TabCreditNote")); }
void MainWindow::on_actionHutang_Payments_triggered() { openTab(QStringLiteral("TabPayment")); }
void MainWindow::on_actionMakan_Ditempat_triggered() { openTab(QStringLiteral("TabMakanDitempat")); }
void MainWindow::on_actionFastfood_triggered() { openTab(QStringLiteral("TabFastFood")); }
void MainWindow::on_actionBawa_Pulang_triggered() { openTab(QStringLiteral("TabBawaPulang")); }
void MainWindow::on_actionPesanan_Masuk_triggered() { openTab(QStringLiteral("TabPesananMasuk")); }
void MainWindow::on_actionDaftar_Penjualan_triggered() { openTab(QStringLiteral("TabDaftarPenjualan")); }
void MainWindow::on_actionPiutang_triggered() { openTab(QStringLiteral("TabPiutang")); }
void MainWindow::on_actionDaftar_Komisi_Agen_triggered() { openTab(QStringLiteral("TabAllKomisiAgen")); }
void MainWindow::on_actionDaftar_Pembayaran_Komisi_triggered() { openTab(QStringLiteral("TabKomisiAgen")); }
void MainWindow::on_actionArus_Kas_triggered() { openTab(QStringLiteral("TabCashFlow")); }
void MainWindow::on_actionTransfer_triggered() { openTab(QStringLiteral("TabTransfer")); }
void MainWindow::on_actionRunning_Numbers_triggered() { openTab(QStringLiteral("TabKeyTable")); }
void MainWindow::on_actionDapur_triggered() { openTab(QStringLiteral("TabKitchenPrinter")); }

void MainWindow::on_actionShow_Dashboard_triggered()
{
    AppContext *context = AppContext::instance();
    context->setShowDashboard(ui->actionShow_Dashboard->isChecked());
    if (context->getShowDashboard())
        openDashboard();
    else
        closeTabByName(QStringLiteral("TabDashboard"));
}

void MainWindow::on_actionShow_Sidebar_triggered()
{
    AppContext *context = AppContext::instance();
    context->setShowSidebar(ui->actionShow_Sidebar->isChecked());
    ui->treeWidget->setVisible(context->getShowSidebar());
}

void MainWindow::on_actionConfig_triggered()
{
    if (!checkLauncherAccess(m_businessConfiguration->getName()))
        return;
    ConfigDialog dialog;
    connect(&dialog, &ConfigDialog::onUpdateDBConf, this, &MainWindow::updateDBConfig);
    connect(&dialog, &ConfigDialog::onCloseAllTab, this, &MainWindow::closeAllTab);
    dialog.exec();
}

void MainWindow::on_actionPerusahaan_triggered()
{
    if (!checkLauncherAccess(kCompanyProfileBusiness))
        return;
    if (const DialogLaunchers::Launcher launch = DialogLaunchers::get(QStringLiteral("DialogDataPerusahaan")))
        launch();
}

void MainWindow::on_actionPrinter_Kasir_triggered()
{
    if (!checkLauncherAccess(kPrinterConfigBusiness))
        return;
    if (const DialogLaunchers::Launcher launch = DialogLaunchers::get(QStringLiteral("DialogCashierAndKitchenPrinter")))
        launch();
}

void MainWindow::on_actionBackup_Database_triggered()
{
    if (!checkLauncherAccess(kPrinterConfigBusiness))
        return;
    if (AdminServices::runDatabaseManagement)
        AdminServices::runDatabaseManagement(nullptr, [this]() { updateDBConfig(); });
}

void MainWindow::on_actionClear_Transactions_triggered()
{
    if (!checkLauncherAccess(kPrinterConfigBusiness))
        return;
    if (AdminServices::runClearTransactions)
        AdminServices::runClearTransactions(nullptr);
}

void MainWindow::on_actionAbout_triggered()
{
    DialogAbout dialog;
    dialog.exec();
}

void MainWindow::openReport(const QString &key)
{
    // Without a bound plug-in the report entries do nothing.
    if (!m_plugin)
        return;
    addReportTab(m_plugin->createTab(key));
}

void MainWindow::on_actionMaster_Data_triggered() { openReport(QStringLiteral("Master Data")); }
void MainWindow::on_actionPersediaan_triggered() { openReport(QStringLiteral("Persediaan")); }
void MainWindow::on_actionPembelian_triggered() { openReport(QStringLiteral("Pembelian")); }
void MainWindow::on_actionPenjualan_triggered() { openReport(QStringLiteral("Penjualan")); }
void MainWindow::on_actionKas_triggered() { openReport(QStringLiteral("Kas")); }

bool MainWindow::addReportTab(QWidget *widget)
{
    if (!widget)
        return false;
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        QWidget *open = ui->tabWidget->widget(i);
        if (open->windowTitle() != widget->windowTitle())
            continue;
        open->setFocus(Qt::OtherFocusReason);
        ui->tabWidget->setCurrentIndex(i);
        delete widget;
        return false;
    }
    connect(widget, SIGNAL(onclose(QWidget*)), this, SLOT(closeReportTab(QWidget*)));
    const int index = ui->tabWidget->addTab(widget, widget->windowTitle());
    ui->tabWidget->setCurrentIndex(index);
    ui->tabWidget->setFocus(Qt::OtherFocusReason);
    return true;
}

QString MainWindow::pluginFolder(const QString &programDir)
{
    QString folder = QDir::cleanPath(programDir);
    const QString name = QDir(folder).dirName().toLower();
    // Path arithmetic rather than QDir::cdUp, which refuses folders it cannot see.
    if (name == QLatin1String("debug") || name == QLatin1String("release"))
        folder = QDir::cleanPath(folder + QStringLiteral("/.."));
    return folder + QStringLiteral("/plugins");
}

bool MainWindow::loadPlugin()
{
    const QDir folder(pluginFolder(QCoreApplication::applicationDirPath()));
    if (!folder.exists())
        return false;
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        if (!path.endsWith(QLatin1String(".so")) && !path.endsWith(QLatin1String(".dll")))
            continue;
        QPluginLoader loader(path);
        QObject *root = loader.instance();
        if (!root) {
            AppMessageBox::information(this, tr("Error"), loader.errorString());
            continue;
        }
        m_plugin = qobject_cast<HYXPluginTabInterface *>(root);
        if (!m_plugin)
            continue;
        const AppContext *context = AppContext::instance();
        m_plugin->setValue(QStringLiteral("date_format"), context->getDateFormat());
        m_plugin->setValue(QStringLiteral("app_path"), QCoreApplication::applicationDirPath());
        m_plugin->setValue(QStringLiteral("db_host"), context->getDbHost());
        m_plugin->setValue(QStringLiteral("db_port"), context->getDbPort());
        m_plugin->setValue(QStringLiteral("db_name"), context->getDbName());
        m_plugin->setValue(QStringLiteral("db_username"), context->getDbUser());
        m_plugin->setValue(QStringLiteral("db_password"), context->getDbPassword());
        return true;
    }
    return false;
}

void MainWindow::setupSidebar()
{
    QTreeWidget *tree = ui->treeWidget;
    tree->show();
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    tree->setStyleSheet(QStringLiteral("background-color:#202020;"));

    const QList<QPair<QMenu *, QString>> categories = {
        {ui->menuMaster_Data, QStringLiteral(":/icons/Workflow-01-WF.png")},
        {ui->menuPersediaan, QStringLiteral(":/icons/Calendar -01 .png")},
        {ui->menuPembelia, QStringLiteral(":/icons/Shopping-Cart-01.png")},
        {ui->menuPenjualan, QStringLiteral(":/icons/Shopping-Bag.png")},
        {ui->menuKas, QStringLiteral(":/icons/Finance-03.png")},
        {ui->menuReports, QStringLiteral(":/icons/Graph-01.png")},
        {ui->menuConfiguration, QStringLiteral(":/icons/Tools-02.png")},
    };
    for (const auto &category : categories) {
        QMenu *menu = category.first;
        auto *item = new QTreeWidgetItem(tree);
        tree->setItemWidget(item, 0, new QtCategoryButton(menu->title(), tree, item, QIcon(category.second)));
        item->setBackground(0, QColor(32, 32, 32, 255));

        auto *view = new QListView;
        auto *model = new SidebarModel(view);
        int counter = 0;
        for (QAction *action : menu->actions()) {
            ++counter;
            if (QMenu *submenu = action->menu()) {
                for (QAction *subAction : submenu->actions())
                    model->addItem(subAction->text(), subAction);
            } else {
                model->addItem(action->text(), action);
            }
        }
        view->setModel(model);
        view->setStyleSheet(QStringLiteral("background-color:#202020;color:#ffffff;border:none;"));
        const int rowHeight = counter > 0 && model->rowCount() > 0 ? view->sizeHintForRow(0) : 0;
        view->setFixedHeight(counter > 0 ? (counter + 2) * rowHeight + view->frameWidth() : view->frameWidth());
        connect(view, &QListView::clicked, model, &SidebarModel::onSideBarItemClicked);

        auto *child = new QTreeWidgetItem;
        child->setFlags(child->flags() & ~Qt::ItemIsEnabled);
        item->addChild(child);
        tree->setItemWidget(child, 0, view);
    }
    tree->collapseAll();
}

void MainWindow::setupLanguageMenu()
{
    auto *group = new QActionGroup(ui->menuLanguage_2);
    group->setExclusive(true);
    connect(group, &QActionGroup::triggered, this, &MainWindow::slotLanguageChanged);

    const QString defaultLanguage = systemLanguage();
    m_languagesFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
    const QStringList files = QDir(m_languagesFolder).entryList(QStringList{QStringLiteral("TranslationExample_*.qm")});
    for (const QString &file : files) {
        QString code = file.left(file.lastIndexOf(QLatin1Char('.')));
        code.remove(0, code.indexOf(QLatin1Char('_')) + 1);
        const QString language = QLocale::languageToString(QLocale(code).language());
        const QIcon flag(QStringLiteral("%1/%2.png").arg(m_languagesFolder, code));
        auto *action = new QAction(flag, language, this);
        action->setCheckable(true);
        action->setData(code);
        ui->menuLanguage_2->addAction(action);
        group->addAction(action);
        if (code == defaultLanguage)
            action->setChecked(true);
    }
}

void MainWindow::slotLanguageChanged(QAction *action)
{
    if (!action)
        return;
    changeLanguage(action->data().toString());
    setWindowIcon(action->icon());
}

void MainWindow::changeLanguage(const QString &language)
{
    if (language == m_currentLanguage)
        return;
    m_currentLanguage = language;
    const QLocale locale(language);
    QLocale::setDefault(locale);
    const QString languageName = QLocale::languageToString(locale.language());
    installTranslation(m_appTranslator, QStringLiteral("TranslationExample_%1.qm").arg(language));
    installTranslation(m_qtTranslator, QStringLiteral("qt_%1.qm").arg(language));
    ui->statusBar->showMessage(tr("Current Language changed to %1").arg(languageName));
}

void MainWindow::installTranslation(QTranslator &translator, const QString &fileName)
{
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(QDir(m_languagesFolder).absoluteFilePath(fileName)))
        QCoreApplication::installTranslator(&translator);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event) {
        if (event->type() == QEvent::LocaleChange)
            changeLanguage(systemLanguage());
        else if (event->type() == QEvent::LanguageChange)
            ui->retranslateUi(this);
    }
    QMainWindow::changeEvent(event);
}
