/*
 * Collects the legacy source connection, prefilled from environment variables or built-in values,
 * and shows the target connection read from the program's settings file. On Convert, the source
 * fields are checked; when all are filled, a KovarConverter gets the source settings, is moved to
 * a new QThread and runs there. Its numbered progress texts and its error texts are appended to
 * the status box. The Convert button stays disabled until the converter signals finished. The
 * thread and the converter then delete themselves once the thread has stopped, so the dialog keeps
 * no pointer to either.
 */
#include "dialogconverter.h"
#include "ui_dialogconverter.h"

#include "appmessagebox.h"
#include "hyxsimpleencrypt.h"
#include "kovarconverter.h"

#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

// Gives the variable's value, or builtIn when the variable is unset or empty, so an empty variable
// cannot clear a built-in value.
QString fromEnvironment(const char *name, const QString &builtIn)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? builtIn : value;
}

}

DialogConverter::DialogConverter(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogConverter)
{
    ui->setupUi(this);
    ui->txtSourceUsername->setText(defaultUsername());
    ui->txtSourcePassword->setText(defaultPassword());
    ui->txtSourcePort->setText(defaultPort());
    ui->txtSourceDB->setText(defaultDatabaseName());
    // The source host has no built-in value; loadTargetSettings fills it with the stored target
    // host.
    loadTargetSettings();
}

DialogConverter::~DialogConverter()
{
    delete ui;
}

void DialogConverter::launch()
{
    // Lives on the stack: exec blocks until the dialog closes, and the dialog is destroyed on
    // return.
    DialogConverter dialog(nullptr);
    dialog.exec();
}

QString DialogConverter::defaultUsername()
{
    return fromEnvironment("KOVAR_CONVERTER_USER", QStringLiteral("postgres"));
}

QString DialogConverter::defaultPassword()
{
    return fromEnvironment("KOVAR_CONVERTER_PASSWORD", QStringLiteral("quonsetbay"));
}

QString DialogConverter::defaultPort()
{
    return fromEnvironment("KOVAR_CONVERTER_PORT", QStringLiteral("5432"));
}

QString DialogConverter::defaultDatabaseName()
{
    return fromEnvironment("KOVAR_CONVERTER_DB", QStringLiteral("test"));
}

// Reapplies the translated UI texts when the application language changes, then lets QDialog
// handle the event as usual.
void DialogConverter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void DialogConverter::loadTargetSettings()
{
    // mkpath creates the app-data directory when it is missing, so the settings path always points
    // into an existing folder.
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataPath);
    const QSettings settings(QDir(dataPath).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // Host, name, password and user are stored enciphered and go through
    // HYXSimpleEncrypt::decrypt; the port is stored plain and read as an integer with a fallback.
    const auto deciphered = [&settings](const char *key) {
        return HYXSimpleEncrypt::decrypt(settings.value(QLatin1String(key)).toString());
    };
    const QString host = deciphered("dbhost");
    // The source host starts as the target host, and the user can edit it before converting.
    ui->txtSourceHost->setText(host);
    ui->txtTargetHost->setText(host);
    ui->txtTargetDB->setText(deciphered("dbname"));
    ui->txtTargetPassword->setText(deciphered("dbpassword"));
    ui->txtTargetUsername->setText(deciphered("dbuser"));
    ui->txtTargetPort->setText(QString::number(settings.value(QStringLiteral("dbport"), 6666).toInt()));
}

void DialogConverter::on_btnConvert_clicked()
{
    if (validateSource())
        startConversion();
}

bool DialogConverter::validateSource()
{
    // Each source field is paired with its message, and each empty field adds one line, so a
    // single box lists every missing entry. Example: an empty host and port give two lines.
    const QList<QPair<QLineEdit *, QString>> checks {{ui->txtSourceHost, tr("Enter the source host")},
                                                     {ui->txtSourceUsername, tr("Enter the source database username")},
                                                     {ui->txtSourcePassword, tr("Enter the source database password")},
                                                     {ui->txtSourcePort, tr("Enter the source database port")},
                                                     {ui->txtSourceDB, tr("Enter the source database name")}};
    QStringList messages;
    for (const auto &check : checks) {
        if (check.first->text().isEmpty())
            messages.append(check.second);
    }
    if (messages.isEmpty())
        return true;
    AppMessageBox::critical(this, tr("Error"), messages.join(QLatin1Char('\n')));
    return false;
}

void DialogConverter::startConversion()
{
    // No parent: it lives on the worker thread, which ends with the run.
    auto *converter = new KovarConverter;
    converter->setHost(ui->txtSourceHost->text());
    converter->setUsername(ui->txtSourceUsername->text());
    converter->setPassword(ui->txtSourcePassword->text());
    // toInt gives 0 for non-numeric text, because the check only asks that the field be non-empty.
    converter->setPort(ui->txtSourcePort->text().toInt());
    converter->setDatabaseName(ui->txtSourceDB->text());
    // The converter is on the worker thread when it emits, so these signals reach the dialog
    // queued, on the GUI thread.
    connect(converter, &KovarConverter::onProgress, this, &DialogConverter::onProgress);

    auto *thread = new QThread;
    converter->moveToThread(thread);
    connect(converter, &KovarConverter::error, this, &DialogConverter::errorString);
    // process starts only once the thread's event loop runs; finished then quits that loop.
    connect(thread, &QThread::started, converter, &KovarConverter::process);
    connect(converter, &KovarConverter::finished, thread, &QThread::quit);
    // One run at a time: the legacy connection's name is one per program.
    ui->btnConvert->setEnabled(false);
    connect(converter, &KovarConverter::finished, this, [this] {
        // The last step's last message does not say that the run is over.
        ui->txtStatus->appendPlainText(tr("The conversion has ended."));
        ui->btnConvert->setEnabled(true);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, converter, &QObject::deleteLater);
    thread->start();
}

void DialogConverter::onProgress(int perc, const QString &status)
{
    // The converter numbers its messages: no percentage, which would stop
    // far below 100 at the end.
    ui->txtStatus->appendPlainText(QLatin1Char('[') + QString::number(perc) + QStringLiteral("] ") + status);
}

void DialogConverter::errorString(const QString &err)
{
    // Error texts are shown as they arrive, without a number.
    ui->txtStatus->appendPlainText(err);
}
