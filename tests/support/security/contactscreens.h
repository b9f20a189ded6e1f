/*
 * Holds test bodies shared by the list screens of two contact kinds. Each one is parameterised by
 * a Kind that gives the table, the permission names, the mapper and a factory for the tab. A test
 * first seeds a fresh database, then logs in with a grant, then opens the tab. It drives the tab
 * with keys (F12 add, F2 edit, Delete), while FormDriver handles the dialog that opens and
 * MessageBoxAnswers records and answers message boxes. Results are checked both on the screen's
 * count label and in the stored rows. The static …Rows functions supply the QTest data columns
 * that the matching test reads with QFETCH. table() and countText() read the open tab, so openTab
 * must come before them.
 */
#ifndef CONTACTSCREENS_H
#define CONTACTSCREENS_H

#include "formdriver.h"
#include "securityfixture.h"

#include "appmessagebox.h"
#include "entityaccess.h"
#include "messageboxanswers.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <utility>

class HYXDataMapper;

// Drives the list screen and form of a contact kept with an account (agents,
// suppliers): both list, search, add, edit, delete and refuse alike, with
// texts of their own. Each test keeps the cases only its kind has.
namespace ContactScreens {

// Everything that differs between the two contact kinds. The rest of Screens is the same for both.
struct Kind
{
    // Table and business name, e.g. "agent" and "Agent".
    QString table;
    // The business name is also the start of the permission in the refusal text, with the
    // permission appended after it.
    QString business;
    // The permissions Insert, Update and Delete, in their key order.
    QStringList permissions;
    // The contact's mapper, created after the accounts.
    HYXDataMapper *mapper = nullptr;
    // Called on each openTab to build a new tab. Screens holds that tab until closeTab deletes it.
    std::function<QWidget *()> newTab;
    // A column of this kind only and its values for the three contacts seeded.
    QString extraColumn;
    // Each value is placed raw into the insert's VALUES list, so text values must carry their own
    // SQL quotes. Values 0, 1 and 2 go to AG1, ag2 and X3.
    QStringList extraValues;
};

// The form's fields of what it is a contact of.
struct Typed
{
    QString kode;
    QString nama;
    QString alamat;
    QString telp;
    QString email;
    // The account's text as shown in the combo, with "none" for no account.
    QString account;
};

class Screens
{
public:
    Screens(Kind kind, HYXDataMapper *accounts)
        : m_kind(std::move(kind))
        , m_accounts(accounts)
    {
    }

