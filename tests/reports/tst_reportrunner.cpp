/*
 * Runs ReportViewer against shell scripts that play its report renderer and checks what it writes
 * into a QPlainTextEdit, which modal dialogs it raises, and what the renderer receives. init
 * stores the app folder and database settings in the PluginContext singleton and builds a fresh
 * box, a viewer and a ModalCatcher for every test. The scripts come from writeStubRenderer;
 * stubCalls reads back the arguments, working folder and environment they recorded. Most tests
 * start a report and wait for ReportViewer::done through runAndWait, then compare the box text and
 * the dialogs caught. The last test builds DialogErrorMsg directly and checks what it shows.
 */
#include "dialogerrormsg.h"
#include "modalcatcher.h"
#include "patientwait.h"
#include "plugincontext.h"
#include "reportfixture.h"
#include "reportviewer.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A "java" that notes that it was started, in the folder it is in.
bool writeStubJava(const QString &folder)
{
    // The script goes into the given folder under the name java, so a PATH made of only that
    // folder resolves "java" to it.
    QFile stub(folder + QStringLiteral("/java"));
    if (!stub.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // When run, the script only creates java-called next to itself; missingRendererReported checks
    // that this file never appears.
    stub.write(QStringLiteral("#!/bin/sh\ntouch '%1/java-called'\n").arg(folder).toUtf8());
    stub.close();
    // Without the owner execute bit the shell could not run it from PATH; a false result here
    // makes the caller's QVERIFY fail.
    return stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}

// Each private slot is one test; init and cleanup run around every one of them, so no box, viewer
// or folder is shared between tests.
class TestReportRunner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void argumentsByPosition_data();
    void argumentsByPosition();
    void normalEndLeavesThreeLines();
    void outputChunksEachGetADialog();
    void outputReadBeforeTheStartIsTold();
    void outputCutAtZeroByte();
    void crashReported();
    void missingRendererReported_data();
    void missingRendererReported();
    void secondRequestClearsTheBox();
    void closingTheTabEndsItsRenderers();
    void errorDialog();

private:
    // Starts one report and reports whether done came before PatientWait::Ms ran out.
    bool runAndWait(const QString &report, const QString &parameters);

    // Temporary folder used as the app path; the renderer and any marker files are written into
    // it.
    QTemporaryDir *m_app = nullptr;
    // Owns the viewer as well: cleanup deletes only the box, and closingTheTabEndsItsRenderers
    // relies on the viewer going with it.
    QPlainTextEdit *m_box = nullptr;
    ReportViewer *m_viewer = nullptr;
    // Records every modal dialog raised while it exists, with its class name, title and text.
    ModalCatcher *m_modals = nullptr;
};

void TestReportRunner::init()
{
    // A new empty folder per test, removed with its contents when cleanup deletes it.
    m_app = new QTemporaryDir;
    QVERIFY(m_app->isValid());
    // PluginContext is a singleton, so these values overwrite the previous test's and stay set
    // between tests.
    PluginContext *context = PluginContext::instance();
    context->setValue(QStringLiteral("app_path"), m_app->path());
    context->setValue(QStringLiteral("db_host"), QStringLiteral("10.0.0.5"));
    context->setValue(QStringLiteral("db_port"), QStringLiteral("5433"));
    context->setValue(QStringLiteral("db_name"), QStringLiteral("resto"));
    context->setValue(QStringLiteral("db_username"), QStringLiteral("kovar"));
    // Only argumentsByPosition reads this value back, from the renderer's environment, and checks
    // it never shows in the box.
    context->setValue(QStringLiteral("db_password"), QStringLiteral("Rahasia 99&x"));
    m_box = new QPlainTextEdit;
    // The box is passed twice; deleting it in cleanup or in closingTheTabEndsItsRenderers also
    // deletes the viewer.
    m_viewer = new ReportViewer(m_box, m_box);
    m_modals = new ModalCatcher;
}

