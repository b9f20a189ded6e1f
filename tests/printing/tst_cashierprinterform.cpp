/*
 * Opens the cashier printer form through the launcher the main window uses, and checks what the
 * form shows from the stored "cashier_printer" row and what Save, Cancel or a refused save leave
 * in the database. Each test seeds the row with PrinterRows and gives a FormDriver a callback that
 * reads or edits the dialog's widgets by object name and then presses a button. It then calls
 * launch() and, once launch() returns, checks the values the callback collected and the stored
 * row. MessageBoxAnswers collects any message box the form raises, so tests can count them and
 * compare their title and text. init and cleanup give each test function a fresh database, so no
 * row, error or user carries over between tests.
 */
#include "actionbindings.h"
#include "appcontext.h"
#include "businessprinterconfig.h"
#include "cupsprintbackend.h"
#include "dialogcashierandkitchenprinter.h"
#include "dialoglaunchers.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "printerrows.h"
#include "printserverbounds.h"
#include "printingmodule.h"
#include "rawsocketprinter.h"
#include "securitymodule.h"
#include "silentprintserver.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

// The cashier printer form as the main window opens it: on the stored
// "cashier_printer" row, saved by Save, left alone by Cancel.
class TestCashierPrinterForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, runs init before and cleanup after every test function, and
    // feeds each _data slot's rows to the test of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void boundToTheMenuEntry();
    void showsTheStoredRow_data();
    void showsTheStoredRow();
    void savesWhatWasChosen();
    void notesTheFormKeeps_data();
    void notesTheFormKeeps();
    void cancelKeepsTheRow();
    void failedSaveKeepsFormOpen();
    void missingRowIsCreatedBySave();
    void missingPrinterTypeIsRefused();
    void listsThePrintServersQueues();
    void opensWhileThePrintServerIsSilent_data();
    void opensWhileThePrintServerIsSilent();

private:
    // Looks up the launcher under the same dialog name the menu binding gives (see
    // boundToTheMenuEntry) and calls it at once; tests assume the registrations in initTestCase
    // have already run.
    static void launch() { DialogLaunchers::get(QStringLiteral("DialogCashierAndKitchenPrinter"))(); }
    // Builds a full stored row. Only the first five fields vary, so tests can check that a field
    // the test never touches, such as format, survives Save.
    static QJsonObject row(const QString &printer, const QString &type, const QString &copies, const QString &cutter,
                           const QString &columns);
    // The stored row the form tests start from: queue "Bar", one copy, cutter on.
    static QJsonObject barRow()
    {
        return row(QStringLiteral("Bar"), QStringLiteral("STAR-TSP100"), QStringLiteral("1"), QStringLiteral("Yes"),
                   QStringLiteral("40"));
    }
};

QJsonObject TestCashierPrinterForm::row(const QString &printer, const QString &type, const QString &copies,
                                        const QString &cutter, const QString &columns)
{
    // Numbers are stored as strings too, which is why the tests read every saved value with
    // toString() before comparing.
    return QJsonObject {{QStringLiteral("printer_name"), printer},
                        {QStringLiteral("printer_type"), type},
                        {QStringLiteral("no_of_copy"), copies},
                        {QStringLiteral("auto_cutter"), cutter},
                        {QStringLiteral("column_paper"), columns},
                        {QStringLiteral("no_of_blank_lines"), QStringLiteral("3")},
                        {QStringLiteral("notes"), QStringLiteral("Thank you")},
                        {QStringLiteral("format"), QStringLiteral("{receipt}")}};
}

// Module registration happens once for the whole run, before any launcher or binding is looked up.
void TestCashierPrinterForm::initTestCase()
{
    registerSecurityModule();
    registerPrintingModule();
}

void TestCashierPrinterForm::init()
{
    // Stops the test at once if no fresh database can be made, rather than letting it run against
    // a previous test's rows.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrinterRows::createTables(EntityAccess::ALL));
}

