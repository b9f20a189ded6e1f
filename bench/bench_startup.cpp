// How long a person waits: a cold start of the program (every module
// registered as the program registers them) up to the login dialog, and the
// login (OK pressed) up to the main window; both against a floor program that
// opens the same PostgreSQL connection and shows one dialog, and after its
// OK opens the connection again, runs one query and shows a bare main window.
// And a fresh installation of everything the program installs against the
// same schema and rows run as one psql script. Every start is a new process:
// this program starts itself again with a mode argument. Prints a table with
// the ratios. With KOVAR_YEAR=1 the starts and logins are on a year's
// history (the installations still go into empty databases). Needs the
// KOVAR_TEST_PG* variables (see README).

#include "appcontext.h"
#include "hyxsimpleencrypt.h"
#include "installmode.h"
#include "kovarapplication.h"
#include "kovarinstaller.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "programmodules.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char ChildProgram[] = "--child-program";
const char ChildFloor[] = "--child-floor";
const char DialogShownTag[] = "dialog-shown-ns ";
const char LoginTag[] = "login-to-main-ms ";

const QString AdminName = QStringLiteral("owner");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

constexpr int StartRuns = 7;
constexpr int InstallRuns = 5;
constexpr int ChildTimeoutMs = 60000;
constexpr double Goal = 3.0;

// The monotonic clock is shared by every process on the machine, so a
// child's reading can be set against the parent's.
qint64 monotonicNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

double msSince(qint64 startNs)
{
    return double(monotonicNs() - startNs) / 1e6;
}

void say(const char *tag, const QString &value)
{
    std::printf("%s%s\n", tag, qPrintable(value));
    std::fflush(stdout);
}

void fail(const QString &why)
{
    std::fprintf(stderr, "bench_startup: %s\n", qPrintable(why));
    std::fflush(stderr);
}

// Calls the step every millisecond until it returns true, or gives up after
// the child time-out and ends the process with an error.
class Poller : public QObject
{
public:
    explicit Poller(std::function<bool()> step)
        : m_step(std::move(step))
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_started.start();
        m_timer.start();
    }

private:
    void tick()
    {
        if (m_started.elapsed() > ChildTimeoutMs) {
            fail(QStringLiteral("timed out in the child"));
            std::fflush(stdout);
            std::_Exit(3);
        }
        if (m_step())
            m_timer.stop();
    }

    std::function<bool()> m_step;
    QTimer m_timer;
    QElapsedTimer m_started;
};