    // Two accounts, and three contacts AG1 (with an account), ag2 and X3.
    void seed()
    {
        // Starting from a fresh database means each test begins with exactly the three seeded
        // contacts.
        QVERIFY(TestDatabase::createFresh());
        // The accounts mapper comes before the contact mapper, because the contact rows refer to
        // bank rows.
        QVERIFY(SecurityFixture::createTables({m_accounts, m_kind.mapper}));
        // These two accounts follow "none" in the form's account list, and add checks that list.
        QVERIFY(TestDatabase::exec(QStringLiteral(
            "insert into bank (kode, nama, account_type, active, version) values "
            "('1010', 'Cash on Hand', 1, true, 1), ('6650', 'Commisions and Fees Expense', 5, true, 1)")));
        const bool extra = !m_kind.extraColumn.isEmpty();
        // more(row) gives the row's extra value plus ", ", or an empty string, so it sits right
        // before the version value. For example, "'x', 1".
        const auto more = [&](int row) { return extra ? m_kind.extraValues.at(row) + QLatin1String(", ") : QString(); };
        // Names and values are the tests' own.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into %1 (kode, nama, alamat, telp, email, bank_id, norek, norek_atasnama, notes, "
                           "%2version) values "
                           "('AG1', 'Wayan Sudra', 'Denpasar', '0361', 'wayan@example.com', "
                           " (select id from bank where kode = '1010'), '123', 'Wayan', 'Hotel Sari', %3 1), "
                           "('ag2', 'Ketut Arya', 'Ubud', '0362', '', null, null, null, null, %4 1), "
                           "('X3', 'Made Oka', 'Kuta', '0363', '', null, null, null, null, %5 1)")
                .arg(m_kind.table, extra ? m_kind.extraColumn + QLatin1String(", ") : QString(), more(0), more(1),
                     more(2))));
    }

    // The admin id is kept for the createdBy checks. grant sets how far each permission reaches.
    void login(int grant = EntityAccess::ALL)
    {
        m_admin = SecurityFixture::loginWithGrant(m_kind.business, m_kind.permissions, grant);
        QVERIFY(m_admin > 0);
    }

    void openTab()
    {
        m_tab = m_kind.newTab();
        QVERIFY(TabFixture::showActive(m_tab));
    }

    void closeTab()
    {
        // Deleting a null tab does nothing, so closeTab may be called without an open tab.
        delete m_tab;
        m_tab = nullptr;
    }

    int admin() const { return m_admin; }
    // Both helpers find children by object name, so they need a tab that is open.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    int count() const
    {
        // Counts stored rows, not rows shown in the view.
        return TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(m_kind.table)).toInt();
    }

    QString stored(const QString &kode, const QString &column) const
    {
        // Code and column come from the tests themselves.
        return TestDatabase::scalar(
                   QStringLiteral("select %1 from %2 where kode = '%3'").arg(column, m_kind.table, kode))
            .toString();
    }

    static void fill(QDialog *form, const Typed &values)
    {
        Form::type(form, "txtKode", values.kode);
        Form::type(form, "txtNama", values.nama);
        // The address is a plain-text edit, so it is cleared and typed key by key rather than
        // through Form::type.
        auto alamat = form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"));
        alamat->clear();
        QTest::keyClicks(alamat, values.alamat);
        Form::type(form, "txtTelp", values.telp);
        Form::type(form, "txtEmail", values.email);
        Form::choose(form, "ddlBank", values.account);
    }

    static void listAndSearchRows()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("codes");

        // An empty filter lists all three. "AG" matches AG1 and ag2 whatever their case. "OKA"
        // matches only the name Made Oka.
        QTest::newRow("empty lists all") << QString()
                                         << QStringList {QStringLiteral("AG1"), QStringLiteral("ag2"),
                                                         QStringLiteral("X3")};
        QTest::newRow("capitals find any case")
            << QStringLiteral("AG") << QStringList {QStringLiteral("AG1"), QStringLiteral("ag2")};
        QTest::newRow("part of a name") << QStringLiteral("OKA") << QStringList {QStringLiteral("X3")};
    }

    void listAndSearch()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, codes);
        login();
        openTab();
        QCOMPARE(countText(), QStringLiteral("3 Items"));

        MessageBoxAnswers answers;
        auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
        QTest::keyClicks(filterEdit, filter);
        // Return applies the typed filter.
        Form::shortcut(filterEdit, Qt::Key_Return);

        // Column 1 holds the codes. They are sorted because screen order is not checked, which
        // gives AG1, ag2, X3.
        QStringList shown = Form::column(table(), 1);
        shown.sort(Qt::CaseInsensitive);
        QCOMPARE(shown, codes);
        QCOMPARE(countText(), QStringLiteral("%1 Items").arg(codes.size()));
        QCOMPARE(answers.count(), 0);
    }

    // Adds with F12 what `fill` types and saves. With messages the form must
    // stay open showing them and nothing is stored; without, the contact is
    // stored with its e-mail, account and creator.
    void add(const std::function<void(QDialog *)> &typeIn, const Typed &typed, const QString &messages)
    {
        login();
        openTab();

        MessageBoxAnswers answers;
        FormDriver driver;
        bool stayedOpen = false;
        QStringList accounts;
        QString kept;
        driver.onNextForm([&](QDialog *form) {
            // The account names are collected before anything is typed, so they show the list as
            // the form loaded it.
            auto combo = form->findChild<QComboBox *>(QStringLiteral("ddlBank"));
            for (int i = 0; i < combo->count(); ++i)
                accounts << combo->itemText(i);
            typeIn(form);
            Form::press(form, QDialogButtonBox::Save);
            // The form is read after Save: if it is still visible, the save was refused.
            stayedOpen = form->isVisible();
            kept = Form::text(form, "txtKode");
        });
        Form::shortcut(table(), Qt::Key_F12);

        // The handler has already run by the time the shortcut returns, so exactly one form must
        // have been handled.
        QCOMPARE(driver.formsHandled(), 1);
        QCOMPARE(accounts,
                 (QStringList {QStringLiteral("none"), QStringLiteral("Cash on Hand"),
                               QStringLiteral("Commisions and Fees Expense")}));
        if (!messages.isEmpty()) {
            QVERIFY(stayedOpen);
            QCOMPARE(kept, typed.kode);
            QCOMPARE(answers.count(), 1);
            // A refused save shows one critical box with the messages, and no row is added.
            QCOMPARE(answers.last().icon, QMessageBox::Critical);
            QCOMPARE(answers.last().text, messages);
            QCOMPARE(count(), 3);
            return;
        }
        QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
        QCOMPARE(answers.count(), 0);
        QCOMPARE(count(), 4);
        QCOMPARE(stored(typed.kode, QStringLiteral("email")), typed.email);
        const QString bankCode =
            TestDatabase::scalar(QStringLiteral("select bank.kode from %1 left join bank on bank.id = %1.bank_id "
                                                "where %1.kode = '%2'")
                                     .arg(m_kind.table, typed.kode))
                .toString();
        // Any chosen account other than "none" is expected to be "6650". The left join yields an
        // empty code when there is no account.
        QCOMPARE(bankCode, typed.account == QLatin1String("none") ? QString() : QStringLiteral("6650"));
        // The new row must record the admin who logged in as its creator.
        QCOMPARE(stored(typed.kode, QStringLiteral("createdBy")).toInt(), m_admin);
        QCOMPARE(countText(), QStringLiteral("4 Items"));
    }

    // Edits AG1 with F2: checks the form shows its fields (the last one read
    // by `lastField`, expected `last`), types newKode, clears the account,
    // lets `change` change more and saves. With messages the form must stay
    // open showing them; without, the account is gone and the notes kept.
    void edit(const std::function<QString(QDialog *)> &lastField, const QString &last,
              const std::function<void(QDialog *)> &change, const QString &newKode, const QString &messages)
    {
        login();
        openTab();
        // AG1 is the only seeded contact with an account, an account number, a holder name and
        // notes, so every shown field has a value.
        Form::selectRows(table(), {QStringLiteral("AG1")});

        MessageBoxAnswers answers;
        FormDriver driver;
        QStringList shown;
        driver.onNextForm([&](QDialog *form) {
            // The fields are read before anything is changed, in the order the expected list below
            // gives.
            shown << Form::text(form, "txtKode") << Form::text(form, "txtNama")
                  << form->findChild<QComboBox *>(QStringLiteral("ddlBank"))->currentText()
                  << Form::text(form, "txtNoRek") << Form::text(form, "txtNoRekNama")
                  << form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText() << lastField(form);
            Form::type(form, "txtKode", newKode);
            Form::choose(form, "ddlBank", QStringLiteral("none"));
            change(form);
            Form::press(form, QDialogButtonBox::Save);
        });
        Form::shortcut(table(), Qt::Key_F2);

        QCOMPARE(driver.formsHandled(), 1);
        QCOMPARE(shown,
                 (QStringList {QStringLiteral("AG1"), QStringLiteral("Wayan Sudra"), QStringLiteral("Cash on Hand"),
                               QStringLiteral("123"), QStringLiteral("Wayan"), QStringLiteral("Hotel Sari"), last}));
        if (!messages.isEmpty()) {
            // When the save is refused, the form is counted as left open instead of handled.
            QCOMPARE(driver.formsLeftOpen(), 1);
            QCOMPARE(answers.last().text, messages);
            return;
        }
        QCOMPARE(answers.count(), 0);
        // Choosing "none" must store a null bank_id under the new code.
        QVERIFY(TestDatabase::scalar(
                    QStringLiteral("select bank_id is null from %1 where kode = '%2'").arg(m_kind.table, newKode))
                    .toBool());
        // Notes the edit never touched must survive the save.
        QCOMPARE(stored(newKode, QStringLiteral("notes")), QStringLiteral("Hotel Sari"));
    }

    void staleEditKeepsFormOpen()
    {
        login();
        openTab();
        Form::selectRows(table(), {QStringLiteral("ag2")});

        MessageBoxAnswers answers;
        FormDriver driver;
        bool stayedOpen = false;
        QString kept;
        driver.onNextForm([&](QDialog *form) {
            Form::type(form, "txtNama", QStringLiteral("Ketut Baru"));
            // Another session deletes the same contact meanwhile.
            TestDatabase::exec(QStringLiteral("delete from %1 where kode = 'ag2'").arg(m_kind.table));
            Form::press(form, QDialogButtonBox::Save);
            stayedOpen = form->isVisible();
            kept = Form::text(form, "txtNama");
        });
        Form::shortcut(table(), Qt::Key_F2);

        QVERIFY(stayedOpen);
        QCOMPARE(kept, QStringLiteral("Ketut Baru"));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QVERIFY2(answers.last().text.contains(QStringLiteral("has been deleted")), qPrintable(answers.last().text));
        // Two rows remain, so the refused save did not put ag2 back.
        QCOMPARE(count(), 2);
    }

    void deleteAsksForEachAndReloadsOnce()
    {
        login();
        openTab();
        Form::selectRows(table(), {QStringLiteral("AG1"), QStringLiteral("X3")});

        MessageBoxAnswers answers;
        // One Yes is queued for each of the two confirmation questions.
        answers.queue(QMessageBox::Yes);
        answers.queue(QMessageBox::Yes);
        Form::shortcut(table(), Qt::Key_Delete);

        QCOMPARE(answers.count(), 2);
        QStringList asked;
        for (const AppMessageBox::Shown &box : answers.shown())
            asked << box.text;
        // Sorted because the order of the questions is not checked. "Made Oka" sorts before "Wayan
        // Sudra".
        asked.sort();
        const QString question = QStringLiteral("Are you sure you want to delete this %1: %2 ?");
        QCOMPARE(asked,
                 (QStringList {question.arg(m_kind.table, QStringLiteral("Made Oka")),
                               question.arg(m_kind.table, QStringLiteral("Wayan Sudra"))}));
        // Only ag2 remains, and the count label shows the list was reloaded.
        QCOMPARE(count(), 1);
        QCOMPARE(countText(), QStringLiteral("1 Items"));
    }

    static void accessRefusedRows()
    {
        QTest::addColumn<int>("grant");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ownRecord");
        QTest::addColumn<bool>("allowed");

        // key selects both the shortcut and the permission: 0 is F12 with the first permission, 1
        // is F2 with the second, 2 is Delete with the third. ownRecord makes the admin the creator
        // of ag2.
        QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << false << false;
        QTest::newRow("OWNER: edit another's") << int(EntityAccess::OWNER) << 1 << false << false;
        QTest::newRow("OWNER: delete another's") << int(EntityAccess::OWNER) << 2 << false << false;
        QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << true << true;
    }

    void accessRefused()
    {
        QFETCH(int, grant);
        QFETCH(int, key);
        QFETCH(bool, ownRecord);
        QFETCH(bool, allowed);
        login(grant);
        // A failed QVERIFY inside login returns only from login, so the test checks for the
        // failure here and stops.
        if (QTest::currentTestFailed())
            return;
        if (ownRecord) {
            // With createdBy set to the admin, OWNER access covers ag2.
            QVERIFY(TestDatabase::exec(
                QStringLiteral("update %1 set createdBy = %2 where kode = 'ag2'").arg(m_kind.table).arg(m_admin)));
        }
        openTab();
        Form::selectRows(table(), {QStringLiteral("ag2")});

        MessageBoxAnswers answers;
        // This Yes answers the delete question in the allowed case.
        answers.queue(QMessageBox::Yes);
        FormDriver driver;
        const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
        Form::shortcut(table(), keys[key]);

        // When allowed, the one box is the delete question and ag2 is gone.
        if (allowed) {
            QCOMPARE(answers.count(), 1);
            QCOMPARE(count(), 2);
            return;
        }
        // A refused action must not open any form.
        QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
        QCOMPARE(answers.count(), 1);
        // The permission is appended right after the period. For example, business "Agent" and
        // permission "Delete" give "…Required permission: Agent.Delete".
        QCOMPARE(answers.last().text,
                 QStringLiteral("You don't have access.\r\nRequired permission: %1.").arg(m_kind.business)
                     + m_kind.permissions.at(key));
        // All three rows remain, so nothing was deleted.
        QCOMPARE(count(), 3);
    }

private:
    Kind m_kind;
    HYXDataMapper *m_accounts = nullptr;
    // Set by openTab and cleared by closeTab.
    QWidget *m_tab = nullptr;
    // Stays -1 until login stores the admin id.
    int m_admin = -1;
};

}

#endif