void TestCashierPrinterForm::cleanup()
{
    // A failed save can leave errors on the shared printer config; clearing them keeps one test's
    // failure from showing up in the next.
    PosBusinessRegistry::instance()->getPrinterConfig()->clearErrors();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestCashierPrinterForm::boundToTheMenuEntry()
{
    // The main window asks "Printer Config" key 0 before it runs the launcher.
    const ActionBindings::Binding binding = ActionBindings::get(QStringLiteral("actionPrinter_Kasir"));
    QCOMPARE(binding.businessName, QStringLiteral("Printer Config"));
    QCOMPARE(binding.dialogName, QStringLiteral("DialogCashierAndKitchenPrinter"));
    // The binding's dialog name must resolve to a launcher, or the menu entry would open nothing.
    QVERIFY(DialogLaunchers::get(binding.dialogName));
}

void TestCashierPrinterForm::showsTheStoredRow_data()
{
    // Each row gives the stored row and the values the form is expected to show for it; columns is
    // an int because it is read from a spin box.
    QTest::addColumn<QJsonObject>("stored");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("cutter");
    QTest::addColumn<int>("columns");

    // A queue name this machine does not have still shows as stored, as the last item of the
    // printer list.
    QTest::newRow("as stored") << row(QStringLiteral("POS-80 missing"), QStringLiteral("GENERIC-ESC-POS"),
                                      QStringLiteral("2"), QStringLiteral("No"), QStringLiteral("42"))
                               << "POS-80 missing"
                               << "GENERIC-ESC-POS"
                               << "2"
                               << "No" << 42;
    // Values the lists do not hold fall back to their first items: "no such type" shows
    // EPSON-TM-U220 and "9" copies shows "1". Lowercase "yes" does not match the "Yes" item, so
    // the first item's data "Yes" stays. The text "abc" gives a column count of 0.
    QTest::newRow("unknown values keep the first items")
        << row(QStringLiteral("Bar"), QStringLiteral("no such type"), QStringLiteral("9"), QStringLiteral("yes"),
               QStringLiteral("abc"))
        << "Bar"
        << "EPSON-TM-U220"
        << "1"
        << "Yes" << 0;
    // A stored width of 120 is expected to show as 99, the most the column box takes, and is then
    // saved as "99".
    QTest::newRow("wide paper is cut to the box")
        << row(QStringLiteral("Bar"), QStringLiteral("STAR-TSP100"), QStringLiteral("5"), QStringLiteral("Yes"),
               QStringLiteral("120"))
        << "Bar"
        << "STAR-TSP100"
        << "5"
        << "Yes" << 99;
}

// The form is saved without any edit, so the saved row must equal what it showed, including
// fallback values such as "0" columns for "abc".
void TestCashierPrinterForm::showsTheStoredRow()
{
    QFETCH(QJsonObject, stored);
    QFETCH(QString, printer);
    QFETCH(QString, type);
    QFETCH(QString, copies);
    QFETCH(QString, cutter);
    QFETCH(int, columns);
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), stored) > 0);

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    int printerIndex = -1;
    int printerCount = -1;
    driver.onNextForm([&](QDialog *form) {
        auto printers = form->findChild<QComboBox *>(QStringLiteral("ddlPrinter"));
        printerIndex = printers->currentIndex();
        printerCount = printers->count();
        // Reads every field in a fixed order that matches the expected list below, starting with
        // the window title.
        shown << form->windowTitle() << printers->currentText()
              << form->findChild<QComboBox *>(QStringLiteral("ddlPrinterType"))->currentText()
              << form->findChild<QComboBox *>(QStringLiteral("ddlNoCopy"))->currentText()
              << form->findChild<QComboBox *>(QStringLiteral("ddlAutoCut"))->currentData().toString()
              << QString::number(form->findChild<QSpinBox *>(QStringLiteral("txtCol"))->value())
              << QString::number(form->findChild<QSpinBox *>(QStringLiteral("txtBlankLines"))->value())
              << form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText();
        Form::press(form, QDialogButtonBox::Save);
    });
    launch();

    // Exactly one form must have opened; a second dialog would mean the launcher opened something
    // else as well.
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shown,
             (QStringList {QStringLiteral("Cashier Printer Form"), printer, type, copies, cutter,
                           QString::number(columns), QStringLiteral("3"), QStringLiteral("Thank you")}));
    // A queue this machine does not have is added last and chosen.
    QCOMPARE(printerIndex, printerCount - 1);
    // A plain Save of a valid row must raise no message box.
    QCOMPARE(answers.count(), 0);
    // Save writes what the form showed, and keeps what it does not show.
    const QJsonObject saved = PrinterRows::stored(QStringLiteral("cashier_printer"));
    QCOMPARE(saved.value(QStringLiteral("printer_name")).toString(), printer);
    QCOMPARE(saved.value(QStringLiteral("printer_type")).toString(), type);
    QCOMPARE(saved.value(QStringLiteral("no_of_copy")).toString(), copies);
    QCOMPARE(saved.value(QStringLiteral("auto_cutter")).toString(), cutter);
    QCOMPARE(saved.value(QStringLiteral("column_paper")).toString(), QString::number(columns));
    // format is not on the form, yet Save must keep its stored value.
    QCOMPARE(saved.value(QStringLiteral("format")).toString(), QStringLiteral("{receipt}"));
}

