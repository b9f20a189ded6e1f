// A backup and a restore as the database management dialog runs them
// (its Backup and Restore buttons, createdb then pg_restore, until its box
// says it is done) against pg_dump, createdb and pg_restore started directly
// with the same argument lists, to the same file and into a new database.
// The database holds 100,000 documents of every kind: the installer's
// tables and seed, one document of each kind stored through its business
// object, and the bulk copied from those in SQL with their lines. The sides
// take turns; each restore goes into a database of its own, dropped outside
// the timing, and the restored tables are compared with the source once.
// Prints the ratios at the end. With KOVAR_YEAR=1 the documents are added
// to a year's history. Needs the KOVAR_TEST_PG* variables (see README) and
// the PostgreSQL client programs (KOVAR_PG_TOOLS_DIR or PATH).

#include "appcontext.h"
#include "appinstallerwizard.h"
#include "dialogbackupdb.h"
#include "documentsfixture.h"
#include "formdriver.h"
#include "hyxsimpleencrypt.h"
#include "installerfixture.h"
#include "installmode.h"
#include "messageboxanswers.h"
#include "pgclientprogram.h"
#include "ratioreporter.h"
#include "testdatabase.h"
#include "yearhistory.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Documents copied from the stored ones, by header table; lines come along.
const QList<QPair<QString, int>> Bulk {{QStringLiteral("invoice"), 50000},
                                       {QStringLiteral("acquisition"), 15000},
                                       {QStringLiteral("purchase_order"), 10000},
                                       {QStringLiteral("credit_note"), 10000},
                                       {QStringLiteral("payment"), 10000},
                                       {QStringLiteral("stock_take"), 5000}};
// Ten minutes, the longest wait for a dialog run or a client program before it counts as failed.
constexpr int RunTimeoutMs = 600000;

// Points at main's temporary directory, which lives until main returns; both backup files are kept
// in it.
QTemporaryDir *folder = nullptr;
// Counts every target database made, so each restore, the check in restoredAlike included, gets a
// new name.
int restores = 0;
// Setup and benchmark errors collect here; main prints them and exits with 1 when any remain.
QStringList failures;

// Runs one statement on the default connection; on failure records the error with the first 200
// characters of the statement.
bool run(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    if (q.exec(sql))
        return true;
    failures << q.lastError().text() + QStringLiteral(" in ") + sql.left(200);
    return false;
}

// Returns the first column of each result row as text. Errors are not recorded: a failed query
// yields an empty list, so callers reading value(0) get an empty string.
QStringList column(const QString &sql)
{
    QStringList values;
    QSqlQuery q(QSqlDatabase::database());
    q.exec(sql);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// Installs as the first-run wizard does; a failed step shows only in the
// status texts.
bool install()
{
    // Each status line holding " error: " is added to failures.
    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Fresh);
    // Clears the current user and the in-memory cache after the installation.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    for (const auto &line : lines) {
        if (line.second.contains(QLatin1String(" error: ")))
            failures << line.second;
    }
    // Also false when failures already held entries before the call.
    return failures.isEmpty();
}

// The table's columns but its id, as a select list from alias a; text
// columns that a unique index holds get the copy's number appended.
QString copiedColumns(const QString &table, const QString &skip, QStringList *names)
{
    // Text-category columns in a unique index other than the primary key, the ones whose copied
    // values would collide.
    const QStringList unique = column(
        QStringLiteral("select a.attname from pg_index i join pg_attribute a on a.attrelid = i.indrelid and a.attnum = "
                       "any(i.indkey) join pg_type t on t.oid = a.atttypid where i.indrelid = '%1'::regclass and "
                       "i.indisunique and not i.indisprimary and t.typcategory = 'S'")
            .arg(table));
    // Every other column but id and skip, in table order; names receives them in the same order as
    // the select list, so the insert's column list and its values line up.
    const QStringList all = column(QStringLiteral("select column_name from information_schema.columns where "
                                                  "table_schema = 'public' and table_name = '%1' and column_name not "
                                                  "in ('id', '%2') order by ordinal_position")
                                       .arg(table, skip));
    QStringList select;
    for (const QString &name : all) {
        *names << name;
        // A unique text column gets the copy number appended: copy 3 of code 'INV1' becomes
        // 'INV1-3'. Other columns are copied as they are.
        select << (unique.contains(name) ? QStringLiteral("a.%1 || '-' || m.g").arg(name)
                                         : QStringLiteral("a.") + name);
    }
    return select.join(QStringLiteral(", "));
}

