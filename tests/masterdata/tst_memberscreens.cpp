/*
 * Drives the member tab and its form through keyboard shortcuts, as a user would. init seeds three
 * members: M01 with an e-mail, an expiry and a 10% discount, and m02 and X03 with no expiry. Each
 * test logs in with the three member permissions at some access level, opens a TabMember through
 * openTab, and sets up MessageBoxAnswers and a FormDriver callback before pressing the key that
 * shows a box or form; both record what appeared. Results are read from the table view and
 * directly from the database through memberId, stored and memberCount. cleanup deletes the tab,
 * logs out and drops the database, so every row starts from the same three members.
 */
#include "appcontext.h"
#include "businessmember.h"
#include "datamappermember.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfactories.h"
#include "tabfixture.h"
#include "tabmember.h"
#include "testdatabase.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

namespace {

// Text typed into each field of the member form. Fields are kept as strings so rows can hold
// invalid entries such as a discount of "abc"; a default MemberForm leaves every field empty.
struct MemberForm
{
    QString kode;
    QString nama;
    QString alamat;
    QString telp;
    QString email;
    QString discount;
};

// The order matters to accessRefused: index 0 goes with F12 (insert), 1 with F2 (update) and 2
// with Delete. The refusal text ends with the entry at that index.
const QStringList PermissionNames = {QStringLiteral("Insert member"), QStringLiteral("Update member"),
                                     QStringLiteral("Delete member")};

}
// Lets MemberForm serve as a QTest data column type; initTestCase also registers it at run time so
// QFETCH can read it.
Q_DECLARE_METATYPE(MemberForm)

class TestMemberScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredAsTab();
    void listAndSearch_data();
    void listAndSearch();
    void addMember_data();
    void addMember();
    void editMember_data();
    void editMember();
    void editKeepsExpiry_data();
    void editKeepsExpiry();
    void staleEditKeepsFormOpen();
    void deleteAsksForEachAndReloadsOnce();
    void accessRefused_data();
    void accessRefused();

private:
    void openTab();
    static void fill(QDialog *form, const MemberForm &values);
    static int memberId(const QString &kode);
    static QString stored(const QString &kode, const QString &column);
    static int memberCount();

    // Both helpers look up the tab's child widget by object name on every call.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    TabMember *m_tab = nullptr;
};

void TestMemberScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    // Runtime registration needed before any row's MemberForm is fetched.
    qRegisterMetaType<MemberForm>();
}

void TestMemberScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables({PosMapperRegistry::instance()->getMember()}));
    // Every seeded row starts at version 1, so a single save must leave version 2. The lower-case
    // code m02 and upper-case X03 let rows check case-insensitive code matching.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into member (kode, nama, alamat, telp, email, expired_date, discount_percentage, version) values "
        "('M01', 'Ani Wijaya', 'Jl. Mawar 1', '0211', 'ani@example.com', '2030-01-31', 10, 1), "
        "('m02', 'Budi Santoso', 'Jl. Melati 2', '0212', '', null, 0, 1), "
        "('X03', 'Citra Amini', 'Jl. Kenanga 3', '0213', '', null, 5, 1)")));
}

void TestMemberScreens::cleanup()
{
    // The tab is deleted first, while its user and database still exist, and the pointer is reset
    // so the next test starts without a tab.
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    // The registry's business object outlives each test, so errors left by a refused save are
    // cleared here.
    PosBusinessRegistry::instance()->getMember()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestMemberScreens::openTab()
{
    m_tab = new TabMember;
    // Fails the test unless TabFixture::showActive succeeds for the new tab.
    QVERIFY(TabFixture::showActive(m_tab));
}

void TestMemberScreens::fill(QDialog *form, const MemberForm &values)
{
    Form::type(form, "txtKode", values.kode);
    Form::type(form, "txtNama", values.nama);
    // The address is a QPlainTextEdit, so it is cleared and typed key by key here rather than
    // through Form::type.
    auto alamat = form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"));
    alamat->clear();
    QTest::keyClicks(alamat, values.alamat);
    Form::type(form, "txtTelp", values.telp);
    Form::type(form, "txtEmail", values.email);
    Form::type(form, "txtDiscPerc", values.discount);
}

int TestMemberScreens::memberId(const QString &kode)
{
    // The code is pasted into the SQL as it stands; callers pass only seeded or row-given codes.
    return TestDatabase::scalar(QStringLiteral("select id from member where kode = '%1'").arg(kode)).toInt();
}

QString TestMemberScreens::stored(const QString &kode, const QString &column)
{
    // Code and column come from the tests themselves.
    return TestDatabase::scalar(QStringLiteral("select %1 from member where kode = '%2'").arg(column, kode)).toString();
}

int TestMemberScreens::memberCount()
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from member")).toInt();
}