void TestCashierPrinterForm::savesWhatWasChosen()
{
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), barRow()) > 0);
    MessageBoxAnswers answers;
    FormDriver driver;
    bool closed = false;
    driver.onNextForm([&](QDialog *form) {
        auto printers = form->findChild<QComboBox *>(QStringLiteral("ddlPrinter"));
        // The printer list takes a typed name that is not one of its items, and Save must store
        // that text as it stands.
        printers->setCurrentText(QStringLiteral("Typed Queue"));
        Form::choose(form, "ddlPrinterType", QStringLiteral("GENERIC-ESC-POS"));
        Form::choose(form, "ddlAutoCut", QStringLiteral("No"));
        Form::choose(form, "ddlNoCopy", QStringLiteral("4"));
        form->findChild<QSpinBox *>(QStringLiteral("txtBlankLines"))->setValue(7);
        form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))
            ->setPlainText(QStringLiteral("Terima kasih\nCome again"));
        Form::press(form, QDialogButtonBox::Save);
        // Read right after Save: a successful save must have hidden the form before the callback
        // returns.
        closed = !form->isVisible();
    });
    launch();

    QVERIFY(closed);
    QCOMPARE(answers.count(), 0);
    const QJsonObject saved = PrinterRows::stored(QStringLiteral("cashier_printer"));
    QCOMPARE(saved.value(QStringLiteral("printer_name")).toString(), QStringLiteral("Typed Queue"));
    QCOMPARE(saved.value(QStringLiteral("printer_type")).toString(), QStringLiteral("GENERIC-ESC-POS"));
    QCOMPARE(saved.value(QStringLiteral("auto_cutter")).toString(), QStringLiteral("No"));
    QCOMPARE(saved.value(QStringLiteral("no_of_copy")).toString(), QStringLiteral("4"));
    QCOMPARE(saved.value(QStringLiteral("no_of_blank_lines")).toString(), QStringLiteral("7"));
    // The newline in these notes is accepted, which the control-character rows of
    // notesTheFormKeeps rely on.
    QCOMPARE(saved.value(QStringLiteral("notes")).toString(), QStringLiteral("Terima kasih\nCome again"));
    // Save updates the existing row and must not add a second one.
    QCOMPARE(PrinterRows::rowCount(QStringLiteral("cashier_printer")), 1);
}

void TestCashierPrinterForm::notesTheFormKeeps_data()
{
    // An empty message means the notes are expected to be stored; otherwise it is the exact text
    // of the refusal box.
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("message"); // empty: stored

    // The notes are kept as text, of any length.
    QTest::newRow("long notes") << QString(2000, QLatin1Char('x')) << QString();
    // Holds an escape character (0x1b) after ordinary text.
    QTest::newRow("drawer kick") << QStringLiteral("Terima kasih\x1b"
                                                   "p0")
                                 << QStringLiteral("The notes may not hold control characters\r\n");
    // The control character 0x1d follows a newline, so the check must cover every line, while the
    // newline itself stays allowed.
    QTest::newRow("paper cut on a second line")
        << QStringLiteral("Terima kasih\n\x1dV") << QStringLiteral("The notes may not hold control characters\r\n");
}

