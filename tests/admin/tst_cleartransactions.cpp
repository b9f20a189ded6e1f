/*
 * Tests the clear-transactions dialog, each case on a fresh database. init creates the database;
 * install fills it through the installer and DocumentsFixture; cleanup closes the dialog and drops
 * the database. Each case opens the dialog, types a backup path and presses the run button. It
 * then checks the message boxes that MessageBoxAnswers records, the status log, the row counts of
 * DocumentTables and the digests of every other table. The failure cases change the tools folder
 * and PATH, and put both back once the error box has arrived, so the next case finds the real
 * programs.
 */
#include "appcontext.h"
#include "dialogcleartransactions.h"
#include "documentsfixture.h"
#include "formdriver.h"
#include "hyxbusinesslogic.h"
#include "installerfixture.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "pgclientprogram.h"
#include "posbusinessregistry.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The documents, their lines and the stock card: what clearing empties.
const QStringList DocumentTables {"invoice_detail",    "invoice_makan_ditempat",
                                  "invoice_fast_food", "invoice_bawa_pulang",
                                  "invoice",           "makan_ditempat_detail",
                                  "makan_ditempat",    "bawa_pulang_detail",
                                  "bawa_pulang",       "komisi_agen_detail",
                                  "komisi_agen",       "piutang_detail",
                                  "piutang",           "purchase_order_detail",
                                  "purchase_order",    "acquisition_detail",
                                  "acquisition",       "credit_note_detail",
                                  "credit_note",       "payment_expense",
                                  "payment_invoice",   "payment",
                                  "stock_take",        "item_history"};

}

// Clearing transactions: the database the program works on is backed up
// first, and only a backup that succeeded lets the documents go; the master
// data, running numbers and opening-stock rows stay, and stock on hand still
// agrees with the stock card.
class TestClearTransactions : public QObject
{
    Q_OBJECT

private slots:
    // Test-mode standard paths keep the run out of the user's real locations, and the temporary
    // folder that holds the backups lives for the whole run.
    void initTestCase();
    void init();
    void cleanup();

    void showsTheConnectedDatabase();
    void browseAndEmptyFile_data();
    void browseAndEmptyFile();
    void backsUpThenClears();
    void failedBackupClearsNothing_data();
    void failedBackupClearsNothing();
    void failingBusinessIsCounted();

private:
    void openDialog();
    void install();
    QString status() const;
    // Every table but the documents', with its rows.
    QStringList keptTables() const;
    // A file name with a space, inside m_dir; cleanup removes it after each case.
    QString backupPath() const { return m_dir.filePath(QStringLiteral("before clearing.bak")); }

    QTemporaryDir m_dir;
    // Reset in cleanup before the database is dropped.
    std::unique_ptr<DialogClearTransactions> m_dialog;
    // Created anew in init, so each case counts only its own message boxes.
    std::unique_ptr<MessageBoxAnswers> m_answers;
};

void TestClearTransactions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    DocumentsFixture::registerModules();
}

void TestClearTransactions::init()
{
    // Each case starts from an empty database; only the cases that need documents call install().
    QVERIFY(TestDatabase::createFresh());
    m_answers = std::make_unique<MessageBoxAnswers>();
}

