/*
 * Drives the running-number tab (TabKeyTable) through its table and its edit form. Each test
 * starts from a fresh database with three keytable rows and an empty issued_po table. It logs in
 * m_user with a grant on KeyTable's update permission, opens the tab, selects rows and presses F2
 * or the Edit button. FormDriver callbacks act on each form as it opens, and MessageBoxAnswers
 * records the message boxes shown meanwhile. Results are read back from keytable with stored() and
 * from the tab's table with shownRow(). cleanup() undoes all of it in reverse, so the next test
 * starts from init() again.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appmapperregistry.h"
#include "businesskey.h"
#include "datamapperkey.h"
#include "entitykey.h"
#include "entityuser.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "numbereddocuments.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "tabkeytable.h"
#include "testdatabase.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// Returns null when the dialog has no child line edit of that name.
QLineEdit *field(QDialog *dialog, const QString &name)
{
    return dialog->findChild<QLineEdit *>(name);
}

// The form's texts in tab order, the name label first.
// One running number as the installation writes it, created by the given user.
bool addKey(const QString &name, int nextId, const QString &format, const QString &description, int createdBy)
{
    // Uses the default connection, so it only works after TestDatabase::createFresh().
    // increment_by is fixed at 1, no_zero at 4 and version at 1, which the tests compare against
    // later; a successful edit raises version to 2.
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("insert into keytable (key_name, next_id, increment_by, format, description, no_zero, "
                                 "createdby, version) values (?, ?, 1, ?, ?, 4, ?, 1)"));
    // The five values are bound in the order of the five placeholders.
    for (const QVariant &value : QVariantList {name, nextId, format, description, createdBy})
        query.addBindValue(value);
    if (query.exec())
        return true;
    // The SQL error goes to the log, and false makes init()'s QVERIFY stop the test.
    qWarning() << query.lastError().text();
    return false;
}

// Each lookup is dereferenced at once, so this only suits the key-table form. The list follows the
// table's column order, so a form's texts compare directly with a shownRow() list; the name is a
// label, not an editable field.
QStringList formTexts(QDialog *dialog)
{
    return {dialog->findChild<QLabel *>(QStringLiteral("lblName"))->text(),
            field(dialog, QStringLiteral("txtNextId"))->text(),
            field(dialog, QStringLiteral("txtIncrementBy"))->text(),
            field(dialog, QStringLiteral("txtNoZero"))->text(),
            field(dialog, QStringLiteral("txtFormat"))->text(),
            field(dialog, QStringLiteral("txtDescription"))->text()};
}

}

// Qt Test runs each private slot as a case between init() and cleanup(); a slot ending in _data
// fills the rows for the slot of the same name.
class TestRunningNumberScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsEveryRunningNumber();
    void editSavesTheForm();
    void validationKeepsFormOpen_data();
    void validationKeepsFormOpen();
    void staleEditShowsStoredRow_data();
    void staleEditShowsStoredRow();
    void counterAboveTheNumbersIssued_data();
    void counterAboveTheNumbersIssued();
    void staleEditKeepsNoCounterAlreadyIssued();
    void cancelStoresNothingForEachSelectedRow();
    void editRefusedWithoutPermission();
    void ownerGrantEditsOnlyOwnRows();

private:
    void logIn(int grant);
    void openTab();
    void selectRows(const QStringList &keys);
    QStringList shownRow(const QString &key) const;
    QVariant stored(const QString &column, const QString &key) const;

    // Held here so that cleanup() can destroy the tab first.
    std::unique_ptr<TabKeyTable> m_tab;
    // AppContext is given this object's address in logIn(), so it must outlive every test;
    // cleanup() sets the context's user back to null.
    EntityUser m_user;
};

void TestRunningNumberScreen::initTestCase()
{
    // Runs once, before any init(). The PO registration ties key PO to the no column of issued_po,
    // which init() creates and the counter tests fill.
    registerSecurityModule();
    // The purchase orders' numbers, as their module would name them.
    NumberedDocuments::add(QStringLiteral("PO"), QStringLiteral("issued_po"), QStringLiteral("no"));
}

void TestRunningNumberScreen::init()
{
    QVERIFY(TestDatabase::createFresh());
    // keytable is created through its mapper before the rows are inserted.
    QVERIFY(AppMapperRegistry::instance()->getKey()->createTable(1));
    QVERIFY(addKey("TRD", 7, "'TRD'MMyy", "Dine-in sale", HYXEntity::NoValue));
    QVERIFY(addKey("PO", 1, "'PO'MMyy", "Purchase order", HYXEntity::NoValue));
    // NB is the only row created by user 77, the id logIn() gives m_user; TRD and PO carry
    // HYXEntity::NoValue. ownerGrantEditsOnlyOwnRows depends on this split.
    QVERIFY(addKey("NB", 3, "'NB'MMyy", "Purchase", 77));
    // Recreated for every test, so each one starts with no purchase order numbers issued.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table issued_po (id serial primary key, no varchar(50))")));
}

void TestRunningNumberScreen::cleanup()
{
    // The tab goes first, while the user and the database it was opened with still exist.
    m_tab.reset();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    // Errors recorded on the key-table business object by one test would otherwise remain for the
    // next.
    AppBusinessRegistry::instance()->getKeyTable()->clearErrors();
    TestDatabase::dropCurrent();
}

// The tests use grant 2 to edit every row, 1 to edit only rows the user created, and 3 to be
// refused. The refusal text shows "KeyTable." followed by the permission name set here.
void TestRunningNumberScreen::logIn(int grant)
{
    m_user.setId(77);
    AppContext *context = AppContext::instance();
    context->setUser(&m_user);
    context->addAccess(QStringLiteral("KeyTable"), BusinessKey::UPDATE_KEY, grant);
    context->setPermissionName(QStringLiteral("KeyTable2"), QStringLiteral("Update Key"));
}

void TestRunningNumberScreen::openTab()
{
    m_tab = std::make_unique<TabKeyTable>();
    // The tab must be shown and active before any key or click is sent to it.
    QVERIFY(TabFixture::showActive(m_tab.get()));
}

void TestRunningNumberScreen::selectRows(const QStringList &keys)
{
    auto table = m_tab->findChild<QTableView *>(QStringLiteral("tbl"));
    QAbstractItemModel *model = table->model();
    for (const QString &key : keys) {
        // Searches column 0 from the first row for an exact match; the size check fails the test
        // when the key is not listed.
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, key, 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // The Ctrl-click adds each row to the selection instead of replacing it, so several keys
        // end up selected together.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          table->visualRect(found.first()).center());
    }
    // Focus is put on the table so that the shortcuts sent next go to it.
    table->setFocus();
}

// A linear scan of column 0. When no row has the key it returns an empty list, and .value(1) on
// that yields an empty string rather than failing.
QStringList TestRunningNumberScreen::shownRow(const QString &key) const
{
    QAbstractItemModel *model = m_tab->findChild<QTableView *>(QStringLiteral("tbl"))->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() != key)
            continue;
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        return texts;
    }
    return {};
}

QVariant TestRunningNumberScreen::stored(const QString &column, const QString &key) const
{
    // The column and key are pasted into the SQL text, so both must be plain names like the
    // literals the tests pass.
    return TestDatabase::scalar(QStringLiteral("select %1 from keytable where key_name = '%2'").arg(column, key));
}

void TestRunningNumberScreen::listsEveryRunningNumber()
{
    logIn(2);
    openTab();
    QAbstractItemModel *model = m_tab->findChild<QTableView *>(QStringLiteral("tbl"))->model();
    // These are the three rows added by init().
    QCOMPARE(model->rowCount(), 3);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList {"Name", "Next No", "Increment By", "Number of Zero", "Format", "Description"}));
    // Rows come sorted by key name: NB, PO, TRD.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("NB"));
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("TRD"));
    // The 4 is the no_zero value that addKey always writes.
    QCOMPARE(shownRow(QStringLiteral("TRD")), (QStringList {"TRD", "7", "1", "4", "'TRD'MMyy", "Dine-in sale"}));

    // A number drawn elsewhere shows after Refresh (F5).
    QVERIFY(AppMapperRegistry::instance()->getKey()->generateKey(QStringLiteral("TRD")));
    // generateKey moved TRD's stored counter from 7 to 8, and only the refresh makes the table
    // show it.
    Form::shortcut(m_tab.get(), Qt::Key_F5);
    QCOMPARE(shownRow(QStringLiteral("TRD")).value(1), QStringLiteral("8"));
}

void TestRunningNumberScreen::editSavesTheForm()
{
    logIn(2);
    openTab();
    selectRows({QStringLiteral("PO")});
    // Declared before the shortcut so that it records any box the edit raises; a count of 0 means
    // the save raised none.
    MessageBoxAnswers boxes;
    QStringList seen;
    QString focusedFirst;
    QString focusedAfterTab;
    // The callback runs while the form is open, during the F2 shortcut below, so every captured
    // value is set before the checks.
    FormDriver script({[&](QDialog *dialog) {
        // Waiting for activation makes focusWidget() report the field the form focused itself.
        if (!QTest::qWaitForWindowActive(dialog, PatientWait::Ms))
            qWarning("the form never became active");
        focusedFirst = dialog->focusWidget()->objectName();
        seen = formTexts(dialog);
        // The leading zeros are dropped on save: "0012" is stored as 12.
        Form::type(dialog, "txtNextId", QStringLiteral("0012"));
        // Tab walks to the step and selects it, so typing replaces it.
        QTest::keyClick(field(dialog, QStringLiteral("txtNextId")), Qt::Key_Tab);
        focusedAfterTab = dialog->focusWidget()->objectName();
        // This replaces the selected step "1" with "2".
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("2"));
        Form::type(dialog, "txtNoZero", QStringLiteral("6"));
        Form::type(dialog, "txtFormat", QStringLiteral("'PO'yyyy-"));
        Form::type(dialog, "txtDescription", QStringLiteral("Orders to suppliers"));
        Form::press(dialog, QDialogButtonBox::Ok);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsOpened(), 1);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(seen, (QStringList {"PO", "1", "1", "4", "'PO'MMyy", "Purchase order"}));
    QCOMPARE(focusedFirst, QStringLiteral("txtNextId"));
    QCOMPARE(focusedAfterTab, QStringLiteral("txtIncrementBy"));
    QCOMPARE(stored("next_id", "PO").toInt(), 12);
    QCOMPARE(stored("increment_by", "PO").toInt(), 2);
    QCOMPARE(stored("no_zero", "PO").toInt(), 6);
    QCOMPARE(stored("format", "PO").toString(), QStringLiteral("'PO'yyyy-"));
    QCOMPARE(stored("description", "PO").toString(), QStringLiteral("Orders to suppliers"));
    // A successful save raises the version from 1 to 2.
    QCOMPARE(stored("version", "PO").toInt(), 2);
    QCOMPARE(stored("key_name", "PO").toString(), QStringLiteral("PO"));
    QCOMPARE(shownRow(QStringLiteral("PO")).value(1), QStringLiteral("12"));

    // The next number is drawn from what was saved.
    EntityKey *drawn = AppMapperRegistry::instance()->getKey()->generateKey(QStringLiteral("PO"));
    QVERIFY(drawn);
    // The format quotes PO, writes the current year for yyyy and a literal dash, and then pads 12
    // to the six digits now set as the number of zeros: PO<year>-000012.
    QCOMPARE(drawn->getGeneratedKey(), QStringLiteral("PO%1-000012").arg(QDate::currentDate().year()));
}

void TestRunningNumberScreen::validationKeepsFormOpen_data()
{
    // A row with an empty message expects the save to pass and the form to close; every error text
    // ends in "\r\n".
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("next id empty") << "txtNextId"
                                   << ""
                                   << "Enter Next Id\r\n";
    QTest::newRow("next id not a number") << "txtNextId"
                                          << "12a"
                                          << "Enter valid number for Next Id\r\n";
    // A single blank counts as not a number, not as an empty field.
    QTest::newRow("next id blank") << "txtNextId"
                                   << " "
                                   << "Enter valid number for Next Id\r\n";
    // One more than the largest signed 32-bit int, so it is refused although it is all digits.
    QTest::newRow("next id past 32 bits") << "txtNextId"
                                          << "2147483648"
                                          << "Enter valid number for Next Id\r\n";
    QTest::newRow("step empty") << "txtIncrementBy"
                                << ""
                                << "Enter Increment Value\r\n";
    QTest::newRow("step not a number") << "txtIncrementBy"
                                       << "x"
                                       << "Enter valid number for Increment value\r\n";
    QTest::newRow("zeros empty") << "txtNoZero"
                                 << ""
                                 << "Enter Number of zero\r\n";
    // Only whole numbers are accepted.
    QTest::newRow("zeros not a number") << "txtNoZero"
                                        << "1.5"
                                        << "Enter valid number for Number of zero\r\n";
    QTest::newRow("format empty") << "txtFormat"
                                  << ""
                                  << "Enter Format\r\n";
    QTest::newRow("description empty") << "txtDescription"
                                       << ""
                                       << "Enter Description\r\n";
    // Neither a negative counter nor a description of blanks is refused by the form's checks.
    QTest::newRow("negative next id") << "txtNextId"
                                      << "-5"
                                      << "";
    QTest::newRow("blank description") << "txtDescription"
                                       << "  "
                                       << "";
}

void TestRunningNumberScreen::validationKeepsFormOpen()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, message);

    logIn(2);
    openTab();
    selectRows({QStringLiteral("PO")});
    MessageBoxAnswers boxes;
    bool stayedOpen = false;
    QString kept;
    FormDriver script({[&](QDialog *dialog) {
        Form::type(dialog, qPrintable(fieldName), text);
        Form::press(dialog, QDialogButtonBox::Ok);
        // A refused OK leaves the form visible, so visibility tells refusal from a save.
        stayedOpen = dialog->isVisible();
        // The typed text must survive a refusal unchanged.
        kept = field(dialog, fieldName)->text();
        // Cancel closes a refused form without storing, so the test ends with no form open.
        if (stayedOpen)
            Form::press(dialog, QDialogButtonBox::Cancel);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsOpened(), 1);
    QCOMPARE(stayedOpen, !message.isEmpty());
    QCOMPARE(kept, text);
    if (message.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        // Version 2 proves the row was written; version 1 in the refused case proves it was not.
        QCOMPARE(stored("version", "PO").toInt(), 2);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    QCOMPARE(boxes.last().text, message);
    QCOMPARE(stored("version", "PO").toInt(), 1);
}

// The expected texts show what the form displays after the stale-row error. A field the user typed
// keeps the typed text, and a field left alone takes the stored value. In the first row, the
// stored counter 2 is the sale's number 1 plus the step of 1. In the last row, the description
// comes from the other update.
void TestRunningNumberScreen::staleEditShowsStoredRow_data()
{
    QTest::addColumn<QString>("typedNextId");        // empty: left as loaded
    QTest::addColumn<QString>("typedDescription");   // empty: left as loaded
    QTest::addColumn<QString>("describedElsewhere"); // empty: only a sale meanwhile
    QTest::addColumn<QStringList>("shownAfterError");
    QTest::addColumn<int>("storedNextId");
    QTest::addColumn<QString>("storedDescription");

    // A sale draws number 1 while the form is open.
    QTest::newRow("counter left alone") << QString() << "Renumbered" << QString()
                                        << QStringList {"PO", "2", "1", "4", "'PO'MMyy", "Renumbered"} << 2
                                        << "Renumbered";
    // Here the typed 50 wins over the stored 2.
    QTest::newRow("counter typed") << "50"
                                   << "Renumbered" << QString()
                                   << QStringList {"PO", "50", "1", "4", "'PO'MMyy", "Renumbered"} << 50
                                   << "Renumbered";
    QTest::newRow("described elsewhere, counter typed")
        << "50" << QString() << "Orders" << QStringList {"PO", "50", "1", "4", "'PO'MMyy", "Orders"} << 50 << "Orders";
}

void TestRunningNumberScreen::staleEditShowsStoredRow()
{
    QFETCH(QString, typedNextId);
    QFETCH(QString, typedDescription);
    QFETCH(QString, describedElsewhere);
    QFETCH(QStringList, shownAfterError);
    QFETCH(int, storedNextId);
    QFETCH(QString, storedDescription);

    logIn(2);
    openTab();
    selectRows({QStringLiteral("PO")});
    MessageBoxAnswers boxes;
    bool stayedOpen = false;
    QStringList shown;
    FormDriver script({[&](QDialog *dialog) {
        if (!typedNextId.isEmpty())
            Form::type(dialog, "txtNextId", typedNextId);
        if (!typedDescription.isEmpty())
            Form::type(dialog, "txtDescription", typedDescription);
        // Drawing number 1 moves PO's stored counter to 2 while the form still holds the row it
        // loaded.
        AppMapperRegistry::instance()->getKey()->generateKey(QStringLiteral("PO"));
        if (!describedElsewhere.isEmpty()) {
            // The version is raised as it would be by another editor's save.
            TestDatabase::exec(QStringLiteral("update keytable set description = '%1', version = version + 1 "
                                              "where key_name = 'PO'")
                                   .arg(describedElsewhere));
        }
        // This first OK is refused as stale; the form stays open showing the merged values.
        Form::press(dialog, QDialogButtonBox::Ok);
        stayedOpen = dialog->isVisible();
        shown = formTexts(dialog);
        // The second OK saves what the form now shows.
        Form::press(dialog, QDialogButtonBox::Ok);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsOpened(), 1);
    // Zero forms left open proves the second OK closed the form.
    QCOMPARE(script.formsLeftOpen(), 0);
    QVERIFY(stayedOpen);
    QCOMPARE(shown, shownAfterError);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    // Only the start of the text is compared; the full text is printed if it differs.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Table: keytable has been updated by user id: 77")),
             qPrintable(boxes.last().text));
    // The second OK stores what the form shows, and nothing older.
    QCOMPARE(stored("next_id", "PO").toInt(), storedNextId);
    QCOMPARE(stored("description", "PO").toString(), storedDescription);
    QCOMPARE(shownRow(QStringLiteral("PO")).value(1), QString::number(storedNextId));
    // The number the sale took is never handed out again.
    EntityKey *next = AppMapperRegistry::instance()->getKey()->generateKey(QStringLiteral("PO"));
    QVERIFY(next);
    // The counter drawn next is the one saved, and being above 1 it never repeats the sale's
    // number.
    QCOMPARE(next->getNextId(), storedNextId);
    QVERIFY(next->getNextId() > 1);
}

void TestRunningNumberScreen::counterAboveTheNumbersIssued_data()
{
    QTest::addColumn<QStringList>("issued"); // the numbers stored, {month} this month's "MMyy"
    QTest::addColumn<QString>("format");     // empty: left as loaded
    QTest::addColumn<QString>("nextId");
    QTest::addColumn<QString>("message"); // empty: stored

    // Three numbers from this month with the highest counter, 12, in the middle, so the check must
    // take the largest and not the last one stored.
    const QStringList twelve {QStringLiteral("PO{month}0005"), QStringLiteral("PO{month}0012"),
                              QStringLiteral("PO{month}0009")};
    const QString above12 = QStringLiteral("Next Id must be above 12: the numbers up to it were already issued\r\n");
    // Each of 7, 12 and -5 is refused, because the counter must be strictly above 12.
    QTest::newRow("below the numbers issued") << twelve << QString() << "7" << above12;
    QTest::newRow("the last number issued") << twelve << QString() << "12" << above12;
    QTest::newRow("negative") << twelve << QString() << "-5" << above12;
    QTest::newRow("above them") << twelve << QString() << "13" << QString();
    // The counter is read whole even though it has more digits than the four zeros set: 123456,
    // not 3456.
    QTest::newRow("a counter wider than the zeros")
        << QStringList {QStringLiteral("PO{month}123456")} << QString() << "999"
        << QStringLiteral("Next Id must be above 123456: the numbers up "
                          "to it were already issued\r\n");
    // A new month starts its numbers again.
    QTest::newRow("last month's numbers")
        << QStringList {QStringLiteral("PO01990040")} << QString() << "1" << QString();
    // Numbers written in the old MMyy format do not match the new format's prefix, so they do not
    // count and 2 is accepted.
    QTest::newRow("another format") << twelve << "'PO'yyyy-"
                                    << "2" << QString();
    // A counter with a letter, or no counter at all after the month, is ignored.
    QTest::newRow("not a counter") << QStringList {QStringLiteral("PO{month}A12"), QStringLiteral("PO{month}")}
                                   << QString() << "1" << QString();
    QTest::newRow("nothing issued") << QStringList() << QString() << "1" << QString();
}

void TestRunningNumberScreen::counterAboveTheNumbersIssued()
{
    QFETCH(QStringList, issued);
    QFETCH(QString, format);
    QFETCH(QString, nextId);
    QFETCH(QString, message);
    // This month's MMyy matches the 'PO'MMyy format that init() gives PO.
    const QString month = QDate::currentDate().toString(QStringLiteral("MMyy"));
    for (const QString &number : qAsConst(issued)) {
        // Copied first, because replace() changes the string in place and number is a const
        // reference.
        const QString text = QString(number).replace(QLatin1String("{month}"), month);
        QVERIFY(TestDatabase::exec(QStringLiteral("insert into issued_po (no) values ('%1')").arg(text)));
    }

    logIn(2);
    openTab();
    selectRows({QStringLiteral("PO")});
    MessageBoxAnswers boxes;
    bool stayedOpen = false;
    FormDriver script({[&](QDialog *dialog) {
        if (!format.isEmpty())
            Form::type(dialog, "txtFormat", format);
        // The format is typed before the counter, so the check uses the format being saved.
        Form::type(dialog, "txtNextId", nextId);
        Form::press(dialog, QDialogButtonBox::Ok);
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            Form::press(dialog, QDialogButtonBox::Cancel);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsOpened(), 1);
    QCOMPARE(stayedOpen, !message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        // The stored text is exactly what was typed, for example "13".
        QCOMPARE(stored("next_id", "PO").toString(), nextId);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, message);
    // A refusal leaves PO as init() wrote it: counter 1 and version 1.
    QCOMPARE(stored("next_id", "PO").toInt(), 1);
    QCOMPARE(stored("version", "PO").toInt(), 1);
}

// Purchase orders take numbers while the form is open, past the counter the
// user typed: that counter is refused, stale or not, and the one typed
// after it is stored once the form has taken the stored row, so the next
// order never takes a number already issued.
void TestRunningNumberScreen::staleEditKeepsNoCounterAlreadyIssued()
{
    logIn(2);
    openTab();
    selectRows({QStringLiteral("PO")});
    MessageBoxAnswers boxes;
    QStringList texts;
    FormDriver script({[&](QDialog *dialog) {
        Form::type(dialog, "txtNextId", QStringLiteral("2"));
        // Three orders take the numbers 1, 2 and 3, leaving the stored counter at 4, and record
        // those numbers in issued_po.
        for (int order = 0; order < 3; ++order) {
            // The key generateKey returns is owned and freed here after each order.
            std::unique_ptr<EntityKey> drawn(
                AppMapperRegistry::instance()->getKey()->generateKey(QStringLiteral("PO")));
            QVERIFY(drawn);
            QVERIFY(TestDatabase::exec(
                QStringLiteral("insert into issued_po (no) values ('%1')").arg(drawn->getGeneratedKey())));
        }
        // The counter check is reported first: 2 is not above 3, the highest number issued.
        Form::press(dialog, QDialogButtonBox::Ok);
        texts << boxes.last().text;
        Form::type(dialog, "txtNextId", QStringLiteral("4"));
        Form::press(dialog, QDialogButtonBox::Ok);
        // Only the first three words are compared, because the rest of the stale-row text carries
        // details.
        texts << boxes.last().text.section(QLatin1Char(' '), 0, 2);
        // The third OK stores the typed 4.
        Form::press(dialog, QDialogButtonBox::Ok);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsLeftOpen(), 0);
    QCOMPARE(texts,
             (QStringList {QStringLiteral("Next Id must be above 3: the numbers up to it were already "
                                          "issued\r\n"),
                           QStringLiteral("Table: keytable has")}));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(stored("next_id", "PO").toInt(), 4);
    std::unique_ptr<EntityKey> next(AppMapperRegistry::instance()->getKey()->generateKey(QStringLiteral("PO")));
    QVERIFY(next);
    // The number the next order takes is not among those already issued.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from issued_po where no = '%1'").arg(next->getGeneratedKey()))
                 .toInt(),
             0);
}

void TestRunningNumberScreen::cancelStoresNothingForEachSelectedRow()
{
    logIn(2);
    openTab();
    selectRows({QStringLiteral("NB"), QStringLiteral("TRD")});
    MessageBoxAnswers boxes;
    QStringList names;
    // Each callback handles one form, in order: the first for NB, the second for TRD.
    FormDriver script({[&](QDialog *dialog) {
                           names << formTexts(dialog).first();
                           // Drawn while the first form is open: the second form loads the row afresh.
                           AppMapperRegistry::instance()->getKey()->generateKey(QStringLiteral("TRD"));
                           Form::type(dialog, "txtNextId", QStringLiteral("99"));
                           Form::press(dialog, QDialogButtonBox::Cancel);
                       },
                       [&](QDialog *dialog) {
                           // The second form shows TRD's counter as 8, drawn while the first form
                           // was open.
                           names << formTexts(dialog).first() << formTexts(dialog).value(1);
                           // Escape closes the form like Cancel.
                           QTest::keyClick(dialog, Qt::Key_Escape);
                       }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsOpened(), 2);
    QCOMPARE(names, (QStringList {"NB", "TRD", "8"}));
    QCOMPARE(boxes.count(), 0);
    // The typed 99 was cancelled, so NB keeps counter 3 and version 1.
    QCOMPARE(stored("next_id", "NB").toInt(), 3);
    QCOMPARE(stored("version", "NB").toInt(), 1);
    // The table shows TRD's drawn counter without a refresh shortcut.
    QCOMPARE(shownRow(QStringLiteral("TRD")).value(1), QStringLiteral("8"));
}

void TestRunningNumberScreen::editRefusedWithoutPermission()
{
    logIn(3);
    openTab();
    selectRows({QStringLiteral("PO")});
    MessageBoxAnswers boxes;
    // A driver without callbacks only counts forms, and none may open.
    FormDriver script;
    // The Edit button is refused just like the F2 shortcut.
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnEdit")), Qt::LeftButton);

    QCOMPARE(script.formsOpened(), 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(boxes.last().text, QStringLiteral("You don't have access.\r\nRequired permission: KeyTable.Update Key"));
}

void TestRunningNumberScreen::ownerGrantEditsOnlyOwnRows()
{
    logIn(1);
    openTab();
    MessageBoxAnswers boxes;
    {
        // No row selected: the check passes and nothing opens.
        FormDriver script;
        // With nothing selected, F2 neither opens a form nor shows a refusal.
        Form::shortcut(m_tab.get(), Qt::Key_F2);
        QCOMPARE(script.formsOpened(), 0);
        QCOMPARE(boxes.count(), 0);
    }
    selectRows({QStringLiteral("NB"), QStringLiteral("PO")});
    // One callback is enough, because only NB's form opens.
    FormDriver script({[](QDialog *dialog) {
        Form::type(dialog, "txtNextId", QStringLiteral("40"));
        Form::press(dialog, QDialogButtonBox::Ok);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    // NB was created by the user; PO by the installation.
    QCOMPARE(script.formsOpened(), 1);
    QCOMPARE(script.formsLeftOpen(), 0);
    QCOMPARE(stored("next_id", "NB").toInt(), 40);
    // PO keeps its counter 1, and the single refusal box belongs to it.
    QCOMPARE(stored("next_id", "PO").toInt(), 1);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You don't have access.\r\nRequired permission: KeyTable.Update Key"));
}

// QTEST_MAIN creates the application object that the widgets need and then runs every private
// slot.
QTEST_MAIN(TestRunningNumberScreen)
#include "tst_runningnumberscreen.moc"
