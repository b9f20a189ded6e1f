/*
 * Runs one data-driven test that types texts into the user and group dialogs and checks which ones
 * each form stores and which it refuses. textsTheFormsCanKeep_data lists rows of form key,
 * control, column, text and expected refusal, where an empty refusal means the text must be kept.
 * textsTheFormsCanKeep turns the form key into a Subject through securityForm and hands it to
 * FormTexts::check. Before each row, init builds a fresh database with an Admin and a Kasir group
 * and an admin user, then logs in. cleanup resets the shared AppContext and drops the database, so
 * no row sees another row's records.
 */
#include "appcontext.h"
#include "dialoguser.h"
#include "dialogusergroup.h"
#include "formdriver.h"
#include "formtexts.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QtTest>

#include <functional>

namespace {

// Builds what FormTexts::check needs for one form: the dialog to open, a filler for the fields the
// row does not test, and the table name whose column the row names ("users" or "user_group"). Any
// key other than "user" gives the group dialog.
FormTexts::Subject securityForm(const QString &name)
{
    using FormTexts::opened;
    if (name == QLatin1String("user")) {
        return {opened<DialogUser>(),
                [](QDialog *form) {
                    // Gives every other field an acceptable value, so a refusal comes from the
                    // field under test and not from a missing name, password or group.
                    Form::type(form, "txtUsername", QStringLiteral("dewi"));
                    Form::type(form, "txtFirstName", QStringLiteral("Dewi"));
                    Form::type(form, "txtLastName", QStringLiteral("Lestari"));
                    Form::type(form, "txtPassword", QStringLiteral("rahasia"));
                    // The group chosen here must already exist; init creates "Kasir" for this
                    // reason.
                    Form::choose(form, "cbGroup", QStringLiteral("Kasir"));
                },
                QStringLiteral("users")};
    }
    // The group dialog's only tested field is the group name, so its filler has nothing to set.
    return {opened<DialogUserGroup>(), [](QDialog *) {}, QStringLiteral("user_group")};
}

} // namespace

// The user and group forms refuse, naming the field, a text longer than the
// column that keeps it or holding control characters, and store one that is
// exactly as long as its column.
class TestSecurityTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsTheFormsCanKeep_data();
    void textsTheFormsCanKeep();
};

void TestSecurityTexts::initTestCase()
{
    registerSecurityModule();
}

void TestSecurityTexts::init()
{
    // A user keeps the locale's currency, as on an installed system.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    // The order matters: the tables need the database, the admin user needs the Admin group's id,
    // and logIn needs that user.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    const int admin = SecurityFixture::group(QStringLiteral("Admin"));
    QVERIFY(SecurityFixture::group(QStringLiteral("Kasir")) > 0);
    QVERIFY(SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), admin) > 0);
    QVERIFY(SecurityFixture::logIn());
}

void TestSecurityTexts::cleanup()
{
    // AppContext is a singleton shared by all rows, so its user, memory and locale are reset
    // before the next row's init.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    TestDatabase::dropCurrent();
}

void TestSecurityTexts::textsTheFormsCanKeep_data()
{
    // Declares the five columns that each row below fills, in the same order; only the first, the
    // form key, is read by textsTheFormsCanKeep itself.
    FormTexts::addColumns();
    using FormTexts::control;
    using FormTexts::text;
    using FormTexts::tooLong;
    const QString drawerKick = FormTexts::drawerKick();

    // Each limit is checked on both sides: 200 characters fills the column exactly and must be
    // stored (empty refusal), while 201 must be refused by a message from tooLong naming the field
    // and the limit 200.
    QTest::newRow("first name of 200") << "user"
                                       << "txtFirstName"
                                       << "first_name" << text(200) << QString();
    QTest::newRow("first name of 201") << "user"
                                       << "txtFirstName"
                                       << "first_name" << text(201) << tooLong("The first name", 200);
    // control() builds the refusal for a text with control characters, naming the field as the
    // message should.
    QTest::newRow("last name with a drawer kick") << "user"
                                                  << "txtLastName"
                                                  << "last_name" << drawerKick << control("The last name");
    QTest::newRow("username of 200") << "user"
                                     << "txtUsername"
                                     << "username" << text(200) << QString();
    QTest::newRow("username of 201") << "user"
                                     << "txtUsername"
                                     << "username" << text(201) << tooLong("The username", 200);

    QTest::newRow("group name of 200") << "group"
                                       << "txtGroupName"
                                       << "name" << text(200) << QString();
    QTest::newRow("group name of 201") << "group"
                                       << "txtGroupName"
                                       << "name" << text(201) << tooLong("The group name", 200);
    QTest::newRow("group name with a drawer kick") << "group"
                                                   << "txtGroupName"
                                                   << "name" << drawerKick << control("The group name");
}

void TestSecurityTexts::textsTheFormsCanKeep()
{
    QFETCH(QString, form);
    // check receives only the subject, so the other columns of the current row are left for it to
    // read.
    FormTexts::check(securityForm(form));
}

QTEST_MAIN(TestSecurityTexts)
#include "tst_securitytexts.moc"