// Notes holding characters a printer takes as commands are refused, naming
// the field; the stored row keeps its notes.
void TestCashierPrinterForm::notesTheFormKeeps()
{
    QFETCH(QString, notes);
    QFETCH(QString, message);
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), barRow()) > 0);
    const QString before =
        PrinterRows::stored(QStringLiteral("cashier_printer")).value(QStringLiteral("notes")).toString();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        Form::choose(form, "ddlPrinterType", QStringLiteral("GENERIC-ESC-POS"));
        // Pastes the text, so the notes arrive the way a user would paste them rather than being
        // set directly.
        QVERIFY(Form::paste(form, "txtNotes", notes));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        // A refused save leaves the form open, so Cancel closes it and lets launch() return.
        if (stayedOpen)
            Form::press(form, QDialogButtonBox::Cancel);
    });
    launch();

    const QString stored =
        PrinterRows::stored(QStringLiteral("cashier_printer")).value(QStringLiteral("notes")).toString();
    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        // Exactly one message box, with the exact text, must have been raised for the refusal.
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        // A refused save must leave the notes read before the form opened.
        QCOMPARE(stored, before);
        return;
    }
    QVERIFY(!stayedOpen);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(stored, notes);
}

void TestCashierPrinterForm::cancelKeepsTheRow()
{
    const QJsonObject before = barRow();
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), before) > 0);
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        Form::choose(form, "ddlNoCopy", QStringLiteral("3"));
        // Escape rejects the QDialog, so the changed copy count must never be written.
        QTest::keyClick(form, Qt::Key_Escape);
    });
    launch();

    QCOMPARE(driver.formsHandled(), 1);
    // The whole row is compared, so no field may change on Cancel.
    QCOMPARE(PrinterRows::stored(QStringLiteral("cashier_printer")), before);
}

void TestCashierPrinterForm::failedSaveKeepsFormOpen()
{
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), barRow()) > 0);
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        // Another station saved the row since the form read it.
        QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set version = version + 1")));
        form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("New notes"));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        // The user's edit must still be in the form after the refusal, so nothing typed is lost.
        kept = form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText();
        Form::press(form, QDialogButtonBox::Cancel);
    });
    launch();

    QVERIFY(stayedOpen);
    QCOMPARE(kept, QStringLiteral("New notes"));
    QCOMPARE(answers.count(), 1);
    // The title is "Error!", unlike the "Error" of the missing printer type check.
    QCOMPARE(answers.last().title, QStringLiteral("Error!"));
    QVERIFY(!answers.last().text.isEmpty());
    // The stored notes keep the seeded "Thank you", not the edit.
    QCOMPARE(PrinterRows::stored(QStringLiteral("cashier_printer")).value(QStringLiteral("notes")).toString(),
             QStringLiteral("Thank you"));
}

void TestCashierPrinterForm::missingRowIsCreatedBySave()
{
    MessageBoxAnswers answers;
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        form->findChild<QComboBox *>(QStringLiteral("ddlPrinter"))->setCurrentText(QStringLiteral("POS-58"));
        Form::press(form, QDialogButtonBox::Save);
    });
    launch();

    QCOMPARE(answers.count(), 0);
    QCOMPARE(PrinterRows::rowCount(QStringLiteral("cashier_printer")), 1);
    const QJsonObject saved = PrinterRows::stored(QStringLiteral("cashier_printer"));
    QCOMPARE(saved.value(QStringLiteral("printer_name")).toString(), QStringLiteral("POS-58"));
    // Defaults expected when no row exists: type EPSON-TM-U220, 40 columns and 4 blank lines.
    QCOMPARE(saved.value(QStringLiteral("printer_type")).toString(), QStringLiteral("EPSON-TM-U220"));
    QCOMPARE(saved.value(QStringLiteral("column_paper")).toString(), QStringLiteral("40"));
    QCOMPARE(saved.value(QStringLiteral("no_of_blank_lines")).toString(), QStringLiteral("4"));
}

void TestCashierPrinterForm::missingPrinterTypeIsRefused()
{
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), barRow()) > 0);
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        // The chosen type was deleted after the form listed it.
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from printer_type where printer_type = 'STAR-TSP100'")));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        // Save refused and left the form open, so reject() closes it for launch() to return.
        form->reject();
    });
    launch();

    QVERIFY(stayedOpen);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    // Matched exactly, including the trailing "\r\n".
    QCOMPARE(answers.last().text, QStringLiteral("Choose a printer type\r\n"));
    QCOMPARE(PrinterRows::stored(QStringLiteral("cashier_printer")).value(QStringLiteral("printer_type")).toString(),
             QStringLiteral("STAR-TSP100"));
}

