/*
 * Runs an update the way the update wizard does. The installer is made on the test's thread, moved
 * to a worker QThread and started by that thread's started signal, and it quits the thread when it
 * finishes. A message handler gathers every Qt message printed during the run. The test then fails
 * on any status holding " error: " or any message about a different thread.
 */
#include "appcontext.h"
#include "installerfixture.h"
#include "inventorymodule.h"
#include "kovarinstaller.h"
#include "masterdatamodule.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QtTest>

namespace {

// What Qt reported while an update ran; the handler is called from the worker.
QMutex messagesLock;
QStringList messages;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    // Locked because the worker appends messages while the test thread may read them.
    const QMutexLocker locker(&messagesLock);
    messages.append(text);
}

}

// The updater runs the installer on a worker thread while every mapper (and
// so every migration it hands out) was made on the GUI thread.
class TestUpdateOnWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void migrationsMadeOnWorkerThread();
};

void TestUpdateOnWorker::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestUpdateOnWorker::init()
{
    QVERIFY(TestDatabase::createFresh());
    const InstallerFixture::Lines lines = InstallerFixture::install(1);
    QCOMPARE(lines.last().first, 100);
}

void TestUpdateOnWorker::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestUpdateOnWorker::migrationsMadeOnWorkerThread()
{
    // Made on this thread and moved, as the update wizard does.
    auto installer = new KovarInstaller;
    installer->setMode(2);
    installer->setLocale(QStringLiteral("en_US"));
    QStringList statuses;
    // The receiver lives on the test thread and the sender on the worker, so statuses arrive
    // queued and are appended on the test thread only.
    connect(installer, &HYXInstaller::onProgress, this,
            [&statuses](int, const QString &status) { statuses.append(status); });

    QThread worker;
    installer->moveToThread(&worker);
    connect(&worker, &QThread::started, installer, &HYXInstaller::process);
    connect(installer, &HYXInstaller::finished, &worker, &QThread::quit);
    QSignalSpy done(&worker, &QThread::finished);
    messages.clear();
    // Installed only for the run, so messages printed before and after it are not recorded.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    worker.start();
    const bool finished = done.wait(PatientWait::Ms);
    qInstallMessageHandler(previous);
    QVERIFY(finished);
    // Waits for the thread to end before deleting the installer that lived on it.
    worker.wait();
    delete installer;

    // Spins the event loop so that statuses still queued from the worker are delivered before the
    // checks.
    QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(QStringLiteral("Done. Please restart the app")), PatientWait::Ms);
    for (const QString &status : qAsConst(statuses))
        QVERIFY2(!status.contains(QStringLiteral(" error: ")), qPrintable(status));
    const QMutexLocker locker(&messagesLock);
    for (const QString &text : qAsConst(messages))
        QVERIFY2(!text.contains(QStringLiteral("different thread")), qPrintable(text));
}

QTEST_MAIN(TestUpdateOnWorker)
#include "tst_updateonworker.moc"
