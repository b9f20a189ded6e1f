#include "appdbupdateconclusion.h"
#include "ui_appdbupdateconclusion.h"

#include "appcontext.h"
#include "installmode.h"
#include "kovarinstaller.h"

#include <QCoreApplication>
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
    runUpdate();
}

int AppDBUpdateConclusion::nextId() const
{
    return -1;
}

void AppDBUpdateConclusion::runUpdate()
{
    if (isRunning())
        return;
    setRunning(true);
    ui->txtStatus->clear();

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);

    // No parent: it lives on the worker thread and is left to the framework
    // that holds the installation objects.
    auto *installer = new KovarInstaller;
    installer->setLogger(AppContext::instance()->getLogger());
    installer->setMode(InstallMode::Update);
    connect(installer, &HYXInstaller::onProgress, this, &AppDBUpdateConclusion::onProgress);

    auto *thread = new QThread;
    installer->moveToThread(thread);
    connect(installer, &HYXInstaller::error, this, &AppDBUpdateConclusion::errorString);
    connect(thread, &QThread::started, installer, &HYXInstaller::process);
    connect(installer, &HYXInstaller::finished, thread, &QThread::quit);
    connect(installer, &HYXInstaller::finished, this, [this] { setRunning(false); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void AppDBUpdateConclusion::onProgress(int perc, QString status)
{
    ui->txtStatus->appendPlainText(QStringLiteral("[") + QString::number(perc) + QStringLiteral("%] ") + status);
}

void AppDBUpdateConclusion::errorString(QString err)
{
    ui->txtStatus->insertPlainText(err);
}