void TestClearTransactions::cleanup()
{
    // The dialog goes first, then AppContext's user is unset and clearMemory is called, so no case
    // inherits the previous one's state when the database is dropped.
    m_dialog.reset();
    m_answers.reset();
    QFile::remove(backupPath());
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestClearTransactions::openDialog()
{
    m_dialog = std::make_unique<DialogClearTransactions>();
    m_dialog->show();
    // Waits until the window is exposed, so that key clicks and shortcuts reach it.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get(), PatientWait::Ms));
}

void TestClearTransactions::install()
{
    // Installs with mode 1 and then stores documents of every kind dated two days ago, so the
    // stock checks that start three days back cover them.
    InstallerFixture::install(1);
    QString error;
    QVERIFY2(DocumentsFixture::storeEveryKind(QDate::currentDate().addDays(-2), &error), qPrintable(error));
    // Guards the later checks: clearing tables that were already empty would prove nothing.
    for (const QString &table : {QStringLiteral("invoice"), QStringLiteral("acquisition"), QStringLiteral("stock_take"),
                                 QStringLiteral("item_history")})
        QVERIFY(InstallerFixture::count(QStringLiteral("select count(*) from ") + table) > 0);
}

QString TestClearTransactions::status() const
{
    // Reads the dialog's status log, where the dump and each business write their lines.
    return m_dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtBackupStatus"))->toPlainText();
}

QStringList TestClearTransactions::keptTables() const
{
    // Section 0 of a digest line is its table name: a line that begins "invoice " is dropped, and
    // one that begins "keytable " is kept.
    QStringList kept;
    for (const QString &line : DocumentsFixture::tableDigests()) {
        if (!DocumentTables.contains(line.section(QLatin1Char(' '), 0, 0)))
            kept << line;
    }
    return kept;
}

void TestClearTransactions::showsTheConnectedDatabase()
{
    openDialog();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Clear Transactions Dialog"));
    // Each field must show the test connection's value and ignore typing.
    const QList<QPair<const char *, QString>> fields {{"txtDBHost", TestDatabase::host()},
                                                      {"txtDBName", TestDatabase::currentName()},
                                                      {"txtDBUser", TestDatabase::user()},
                                                      {"txtDBPassword", TestDatabase::password()},
                                                      {"txtDBPort", QString::number(TestDatabase::port())}};
    for (const auto &field : fields) {
        QLineEdit *edit = Form::edit(m_dialog.get(), field.first);
        QCOMPARE(edit->text(), field.second);
        // What is backed up is what is cleared: the fields only show it.
        QVERIFY(edit->isReadOnly());
        // A typed x must leave the read-only text exactly as it was.
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(edit->text(), field.second);
    }
    // The password stays masked even though it cannot be edited.
    QCOMPARE(Form::edit(m_dialog.get(), "txtDBPassword")->echoMode(), QLineEdit::Password);
    // Close hides the dialog without starting anything.
    Form::press(m_dialog.get(), QDialogButtonBox::Close);
    QVERIFY(!m_dialog->isVisible());
}

void TestClearTransactions::browseAndEmptyFile_data()
{
    // Two rows: a file picked in the file dialog, and a cancelled dialog. In both cases the result
    // replaces the path typed before, so a cancel leaves the field empty.
    QTest::addColumn<QString>("chosen");
    QTest::newRow("file chosen") << QStringLiteral("/tmp/shop.bak");
    QTest::newRow("cancelled") << QString();
}

void TestClearTransactions::browseAndEmptyFile()
{
    QFETCH(QString, chosen);
    // A one-row invoice table is enough to see whether anything was cleared, so no install is
    // needed.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table invoice (id integer)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into invoice values (1)")));
    openDialog();
    // A path is typed first to show that browsing overwrites it either way.
    Form::type(m_dialog.get(), "txtOutputFile", QStringLiteral("/tmp/before.bak"));
    FormDriver driver;
    // Answers the form that btnBrowse opens. It must be a QFileDialog; its file name field is
    // filled and accepted, or the dialog is rejected when no file is chosen.
    driver.onNextForm([chosen](QDialog *picker) {
        QVERIFY(qobject_cast<QFileDialog *>(picker));
        if (chosen.isEmpty()) {
            picker->reject();
            return;
        }
        picker->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(chosen);
        picker->accept();
    });
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnBrowse"))->click();
    // Exactly one form was handled, so the button opened the file dialog once.
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(Form::text(m_dialog.get(), "txtOutputFile"), chosen);
    // Only the cancelled row goes on, with the field now empty.
    if (!chosen.isEmpty())
        return;
    // Without a file nothing starts and nothing is cleared.
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackupAndClearTransactions"))->click();
    // An empty path gets an info box and no QProcess child, so pg_dump never started.
    QCOMPARE(m_answers->texts(), QStringList {QStringLiteral("Info: Enter a valid backup file path")});
    QCOMPARE(m_dialog->findChildren<QProcess *>().size(), 0);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from invoice")), 1);
}

void TestClearTransactions::backsUpThenClears()
{
    install();
    const QDate first = QDate::currentDate().addDays(-3);
    // Stock on hand agrees with the stock card before clearing; the same check afterwards shows
    // that clearing kept the two in step.
    QCOMPARE(DocumentsFixture::stockDisagreements(first, QDate::currentDate()), QStringList());
    const QStringList keptBefore = keptTables();
    // The running numbers as one string of name=next pairs, joined with commas and ordered by key
    // name, so that row order cannot change the comparison.
    const QString numbersBefore =
        TestDatabase::scalar(QStringLiteral("select string_agg(key_name || '=' || next_id, ',' order by key_name) "
                                            "from keytable"))
            .toString();

    openDialog();
    Form::type(m_dialog.get(), "txtOutputFile", backupPath());
    auto *run = m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackupAndClearTransactions"));
    // Alt+B presses the run button. While the job runs the button is disabled, unless the job has
    // already finished and answered.
    Form::shortcut(m_dialog.get(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(!run->isEnabled() || m_answers->count() > 0);
    // The job runs on in the background; this waits for its message box.
    QTRY_VERIFY_WITH_TIMEOUT(m_answers->count() > 0, PatientWait::Ms);
    QCOMPARE(m_answers->texts(), QStringList {QStringLiteral("Info: Done.")});
    // On success the box text is "Done. " with a trailing space, unlike "Done. Error: 2" when
    // businesses fail.
    QCOMPARE(m_answers->last().text, QStringLiteral("Done. "));
    QVERIFY(run->isEnabled());

    // One line per business of both registries, each cleared.
    const QString shown = status();
    // The dump comes first in the log, and its exit line reports code 0.
    QVERIFY2(shown.startsWith(QStringLiteral("dumping your db...\npg_dump started...\n")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("process exited with code: 0 , status: 0\n")), qPrintable(shown));
    // Businesses of both registries together; each must have its own [ok] line.
    QList<HYXBusinessLogic *> businesses = PosBusinessRegistry::instance()->getAll();
    businesses += KovarBusinessRegistry::instance()->getAll();
    for (const HYXBusinessLogic *business : qAsConst(businesses)) {
        const QString line = QStringLiteral("resetting transactions: %1 [ok]\n").arg(business->getName());
        QVERIFY2(shown.contains(line), qPrintable(line + shown));
    }
    QVERIFY(!shown.contains(QStringLiteral("[error]")));
    // The password handed to pg_dump must not appear in the log.
    QVERIFY(!shown.contains(TestDatabase::password()));

    for (const QString &table : DocumentTables)
        QVERIFY2(InstallerFixture::count(QStringLiteral("select count(*) from ") + table) == 0, qPrintable(table));
    // Opening stock stays, at nothing; everything else is kept as it was.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from stok_awal")), 4);
    // None of the remaining rows keeps a nonzero jumlah or harga_amount.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from stok_awal where jumlah <> 0 "
                                                    "or harga_amount <> 0")),
             0);
    // The values of the stok_awal rows change, so its digest is left out of the comparison; the
    // negative lookahead drops only the lines that begin "stok_awal ".
    const auto withoutOpeningStock = [](QStringList tables) {
        return tables.filter(QRegularExpression(QStringLiteral("^(?!stok_awal )")));
    };
    QCOMPARE(withoutOpeningStock(keptTables()), withoutOpeningStock(keptBefore));
    // Clearing must leave the running numbers unchanged.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(key_name || '=' || next_id, ',' order by "
                                                 "key_name) from keytable"))
                 .toString(),
             numbersBefore);
    QCOMPARE(DocumentsFixture::stockDisagreements(first, QDate::currentDate()), QStringList());

    // The backup holds the documents that are gone.
    QProcess list;
    // pg_restore with -a -t invoice -f - prints only the invoice data of the backup to standard
    // output and restores nothing.
    list.start(PgClientProgram::programFile(QStringLiteral("pg_restore")),
               {QStringLiteral("-a"), QStringLiteral("-t"), QStringLiteral("invoice"), QStringLiteral("-f"),
                QStringLiteral("-"), backupPath()});
    QVERIFY(list.waitForFinished(PatientWait::Ms));
    const QString data = QString::fromUtf8(list.readAllStandardOutput());
    // Both the COPY header and row content are required, because a header alone would also come
    // from an empty table.
    QVERIFY2(data.contains(QStringLiteral("COPY public.invoice ")), qPrintable(data));
    QVERIFY2(data.contains(QStringLiteral("TRD")), qPrintable(data));
}