void typeInto(QWidget *dialog, const char *name, const QString &text)
{
    auto edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    if (!edit) {
        fail(QStringLiteral("no field ") + QLatin1String(name));
        std::_Exit(4);
    }
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// The real program as main() starts it; the person types the credentials
// into the login dialog and presses OK, then leaves once the main window is
// up.
int runProgramChild(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    KovarApplication app(argc, argv);
    registerProgramModules();

    // Boxes are answered without being shown, as in the end-to-end test: a
    // build tree has no report plugin, and the main window says so.
    MessageBoxAnswers boxes;
    enum class Stage { Login, MainWindow, Leaving };
    Stage stage = Stage::Login;
    qint64 okPressedNs = 0;
    Poller person([&]() -> bool {
        QWidget *modal = QApplication::activeModalWidget();
        if (stage == Stage::Login) {
            if (!modal || !modal->isVisible())
                return false;
            if (qstrcmp(modal->metaObject()->className(), "DialogLogin") != 0) {
                fail(QStringLiteral("unexpected dialog ") + QLatin1String(modal->metaObject()->className()));
                std::_Exit(5);
            }
            say(DialogShownTag, QString::number(monotonicNs()));
            typeInto(modal, "txtUsername", AdminName);
            typeInto(modal, "txtPassword", AdminPassword);
            auto box = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            stage = Stage::MainWindow;
            okPressedNs = monotonicNs();
            box->button(QDialogButtonBox::Ok)->click();
            return false;
        }
        if (stage == Stage::MainWindow) {
            if (modal) {
                const auto box = qobject_cast<QMessageBox *>(modal);
                fail(QStringLiteral("unexpected dialog after login: ") + QLatin1String(modal->metaObject()->className())
                     + QLatin1Char(' ') + (box ? box->text() : QString()));
                std::_Exit(6);
            }
            MainWindow *window = AppContext::instance()->getMainWindow();
            if (!window || !window->isVisible())
                return false;
            say(LoginTag, QString::number(msSince(okPressedNs), 'f', 3));
            stage = Stage::Leaving;
            window->close();
        }
        // Asked again on every tick: a quit before the main loop runs is lost.
        QCoreApplication::quit();
        return false;
    });
    const int result = app.start();
    for (const AppMessageBox::Shown &box : boxes.shown())
        fail(QStringLiteral("box answered: ") + box.text);
    return result;
}

QSqlDatabase openFloorConnection(const QString &connectionName, const QString &databaseName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(TestDatabase::host());
    db.setPort(TestDatabase::port());
    db.setUserName(TestDatabase::user());
    db.setPassword(TestDatabase::password());
    db.setDatabaseName(databaseName);
    if (!db.open()) {
        fail(QStringLiteral("floor cannot connect: ") + db.lastError().text());
        std::_Exit(2);
    }
    return db;
}

// The floor: a bare Widgets program that opens the same connection and shows
// one small dialog; the person types as into the login dialog and presses
// OK; then a main window opens the connection again, runs one query (the
// user's row) and shows itself.
int runFloorChild(int argc, char **argv, const QString &databaseName)
{
    QApplication app(argc, argv);
    openFloorConnection(QStringLiteral("floor-start"), databaseName);
    QDialog dialog;
    auto layout = new QVBoxLayout(&dialog);
    auto name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("txtUsername"));
    layout->addWidget(name);
    auto password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("txtPassword"));
    password->setEchoMode(QLineEdit::Password);
    layout->addWidget(password);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    qint64 okPressedNs = 0;
    {
        Poller person([&]() -> bool {
            if (QApplication::activeModalWidget() != &dialog || !dialog.isVisible())
                return false;
            say(DialogShownTag, QString::number(monotonicNs()));
            typeInto(&dialog, "txtUsername", AdminName);
            typeInto(&dialog, "txtPassword", AdminPassword);
            okPressedNs = monotonicNs();
            buttons->button(QDialogButtonBox::Ok)->click();
            return true;
        });
        if (dialog.exec() != QDialog::Accepted)
            return 3;
    }

    QSqlQuery query(openFloorConnection(QStringLiteral("floor-main"), databaseName));
    query.prepare(QStringLiteral("select id from users where username = :name"));
    query.bindValue(QStringLiteral(":name"), name->text());
    if (!query.exec() || !query.next()) {
        fail(QStringLiteral("floor query found no user: ") + query.lastError().text());
        return 4;
    }
    QMainWindow window;
    window.setCentralWidget(new QLabel(QString::number(query.value(0).toInt()), &window));
    window.showMaximized();
    Poller person([&]() -> bool {
        if (!window.isVisible())
            return false;
        say(LoginTag, QString::number(msSince(okPressedNs), 'f', 3));
        QCoreApplication::quit();
        return true;
    });
    return app.exec();
}

struct ChildRun
{
    bool ok = false;
    double dialogMs = 0.0;
    double loginMs = 0.0;
    QStringList boxes;
};

double valueAfter(const QByteArray &output, const char *tag, bool *found)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(tag)) {
            *found = true;
            return line.mid(int(qstrlen(tag))).trimmed().toDouble();
        }
    }
    *found = false;
    return 0.0;
}

ChildRun runChild(const QStringList &arguments, bool withLogin)
{
    ChildRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 startNs = monotonicNs();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(ChildTimeoutMs + 10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        fail(QStringLiteral("child %1 failed: %2")
                 .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAllStandardError())));
        return run;
    }
    const QByteArray output = process.readAllStandardOutput();
    for (const QByteArray &line : process.readAllStandardError().split('\n')) {
        const QByteArray tag = "box answered: ";
        const int at = line.indexOf(tag);
        if (at >= 0)
            run.boxes.append(QString::fromUtf8(line.mid(at + tag.size())));
    }
    bool shown = false;
    const double shownNs = valueAfter(output, DialogShownTag, &shown);
    bool loggedIn = !withLogin;
    if (withLogin)
        run.loginMs = valueAfter(output, LoginTag, &loggedIn);
    run.ok = shown && loggedIn;
    run.dialogMs = (shownNs - double(startNs)) / 1e6;
    if (!run.ok)
        fail(QStringLiteral("child %1 reported nothing: %2")
                 .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(output)));
    return run;
}

struct Figures
{
    std::vector<double> samples;