void TestReportRunner::cleanup()
{
    // The catcher goes first, then the box with its viewer, and the folder last, so the renderer's
    // folder outlives the viewer that ran it.
    delete m_modals;
    // After closingTheTabEndsItsRenderers this is nullptr, and deleting a null pointer does
    // nothing.
    delete m_box;
    delete m_app;
}

bool TestReportRunner::runAndWait(const QString &report, const QString &parameters)
{
    // The spy exists before runReport, so a done emitted before runReport returns is counted too.
    QSignalSpy done(m_viewer, &ReportViewer::done);
    m_viewer->runReport(report, parameters);
    return done.wait(PatientWait::Ms);
}

void TestReportRunner::argumentsByPosition_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("parameters");
    // The %20 is passed on as typed, not decoded.
    QTest::newRow("items") << "items"
                           << "orderby=item.kode%20asc";
    QTest::newRow("empty parameters") << "sales" << QString();
    // The space inside the parameters must not split them into two arguments.
    QTest::newRow("blanks stay one argument") << "cashflow"
                                              << "reporttype=0&accountname=Kas Kecil";
}

void TestReportRunner::argumentsByPosition()
{
    QFETCH(QString, report);
    QFETCH(QString, parameters);
    QVERIFY(writeStubRenderer(m_app->path()));
    // A successful run is expected to record seven arguments in fixed positions (host, port, name,
    // user, an empty slot, report, parameters), then the working folder, then PGPASSWORD.
    QVERIFY(runAndWait(report, parameters));
    // The password is in the environment only; its place stays, empty.
    QCOMPARE(stubCalls(m_app->path()),
             (QStringList {"argc=7", "arg=10.0.0.5", "arg=5433", "arg=resto", "arg=kovar", "arg=", "arg=" + report,
                           "arg=" + parameters, "cwd=" + m_app->path(), "PGPASSWORD=Rahasia 99&x"}));
    QVERIFY(!m_box->toPlainText().contains(QStringLiteral("Rahasia")));
    // A clean run raises no dialog at all.
    QCOMPARE(m_modals->count(), 0);
}

void TestReportRunner::normalEndLeavesThreeLines()
{
    QVERIFY(writeStubRenderer(m_app->path()));
    QVERIFY(runAndWait(QStringLiteral("items"), QStringLiteral("orderby=item.kode%20asc")));
    // Status 0 is QProcess::NormalExit; the command line shows the renderer's path relative to the
    // app folder.
    QCOMPARE(m_box->toPlainText(),
             QStringLiteral("executing: reports/reports\n"
                            "Process started!\n"
                            "Process exited with code: 0, status: 0\n"));
    QCOMPARE(m_modals->count(), 0);
}

void TestReportRunner::outputChunksEachGetADialog()
{
    // The one-second sleep makes the two printf outputs reach the viewer as separate reads; exit
    // code 3 is still a normal exit.
    QVERIFY(writeStubRenderer(m_app->path(), QStringLiteral("printf 'first'; sleep 1; printf 'second'; exit 3")));
    QVERIFY(runAndWait(QStringLiteral("items"), QString()));
    // Each read of output raises its own DialogErrorMsg.
    QCOMPARE(m_modals->count(), 2);
    QCOMPARE(m_modals->seen().at(0).className, QStringLiteral("DialogErrorMsg"));
    QCOMPARE(m_modals->seen().at(1).className, QStringLiteral("DialogErrorMsg"));
    // On a busy machine the second chunk can arrive while the first one's
    // dialog is still open, and its dialog is then answered first: each
    // chunk gets its dialog, in whichever order they close.
    QStringList texts = {m_modals->seen().at(0).text, m_modals->seen().at(1).text};
    texts.sort();
    QCOMPARE(texts, (QStringList {QStringLiteral("first"), QStringLiteral("second")}));
    // In the box each chunk gets its own line, between the start line and the exit line.
    QCOMPARE(m_box->toPlainText(),
             QStringLiteral("executing: reports/reports\n"
                            "Process started!\n"
                            "first\n"
                            "second\n"
                            "Process exited with code: 3, status: 0\n"));
}