void TestCashierPrinterForm::listsThePrintServersQueues()
{
    QString why;
    // Fails rather than skips when no test print server is set up, giving the reason filled in by
    // testServerSet.
    if (!RawSocketPrinter::testServerSet(&why))
        QFAIL(qPrintable(why));
    const PrintServerBounds bounds;
    // The process id makes the queue name unique to this test process.
    RawSocketPrinter queue(QStringLiteral("kovar_form_%1").arg(QCoreApplication::applicationPid()));
    QString error;
    QVERIFY2(queue.install(&error), qPrintable(error));
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), barRow()) > 0);
    FormDriver driver;
    QStringList printers;
    bool noted = true;
    driver.onNextForm([&](QDialog *form) {
        auto list = form->findChild<QComboBox *>(QStringLiteral("ddlPrinter"));
        for (int i = 0; i < list->count(); ++i)
            printers << list->itemData(i).toString();
        auto label = form->findChild<QLabel *>(QStringLiteral("lblPrintServer"));
        // Stays true if the label is missing or shown, so the later check passes only when the
        // label exists and is hidden.
        noted = !label || label->isVisibleTo(form);
        Form::press(form, QDialogButtonBox::Cancel);
    });
    launch();
    QCOMPARE(driver.formsHandled(), 1);
    QVERIFY2(printers.contains(queue.queueName()), qPrintable(printers.join(QLatin1Char(','))));
    // Nothing to say about a print server that lists its queues.
    QVERIFY(!noted);
    // "Bar" is not a queue on the server, so it is appended after the server's queues.
    QCOMPARE(printers.last(), QStringLiteral("Bar"));
}

void TestCashierPrinterForm::opensWhileThePrintServerIsSilent_data()
{
    // The kind is carried as int and cast back in the test, so no metatype has to be registered
    // for the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("hung") << int(SilentPrintServer::Hung) << QStringLiteral("did not answer within");
    QTest::newRow("not running") << int(SilentPrintServer::NotRunning) << QStringLiteral("could not be reached");
}

// The form says why it lists no more than the stored queue, naming the
// server it tried.
void TestCashierPrinterForm::opensWhileThePrintServerIsSilent()
{
    QFETCH(int, kind);
    QFETCH(QString, why);
    QVERIFY(PrinterRows::addRow(QStringLiteral("cashier_printer"), barRow()) > 0);
    // Stands in as the print server the form queries and answers it in the given way; it must be
    // listening before the form opens.
    SilentPrintServer server(static_cast<SilentPrintServer::Kind>(kind));
    QVERIFY(server.isListening());
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList printers;
    QString note;
    driver.onNextForm([&](QDialog *form) {
        auto list = form->findChild<QComboBox *>(QStringLiteral("ddlPrinter"));
        for (int i = 0; i < list->count(); ++i)
            printers << list->itemData(i).toString();
        auto label = form->findChild<QLabel *>(QStringLiteral("lblPrintServer"));
        if (label && label->isVisibleTo(form))
            note = label->text();
        // Save is pressed to check that an unreachable server does not block saving the stored
        // queue.
        Form::press(form, QDialogButtonBox::Save);
    });
    launch();
    QCOMPARE(driver.formsHandled(), 1);
    // With the stored queue to choose (how long it takes is bench_printing's).
    QCOMPARE(printers, QStringList {QStringLiteral("Bar")});
    // For a hung server the note starts "The printers of the print server cannot be listed: The
    // print server ", then the server's name, a space and "did not answer within".
    QVERIFY2(note.startsWith(QStringLiteral("The printers of the print server cannot be listed: The print server ")
                             + server.name() + QLatin1Char(' ') + why),
             qPrintable(note));
    QCOMPARE(PrinterRows::stored(QStringLiteral("cashier_printer")).value(QStringLiteral("printer_name")).toString(),
             QStringLiteral("Bar"));
    // The problem is reported on the label only, never as a message box.
    QCOMPARE(answers.count(), 0);
}

// Creates the application object Qt Test needs and runs every private slot above.
QTEST_MAIN(TestCashierPrinterForm)
#include "tst_cashierprinterform.moc"
