/*
 * Drives start-up from a bare data folder to the main window. The constructor makes the per-user
 * data folder and its log. start checks the encryption key and sets the language, then repeats the
 * first-run wizard until settings.ini exists. It then repeats the connection dialog, whose retry
 * callback calls reconnect, until openDatabase succeeds. openDatabase reads the encrypted
 * connection fields and refuses a database with no app_version config or one for which
 * AdminServices::newerDatabaseText returns text. Otherwise it copies the connection and locale
 * into AppContext, and after login runMainWindow enters the event loop.
 */
#include "kovarapplication.h"

#include "adminservices.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "applanguage.h"
#include "appmessagebox.h"
#include "businessconfiguration.h"
#include "configdialog.h"
#include "databasemanager.h"
#include "dialoglogin.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"
#include "hyxlogger.h"
#include "hyxsimpleencrypt.h"
#include "mainwindow.h"
#include "screenfit.h"
#include "shellresources.h"
#include "threadconnection.h"

#include <QFileInfo>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QStandardPaths>

#include <memory>

KovarApplication::KovarApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    ShellResources::ensure();
    // The first-run wizard and every dialog after it open within the screen.
    ScreenFit::watchDialogs();
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    dataDir.setPath(dataPath);
    // mkpath(".") creates the whole folder path, parents included.
    if (!dataDir.exists())
        dataDir.mkpath(QStringLiteral("."));

    // Parented to the application object, which deletes it.
    auto *logger = new HYXLogger(this, dataDir.filePath(QStringLiteral("kovar.log")));
    logger->write(tr("Application Started"));
    AppContext::instance()->setLogger(logger);
}

KovarApplication::~KovarApplication() = default;

bool KovarApplication::settingsFileExists()
{
    // settingsPath is set here as a side effect; openDatabase reads it, so this must have run
    // first.
    settingsPath = dataDir.filePath(QStringLiteral("settings.ini"));
    QFileInfo info(settingsPath);
    // Caching is off, so each call checks the disk again; start polls for the file after each run
    // of the wizard.
    info.setCaching(false);
    return info.exists() && info.isFile();
}

bool KovarApplication::openDatabase()
{
    QSettings settings(settingsPath, QSettings::IniFormat);
    // Each text field is decrypted; the port is read as stored.
    const QString host = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbhost")).toString());
    const QString name = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString());
    const QString user = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbuser")).toString());
    const QString password = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbpassword")).toString());
    const int port = settings.value(QStringLiteral("dbport")).toInt();

    AppContext *context = AppContext::instance();
    databaseManager = context->getDatabaseManager();
    // A missing DatabaseManager counts as a failed open, and the error text after the settings is
    // then empty.
    if (!databaseManager || !databaseManager->open(host, name, user, password, port)) {
        // The password is masked: message boxes never show it in clear.
        AppMessageBox::information(nullptr, tr("Error"),
                                   tr("Failed to open the database using this configuration:\r\nHost: %1, DB "
                                      "Name: %2, DB User: %3, DB Password: %4, Port: %5  ")
                                           .arg(host, name, user, QStringLiteral("****"), QString::number(port))
                                       + QStringLiteral("\r\n")
                                       + (databaseManager ? databaseManager->lastErrorText() : QString()));
        return false;
    }

    BusinessConfiguration *configuration = AppBusinessRegistry::instance()->getConfiguration();
    // Owned here and freed on every return path.
    std::unique_ptr<EntityAppConfig> version(configuration->getConfig(QStringLiteral("app_version")));
    if (!version) {
        AppMessageBox::critical(nullptr, tr("Error"),
                                tr("Table: Config corrupted") + tr(".\r\nPlease install the initial data"));
        return false;
    }
    // Non-empty text means this program must not use the database; the connection is closed and
    // the text is shown as it is.
    const QString newer = AdminServices::newerDatabaseText(version->getValue());
    if (!newer.isEmpty()) {
        // Nothing is read or written in tables this program does not know.
        ThreadConnection::forgetPreparedQueries();
        databaseManager->close();
        AppMessageBox::critical(nullptr, tr("Error"), newer);
        return false;
    }

    std::unique_ptr<EntityConfigLocalizationFormat> localization(configuration->getLocalization());
    context->setDateFormat(localization->getDateTimeFormat());
    context->setLocale(localization->getLocale());
    context->setDbHost(host);
    // AppContext gets the port as the text stored in settings, not the parsed int.
    context->setDbPort(settings.value(QStringLiteral("dbport")).toString());
    context->setDbName(name);
    context->setDbUser(user);
    context->setDbPassword(password);
    // Both panels default to shown when settings.ini has no such key.
    context->setShowDashboard(settings.value(QStringLiteral("showdashboard"), true).toBool());
    context->setShowSidebar(settings.value(QStringLiteral("showsidebar"), true).toBool());
    return true;
}