// The factory registered under "TabMember" must build a widget of that class titled "Members";
// unique_ptr deletes it.
void TestMemberScreens::registeredAsTab()
{
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabMember"));
    QVERIFY(factory);
    std::unique_ptr<QWidget> tab(factory());
    QCOMPARE(tab->metaObject()->className(), "TabMember");
    QCOMPARE(tab->windowTitle(), QStringLiteral("Members"));
}

void TestMemberScreens::listAndSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    // Matching ignores case on both code and name: "M0" gives M01 and m02, and "aMIn" finds Citra
    // Amini.
    QTest::newRow("empty lists all by id")
        << QString() << QStringList {QStringLiteral("M01"), QStringLiteral("m02"), QStringLiteral("X03")};
    QTest::newRow("code in capitals") << QStringLiteral("M0")
                                      << QStringList {QStringLiteral("M01"), QStringLiteral("m02")};
    QTest::newRow("part of a name") << QStringLiteral("aMIn") << QStringList {QStringLiteral("X03")};
    QTest::newRow("nothing") << QStringLiteral("zz") << QStringList {};
}

void TestMemberScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Member"), PermissionNames, EntityAccess::ALL) > 0);
    openTab();
    // Before filtering, the label counts all three seeded rows, and column 4 is the e-mail, whose
    // first row is M01's address.
    QCOMPARE(countText(), QStringLiteral("3 Items"));
    QCOMPARE(table()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Email"));
    QCOMPARE(Form::column(table(), 4).first(), QStringLiteral("ani@example.com"));

    MessageBoxAnswers answers;
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    // Ctrl+F must move focus to the filter box, and Return runs the search; the codes are then
    // read from column 1.
    Form::shortcut(m_tab, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(filterEdit->hasFocus());
    QTest::keyClicks(filterEdit, filter);
    Form::shortcut(filterEdit, Qt::Key_Return);

    QCOMPARE(Form::column(table(), 1), codes);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(codes.size()));
    // No message box may appear for any filter, even one that finds nothing.
    QCOMPARE(answers.count(), 0);
}

void TestMemberScreens::addMember_data()
{
    QTest::addColumn<MemberForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored

    const MemberForm dewi {QStringLiteral("M04"),
                           QStringLiteral("Dewi"),
                           QStringLiteral("Jl. Anggrek 4"),
                           QStringLiteral("0214"),
                           QStringLiteral("Dewi.L@Example.CO.ID"),
                           QStringLiteral("7.5")};
    // A mixed-case e-mail and a fractional discount of 7.5 are both accepted.
    QTest::newRow("valid") << dewi << QString();
    MemberForm noEmail = dewi;
    noEmail.email.clear();
    QTest::newRow("empty e-mail") << noEmail << QString();
    MemberForm longDomain = dewi;
    longDomain.email = QStringLiteral("dewi@warung.coffee");
    QTest::newRow("e-mail with a long top-level domain") << longDomain << QString();
    MemberForm blanks = dewi;
    blanks.alamat = QStringLiteral("  ");
    QTest::newRow("address of blanks") << blanks << QString();
    MemberForm noDiscount = dewi;
    noDiscount.discount.clear();
    QTest::newRow("no discount") << noDiscount << QString();
    MemberForm whole = dewi;
    whole.discount = QStringLiteral("100");
    QTest::newRow("discount of 100") << whole << QString();
    // Only 0 to 100 is accepted: 100 passes above, but 150, 100.5 and -20 bring the range message.
    for (const QString &discount : {QStringLiteral("150"), QStringLiteral("100.5"), QStringLiteral("-20")}) {
        MemberForm bad = dewi;
        bad.discount = discount;
        QTest::newRow(qPrintable(QStringLiteral("discount '%1'").arg(discount)))
            << bad << QStringLiteral("Enter the discount between 0-100\r\n");
    }
    // Text that is no number is refused saying so, naming the field.
    for (const QString &discount : {QStringLiteral("abc"), QStringLiteral("1e309")}) {
        // "1e309" is written as a number but lies beyond a double's range, so it is refused with
        // the same not-a-number message as "abc".
        MemberForm bad = dewi;
        bad.discount = discount;
        QTest::newRow(qPrintable(QStringLiteral("discount '%1'").arg(discount)))
            << bad
            << QStringLiteral("The discount percentage must be a number; \"%1\" is no number.\r\n").arg(discount);
    }

    // Each missing required field adds its own line ending in \r\n, in the order code, name,
    // address, phone, all in one box. An empty e-mail or discount adds nothing.
    QTest::newRow("everything empty") << MemberForm {}
                                      << QStringLiteral(
                                             "Enter the member code\r\nEnter the member name\r\nEnter the address\r\n"
                                             "enter the telp no.\r\n");
    MemberForm taken = dewi;
    taken.kode = QStringLiteral("M02");
    // M02 clashes with the seeded m02, so code uniqueness ignores case.
    QTest::newRow("code of another member in other case")
        << taken << QStringLiteral("This member code is already used please use another code\r\n");
    // Refused addresses: no dot in the domain, a one-letter top-level domain, a digit in it, a
    // leading blank, and no @.
    const QStringList badEmails = {QStringLiteral("dewi@example"), QStringLiteral("dewi@example.c"),
                                   QStringLiteral("dewi@example.c0m"), QStringLiteral(" dewi@example.com"),
                                   QStringLiteral("dewi example.com")};
    for (const QString &email : badEmails) {
        MemberForm bad = dewi;
        bad.email = email;
        QTest::newRow(qPrintable(QStringLiteral("e-mail '%1'").arg(email)))
            << bad << QStringLiteral("Enter the valid email address\r\n");
    }
}

