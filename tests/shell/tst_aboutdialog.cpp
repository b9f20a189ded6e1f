/*
 * Drives the About dialog through QtTest and checks what it shows and how it closes. The version
 * label is checked with and without an installer version, and the build label is checked for its
 * date form. Three ways of closing must all end as rejected. The license text must name exactly
 * what is credited. AdminServices::installerVersion is a shared static hook that one data row
 * sets, so cleanup resets it after every row. Each test builds its own DialogAbout and finds
 * widgets by object name, so renaming a widget in the form breaks these lookups.
 */
#include "adminservices.h"
#include "dialogabout.h"
#include "patientwait.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void showsVersionAndBuild_data();
    void showsVersionAndBuild();
    void closingEndsTheDialog_data();
    void closingEndsTheDialog();
    void licensesNameWhatTheProgramUses_data();
    void licensesNameWhatTheProgramUses();
};

void TestAboutDialog::cleanup()
{
    // Runs after every data row; an empty function object sends the dialog down the no-installer
    // path, which the second row of showsVersionAndBuild expects.
    AdminServices::installerVersion = {};
}

void TestAboutDialog::showsVersionAndBuild_data()
{
    QTest::addColumn<bool>("withInstaller");
    QTest::addColumn<QString>("versionText");
    QTest::newRow("installer present") << true << QStringLiteral("Kovar POS beta 10 version: 1.1");
    QTest::newRow("no installer") << false << QStringLiteral("Kovar POS beta 10");
}

void TestAboutDialog::showsVersionAndBuild()
{
    QFETCH(bool, withInstaller);
    QFETCH(QString, versionText);
    // With the hook set, the expected label is the plain product text followed by " version: 1.1";
    // without it, only the plain text is expected.
    if (withInstaller)
        AdminServices::installerVersion = [] { return 1.1; };

    DialogAbout dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About KovarPOS"));
    QCOMPARE(dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex(), 0);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), versionText);
    const QString build = dialog.findChild<QLabel *>(QStringLiteral("lblBuild"))->text();
    // Only the form is checked, since the date changes with each build: a capitalised three-letter
    // month, a day that is space-padded or starts with 1 to 3, a four-digit year and a time in
    // hours, minutes and seconds.
    const QRegularExpression shape(QStringLiteral("^Build date: [A-Z][a-z]{2} [ 123]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    QVERIFY2(shape.match(build).hasMatch(), qPrintable(build));
}

void TestAboutDialog::closingEndsTheDialog_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("window close") << QStringLiteral("window");
}

void TestAboutDialog::closingEndsTheDialog()
{
    QFETCH(QString, how);
    DialogAbout dialog;
    dialog.show();
    // Waits up to PatientWait::Ms for the window to be mapped; mouse and key events sent before
    // that could be lost.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms));
    // All three routes must end hidden and rejected: Close has the reject role in
    // QDialogButtonBox, Escape calls reject, and closing a QDialog's window rejects it.
    if (how == QLatin1String("button"))
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Close),
                          Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestAboutDialog::licensesNameWhatTheProgramUses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("credited");
    // What the program links or loads: Qt with its WebKit, libpq behind the
    // QPSQL driver, libcups behind printing.
    QTest::newRow("Qt") << QStringLiteral("Qt 5.15") << true;
    QTest::newRow("QtWebKit") << QStringLiteral("QtWebKit") << true;
    QTest::newRow("libpq") << QStringLiteral("libpq") << true;
    QTest::newRow("CUPS") << QStringLiteral("libcups") << true;
    // Nothing the program does not ship.
    QTest::newRow("jQuery") << QStringLiteral("jQuery") << false;
    QTest::newRow("Bootstrap") << QStringLiteral("Bootstrap") << false;
    QTest::newRow("Chart.js") << QStringLiteral("Chart.js") << false;
    QTest::newRow("Font Awesome") << QStringLiteral("Font Awesome") << false;
    QTest::newRow("LimeReport") << QStringLiteral("LimeReport") << false;
    QTest::newRow("Silk icons") << QStringLiteral("Silk") << false;
    QTest::newRow("background picture") << QStringLiteral("Background picture") << false;
    // The match is case-insensitive and by substring, so this row fails on any mention of the
    // phrase anywhere in the text.
    QTest::newRow("database server") << QStringLiteral("database server") << false;
}

void TestAboutDialog::licensesNameWhatTheProgramUses()
{
    QFETCH(QString, name);
    QFETCH(bool, credited);
    DialogAbout dialog;
    const auto *licenses = dialog.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
    QVERIFY(licenses);
    // A credited row passes if the name appears anywhere in any casing, so "Qt 5.15" is satisfied
    // by any longer text that contains it.
    QCOMPARE(licenses->toPlainText().contains(name, Qt::CaseInsensitive), credited);
    // Checked on every row, so every row also pins the text at exactly five occurrences of "
    // License" with its leading space; adding or removing a license notice changes this count.
    QCOMPARE(licenses->toPlainText().count(QStringLiteral(" License")), 5);
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