// On a busy machine the renderer's output can be read before its start is
// told (both wait in the same round of events): the start is said first all
// the same, once, and nothing is shown before there is output.
void TestReportRunner::outputReadBeforeTheStartIsTold()
{
    QVERIFY(writeStubRenderer(m_app->path(), QStringLiteral("printf 'first'")));
    QSignalSpy done(m_viewer, &ReportViewer::done);
    // runReport returns while the process is still Starting, so the test can emit
    // readyReadStandardOutput by hand before started is delivered.
    m_viewer->runReport(QStringLiteral("items"), QString());
    auto *process = m_viewer->findChild<QProcess *>();
    QVERIFY(process);
    QCOMPARE(process->state(), QProcess::Starting);
    // The read comes first.
    QVERIFY(QMetaObject::invokeMethod(process, "readyReadStandardOutput"));
    QVERIFY(done.wait(PatientWait::Ms));
    // "Process started!" appears once and before the output, even though the read came first.
    QCOMPARE(m_box->toPlainText(),
             QStringLiteral("executing: reports/reports\n"
                            "Process started!\n"
                            "first\n"
                            "Process exited with code: 0, status: 0\n"));
    QCOMPARE(m_modals->count(), 1);
    QCOMPARE(m_modals->seen().at(0).text, QStringLiteral("first"));
}

void TestReportRunner::outputCutAtZeroByte()
{
    // printf writes before, a zero byte, then after.
    QVERIFY(writeStubRenderer(m_app->path(), QStringLiteral("printf 'before\\000after'")));
    QVERIFY(runAndWait(QStringLiteral("items"), QString()));
    QCOMPARE(m_modals->count(), 1);
    // Only the text before the zero byte reaches the dialog; the rest is dropped from the box as
    // well.
    QCOMPARE(m_modals->seen().at(0).text, QStringLiteral("before"));
    QVERIFY(!m_box->toPlainText().contains(QStringLiteral("after")));
}

void TestReportRunner::crashReported()
{
    // The shell sends itself SIGSEGV, which QProcess sees as a crash.
    QVERIFY(writeStubRenderer(m_app->path(), QStringLiteral("kill -SEGV $$")));
    QVERIFY(runAndWait(QStringLiteral("items"), QString()));
    // 1 is QProcess::Crashed among the process errors, and status 1 is QProcess::CrashExit.
    QVERIFY(m_box->toPlainText().contains(QStringLiteral("\nError:1\n")));
    QVERIFY(m_box->toPlainText().endsWith(QStringLiteral(", status: 1\n")));
    // The crash gives exactly one dialog, titled Error.
    QCOMPARE(m_modals->count(), 1);
    QCOMPARE(m_modals->seen().at(0).title, QStringLiteral("Error"));
    QCOMPARE(m_modals->seen().at(0).text, QStringLiteral("Error: 1"));
}

void TestReportRunner::missingRendererReported_data()
{
    QTest::addColumn<bool>("folder");
    // The renderer path does not exist at all.
    QTest::newRow("nothing there") << false;
    // A folder sits where the renderer file belongs, and must count as missing just the same.
    QTest::newRow("a folder in its place") << true;
}