    double median() const
    {
        if (samples.empty())
            return 0.0;
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const size_t mid = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2.0;
    }
    double min() const { return samples.empty() ? 0.0 : *std::min_element(samples.begin(), samples.end()); }
};

// The installer reports a failed step only in its status texts.
bool installHere()
{
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setLocale(QStringLiteral("en_US"));
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    QStringList failures;
    QObject::connect(&installer, &HYXInstaller::onProgress, &installer, [&failures](int, const QString &status) {
        if (status.contains(QLatin1String(" error: ")))
            failures.append(status);
    });
    installer.process();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    for (const QString &failure : qAsConst(failures))
        fail(QStringLiteral("installer: ") + failure);
    return failures.isEmpty();
}

// Fresh installations, each into an empty database; the last one stays for
// the start-up runs.
bool timeInstaller(Figures *installs, int runs)
{
    for (int i = 0; i < runs; ++i) {
        if (!TestDatabase::createFresh()) {
            fail(QStringLiteral("no test server"));
            return false;
        }
        const qint64 startNs = monotonicNs();
        if (!installHere())
            return false;
        installs->samples.push_back(msSince(startNs));
    }
    return TestDatabase::scalar(QStringLiteral("select count(*) from users")).toInt() > 0;
}

QString clientProgram(const QString &tool)
{
    const QString pinned = QStringLiteral("/usr/lib/postgresql/15/bin/") + tool;
    if (QFileInfo(pinned).isExecutable())
        return pinned;
    return QStandardPaths::findExecutable(tool);
}

bool runClient(const QString &tool, const QStringList &arguments, double *elapsedMs = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), TestDatabase::password());
    process.setProcessEnvironment(env);
    const QStringList connection = {QStringLiteral("-h"), TestDatabase::host(),
                                    QStringLiteral("-p"), QString::number(TestDatabase::port()),
                                    QStringLiteral("-U"), TestDatabase::user()};
    const qint64 startNs = monotonicNs();
    process.start(clientProgram(tool), connection + arguments);
    const bool finished = process.waitForFinished(120000);
    if (elapsedMs)
        *elapsedMs = msSince(startNs);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        fail(tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// The installed schema and seed rows as one plain script.
bool dumpInstalled(const QString &scriptPath)
{
    return runClient(QStringLiteral("pg_dump"),
                     {QStringLiteral("--inserts"), QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                      QStringLiteral("-f"), scriptPath, TestDatabase::currentName()});
}

// What the script floor spends on starting psql and connecting.
bool timePsqlAlone(Figures *alone, int runs)
{
    for (int i = 0; i < runs; ++i) {
        double ms = 0.0;
        if (!runClient(QStringLiteral("psql"),
                       {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"), TestDatabase::currentName(),
                        QStringLiteral("-c"), QStringLiteral("select 1")},
                       &ms))
            return false;
        alone->samples.push_back(ms);
    }
    return true;
}

int countLines(const QString &path, const QByteArray &prefix)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    while (!file.atEnd()) {
        if (file.readLine().startsWith(prefix))
            ++count;
    }
    return count;
}

bool timeScriptOnce(const QString &scriptPath, double *ms)
{
    return TestDatabase::createFresh()
        && runClient(QStringLiteral("psql"),
                     {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                      QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-d"), TestDatabase::currentName(),
                      QStringLiteral("-f"), scriptPath},
                     ms);
}

// The installer and the script take turns, the first of a pair changing
// every round; each script's time less what starting psql and connecting
// took in the same round is its floor, as the program starts nothing.
bool timeInstallsAndScripts(const QString &scriptPath, Figures *installs, Figures *scripts, Figures *psqlAlone)
{
    Figures alone;
    for (int i = 0; i < InstallRuns; ++i) {
        Figures install;
        double script = 0.0;
        alone.samples.clear();
        const bool ok = i % 2 == 0 ? timeInstaller(&install, 1) && timeScriptOnce(scriptPath, &script)
                                   : timeScriptOnce(scriptPath, &script) && timeInstaller(&install, 1);
        if (!ok || !timePsqlAlone(&alone, 1))
            return false;
        installs->samples.push_back(install.samples.front());
        scripts->samples.push_back(script - alone.samples.front());
        psqlAlone->samples.push_back(alone.samples.front());
    }
    return true;
}

