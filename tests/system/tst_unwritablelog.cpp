#include "appcontext.h"
#include "appmessagebox.h"
#include "appmapperregistry.h"
#include "appbusinessregistry.h"
#include "businessconfiguration.h"
#include "datamapperappconfig.h"
#include "formdriver.h"
#include "hyxsimpleencrypt.h"
#include "kovarapplication.h"
#include "patientwait.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "shellscreens.h"
#include "testdatabase.h"

#include <QAction>
#include "mainwindow.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

const char *ProgramSwitch = "--as-program";

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// This program started again as the till's program: the application object
// (which opens the log), the start routine, a wrong password and then the
// right one at the login, the users screen opened from the menu, the end.
// It writes each box shown and "main window" once it got there; its exit
// code is the start routine's.
int runAsProgram(int argc, char **argv)
{
    KovarApplication app(argc, argv);
    registerShellScreens();
    registerSecurityModule();
    AppMessageBox::setAnswerer([](const AppMessageBox::Shown &box) {
        say(QStringLiteral("box %1: %2").arg(box.title, box.text.trimmed()));
        return QMessageBox::Ok;
    });
    FormDriver driver;
    driver.onNextForm([](QDialog *form) {
        for (const char *password : {"not-the-password", "rahasia"}) {
            Form::type(form, "txtUsername", QStringLiteral("admin"));
            Form::type(form, "txtPassword", QString::fromLatin1(password));
            form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        }
    });
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&person] {
        MainWindow *window = AppContext::instance()->getMainWindow();
        if (QApplication::activeModalWidget() || !window || !window->isVisible()
            || QThread::currentThread()->loopLevel() == 0)
            return;
        person.stop();
        window->findChild<QAction *>(QStringLiteral("actionUser"))->trigger();
        auto tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        say(QStringLiteral("main window, tab ")
            + QString::fromLatin1(tabs && tabs->currentWidget() ? tabs->currentWidget()->metaObject()->className()
                                                                : "none"));
        window->close();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    person.start();
    QTimer::singleShot(PatientWait::Ms, qApp, [] { QCoreApplication::exit(7); });
    return app.start();
}

}

// The log file cannot be written: a folder in its place, a full disk, a link
// into a folder that is gone. The program starts, logs in and opens its
// screens all the same; as the logger is made, it says nothing about its
// log and the entries are lost. (The program runs as a process of its own:
// the application object opens the log once.)
class TestUnwritableLog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    QString dataFolder() const
    {
        return m_home.path() + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        registerSecurityModule();
    }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(SecurityFixture::createTables({AppMapperRegistry::instance()->getAppConfig()}));
        QVERIFY(SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"),
                                      SecurityFixture::group(QStringLiteral("Admin")))
                > 0);
        QVERIFY(AppBusinessRegistry::instance()->getConfiguration()->setValue(QStringLiteral("app_version"),
                                                                              QStringLiteral("1.1")));
        QDir(dataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(dataFolder()));
        QSettings settings(dataFolder() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(TestDatabase::host()));
        settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(TestDatabase::currentName()));
        settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(TestDatabase::user()));
        settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(TestDatabase::password()));
        settings.setValue(QStringLiteral("dbport"), QString::number(TestDatabase::port()));
        settings.setValue(QStringLiteral("showdashboard"), false);
    }

    void cleanup()
    {
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    void programStartsWithoutItsLog_data()
    {
        QTest::addColumn<QString>("fault"); // empty: the log as it should be
        QTest::newRow("the log writable") << "";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("the disk full") << "full";
        QTest::newRow("a link into a folder that is gone") << "gone";
    }

    void programStartsWithoutItsLog()
    {
        QFETCH(QString, fault);
        const QString log = dataFolder() + QStringLiteral("/kovar.log");
        if (fault == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(log));
        else if (fault == QLatin1String("full"))
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), log));
        else if (fault == QLatin1String("gone"))
            QVERIFY(QFile::link(m_home.path() + QStringLiteral("/gone/kovar.log"), log));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ProgramSwitch)});
        QVERIFY(program.waitForFinished(2 * PatientWait::Ms));
        const QStringList said =
            QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(said.join(QLatin1Char('\n'))));
        // Told what the wrong password earns (and that the reports plug-in,
        // not installed beside a test, is missing); nothing of the log.
        QCOMPARE(said.join(QLatin1Char('|')),
                 QStringLiteral(
                     "box Error: Invalid login|box Error: Could not load the plugin|main window, tab TabUser"));

        if (fault.isEmpty()) {
            QFile file(log);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().contains("Application Started"));
        } else if (fault == QLatin1String("folder")) {
            QVERIFY(QFileInfo(log).isDir());
        } else if (fault == QLatin1String("gone")) {
            QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/gone")));
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], ProgramSwitch) == 0)
        return runAsProgram(argc, argv);
    QApplication app(argc, argv);
    TestUnwritableLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unwritablelog.moc"