// Copies of the table's first row stored after the given id, each with the
// rows of its line and kind tables ("<table>_...", whose column
// "<table>_id" points at it).
bool copyDocuments(const QString &table, int copies, int after)
{
    // The template is the lowest id above after; when there is none, nothing was stored for this
    // table.
    const QString first = column(QStringLiteral("select min(id) from %1 where id > %2").arg(table).arg(after)).value(0);
    if (first.isEmpty()) {
        failures << QStringLiteral("nothing stored in ") + table;
        return false;
    }
    QStringList names;
    const QString select = copiedColumns(table, QString(), &names);
    const QString map = QStringLiteral("copy_") + table;
    // The map holds one row per copy, numbered g from 1, each with an id drawn from the table's
    // own serial sequence, so the sequence stays ahead of the copies. The insert joins the
    // template row with every map row, giving one copy per id. The temp table lasts for the
    // session, so each table can be copied only once per run.
    if (!run(QStringLiteral("create temp table %1 as select g, nextval(pg_get_serial_sequence('%2', 'id')) as id "
                            "from generate_series(1, %3) g")
                 .arg(map, table)
                 .arg(copies))
        || !run(QStringLiteral("insert into %1 (id, %2) select m.id, %3 from %1 a, %4 m where a.id = %5")
                    .arg(table, names.join(QStringLiteral(", ")), select, map, first)))
        return false;
    // Column by which line tables point at their document, e.g. invoice_id for invoice.
    const QString key = table + QStringLiteral("_id");
    // Its own line and kind tables only ("<table>_..."), not documents of
    // other kinds that refer to it.
    const QStringList lineTables = column(QStringLiteral("select table_name from information_schema.columns where "
                                                         "table_schema = 'public' and column_name = '%1' and "
                                                         "starts_with(table_name, '%2_')")
                                              .arg(key, table));
    // Each line of the template is copied once per copy and attached to that copy through m.id;
    // the key column is left out of copiedColumns and set explicitly.
    for (const QString &lines : lineTables) {
        QStringList lineNames;
        const QString lineSelect = copiedColumns(lines, key, &lineNames);
        if (!run(QStringLiteral("insert into %1 (%2, %3) select m.id, %4 from %1 a, %5 m where a.%2 = %6")
                     .arg(lines, key, lineNames.join(QStringLiteral(", ")), lineSelect, map, first)))
            return false;
    }
    // Refreshes statistics once the bulk rows are in.
    return run(QStringLiteral("analyze ") + table);
}

// Stores one document of each kind, then copies each Bulk table's new document the given number of
// times.
bool fill()
{
    // The documents stored here are copied, not those the database held
    // before (a year's history).
    QList<int> before;
    // The highest id in each Bulk table before storing, 0 when empty, kept in Bulk's order.
    for (const auto &kind : Bulk)
        before << column(QStringLiteral("select coalesce(max(id), 0) from ") + kind.first).value(0).toInt();
    QString error;
    // The stored documents are dated yesterday.
    if (!DocumentsFixture::storeEveryKind(QDate::currentDate().addDays(-1), &error)) {
        failures << error;
        return false;
    }
    for (int i = 0; i < Bulk.size(); ++i) {
        if (!copyDocuments(Bulk.at(i).first, Bulk.at(i).second, before.at(i)))
            return false;
    }
    // Vacuums and analyzes the whole database once all copies are in.
    return run(QStringLiteral("vacuum analyze"));
}

QString backupFile()
{
    return folder->filePath(QStringLiteral("bench backup.bak"));
}

// Names a new database from the current one's: "<name>_r1", "<name>_r2" and so on.
QString nextTarget()
{
    return TestDatabase::currentName() + QStringLiteral("_r") + QString::number(++restores);
}

bool dropDatabase(const QString &name)
{
    // Drops through the kovar_test_admin connection rather than the default one; with (force) ends
    // other sessions still connected to the target. Callers ignore the result.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("kovar_test_admin")));
    return q.exec(QStringLiteral("drop database if exists %1 with (force)").arg(name));
}

void writeSettings()
{
    // Writes the test database's connection into the settings file at the wizard's default path,
    // every value but the port encrypted; main calls this after setup and before any dialog is
    // built.
    const QString path = AppInstallerWizard::defaultSettingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("dbhost"), HYXSimpleEncrypt::encrypt(TestDatabase::host()));
    settings.setValue(QStringLiteral("dbname"), HYXSimpleEncrypt::encrypt(TestDatabase::currentName()));
    settings.setValue(QStringLiteral("dbuser"), HYXSimpleEncrypt::encrypt(TestDatabase::user()));
    settings.setValue(QStringLiteral("dbpassword"), HYXSimpleEncrypt::encrypt(TestDatabase::password()));
    settings.setValue(QStringLiteral("dbport"), TestDatabase::port());
}