void TestMemberScreens::addMember()
{
    QFETCH(MemberForm, typed);
    QFETCH(QString, messages);
    const int admin = SecurityFixture::loginWithGrant(QStringLiteral("Member"), PermissionNames, EntityAccess::ALL);
    QVERIFY(admin > 0);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    QDate startDate;
    // Runs when the new form opens. It reads the default expiry before typing, fills the form,
    // presses OK, then notes whether the form is still visible and which code and name it kept.
    driver.onNextForm([&](QDialog *form) {
        startDate = form->findChild<QDateEdit *>(QStringLiteral("dateExpired"))->date();
        fill(form, typed);
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtNama");
    });
    // F12 on the table opens the new-member form.
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    // A new form's expiry starts one year from today, and that date is what gets stored on
    // success.
    QCOMPARE(startDate, QDate::currentDate().addYears(1));
    // On refusal the form stays open with the typed code and name, one critical "Error" box lists
    // every message, and no fourth member is stored.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(kept, (QStringList {typed.kode, typed.nama}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(memberCount(), 3);
        return;
    }
    // If the form closed unexpectedly, the last box's text explains why.
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(memberCount(), 4);
    QCOMPARE(stored(typed.kode, QStringLiteral("nama")), typed.nama);
    QCOMPARE(stored(typed.kode, QStringLiteral("alamat")), typed.alamat);
    QCOMPARE(stored(typed.kode, QStringLiteral("email")), typed.email);
    QCOMPARE(stored(typed.kode, QStringLiteral("expired_date")),
             QDate::currentDate().addYears(1).toString(Qt::ISODate));
    // An empty discount is stored as 0.
    const double discount = typed.discount.isEmpty() ? 0.0 : typed.discount.toDouble();
    QCOMPARE(stored(typed.kode, QStringLiteral("discount_percentage")).toDouble(), discount);
    // createdBy holds the id of the user who was logged in when the member was added.
    QCOMPARE(stored(typed.kode, QStringLiteral("createdBy")).toInt(), admin);
    QCOMPARE(countText(), QStringLiteral("4 Items"));
    QVERIFY(Form::column(table(), 1).contains(typed.kode));
}

void TestMemberScreens::editMember_data()
{
    QTest::addColumn<QString>("newKode");
    QTest::addColumn<QString>("messages");

    // Keeping one's own code, or changing only its case, is no clash; x03 clashes with X03.
    QTest::newRow("own code kept") << QStringLiteral("M01") << QString();
    QTest::newRow("own code in other case") << QStringLiteral("m01") << QString();
    QTest::newRow("free code") << QStringLiteral("M09") << QString();
    QTest::newRow("another member's code")
        << QStringLiteral("x03") << QStringLiteral("This member code is already used please use another code\r\n");
}

