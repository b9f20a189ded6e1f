/*
 * Runs the top-level window: at construction it binds the menu entries, loads the reports plug-in,
 * builds the sidebar from the menus and the Language menu, and shows the dashboard when the shared
 * context asks for it. Screens open as tabs, either by class name through the tab factories or,
 * for reports, as widgets the plug-in creates. Every tab gets an onclose connection and this
 * window as event filter, so its title tracks the page. loadSettings reads the encrypted
 * connection settings from the file given by setSettingsPath, opens the database, checks its
 * version and fills the AppContext singleton, which holds the database manager and the view flags.
 * updateDBConfig compares the open database before and after a reload to decide whether the open
 * tabs must go.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "accesscheck.h"
#include "actionbindings.h"
#include "adminservices.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "applanguage.h"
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

#include <QAction>
#include <QActionGroup>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPluginLoader>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// The business name whose key-0 permission guards both the database backup entry and the
// transaction clearing entry.
const QString kPrinterConfigBusiness = QStringLiteral("Printer Config");

QString systemLanguage()
{
    const QString name = QLocale::system().name();
    // Keeps only the language part of the system locale's name: "id_ID" gives "id", while a name
    // without an underscore, such as "C", gives an empty string.
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : name.left(cut);
}

// The names of the program's languages, for their translations: the
// language message names a language in the language it switched to.
const char *const kLanguageNames[] = {QT_TRANSLATE_NOOP("MainWindow", "English"),
                                      QT_TRANSLATE_NOOP("MainWindow", "Indonesian")};

// A menu's title as its sidebar heading: without the menu's mnemonic, which
// the menu bar answers (a second owner of the key would make it ambiguous).
QString headingOf(const QMenu *menu)
{
    // iconText() yields the title without its mnemonic marker ("&Inventory" gives "Inventory");
    // doubling any ampersand left over stops the category button from turning it into a mnemonic
    // of its own.
    return menu->menuAction()->iconText().replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString languageName(const QString &code)
{
    const QLocale locale(code);
    const QString english = QLocale::languageToString(locale.language());
    // Matches the English name of the code's language against the table, so "id" gives
    // "Indonesian", which is then shown in its translation.
    for (const char *name : kLanguageNames) {
        if (english == QLatin1String(name))
            return QCoreApplication::translate("MainWindow", name);
    }
    // A language without a name here calls itself by its own.
    return locale.nativeLanguageName();
}

}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setupStatusBar();
    // Shown maximized before init, so the tabs, sidebar and dashboard are built inside a window
    // that is already at its final size.
    showMaximized();
    // May be null; loadSettings reports a missing configuration as a corrupted Config table.
    m_businessConfiguration = AppBusinessRegistry::instance()->getConfiguration();
    init();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::setSettingsPath(const QString &path)
{
    // Must be set before loadSettings runs and before a language choice is stored, since both use
    // this file.
    m_settingsPath = path;
}

void MainWindow::setupStatusBar()
{
    m_userLabel = new QLabel(this);
    m_userLabel->setAlignment(Qt::AlignHCenter);
    // The minimum size comes from the still empty label; showUser fills in the text afterwards.
    m_userLabel->setMinimumSize(m_userLabel->sizeHint());
    ui->statusBar->addWidget(m_userLabel, 0);
}

void MainWindow::showUser()
{
    // Without a logged-in user the label keeps its old text; the method runs again after a
    // language change to translate its prefix.
    if (const EntityUser *user = AppContext::instance()->getUser())
        m_userLabel->setText(tr("Username: ") + user->getUserName());
}

void MainWindow::init()
{
    // Runs before setupSidebar, so the actions the sidebar lists already have their connections
    // and enabled state when the sidebar is built.
    bindActions();
    ui->tabWidget->setTabsClosable(true);
    // The tab's own close button removes only that tab, while a page's onclose signal closes every
    // tab of its class.
    connect(ui->tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::closeTabX);

    showUser();

    setWindowIcon(QIcon(QStringLiteral(":/icons/Beverage-Coffee-02.png")));
    setIconSize(QSize(48, 48));

    // Without a plug-in the program still runs; openReport then ignores the report entries.
    if (!loadPlugin())
        AppMessageBox::information(this, tr("Error"), tr("Could not load the plugin"));

    setupSidebar();

    if (AppContext::instance()->getShowDashboard()) {
        openDashboard();
        // The entry's checked state follows the flag, so the next toggle flips it the right way.
        ui->actionShow_Dashboard->setChecked(true);
    } else {
        closeTabByName(QStringLiteral("TabDashboard"));
        ui->actionShow_Dashboard->setChecked(false);
    }

    const bool showSidebar = AppContext::instance()->getShowSidebar();
    ui->treeWidget->setVisible(showSidebar);
    ui->actionShow_Sidebar->setChecked(showSidebar);

    // Runs two seconds after the event loop starts, with the window already on screen, so the
    // updater wizard appears over it.
    QTimer::singleShot(2000, this, &MainWindow::checkDBUpdate);
    setupLanguageMenu();
}

bool MainWindow::loadSettings()
{
    // Appended to the error messages below: a line break followed by the instruction to fill in
    // the connection and install the initial data.
    const QString notInstalled = tr(".\r\nPlease fill the db connection fields and install the initial data");
    QFileInfo file(m_settingsPath);
    // Without caching, exists() and isFile() ask the file system again instead of reusing stale
    // information about the path.
    file.setCaching(false);
    // A missing path, or a directory at that path, stops the method before any database is
    // touched.
    if (!file.exists() || !file.isFile()) {
        AppMessageBox::information(this, tr("Error"),
                                   tr("Can't open settings file: %1").arg(m_settingsPath) + notInstalled);
        return false;
    }

    QSettings settings(m_settingsPath, QSettings::IniFormat);
    // Host, name, user and password are stored encrypted; the port is plain text, and a missing
    // key gives 0.
    const QString host = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbhost")).toString());
    const QString name = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString());
    const QString user = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbuser")).toString());
    const QString password = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbpassword")).toString());
    const int port = settings.value(QStringLiteral("dbport"), 0).toInt();

    // The result is returned only at the end; the configuration checks below run whether or not
    // the database opened.
    const bool opened = openDatabase(host, name, user, password, port);

    const EntityAppConfig *version =
        m_businessConfiguration ? m_businessConfiguration->getConfig(QStringLiteral("app_version")) : nullptr;
    if (!version) {
        AppMessageBox::information(this, tr("Error"), tr("Table: Config corrupted") + notInstalled);
        return false;
    }
    // A non-empty text means the database is newer than this program; the connection is then
    // closed and the text shown.
    const QString newer = AdminServices::newerDatabaseText(version->getValue());
    if (!newer.isEmpty()) {
        // Nothing is read or written in tables this program does not know.
        ThreadConnection::forgetPreparedQueries();
        m_databaseManager->close();
        AppMessageBox::critical(this, tr("Error"), newer);
        return false;
    }

    // The connection values and view flags reach AppContext only after the version check has
    // passed.
    AppContext *context = AppContext::instance();
    const EntityConfigLocalizationFormat *localization = m_businessConfiguration->getLocalization();
    context->setDateFormat(localization->getDateTimeFormat());
    context->setLocale(localization->getLocale());
    context->setDbHost(host);
    // Stored as the settings' own text, not as the parsed int, so a missing key gives an empty
    // string rather than "0".
    context->setDbPort(settings.value(QStringLiteral("dbport")).toString());
    context->setDbName(name);
    context->setDbUser(user);
    context->setDbPassword(password);
    // Both view flags default to false when the file lacks them.
    context->setShowSidebar(settings.value(QStringLiteral("showsidebar"), false).toBool());
    context->setShowDashboard(settings.value(QStringLiteral("showdashboard"), false).toBool());
    // The reports print the database the program now works on.
    handSettingsToPlugin();
    // True only when the database opened and both checks passed.
    return opened;
}

bool MainWindow::openDatabase(const QString &host, const QString &databaseName, const QString &user,
                              const QString &password, int port)
{
    AppContext *context = AppContext::instance();
    // The previous shared manager is closed and cleared before the new one is created, so
    // AppContext never hands out the closed one.
    if (DatabaseManager *current = context->getDatabaseManager())
        current->close();
    context->setDatabaseManager(nullptr);
    m_databaseManager = new DatabaseManager(this);
    // Registered before open(), so the new manager is the current one even when opening fails.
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
    // Compares the key of the open database before and after the reload; an empty key afterwards
    // means that no database is open, so the dashboard is not reopened.
    const QString before = DatabaseManager::openDatabaseKey();
    loadSettings();
    const QString now = DatabaseManager::openDatabaseKey();
    if (now == before)
        return;
    // The open screens show rows of the database used before: an edit or a
    // delete there would act on the new database's row of the same id.
    closeAll();
    if (!now.isEmpty() && AppContext::instance()->getShowDashboard())
        openDashboard();
}

void MainWindow::checkDBUpdate()
{
    // Both services are function objects a module may leave empty; an empty one, or a false answer
    // from needsUpdate, skips the wizard.
    if (!AdminServices::needsUpdate || !AdminServices::needsUpdate())
        return;
    if (AdminServices::runUpdaterWizard)
        AdminServices::runUpdaterWizard(nullptr);
}

void MainWindow::bindActions()
{
    // Only actions named "action…" that carry no submenu are considered; a bound name runs its
    // binding, and an unbound one keeps working only if a slot named after it exists.
    for (QAction *action : findChildren<QAction *>()) {
        const QString name = action->objectName();
        if (!name.startsWith(QLatin1String("action")) || action->menu())
            continue;
        if (ActionBindings::contains(name)) {
            // The name is captured by value, so each action later looks up its own binding.
            connect(action, &QAction::triggered, this, [this, name]() { runBoundAction(name); });
            continue;
        }
        // The window's own entries have their slots; any other entry belongs
        // to a module this program lacks.
        const QByteArray slot = QByteArrayLiteral("on_") + name.toLatin1() + QByteArrayLiteral("_triggered()");
        if (metaObject()->indexOfSlot(slot.constData()) < 0)
            action->setEnabled(false);
    }
}

void MainWindow::runBoundAction(const QString &actionName)
{
    const ActionBindings::Binding binding = ActionBindings::get(actionName);
    // A binding with a tab class opens that tab; otherwise it names a dialog that is run only
    // after the access check passes.
    if (!binding.tabClass.isEmpty()) {
        openTab(binding.tabClass);
        return;
    }
    if (!checkLauncherAccess(binding.businessName))
        return;
    // An unregistered dialog name gives an empty launcher, and nothing happens.
    if (const DialogLaunchers::Launcher launch = DialogLaunchers::get(binding.dialogName))
        launch();
}

bool MainWindow::openTab(const QString &className)
{
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        QWidget *widget = ui->tabWidget->widget(i);
        // Tabs are matched by their runtime class name, so at most one tab of each class is opened
        // this way.
        if (QString::fromLatin1(widget->metaObject()->className()) != className)
            continue;
        widget->setFocus(Qt::OtherFocusReason);
        ui->tabWidget->setCurrentIndex(i);
        return false;
    }

    const TabFactories::Factory factory = TabFactories::get(className);
    // An unknown class name is reported, and no tab is created.
    if (!factory) {
        AppMessageBox::critical(this, tr("Error"), tr("can not load tab: %1").arg(className));
        return false;
    }
    QWidget *tab = factory();
    tab->setParent(this);
    // A string-based connect, because the page types are unknown here; a page without
    // onclose(QWidget *) only gets a runtime warning from Qt and can still be closed from its tab.
    connect(tab, SIGNAL(onclose(QWidget *)), this, SLOT(closeTab(QWidget *)));
    // Lets eventFilter copy later window title changes into the tab text.
    tab->installEventFilter(this);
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
    // removeTab does not delete the page, and deleteLater defers the deletion, so a page whose own
    // onclose signal led here is not destroyed while its emit is still running.
    ui->tabWidget->removeTab(index);
    if (widget)
        widget->deleteLater();
}

void MainWindow::closeTab(QWidget *tab)
{
    if (!tab)
        return;
    const QMetaObject *kind = tab->metaObject();
    // Walks backwards so that removing a tab leaves the indexes still to be checked unchanged:
    // with [A, B, A], closing A removes index 2 and then index 0.
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        if (ui->tabWidget->widget(i)->metaObject() == kind)
            removeTabAt(i);
    }
}

void MainWindow::closeReportTab(QWidget *tab)
{
    if (!tab)
        return;
    // Report tabs can share one class, so the window title must match too; otherwise closing one
    // report would close them all.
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
    // Ignores indexes outside the current tabs.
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
    // The count is taken once, and index 0 is removed each time, because every removal shifts the
    // remaining tabs down; clear() then drops anything left over.
    const int count = ui->tabWidget->count();
    for (int i = 0; i < count; ++i)
        removeTabAt(0);
    ui->tabWidget->clear();
}

void MainWindow::closeTabByName(const QString &className)
{
    // Backwards for the same reason as closeTab, so every tab of that class goes.
    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        if (QString::fromLatin1(ui->tabWidget->widget(i)->metaObject()->className()) == className)
            removeTabAt(i);
    }
}

bool MainWindow::checkLauncherAccess(const QString &businessName)
{
    return AccessCheck::allows(businessName, 0);
}

// Turns the dashboard page's command words into a trigger of the menu action of that object name;
// an unknown word, or an action that does not exist, does nothing.
void MainWindow::on_callMainWindowCmd(const QString &cmd)
{
    // The dashboard page's words for the menu entries it offers.
    static const QList<QPair<QString, QString>> commands = {
        {QStringLiteral("companyprofile"), QStringLiteral("actionPerusahaan")},
        {QStringLiteral("cashier"), QStringLiteral("actionPrinter_Kasir")},
        {QStringLiteral("kitchenprinter"), QStringLiteral("actionDapur")},
        {QStringLiteral("itemtype"), QStringLiteral("actionJenis_Item")},
        {QStringLiteral("table"), QStringLiteral("actionMeja")},
        {QStringLiteral("unit"), QStringLiteral("actionSatuan")},
        {QStringLiteral("item"), QStringLiteral("actionItem")},
        {QStringLiteral("beginingbalance"), QStringLiteral("actionStok_Awal")},
        {QStringLiteral("cash"), QStringLiteral("actionArus_Kas")},
        {QStringLiteral("salesorder"), QStringLiteral("actionMakan_Ditempat")},
        {QStringLiteral("fastfood"), QStringLiteral("actionFastfood")},
    };
    for (const auto &command : commands) {
        if (command.first != cmd)
            continue;
        if (QAction *action = findChild<QAction *>(command.second))
            action->trigger();
        return;
    }
}

void MainWindow::on_actionShow_Dashboard_triggered()
{
    AppContext *context = AppContext::instance();
    // The flag follows the entry's new checked state, and the dashboard tab is opened or closed to
    // match it.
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
    // The check uses the business configuration's own name.
    if (!checkLauncherAccess(m_businessConfiguration->getName()))
        return;
    // Modal and on the stack; while it runs, its signals reload the connection or close every tab.
    ConfigDialog dialog;
    connect(&dialog, &ConfigDialog::onUpdateDBConf, this, &MainWindow::updateDBConfig);
    connect(&dialog, &ConfigDialog::onCloseAllTab, this, &MainWindow::closeAllTab);
    dialog.exec();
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
    // createTab gives null for an unknown key, and addReportTab then does nothing.
    addReportTab(m_plugin->createTab(key));
}

void MainWindow::on_actionMaster_Data_triggered()
{
    openReport(QStringLiteral("Master Data"));
}
void MainWindow::on_actionPersediaan_triggered()
{
    openReport(QStringLiteral("Persediaan"));
}
void MainWindow::on_actionPembelian_triggered()
{
    openReport(QStringLiteral("Pembelian"));
}
void MainWindow::on_actionPenjualan_triggered()
{
    openReport(QStringLiteral("Penjualan"));
}
void MainWindow::on_actionKas_triggered()
{
    openReport(QStringLiteral("Kas"));
}

bool MainWindow::addReportTab(QWidget *widget)
{
    if (!widget)
        return false;
    // Report duplicates are judged by window title: the open tab is brought forward, and the new
    // widget, which the caller owns, is deleted.
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        QWidget *open = ui->tabWidget->widget(i);
        if (open->windowTitle() != widget->windowTitle())
            continue;
        open->setFocus(Qt::OtherFocusReason);
        ui->tabWidget->setCurrentIndex(i);
        delete widget;
        return false;
    }
    // Closing goes through closeReportTab, which also compares titles.
    connect(widget, SIGNAL(onclose(QWidget *)), this, SLOT(closeReportTab(QWidget *)));
    widget->installEventFilter(this);
    const int index = ui->tabWidget->addTab(widget, widget->windowTitle());
    ui->tabWidget->setCurrentIndex(index);
    ui->tabWidget->setFocus(Qt::OtherFocusReason);
    return true;
}

QString MainWindow::pluginFolder(const QString &programDir)
{
    // Example: "/opt/app/Release" gives "/opt/app/plugins", since the folder name is compared in
    // lower case, and "/opt/app" also gives "/opt/app/plugins".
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
    // Files are tried in case-insensitive name order; the first one whose root object has the
    // interface wins, so later plug-ins are never loaded.
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        // The suffix test is case-sensitive, so only lowercase ".so" and ".dll" files are tried.
        if (!path.endsWith(QLatin1String(".so")) && !path.endsWith(QLatin1String(".dll")))
            continue;
        QPluginLoader loader(path);
        QObject *root = loader.instance();
        if (!root) {
            // A file that fails to load is reported, and the search goes on with the next file.
            AppMessageBox::information(this, tr("Error"), loader.errorString());
            continue;
        }
        m_plugin = qobject_cast<HYXPluginTabInterface *>(root);
        if (!m_plugin)
            continue;
        // At construction AppContext may not be filled yet; loadSettings hands the values over
        // again once it has filled them.
        handSettingsToPlugin();
        return true;
    }
    return false;
}

void MainWindow::handSettingsToPlugin()
{
    if (!m_plugin)
        return;
    const AppContext *context = AppContext::instance();
    m_plugin->setValue(QStringLiteral("date_format"), context->getDateFormat());
    // The program's folder, not the plugins folder.
    m_plugin->setValue(QStringLiteral("app_path"), QCoreApplication::applicationDirPath());
    m_plugin->setValue(QStringLiteral("db_host"), context->getDbHost());
    m_plugin->setValue(QStringLiteral("db_port"), context->getDbPort());
    m_plugin->setValue(QStringLiteral("db_name"), context->getDbName());
    m_plugin->setValue(QStringLiteral("db_username"), context->getDbUser());
    m_plugin->setValue(QStringLiteral("db_password"), context->getDbPassword());
}

void MainWindow::setupSidebar()
{
    QTreeWidget *tree = ui->treeWidget;
    tree->show();
    tree->setRootIsDecorated(false);
    tree->setIndentation(0);
    // The tree, its items and the list views share the same dark background.
    tree->setStyleSheet(QStringLiteral("background-color:#202020;"));

    // Each category pairs a menu, whose title and actions it mirrors, with the icon of its heading
    // button.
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
        // Each top-level item shows a category button as its heading, with the list of that menu's
        // entries below it as a child.
        auto *button = new QtCategoryButton(headingOf(menu), tree, item, QIcon(category.second));
        tree->setItemWidget(item, 0, button);
        // A new title (a language change) reaches the menu's own action.
        connect(menu->menuAction(), &QAction::changed, button, [button, menu]() { button->setText(headingOf(menu)); });
        item->setBackground(0, QColor(32, 32, 32, 255));

        auto *view = new QListView;
        auto *model = new SidebarModel(view);
        int counter = 0;
        // counter counts the menu's direct entries, while the entries of a submenu are listed flat
        // in the model.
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
        // Taken from the first row, so it is 0 when the model is empty.
        const int rowHeight = counter > 0 && model->rowCount() > 0 ? view->sizeHintForRow(0) : 0;
        // Height is counter plus two rows: for 4 entries with 20-pixel rows and a 1-pixel frame
        // this gives 6 × 20 + 1 = 121; with no entries only the frame is left.
        view->setFixedHeight(counter > 0 ? (counter + 2) * rowHeight + view->frameWidth() : view->frameWidth());
        // The model handles the clicks, using the action stored with each row.
        connect(view, &QListView::clicked, model, &SidebarModel::onSideBarItemClicked);

        auto *child = new QTreeWidgetItem;
        // Disabled so the tree itself never selects the row; the list view inside it still takes
        // the clicks.
        child->setFlags(child->flags() & ~Qt::ItemIsEnabled);
        item->addChild(child);
        tree->setItemWidget(child, 0, view);
    }
    // Starts with only the headings visible.
    tree->collapseAll();
    fitSidebar();
}

void MainWindow::fitSidebar()
{
    // Never narrower than its texts: a wide screen beside it would cut
    // them, and it leaves that screen all the room it does not need.
    QTreeWidget *tree = ui->treeWidget;
    int widest = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = tree->topLevelItem(i);
        if (QWidget *heading = tree->itemWidget(category, 0))
            widest = qMax(widest, heading->sizeHint().width());
        auto *entries =
            category->childCount() ? qobject_cast<QListView *>(tree->itemWidget(category->child(0), 0)) : nullptr;
        if (entries)
            widest = qMax(widest, entries->sizeHintForColumn(0) + 2 * entries->frameWidth());
    }
    // The room of the scroll bar an open category may need.
    tree->setFixedWidth(widest + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width());
}

void MainWindow::setupLanguageMenu()
{
    // Exclusive, so checking one language unchecks the one checked before.
    auto *group = new QActionGroup(ui->menuLanguage_2);
    group->setExclusive(true);
    connect(group, &QActionGroup::triggered, this, &MainWindow::slotLanguageChanged);

    // The language shown: the one in force (the kept choice), else that of
    // the program's own texts.
    const QString checkedLanguage =
        AppLanguage::current().isEmpty() ? AppLanguage::sourceLanguage() : AppLanguage::current();
    const QString folder = AppLanguage::folder();
    // For a code such as "id" the entry reads "Indonesian", shows "<folder>/id.png" as its flag
    // and keeps "id" as its data.
    for (const QString &code : AppLanguage::available()) {
        const QString language = QLocale::languageToString(QLocale(code).language());
        const QIcon flag(QStringLiteral("%1/%2.png").arg(folder, code));
        auto *action = new QAction(flag, language, this);
        action->setCheckable(true);
        action->setData(code);
        ui->menuLanguage_2->addAction(action);
        group->addAction(action);
        if (code == checkedLanguage)
            action->setChecked(true);
    }
}

void MainWindow::slotLanguageChanged(QAction *action)
{
    if (!action)
        return;
    // The entry's data holds the language code set in setupLanguageMenu.
    const QString language = action->data().toString();
    changeLanguage(language);
    // The choice is the user's: the next start shows it again.
    AppLanguage::store(m_settingsPath, language);
}

void MainWindow::changeLanguage(const QString &language)
{
    // If the language cannot be applied, the menu and the status bar stay as they are.
    if (!AppLanguage::apply(language))
        return;
    // Also when the system's locale chose the language, not the menu.
    checkLanguageEntry(language);
    // Built after apply, so the message and the language's name appear in the new language.
    ui->statusBar->showMessage(tr("Current Language changed to %1").arg(languageName(language)));
}

void MainWindow::checkLanguageEntry(const QString &language)
{
    const QList<QAction *> entries = ui->menuLanguage_2->actions();
    for (QAction *entry : entries) {
        // Non-checkable entries of the menu are skipped; the exclusive group unchecks the previous
        // entry.
        if (entry->isCheckable() && entry->data().toString() == language)
            entry->setChecked(true);
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event) {
        if (event->type() == QEvent::LocaleChange) {
            // The system's locale changed, not the language the program shows.
            if (!AppLanguage::handingOverLocale())
                changeLanguage(systemLanguage());
        } else if (event->type() == QEvent::LanguageChange) {
            // Retranslating resets the texts, so the user label is filled again and the sidebar
            // refitted to the new headings.
            ui->retranslateUi(this);
            showUser();
            fitSidebar();
        }
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        auto *page = qobject_cast<QWidget *>(watched);
        // Any watched object that is not a page of the tab widget gets -1 and is left alone.
        const int index = page ? ui->tabWidget->indexOf(page) : -1;
        if (index >= 0)
            ui->tabWidget->setTabText(index, page->windowTitle());
    }
    // The event is always passed on; the title update never stops it.
    return QMainWindow::eventFilter(watched, event);
}