// Presses the button and keeps the event loop running until the dialog's
// box says how the run ended; false unless it said the wanted text.
bool pressAndWait(DialogBackupDB *dialog, const char *button, MessageBoxAnswers *answers, const QString &done)
{
    // Counts answers before the click, so only a box shown by this run ends the wait.
    const int before = answers->count();
    dialog->findChild<QPushButton *>(QLatin1String(button))->click();
    QElapsedTimer clock;
    clock.start();
    // Each pass waits up to 50 ms for events, letting the dialog's work and its box proceed, until
    // a new answer appears or RunTimeoutMs has passed.
    while (answers->count() == before && clock.elapsed() < RunTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Success needs both a new box and the exact wanted text; on timeout or any other text the
    // last box's text is recorded.
    if (answers->count() > before && answers->last().text == done)
        return true;
    failures << QStringLiteral("%1: %2").arg(QLatin1String(button), answers->last().text);
    return false;
}

bool runDirectly(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    // The environment is built from the test database's password.
    process.setProcessEnvironment(PgClientProgram::environment(TestDatabase::password()));
    // Merged channels put stderr and stdout in one buffer, so the last 300 characters of either
    // reach failures.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(PgClientProgram::programFile(tool), arguments);
    if (process.waitForFinished(RunTimeoutMs) && PgClientProgram::succeeded(process.exitCode(), process.exitStatus()))
        return true;
    failures << tool + QStringLiteral(": ") + QString::fromUtf8(process.readAll()).right(300);
    return false;
}

QString portText()
{
    return QString::number(TestDatabase::port());
}

void BM_Backup_Dialog(benchmark::State &state)
{
    MessageBoxAnswers answers;
    // One dialog serves every iteration; the output path is set once.
    DialogBackupDB dialog;
    dialog.findChild<QLineEdit *>(QStringLiteral("txtOutputFile"))->setText(backupFile());
    for (auto _ : state) {
        if (!pressAndWait(&dialog, "btnBackup", &answers, QStringLiteral("DB Backup Selesai")))
            state.SkipWithError("the dialog's backup failed");
        // The backup file is removed outside the timing, so each run writes a new file and neither
        // side finds one left over.
        state.PauseTiming();
        QFile::remove(backupFile());
        state.ResumeTiming();
    }
}

void BM_Backup_PgDump(benchmark::State &state)
{
    for (auto _ : state) {
        // Same host, port, user, file and database as the dialog gets, in the argument list
        // PgClientProgram builds.
        if (!runDirectly(QStringLiteral("pg_dump"),
                         PgClientProgram::dumpArguments(TestDatabase::host(), portText(), TestDatabase::user(),
                                                        backupFile(), TestDatabase::currentName())))
            state.SkipWithError("pg_dump failed");
        state.PauseTiming();
        QFile::remove(backupFile());
        state.ResumeTiming();
    }
}

// The restores read the backup the setup wrote.
QString restoreSource()
{
    // Written by pg_dump in restoredAlike during setup; neither restore benchmark changes it.
    return folder->filePath(QStringLiteral("source.bak"));
}

void BM_Restore_Dialog(benchmark::State &state)
{
    MessageBoxAnswers answers;
    DialogBackupDB dialog;
    dialog.findChild<QLineEdit *>(QStringLiteral("txtInputFileImport"))->setText(restoreSource());
    // Checked so the dialog makes the target database before restoring, matching createdb on the
    // other side.
    dialog.findChild<QCheckBox *>(QStringLiteral("cbCreateNewDB"))->setChecked(true);
    for (auto _ : state) {
        // Naming the target is kept out of the timing, as is dropping it afterwards.
        state.PauseTiming();
        const QString target = nextTarget();
        dialog.findChild<QLineEdit *>(QStringLiteral("txtDBNameImport"))->setText(target);
        state.ResumeTiming();
        if (!pressAndWait(&dialog, "btnRestore", &answers,
                          QStringLiteral("Your database has been successfully restored")))
            state.SkipWithError("the dialog's restore failed");
        state.PauseTiming();
        dropDatabase(target);
        state.ResumeTiming();
    }
}

void BM_Restore_PgRestore(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = nextTarget();
        state.ResumeTiming();
        // createdb and pg_restore take the port as a number, pg_dump takes it as text.
        const int port = TestDatabase::port();
        // pg_restore runs only when createdb succeeded.
        if (!runDirectly(QStringLiteral("createdb"),
                         PgClientProgram::createdbArguments(TestDatabase::host(), port, TestDatabase::user(), target))
            || !runDirectly(QStringLiteral("pg_restore"),
                            PgClientProgram::restoreArguments(TestDatabase::host(), port, TestDatabase::user(), target,
                                                              restoreSource())))
            state.SkipWithError("createdb or pg_restore failed");
        state.PauseTiming();
        dropDatabase(target);
        state.ResumeTiming();
    }
}