void TestMemberScreens::editMember()
{
    QFETCH(QString, newKode);
    QFETCH(QString, messages);
    QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Member"), PermissionNames, EntityAccess::ALL) > 0);
    const int id = memberId(QStringLiteral("M01"));
    openTab();
    // M01 is selected before F2 so the form opens on that member.
    Form::selectRows(table(), {QStringLiteral("M01")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    QDate shownDate;
    driver.onNextForm([&](QDialog *form) {
        // The form comes pre-filled with the id label, code, name, address, e-mail and discount;
        // the stored discount 10 shows as "10".
        shown << Form::text(form, "lblID") << Form::text(form, "txtKode") << Form::text(form, "txtNama")
              << form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"))->toPlainText()
              << Form::text(form, "txtEmail") << Form::text(form, "txtDiscPerc");
        shownDate = form->findChild<QDateEdit *>(QStringLiteral("dateExpired"))->date();
        Form::type(form, "txtKode", newKode);
        Form::type(form, "txtNama", QStringLiteral("Ani W."));
        Form::press(form, QDialogButtonBox::Ok);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shown,
             (QStringList {QString::number(id), QStringLiteral("M01"), QStringLiteral("Ani Wijaya"),
                           QStringLiteral("Jl. Mawar 1"), QStringLiteral("ani@example.com"), QStringLiteral("10")}));
    QCOMPARE(shownDate, QDate(2030, 1, 31));
    if (!messages.isEmpty()) {
        // On refusal FormDriver reports the form as left open, and the stored name is unchanged.
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(stored(QStringLiteral("M01"), QStringLiteral("nama")), QStringLiteral("Ani Wijaya"));
        return;
    }
    QCOMPARE(answers.count(), 0);
    QCOMPARE(stored(newKode, QStringLiteral("nama")), QStringLiteral("Ani W."));
    // A successful save raises the version from the seeded 1 to 2. The discount stays 10 even
    // though it was not retyped.
    QCOMPARE(stored(newKode, QStringLiteral("version")).toInt(), 2);
    QCOMPARE(stored(newKode, QStringLiteral("discount_percentage")).toDouble(), 10.0);
    QCOMPARE(memberCount(), 3);
    QVERIFY(Form::column(table(), 1).contains(newKode));
}

void TestMemberScreens::editKeepsExpiry_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QDate>("expiry"); // null: none

    // m02 was seeded with a null expiry, M01 with a set one.
    QTest::newRow("no expiry stays empty") << QStringLiteral("m02") << QDate();
    QTest::newRow("an expiry stays") << QStringLiteral("M01") << QDate(2030, 1, 31);
}

void TestMemberScreens::editKeepsExpiry()
{
    QFETCH(QString, kode);
    QFETCH(QDate, expiry);
    QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Member"), PermissionNames, EntityAccess::ALL) > 0);
    openTab();
    Form::selectRows(table(), {kode});

    MessageBoxAnswers answers;
    FormDriver driver;
    QString shown;
    QString expected;
    driver.onNextForm([&](QDialog *form) {
        auto date = form->findChild<QDateEdit *>(QStringLiteral("dateExpired"));
        // Blanks are trimmed from the editor's text. A null expiry must show as empty text; a set
        // one must show in the editor's display format.
        shown = date->text().trimmed();
        expected = expiry.isValid() ? expiry.toString(date->displayFormat()) : QString();
        Form::type(form, "txtNama", QStringLiteral("Renamed"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(shown, expected);
    QCOMPARE(stored(kode, QStringLiteral("nama")), QStringLiteral("Renamed"));
    // Renaming leaves the stored expiry untouched: null stays null and a date stays the same date.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select expired_date from member where kode = '%1'").arg(kode))
                 .toDate(),
             expiry);
}

void TestMemberScreens::staleEditKeepsFormOpen()
{
    QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Member"), PermissionNames, EntityAccess::ALL) > 0);
    openTab();
    Form::selectRows(table(), {QStringLiteral("m02")});

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtNama", QStringLiteral("Budiman"));
        // Another session saves the same member meanwhile.
        TestDatabase::exec(QStringLiteral("update member set telp = '0999', version = version + 1 where kode = 'm02'"));
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtNama");
    });
    Form::shortcut(table(), Qt::Key_F2);

    // The other session raised the row's version while the form still held the old one, so the
    // save is refused with a message containing "has been updated". The form stays open with
    // "Budiman" typed, and the row keeps the other session's phone and its old name.
    QVERIFY(stayedOpen);
    QCOMPARE(kept, QStringLiteral("Budiman"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY2(answers.last().text.contains(QStringLiteral("has been updated")), qPrintable(answers.last().text));
    QCOMPARE(stored(QStringLiteral("m02"), QStringLiteral("nama")), QStringLiteral("Budi Santoso"));
    QCOMPARE(stored(QStringLiteral("m02"), QStringLiteral("telp")), QStringLiteral("0999"));
}

void TestMemberScreens::deleteAsksForEachAndReloadsOnce()
{
    QVERIFY(SecurityFixture::loginWithGrant(QStringLiteral("Member"), PermissionNames, EntityAccess::ALL) > 0);
    openTab();
    // All three seeded members are selected before Delete is pressed.
    Form::selectRows(table(), {QStringLiteral("M01"), QStringLiteral("m02"), QStringLiteral("X03")});

    MessageBoxAnswers answers;
    // Answers are taken in order, one per member asked about: Yes for M01, No for m02, Yes for
    // X03, which leaves one row.
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::Yes);
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 3);
    QStringList asked;
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QCOMPARE(box.title, QStringLiteral("Delete"));
        // Every question is titled "Delete" with Yes and No buttons; the first names the member by
        // name.
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        asked << box.text;
    }
    QCOMPARE(asked.first(), QStringLiteral("Are you sure you want to delete this member: Ani Wijaya ?"));
    // After two deletions one member remains, and both the count label and the table show a single
    // row.
    QCOMPARE(memberCount(), 1);
    QCOMPARE(countText(), QStringLiteral("1 Items"));
    QCOMPARE(Form::column(table(), 1).size(), 1);
}

void TestMemberScreens::accessRefused_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<bool>("allowed");

    // NONE refuses even adding. OWNER may add, but may edit or delete only records whose createdBy
    // is the logged-in user.
    QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << false << false;
    QTest::newRow("OWNER: add") << int(EntityAccess::OWNER) << 0 << false << true;
    QTest::newRow("OWNER: edit another's") << int(EntityAccess::OWNER) << 1 << false << false;
    QTest::newRow("OWNER: delete another's") << int(EntityAccess::OWNER) << 2 << false << false;
    QTest::newRow("OWNER: edit own") << int(EntityAccess::OWNER) << 1 << true << true;
    QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << true << true;
}

void TestMemberScreens::accessRefused()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    const int admin = SecurityFixture::loginWithGrant(QStringLiteral("Member"), PermissionNames, grant);
    QVERIFY(admin > 0);
    // Makes m02 the logged-in user's own record.
    if (ownRecord)
        QVERIFY(TestDatabase::exec(QStringLiteral("update member set createdBy = %1 where kode = 'm02'").arg(admin)));
    openTab();
    Form::selectRows(table(), {QStringLiteral("m02")});

    MessageBoxAnswers answers;
    // The queued Yes is used only when the key is Delete; the other keys open the form instead.
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        // When editing, this renames m02 to M05 with these values; when adding, it creates M05.
        fill(form,
             MemberForm {QStringLiteral("M05"), QStringLiteral("Eka"), QStringLiteral("Jl. 5"), QStringLiteral("0215"),
                         QString(), QStringLiteral("1")});
        Form::press(form, QDialogButtonBox::Ok);
    });
    // The key column indexes both this array and PermissionNames.
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    if (allowed) {
        // Exactly one form or one delete question appears. m02 remains only after an add, and M05
        // exists after an add or edit but not after a delete.
        QCOMPARE(driver.formsHandled() + answers.count(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from member where kode = 'm02'")).toInt(),
                 key == 0 ? 1 : 0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from member where kode = 'M05'")).toInt(),
                 key == 2 ? 0 : 1);
        return;
    }
    // On refusal no form opens and one critical box names the permission, for example
    // "Member.Update member" for F2. The data stays unchanged.
    QCOMPARE(driver.formsHandled(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: Member.") + PermissionNames.at(key));
    QCOMPARE(memberCount(), 3);
    QCOMPARE(stored(QStringLiteral("m02"), QStringLiteral("nama")), QStringLiteral("Budi Santoso"));
}

QTEST_MAIN(TestMemberScreens)
#include "tst_memberscreens.moc"
