/*
 * Drives DialogConverter through its form: fields filled from settings.ini, the environment and
 * built-in defaults, password echo, the checks before a run, and the numbered status of a run that
 * cannot connect. It also covers closing by button or Escape, and the main window menu gated by
 * the Configuration grant. init deletes the settings file and makes a new MessageBoxAnswers, so
 * each test starts with no settings and no recorded answers. cleanup deletes that object and
 * clears the current user. writeSettings must be called before a dialog is built for the dialog to
 * read the values it stores.
 */
#include "appcontext.h"
#include "convertermodule.h"
#include "dialogconverter.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "formdriver.h"
#include "hyxsimpleencrypt.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

namespace {

// The writable application data folder is created first, so a QSettings file in it can be saved
// even on a first run.
QString settingsPath()
{
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataPath);
    return QDir(dataPath).filePath(QStringLiteral("settings.ini"));
}

// Host, database name, user and password are stored through HYXSimpleEncrypt::encrypt and the port
// as a plain number; the dialog is expected to show them decrypted in its target fields.
void writeSettings()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(QStringLiteral("db.local")));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(QStringLiteral("kovar")));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(QStringLiteral("kasir")));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(QStringLiteral("rahasia")));
    settings.setValue(QStringLiteral("dbport"), 5544);
}

// The status box's text split at each newline, so a message whose text wraps counts as several
// lines.
QStringList statusLines(DialogConverter &dialog)
{
    return dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtStatus"))->toPlainText().split(QLatin1Char('\n'));
}

}

class TestDialogConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithSettingsAndDefaults();
    void defaultsFromEnvironment();
    void passwordFields();
    void fieldChecks_data();
    void fieldChecks();
    void convertShowsNumberedLines_data();
    void convertShowsNumberedLines();
    void buttonsAndEscapeClose_data();
    void buttonsAndEscapeClose();
    void menuAsksConfigurationGrant_data();
    void menuAsksConfigurationGrant();

private:
    // Made in init and deleted in cleanup; tests queue the button each message box gets and read
    // back the titles and texts shown.
    MessageBoxAnswers *m_answers = nullptr;
};

void TestDialogConverter::initTestCase()
{
    registerSecurityModule();
    registerConverterModule();
}

void TestDialogConverter::init()
{
    QFile::remove(settingsPath());
    m_answers = new MessageBoxAnswers;
}

void TestDialogConverter::cleanup()
{
    delete m_answers;
    m_answers = nullptr;
    // menuAsksConfigurationGrant sets a user that lives on its stack, so the context must drop it
    // before the next test.
    AppContext::instance()->setUser(nullptr);
}

void TestDialogConverter::opensWithSettingsAndDefaults()
{
    writeSettings();
    DialogConverter dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Converter"));
    QCOMPARE(Form::text(&dialog, "txtSourceHost"), QStringLiteral("db.local"));
    // The source username, password, port and database come from defaults, not from settings; only
    // the source host copies the configured host.
    QCOMPARE(Form::text(&dialog, "txtSourceUsername"), QStringLiteral("postgres"));
    QCOMPARE(Form::text(&dialog, "txtSourcePassword"), QStringLiteral("quonsetbay"));
    QCOMPARE(Form::text(&dialog, "txtSourcePort"), QStringLiteral("5432"));
    QCOMPARE(Form::text(&dialog, "txtSourceDB"), QStringLiteral("test"));
    QCOMPARE(Form::text(&dialog, "txtTargetHost"), QStringLiteral("db.local"));
    QCOMPARE(Form::text(&dialog, "txtTargetUsername"), QStringLiteral("kasir"));
    QCOMPARE(Form::text(&dialog, "txtTargetPassword"), QStringLiteral("rahasia"));
    QCOMPARE(Form::text(&dialog, "txtTargetPort"), QStringLiteral("5544"));
    QCOMPARE(Form::text(&dialog, "txtTargetDB"), QStringLiteral("kovar"));
    // The target fields only show the configured database and cannot be edited.
    for (const char *name : {"txtTargetHost", "txtTargetUsername", "txtTargetPassword", "txtTargetPort", "txtTargetDB"})
        QVERIFY(Form::edit(&dialog, name)->isReadOnly());

    // No settings: empty target and source host, the port 6666.
    QFile::remove(settingsPath());
    DialogConverter fresh;
    QCOMPARE(Form::text(&fresh, "txtSourceHost"), QString());
    QCOMPARE(Form::text(&fresh, "txtTargetDB"), QString());
    QCOMPARE(Form::text(&fresh, "txtTargetPort"), QStringLiteral("6666"));
}