// Real time rather than CPU time, because the work runs in child processes and on the server,
// which this process's CPU time would miss. One iteration each, since every run handles the whole
// database.
BENCHMARK(BM_Backup_Dialog)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Backup_PgDump)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Restore_Dialog)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Restore_PgRestore)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A restore of the source backup holds the same rows in every table.
bool restoredAlike()
{
    // Runs once in setup: writes the source backup, restores it into a fresh database and compares
    // the two.
    const QString target = nextTarget();
    const int port = TestDatabase::port();
    if (!runDirectly(QStringLiteral("pg_dump"),
                     PgClientProgram::dumpArguments(TestDatabase::host(), portText(), TestDatabase::user(),
                                                    restoreSource(), TestDatabase::currentName()))
        || !runDirectly(QStringLiteral("createdb"),
                        PgClientProgram::createdbArguments(TestDatabase::host(), port, TestDatabase::user(), target))
        || !runDirectly(QStringLiteral("pg_restore"),
                        PgClientProgram::restoreArguments(TestDatabase::host(), port, TestDatabase::user(), target,
                                                          restoreSource())))
        return false;
    bool same = false;
    {
        // A separate named connection to the restored database; tableDigests is taken from it and
        // from the default connection.
        QSqlDatabase restored = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("restored"));
        restored.setHostName(TestDatabase::host());
        restored.setPort(port);
        restored.setUserName(TestDatabase::user());
        restored.setPassword(TestDatabase::password());
        restored.setDatabaseName(target);
        // A failed open() also counts as different.
        same = restored.open()
            && DocumentsFixture::tableDigests(QStringLiteral("restored")) == DocumentsFixture::tableDigests();
        restored.close();
    }
    // The QSqlDatabase handle went out of scope in the block above, before the connection is
    // removed, as Qt requires.
    QSqlDatabase::removeDatabase(QStringLiteral("restored"));
    dropDatabase(target);
    if (!same)
        failures << QStringLiteral("the restored tables differ from the source");
    return same;
}

}

int main(int argc, char **argv)
{
    // The offscreen platform lets the dialogs run without a display; it has to be set before
    // QApplication is built.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // Test mode redirects QStandardPaths to test locations for anything that looks them up.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    folder = &dir;
    // True when a year's history is asked for; then the year is built instead of a fresh database,
    // and the installer is skipped below.
    const bool onAYear = YearHistory::registerModulesIfAsked();
    DocumentsFixture::registerModules();
    QString error;
    if (onAYear) {
        if (!YearHistory::buildYearFor(app.arguments()))
            return 1;
    } else if (!TestDatabase::createFresh(&error)) {
        std::fprintf(stderr, "No database: %s\n", qPrintable(error));
        return 1;
    }
    // Steps run in order and stop at the first failure: install (fresh database only), fill, then
    // the restore check; on failure the database is dropped.
    if ((!onAYear && !install()) || !fill() || !restoredAlike()) {
        std::fprintf(stderr, "Could not prepare the database: %s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        TestDatabase::dropCurrent();
        return 1;
    }
    int documents = 0;
    // Counts the Bulk tables plus two tables that are not copied in bulk.
    for (const char *table : {"invoice", "acquisition", "purchase_order", "credit_note", "payment", "stock_take",
                              "makan_ditempat", "bawa_pulang"})
        documents += column(QStringLiteral("select count(*) from ") + QLatin1String(table)).value(0).toInt();
    std::printf("%d documents, database size %s\n", documents,
                qPrintable(
                    column(QStringLiteral("select pg_size_pretty(pg_database_size(current_database()))")).value(0)));
    // Settings are written only now, after setup, for the dialogs built in the benchmarks.
    writeSettings();

    InterleavedArguments arguments(argc, argv, 5);
    benchmark::Initialize(arguments.argc(), arguments.argv());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // floor is the direct programs' time; a zero or missing one gives 0 instead of a division by
    // zero.
    const auto ratio = [&](const char *a, const char *b) {
        const double floor = reporter.timeOf(b);
        return floor > 0 ? reporter.timeOf(a) / floor : 0.0;
    };
    std::printf("\nbackup through the dialog / pg_dump: %.0f ms / %.0f ms = %.2fx (goal <= 1.2x)\n",
                reporter.timeOf("BM_Backup_Dialog"), reporter.timeOf("BM_Backup_PgDump"),
                ratio("BM_Backup_Dialog", "BM_Backup_PgDump"));
    std::printf("restore into a new database through the dialog / createdb and pg_restore: %.0f ms / %.0f ms = "
                "%.2fx (goal <= 1.2x)\n",
                reporter.timeOf("BM_Restore_Dialog"), reporter.timeOf("BM_Restore_PgRestore"),
                ratio("BM_Restore_Dialog", "BM_Restore_PgRestore"));
    // The source database is dropped before failures are reported; restore targets were dropped as
    // they went.
    TestDatabase::dropCurrent();
    // Failures recorded during the benchmarks themselves, such as a timed-out run, also end with
    // 1.
    if (!failures.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failures.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