// Without the renderer nothing else is started (a Java runtime on the PATH
// included): the box and a message say that the renderer is missing, and
// where it belongs.
void TestReportRunner::missingRendererReported()
{
    QFETCH(bool, folder);
    const QString renderer = m_app->path() + QStringLiteral("/reports/reports");
    if (folder)
        QVERIFY(QDir().mkpath(renderer));
    // A java script is placed first so the PATH set next would find it if the viewer tried a Java
    // runtime.
    QVERIFY(writeStubJava(m_app->path()));
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the app folder while runReport runs.
    qputenv("PATH", m_app->path().toUtf8());
    QSignalSpy done(m_viewer, &ReportViewer::done);
    m_viewer->runReport(QStringLiteral("items"), QString());
    // PATH is restored right after the call; done is counted without waiting, so the viewer must
    // emit it before runReport returns.
    qputenv("PATH", path);
    const QString missing =
        QStringLiteral("The report renderer %1 is missing, so no report can be shown. Build or install the program "
                       "again: the renderer comes with it.")
            .arg(renderer);
    QCOMPARE(done.count(), 1);
    QCOMPARE(m_modals->count(), 1);
    QCOMPARE(m_modals->seen().at(0).title, QStringLiteral("Error"));
    QCOMPARE(m_modals->seen().at(0).text, missing);
    // The box holds only the message, without the executing line.
    QCOMPARE(m_box->toPlainText(), missing + QLatin1Char('\n'));
    // The marker file would exist if the java script had been started.
    QVERIFY(!QFileInfo::exists(m_app->path() + QStringLiteral("/java-called")));
}

void TestReportRunner::secondRequestClearsTheBox()
{
    // The sleep keeps the first renderer running when the second request arrives.
    QVERIFY(writeStubRenderer(m_app->path(), QStringLiteral("sleep 1")));
    QSignalSpy done(m_viewer, &ReportViewer::done);
    m_viewer->runReport(QStringLiteral("items"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(m_box->toPlainText().contains(QStringLiteral("Process started!")), PatientWait::Ms);
    // Second request while the first renderer is still running.
    m_viewer->runReport(QStringLiteral("suppliers"), QString());
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, PatientWait::Ms);
    const QString text = m_box->toPlainText();
    // The first run's lines were cleared when the second began, yet its exit still lands in the
    // box afterwards: one executing line, two exit lines.
    QCOMPARE(text.count(QStringLiteral("executing:")), 1);
    QCOMPARE(text.count(QStringLiteral("Process exited")), 2);
}

void TestReportRunner::closingTheTabEndsItsRenderers()
{
    // The pid goes to a temporary file first and is then renamed, so the test never reads a
    // half-written pid; exec makes that pid the sleep itself.
    QVERIFY(writeStubRenderer(m_app->path(),
                              QStringLiteral("echo $$ > reports/pid.tmp; mv reports/pid.tmp reports/pid; "
                                             "exec sleep 30")));
    m_viewer->runReport(QStringLiteral("items"), QString());
    QFile pidFile(m_app->path() + QStringLiteral("/reports/pid"));
    QTRY_VERIFY_WITH_TIMEOUT(pidFile.exists(), PatientWait::Ms);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    // /proc/<pid> exists only while that process exists, on Linux.
    const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(pidFile.readAll().trimmed());
    QVERIFY(QDir(proc).exists());
    // The runner goes with its tab, and takes its renderers with it.
    delete m_box;
    // Keeps cleanup's delete of the box harmless.
    m_box = nullptr;
    // The folder vanishes once the renderer has been killed and reaped.
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(proc).exists(), PatientWait::Ms);
}

// What the renderer printed, and nothing about a Java runtime: the
// renderer is the program's own.
void TestReportRunner::errorDialog()
{
    // No parent widget; the text given is the error to show.
    DialogErrorMsg dialog(nullptr, QStringLiteral("no database"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Error"));
    QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtErrorMsg"))->toPlainText(),
             QStringLiteral("no database"));
    // The dialog has no download button.
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("btnDownload")));
    // No label may mention Java in any letter case; a failure prints the label's text.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(QStringLiteral("Java"), Qt::CaseInsensitive), qPrintable(label->text()));
    dialog.show();
    auto *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // Clicking OK accepts the dialog exactly once.
    ok->click();
    QCOMPARE(accepted.count(), 1);
}

// Creates the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TestReportRunner)
#include "tst_reportrunner.moc"