// What the installer wizard writes for the database it installed.
void writeSettings(const QString &path)
{
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(TestDatabase::host()));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(TestDatabase::currentName()));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(TestDatabase::user()));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(TestDatabase::password()));
    settings.setValue(QStringLiteral("dbport"), QString::number(TestDatabase::port()));
    settings.setValue(QStringLiteral("showsidebar"), true);
    settings.setValue(QStringLiteral("showdashboard"), true);
    settings.sync();
}

// Program and floor alternate so that a drift of the machine hits both; the
// first pair warms the file cache and is not counted.
bool timeStarts(Figures *programDialog, Figures *programLogin, Figures *floorDialog, Figures *floorLogin,
                QStringList *boxes)
{
    const QStringList program = {QLatin1String(ChildProgram)};
    const QStringList floor = {QLatin1String(ChildFloor), TestDatabase::currentName()};
    for (int i = 0; i <= StartRuns; ++i) {
        const ChildRun p = runChild(program, true);
        const ChildRun f = runChild(floor, true);
        if (!p.ok || !f.ok)
            return false;
        *boxes = p.boxes;
        if (i == 0)
            continue;
        programDialog->samples.push_back(p.dialogMs);
        programLogin->samples.push_back(p.loginMs);
        floorDialog->samples.push_back(f.dialogMs);
        floorLogin->samples.push_back(f.loginMs);
    }
    return true;
}

void printRow(const char *what, const Figures &measured, const Figures &floor, bool *allMet)
{
    const double ratio = floor.median() > 0.0 ? measured.median() / floor.median() : 0.0;
    const bool met = ratio <= Goal;
    *allMet = *allMet && met;
    std::printf("%-34s %4zu %10.1f %10.1f %12.1f %7.2fx  %s\n", what, measured.samples.size(), measured.median(),
                measured.min(), floor.median(), ratio, met ? "met" : "MISSED");
}

int runParent(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    KovarApplication app(argc, argv);
    registerProgramModules();

    // One installation first, whose schema and rows the script holds.
    Figures firstInstall;
    if (!timeInstaller(&firstInstall, 1))
        return 1;
    QTemporaryDir dir;
    const QString scriptPath = dir.filePath(QStringLiteral("schema.sql"));
    if (!dir.isValid() || !dumpInstalled(scriptPath))
        return 1;
    // The year's history, installed as above with the same administrator,
    // is the database the program starts on.
    if (YearHistory::yearAsked()) {
        if (!YearHistory::buildYearFor(app.arguments()))
            return 1;
    }

    const QString settingsPath = app.getDataDir().filePath(QStringLiteral("settings.ini"));
    writeSettings(settingsPath);
    Figures programDialog;
    Figures programLogin;
    Figures floorDialog;
    Figures floorLogin;
    QStringList boxes;
    const bool started = timeStarts(&programDialog, &programLogin, &floorDialog, &floorLogin, &boxes);
    QFile::remove(settingsPath);
    if (!started)
        return 1;

    Figures installs;
    Figures scripts;
    Figures psqlAlone;
    const bool scripted = timeInstallsAndScripts(scriptPath, &installs, &scripts, &psqlAlone);
    TestDatabase::dropCurrent();
    if (!scripted)
        return 1;

    bool allMet = true;
    std::printf("\n%-34s %4s %10s %10s %12s %8s  %s\n", "step (ms)", "runs", "median", "min", "floor median", "ratio",
                "goal <= 3x");
    printRow("cold start to login dialog", programDialog, floorDialog, &allMet);
    printRow("login (OK) to main window", programLogin, floorLogin, &allMet);
    printRow("fresh install vs script", installs, scripts, &allMet);
    std::printf("floors: start of a bare Widgets program with the same connection up to one dialog; its OK up to a "
                "bare main window that opened the connection again and ran one query; psql -f of the installed "
                "schema and rows (%d tables, %d rows) less psql's own start and connection in the same round\n",
                countLines(scriptPath, "CREATE TABLE"), countLines(scriptPath, "INSERT INTO"));
    std::printf("psql start and connect alone (taken off the script): median %.1f ms; boxes the program "
                "answered in each start: %s\n",
                psqlAlone.median(), boxes.isEmpty() ? "none" : qPrintable(boxes.join(QStringLiteral(" | "))));
    return 0;
}

}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String(ChildProgram))
        return runProgramChild(argc, argv);
    if (mode == QLatin1String(ChildFloor) && argc > 2)
        return runFloorChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    return runParent(argc, argv);
}
