/*
 * Edits the connection values and start-up flags in settings.ini under the user's application data
 * folder, and the localization row through the business configuration. Saving writes the file,
 * processes events for a second, calls the retry callback so the start routine can reconnect, then
 * stores the localization row and emits onUpdateDBConf. The install button builds an installer
 * through AdminServices and runs it on its own thread, showing its progress and errors in the
 * status box. The entity tools list the children of the application's entity parent and, after
 * closing every tab, clear them.
 */
#include "configdialog.h"
#include "ui_configdialog.h"

#include "adminservices.h"
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmessagebox.h"
#include "businessconfiguration.h"
#include "entityconfiglocalizationformat.h"
#include "hyxlogger.h"
#include "hyxsimpleencrypt.h"
#include "installmode.h"
#include "shellresources.h"
#include "threadconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QThread>

ConfigDialog::ConfigDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ConfigDialog)
{
    ShellResources::ensure();
    ui->setupUi(this);
    addLocales();
    // Emitting onClearMemory is what runs the clearing, after on_btnKillEntities_clicked has let
    // the tabs close.
    connect(this, &ConfigDialog::onClearMemory, this, &ConfigDialog::onClearMemory_trigered);
    retryCallback = nullptr;
    retryContext = nullptr;

    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is created so that QSettings can write settings.ini into it on the first save.
    QDir().mkpath(dataPath);
    settingsPath = QDir(dataPath).filePath(QStringLiteral("settings.ini"));

    ui->tabWidget->setCurrentIndex(0);
    // Must be set before loadSettings, which reads the localization row through it.
    configuration = AppBusinessRegistry::instance()->getConfiguration();
    loadSettings();
}

ConfigDialog::~ConfigDialog()
{
    delete ui;
}

void ConfigDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

// An empty environment variable counts as unset.
QString ConfigDialog::defaultPassword()
{
    const QString fromEnvironment = qEnvironmentVariable("KOVAR_DEFAULT_DB_PASSWORD");
    return fromEnvironment.isEmpty() ? QStringLiteral("K!ndle42") : fromEnvironment;
}

void ConfigDialog::addLocales()
{
    ui->txtLocale->addItem(QStringLiteral("en_US"));
    ui->txtLocale->addItem(QStringLiteral("id_ID"));
}

void ConfigDialog::loadSettings()
{
    HYXLogger *logger = AppContext::instance()->getLogger();
    ui->txtLogFile->setText(logger ? logger->getFileName() : QString());

    QSettings settings(settingsPath, QSettings::IniFormat);
    // Each connection value is stored encrypted; a missing or empty one falls back to a built-in
    // default below.
    QString host = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbhost")).toString());
    QString name = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbname")).toString());
    QString user = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbuser")).toString());
    QString password = HYXSimpleEncrypt::decrypt(settings.value(QStringLiteral("dbpassword")).toString());
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    if (name.isEmpty())
        name = QStringLiteral("KovarPOS");
    if (user.isEmpty())
        user = QStringLiteral("postgres");
    if (password.isEmpty())
        password = defaultPassword();
    // The port is stored as plain text, with a built-in default when absent.
    const int port = settings.value(QStringLiteral("dbport"), 6666).toInt();

    ui->txtDBHost->setText(host);
    ui->txtDBName->setText(name);
    ui->txtDBUser->setText(user);
    ui->txtDBPassword->setText(password);
    ui->txtDBPort->setText(QString::number(port));

    // Deleting the previous row first lets loadSettings run again without leaving the old one
    // behind; on the first call it is null.
    delete localization;
    localization = configuration->getLocalization();
    localization->setParent(this);
    ui->txtDateTimeFormat->setText(localization->getDateTimeFormat());
    ui->txtLocale->setCurrentText(localization->getLocale());

    // Both flags are on when settings.ini does not hold them yet.
    ui->cbShowSidebar->setChecked(settings.value(QStringLiteral("showsidebar"), true).toBool());
    ui->cbShowDashboard->setChecked(settings.value(QStringLiteral("showdashboard"), true).toBool());
}

bool ConfigDialog::saveSettings()
{
    HYXSimpleEncrypt::protectSettingsFile(settingsPath);
    QSettings settings(settingsPath, QSettings::IniFormat);
    // Read before the event wait and the reconnect, so the row gets what the form showed when
    // saving began.
    const QString dateTimeFormat = ui->txtDateTimeFormat->text();
    const QString locale = ui->txtLocale->currentText();

    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(ui->txtDBHost->text()));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(ui->txtDBName->text()));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(ui->txtDBUser->text()));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(ui->txtDBPassword->text()));
    // The port is written unencrypted, as loadSettings reads it with toInt.
    settings.setValue(QStringLiteral("dbport"), ui->txtDBPort->text());
    settings.setValue(QStringLiteral("showsidebar"), ui->cbShowSidebar->isChecked());
    settings.setValue(QStringLiteral("showdashboard"), ui->cbShowDashboard->isChecked());
    // Flushed to disk so that the reconnect below reads the values just written.
    settings.sync();

    // One second of event processing in slices of up to 100 ms, keeping the window responsive
    // before reconnecting.
    waitProcessingEvents(1000, 100);

    // The callback runs only when the start routine set both the function and its context.
    if (retryCallback && retryContext)
        retryCallback(retryContext, 10);
    // Stored once connected with the values just written, and before the
    // main window reads it back.
    const bool stored = saveLocalization(dateTimeFormat, locale);
    // Emitted whether or not the row was stored.
    emit onUpdateDBConf();
    return stored;
}