void TestDialogConverter::defaultsFromEnvironment()
{
    // The variables are set only while the dialog is built and unset right after, so the values
    // checked below were read at construction and reach no other test.
    qputenv("KOVAR_CONVERTER_USER", "lama");
    qputenv("KOVAR_CONVERTER_PASSWORD", "lain-kali");
    qputenv("KOVAR_CONVERTER_PORT", "6543");
    qputenv("KOVAR_CONVERTER_DB", "arsip");
    DialogConverter dialog;
    qunsetenv("KOVAR_CONVERTER_USER");
    qunsetenv("KOVAR_CONVERTER_PASSWORD");
    qunsetenv("KOVAR_CONVERTER_PORT");
    qunsetenv("KOVAR_CONVERTER_DB");
    QCOMPARE(Form::text(&dialog, "txtSourceUsername"), QStringLiteral("lama"));
    QCOMPARE(Form::text(&dialog, "txtSourcePassword"), QStringLiteral("lain-kali"));
    QCOMPARE(Form::text(&dialog, "txtSourcePort"), QStringLiteral("6543"));
    QCOMPARE(Form::text(&dialog, "txtSourceDB"), QStringLiteral("arsip"));
}

void TestDialogConverter::passwordFields()
{
    DialogConverter dialog;
    QCOMPARE(Form::edit(&dialog, "txtSourcePassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(Form::edit(&dialog, "txtTargetPassword")->echoMode(), QLineEdit::Password);
}

// The error text has one line per empty field in form order (host, username, password, port,
// database), whatever order they were emptied in; the "all" row empties them in reverse to show
// this.
void TestDialogConverter::fieldChecks_data()
{
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("message");
    QTest::newRow("host and name") << QStringList {"txtSourceHost", "txtSourceDB"}
                                   << "Enter the source host\nEnter the source database name";
    QTest::newRow("all") << QStringList {"txtSourceDB", "txtSourcePort", "txtSourcePassword", "txtSourceUsername",
                                         "txtSourceHost"}
                         << "Enter the source host\nEnter the source database username\n"
                            "Enter the source database password\nEnter the source database port\n"
                            "Enter the source database name";
}

void TestDialogConverter::fieldChecks()
{
    QFETCH(QStringList, emptied);
    QFETCH(QString, message);
    writeSettings();
    DialogConverter dialog;
    for (const QString &name : emptied)
        Form::edit(&dialog, name.toLatin1().constData())->clear();
    // One Ok is queued for the single error box the click should raise.
    m_answers->queue(QMessageBox::Ok);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnConvert")), Qt::LeftButton);
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->last().text, message);
    // Nothing started; the form keeps what it holds.
    QCOMPARE(Form::text(&dialog, "txtSourceUsername"),
             emptied.contains("txtSourceUsername") ? QString() : QStringLiteral("postgres"));
    // An empty status box shows that no conversion started.
    QVERIFY(dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtStatus"))->toPlainText().isEmpty());
}

void TestDialogConverter::convertShowsNumberedLines_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<QString>("ended");
    QTest::newRow("English") << false << "The conversion has ended.";
    QTest::newRow("Indonesian") << true << "Konversi selesai.";
}

// The converter's messages are numbered, not a percentage that would end
// far below 100; a line of the dialog's own says when the run is over.
void TestDialogConverter::convertShowsNumberedLines()
{
    QFETCH(bool, indonesian);
    QFETCH(QString, ended);
    QTranslator translation;
    if (indonesian) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    // The guard runs on every exit, including a failed QVERIFY, so the Indonesian translation
    // cannot leak into a later row; it runs even when nothing was installed.
    const auto restore = qScopeGuard([&translation] { QCoreApplication::removeTranslator(&translation); });
    // A fresh test database gives a real host, user, port and name, while the wrong password makes
    // the connection fail quickly.
    QVERIFY(TestDatabase::createFresh());
    DialogConverter dialog;
    Form::type(&dialog, "txtSourceHost", TestDatabase::host());
    Form::type(&dialog, "txtSourceUsername", TestDatabase::user());
    Form::type(&dialog, "txtSourcePassword", QStringLiteral("not-the-password"));
    Form::type(&dialog, "txtSourcePort", QString::number(TestDatabase::port()));
    Form::type(&dialog, "txtSourceDB", TestDatabase::currentName());
    auto *convert = dialog.findChild<QPushButton *>(QStringLiteral("btnConvert"));
    QTest::mouseClick(convert, Qt::LeftButton);
    // One run at a time.
    QVERIFY(!convert->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(convert->isEnabled(), PatientWait::Ms);
    // Two messages, each starting a line; the driver's text may run over
    // more lines.
    const QStringList lines = statusLines(dialog);
    // Exactly two lines start with a bracketed number and a space: connecting, then the failure.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\[\\d+\\] "))).size(), 2);
    // No line contains "%]", so no percentage is shown.
    QCOMPARE(lines.filter(QLatin1String("%]")), QStringList());
    QCOMPARE(lines.at(0), QStringLiteral("[0] connecting to the source db..."));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("[0] Can not connect to the source db: ")), qPrintable(lines.at(1)));
    // The driver's error text must not repeat the password typed.
    QVERIFY(!lines.at(1).contains(QLatin1String("not-the-password")));
    // The dialog's own closing line is translated, as the Indonesian row shows.
    QCOMPARE(lines.last(), ended);
    QCOMPARE(m_answers->count(), 0);
    TestDatabase::dropCurrent();
}