void TestClearTransactions::failedBackupClearsNothing_data()
{
    // Three ways the backup can fail: an output folder that does not exist, no pg_dump anywhere,
    // and a pg_dump that writes part of the file and then exits with 1. reason is the start of the
    // single error box's text.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file that cannot be written")
        << "output"
        << "The backup file /nonexistent folder/x.bak cannot be written: no new file can be made in its folder "
           "/nonexistent folder (No such file or directory).";
    QTest::newRow("no pg_dump") << "no programs"
                                << "pg_dump could not be started: ";
    QTest::newRow("backup that fails after it began writing")
        << "midway"
        << "pg_dump ended with exit code 1.\npg_dump: error: connection to server was lost";
}

void TestClearTransactions::failedBackupClearsNothing()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    install();
    // Digests of every table before the run; after a failed backup all of them must be equal.
    const QStringList before = DocumentsFixture::tableDigests();

    // Made the tools folder and the only PATH entry in the no-programs row, so that no pg_dump can
    // be found; it holds the fake script in the midway row.
    QTemporaryDir tools;
    // Both are saved so they can be put back after the answer arrives.
    const QString previousTools = PgClientProgram::toolsFolder();
    const QByteArray previousPath = qgetenv("PATH");
    if (failure == QLatin1String("no programs")) {
        PgClientProgram::setToolsFolder(tools.path());
        qputenv("PATH", tools.path().toUtf8());
    }
    // Writes some of the backup before the connection goes.
    if (failure == QLatin1String("midway")) {
        // The script looks through its arguments and writes into the one that follows -f, whatever
        // file name the dialog passes, then prints the error line and exits with 1.
        QFile fake(QDir(tools.path()).filePath(QStringLiteral("pg_dump")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("#!/bin/sh\nfor a in \"$@\"; do [ \"$prev\" = -f ] && printf 'PGDMP part' > \"$a\"; prev=\"$a\"; "
                   "done\necho 'pg_dump: error: connection to server was lost'\nexit 1\n");
        fake.close();
        // Without the owner's execute bit the script could not start, and the row would repeat the
        // no-programs case.
        QVERIFY(fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner));
        // programFile prefers an executable in the tools folder, so PATH need not change for this
        // row.
        PgClientProgram::setToolsFolder(tools.path());
    }
    // The backup of the last clearing, which a failed one must not spoil.
    const QByteArray earlier("PGDMP the backup before");
    QFile file(backupPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(earlier);
    file.close();
    openDialog();
    Form::type(m_dialog.get(), "txtOutputFile",
               failure == QLatin1String("output") ? QStringLiteral("/nonexistent folder/x.bak") : backupPath());
    auto *run = m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackupAndClearTransactions"));
    run->click();
    // After the box arrives, a short wait lets any later step show up before the state is checked.
    QTRY_VERIFY_WITH_TIMEOUT(m_answers->count() > 0, PatientWait::Ms);
    QTest::qWait(300);
    // Put back before the checks, so that a failing check cannot leave later cases without the
    // real tools.
    PgClientProgram::setToolsFolder(previousTools);
    qputenv("PATH", previousPath);

    // Exactly one box: the error, with no "Done" after it.
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().title, QStringLiteral("Error"));
    // Only the start is compared; the no-pg_dump row's text goes on with the process's own reason.
    QVERIFY2(m_answers->last().text.startsWith(reason), qPrintable(m_answers->last().text));
    // No business was reached.
    QVERIFY(!status().contains(QStringLiteral("resetting transactions")));
    QCOMPARE(DocumentsFixture::tableDigests(), before);
    // The user may try again.
    QVERIFY(run->isEnabled());
    // The earlier backup keeps its bytes, even in the row where pg_dump wrote part of a file.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    // No other file, hidden ones included, remains in the folder, so the partial output did not
    // stay behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList {QFileInfo(backupPath()).fileName()});
}

void TestClearTransactions::failingBusinessIsCounted()
{
    install();
    // Two businesses cannot clear their tables.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table stock_take")));
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table purchase_order_detail rename to purchase_order_lines")));
    openDialog();
    Form::type(m_dialog.get(), "txtOutputFile", backupPath());
    m_dialog->findChild<QPushButton *>(QStringLiteral("btnBackupAndClearTransactions"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_answers->count() > 0, PatientWait::Ms);
    // The count in the box is the number of businesses that failed: 2 here.
    QCOMPARE(m_answers->last().text, QStringLiteral("Done. Error: 2"));
    const QString shown = status();
    QVERIFY2(shown.contains(QStringLiteral("resetting transactions: Inventory [error]\n")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("resetting transactions: Purchase Order [error]\n")), qPrintable(shown));
    // The others went on.
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from invoice")), 0);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from acquisition")), 0);
}

QTEST_MAIN(TestClearTransactions)
#include "tst_cleartransactions.moc"