bool ConfigDialog::saveLocalization(const QString &dateTimeFormat, const QString &locale)
{
    // Cleared so that errorString below shows only this attempt's failure.
    configuration->clearErrors();
    // Read while no database was connected, or none held the row: take the
    // row of the database connected now, if it has one.
    if (localization->getId() <= 0) {
        delete localization;
        localization = configuration->getLocalization();
        localization->setParent(this);
    }
    localization->setDateTimeFormat(dateTimeFormat);
    localization->setLocale(locale);
    // A row with an id is updated; one without, as when the database held none, is inserted.
    const bool stored =
        localization->getId() > 0 ? configuration->update(localization) : configuration->insert(localization);
    if (!stored) {
        AppMessageBox::critical(this, tr("Error"),
                                tr("The localization settings could not be saved.") + QStringLiteral("\r\n")
                                    + configuration->errorString());
        return false;
    }
    // The application context takes the new values only once the row is stored.
    AppContext::instance()->setDateFormat(dateTimeFormat);
    AppContext::instance()->setLocale(locale);
    return true;
}

// Returns only after msecs have passed, even when no events arrive; each processEvents call may
// wait up to slice ms.
void ConfigDialog::waitProcessingEvents(int msecs, int slice)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < msecs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, slice);
}

void ConfigDialog::on_buttonBox_accepted()
{
    // The dialog stays open with what was typed when saving fails.
    if (saveSettings())
        accept();
}

void ConfigDialog::on_btnSaveDBConf_clicked()
{
    // The result is not needed here: a failure was already shown by saveLocalization.
    saveSettings();
}

void ConfigDialog::on_buttonBox_rejected()
{
    // Leaves without saving what was typed.
    close();
}

bool ConfigDialog::confirmCleanInstall()
{
    const QSqlDatabase db = ThreadConnection::database();
    // With no open connection or no tables there is no data to lose, so no question is asked.
    if (!db.isOpen() || db.tables(QSql::Tables).isEmpty())
        return true;
    return AppMessageBox::question(this, tr("Question"),
                                   tr("The database already holds tables. A clean installation drops them "
                                      "with all their data. Continue?"),
                                   QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void ConfigDialog::on_installBtn_clicked()
{
    // Update when that radio button is checked, otherwise a fresh installation.
    const int mode = ui->rbInstallUpdate->isChecked() ? InstallMode::Update : InstallMode::Fresh;
    if (mode == InstallMode::Fresh && !confirmCleanInstall())
        return;
    ui->txtStatus->clear();
    const QString locale = ui->txtLocale->currentText();
    // A fresh installation stores the chosen locale; an update keeps the
    // stored one, whose currency the stored amounts are in.
    if (mode == InstallMode::Fresh)
        AppContext::instance()->setLocale(locale);
    startInstaller(mode, locale);
}

void ConfigDialog::startInstaller(int mode, const QString &locale)
{
    // Null both when the administration module is absent and when its factory returns none.
    QObject *installer = AdminServices::newInstaller ? AdminServices::newInstaller(mode, locale) : nullptr;
    if (!installer) {
        AppMessageBox::critical(this, tr("Error"), tr("The installer is not available in this program."));
        return;
    }
    // String-based connects, since the installer is known here only as a QObject; its signals and
    // slot are those AdminServices names.
    connect(installer, SIGNAL(onProgress(int, QString)), this, SLOT(onProgress(int, QString)));

    // The thread deletes itself when it ends; the installer is left alone,
    // as the other holders of the installation objects expect.
    auto *thread = new QThread;
    // The installer has no parent, which moveToThread needs, and is moved before the thread starts
    // so process runs on that thread.
    installer->moveToThread(thread);
    connect(installer, SIGNAL(error(QString)), this, SLOT(errorString(QString)));
    // Chain of the run: thread start runs process, the installer's finished quits the thread, and
    // the thread's own finished deletes it.
    connect(thread, SIGNAL(started()), installer, SLOT(process()));
    connect(installer, SIGNAL(finished()), thread, SLOT(quit()));
    connect(thread, SIGNAL(finished()), thread, SLOT(deleteLater()));
    thread->start();
}

void ConfigDialog::onProgress(int perc, QString status)
{
    // Example: 40 and a status text give a new line "[40%] " followed by that text.
    ui->txtStatus->appendPlainText(QStringLiteral("[") + QString::number(perc) + QStringLiteral("%] ") + status);
}

void ConfigDialog::errorString(QString err)
{
    // Inserted at the cursor without starting a new line, unlike the progress lines.
    ui->txtStatus->insertPlainText(err);
}

void ConfigDialog::on_btnListEntities_clicked()
{
    const QObjectList children = AppContext::instance()->getEntityParent()->children();
    QString text;
    // Each line gives the child's index and class name, and its id when it has one.
    for (int i = 0; i < children.size(); ++i) {
        const QObject *child = children.at(i);
        text += tr("child #") + QString::number(i) + QStringLiteral(":")
            + QString::fromLatin1(child->metaObject()->className());
        // The entity parent also holds rows that are not entities; they have no id.
        const QVariant id = child->property("Id");
        // The property is invalid when the child has no Id at all.
        if (id.isValid())
            text += tr(" id:") + QString::number(id.toInt());
        text += QStringLiteral("\r\n");
    }
    ui->txtStatusEntities->setPlainText(text);
}

void ConfigDialog::on_btnKillEntities_clicked()
{
    if (AppMessageBox::question(this, tr("Question"), tr("Are you sure all the windows has been closed?"),
                                QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The tabs are asked to close first and two seconds of events, in one-second slices, let their
    // deletions run before memory is cleared.
    emit onCloseAllTab();
    waitProcessingEvents(2000, 1000);
    emit onClearMemory();
}

void ConfigDialog::onClearMemory_trigered()
{
    AppContext::instance()->clearMemory();
    // The list is refreshed to show what remains after clearing.
    on_btnListEntities_clicked();
}