void KovarApplication::reconnect()
{
    // Stored so that start's loop around the connection dialog sees the result.
    databaseOpen = openDatabase();
    if (databaseOpen)
        AppMessageBox::information(nullptr, tr("Success"), tr("Successfully connected to the database."));
}

int KovarApplication::reconnectCallback(void *context, int code)
{
    Q_UNUSED(code)
    static_cast<KovarApplication *>(context)->reconnect();
    return 0;
}

bool KovarApplication::runFirstRunWizard(QString *administrator)
{
    // Tested as a pointer: when nothing has set it, an error shows and start ends with 0.
    if (!AdminServices::runInstallerWizard) {
        AppMessageBox::critical(nullptr, tr("Error"), tr("The installer wizard is not available in this program."));
        return false;
    }
    // A non-zero result means the wizard finished, and start then checks for the settings file
    // again.
    return AdminServices::runInstallerWizard(nullptr, administrator) != 0;
}

int KovarApplication::start()
{
    // Settings written or read with a key the user did not mean are of no use.
    const QString keyError = HYXSimpleEncrypt::keyError();
    if (!keyError.isEmpty()) {
        AppMessageBox::critical(nullptr, tr("Error"), keyError);
        return 1;
    }

    AppContext *context = AppContext::instance();
    // Parented to the application object.
    context->setDatabaseManager(new DatabaseManager(this));

    // The language the user chose last time, else English, before the first
    // window shows.
    if (!settingsFileExists() || !AppLanguage::applyStored(settingsPath))
        AppLanguage::applyInstalled(AppLanguage::sourceLanguage());

    // The administrator a fresh installation just created is the one who
    // logs in first.
    QString administrator;
    // Each finished wizard is followed by a fresh check for the file; a cancelled one ends the
    // program with 0.
    while (!settingsFileExists()) {
        if (!runFirstRunWizard(&administrator))
            return 0;
    }

    databaseOpen = openDatabase();

    ConfigDialog configDialog;
    configDialog.retryCallback = &KovarApplication::reconnectCallback;
    configDialog.retryContext = this;
    // A dialog closed with 0 ends the program only if no retry has opened the database meanwhile.
    while (!databaseOpen) {
        if (configDialog.exec() == 0 && !databaseOpen)
            return 0;
    }

    DialogLogin login;
    // Empty when no fresh installation happened in this run.
    login.offerUser(administrator);
    if (login.exec() == 0)
        return 0;
    return runMainWindow();
}

int KovarApplication::runMainWindow()
{
    const QPixmap logo(QStringLiteral(":/images/logo.png"));
    QSplashScreen splash(logo);
    splash.show();
    processEvents();

    auto window = std::make_unique<MainWindow>();
    AppContext::instance()->setMainWindow(window.get());
    window->setSettingsPath(settingsPath);
    window->show();
    processEvents();

    // The splash closes once the window has been shown.
    splash.finish(window.get());
    const int result = exec();
    // Cleared before window is destroyed at the end of this function, so AppContext does not keep
    // its address.
    AppContext::instance()->setMainWindow(nullptr);
    return result;
}
