/*
 * Runs the database update as the wizard's last page. Entering the page starts a KovarInstaller in
 * update mode on its own thread, and the page collects its signals. Progress arrives as
 * percent-tagged lines, and errors are inserted into the same text box. When finished arrives, the
 * thread quits and updateEnded retitles the page and clears the running flag that JobPage exposes.
 */
#include "appdbupdateconclusion.h"
#include "ui_appdbupdateconclusion.h"

#include "appcontext.h"
#include "installmode.h"
#include "kovarinstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

AppDBUpdateConclusion::AppDBUpdateConclusion(QWidget *parent)
    : JobPage(parent)
    , ui(new Ui::AppDBUpdateConclusion)
{
    ui->setupUi(this);
}

AppDBUpdateConclusion::~AppDBUpdateConclusion()
{
    delete ui;
}

void AppDBUpdateConclusion::initializePage()
{
    // Every entry into the page starts an update; runUpdate ignores the call while one is running.
    runUpdate();
}

int AppDBUpdateConclusion::nextId() const
{
    // -1 makes this the final page.
    return -1;
}

void AppDBUpdateConclusion::runUpdate()
{
    if (isRunning())
        return;
    setRunning(true);
    setTitle(tr("Installing..."));
    setSubTitle(tr("Please wait until the installation completed."));
    // Cleared so that a run which keeps no file does not show the previous run's path.
    m_keptIn.clear();
    ui->txtStatus->clear();

    QElapsedTimer clock;
    clock.start();
    // Lets pending events, the page's repaint among them, run for two seconds before the worker
    // starts.
    while (clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);

    // No parent: it lives on the worker thread and is left to the framework
    // that holds the installation objects.
    auto *installer = new KovarInstaller;
    installer->setLogger(AppContext::instance()->getLogger());
    installer->setMode(InstallMode::Update);
    connect(installer, &HYXInstaller::onProgress, this, &AppDBUpdateConclusion::onProgress);

    auto *thread = new QThread;
    // Moved before the thread starts, so process runs on the worker; the signals reach this page's
    // slots queued across the threads.
    installer->moveToThread(thread);
    connect(installer, &HYXInstaller::error, this, &AppDBUpdateConclusion::errorString);
    connect(thread, &QThread::started, installer, &HYXInstaller::process);
    connect(installer, &HYXInstaller::finished, thread, &QThread::quit);
    connect(installer, &HYXInstaller::reportKept, this, [this](const QString &file) { m_keptIn = file; });
    connect(installer, &HYXInstaller::finished, this, &AppDBUpdateConclusion::updateEnded);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void AppDBUpdateConclusion::updateEnded()
{
    setTitle(tr("The update has ended"));
    setSubTitle(m_keptIn.isEmpty() ? tr("Read what it reports below, then press Finish and start the program again.")
                                   : tr("The purchases it lists below are also kept in %1 and in the log.")
                                         .arg(QDir::toNativeSeparators(m_keptIn)));
    setRunning(false);
}

void AppDBUpdateConclusion::onProgress(int perc, QString status)
{
    ui->txtStatus->appendPlainText(QStringLiteral("[") + QString::number(perc) + QStringLiteral("%] ") + status);
}

void AppDBUpdateConclusion::errorString(QString err)
{
    ui->txtStatus->insertPlainText(err);
}