void TestDialogConverter::buttonsAndEscapeClose_data()
{
    // how selects the way of closing: 0 presses OK, 1 Cancel, 2 sends Escape.
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << 0 << int(QDialog::Accepted);
    QTest::newRow("Cancel") << 1 << int(QDialog::Rejected);
    QTest::newRow("Escape") << 2 << int(QDialog::Rejected);
}

void TestDialogConverter::buttonsAndEscapeClose()
{
    QFETCH(int, how);
    QFETCH(int, result);
    DialogConverter dialog;
    dialog.show();
    if (how == 0)
        Form::press(&dialog, QDialogButtonBox::Ok);
    else if (how == 1)
        Form::press(&dialog, QDialogButtonBox::Cancel);
    else {
        // The dialog must be the active window for the Escape shortcut to reach it.
        QVERIFY(Form::activate(&dialog));
        Form::shortcut(&dialog, Qt::Key_Escape);
    }
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

void TestDialogConverter::menuAsksConfigurationGrant_data()
{
    QTest::addColumn<bool>("granted");
    QTest::newRow("granted") << true;
    QTest::newRow("refused") << false;
}

void TestDialogConverter::menuAsksConfigurationGrant()
{
    QFETCH(bool, granted);
    EntityUser user;
    user.setId(3);
    user.setUserName(QStringLiteral("kasir1"));
    AppContext::instance()->setUser(&user);
    // The two other grants are always given, so the refused row differs from the granted one only
    // in Configuration.
    for (const char *name : {"Company Profile", "Printer Config"})
        AppContext::instance()->addAccess(QLatin1String(name), 0, EntityAccess::ALL);
    if (granted)
        AppContext::instance()->addAccess(QStringLiteral("Configuration"), 0, EntityAccess::ALL);
    MainWindow window;
    // Answers recorded while the window was built are dropped, so the counts below cover only the
    // menu action.
    m_answers->clear();
    QStringList opened;
    // Every form that opens is recorded by class name and cancelled at once, so none stays open.
    FormDriver driver({[&opened](QDialog *form) {
        opened << form->metaObject()->className();
        Form::press(form, QDialogButtonBox::Cancel);
    }});
    window.findChild<QAction *>(QStringLiteral("actionConverter"))->trigger();
    QCOMPARE(opened, granted ? QStringList {"DialogConverter"} : QStringList());
    QCOMPARE(m_answers->count(), granted ? 0 : 1);
    if (!granted)
        QVERIFY2(m_answers->last().text.startsWith(QLatin1String("You don't have access.")),
                 qPrintable(m_answers->last().text));
    // Even when the dialog opens, it must be closed by the end.
    QCOMPARE(driver.formsLeftOpen(), 0);
}

QTEST_MAIN(TestDialogConverter)
#include "tst_dialogconverter.moc"
