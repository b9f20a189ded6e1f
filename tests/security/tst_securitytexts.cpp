#include "appcontext.h"
#include "dialoguser.h"
#include "dialogusergroup.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QtTest>

#include <functional>

namespace {

// A security form: how it opens, what it needs filled and where it stores.
struct SecurityForm
{
    std::function<void()> open;
    std::function<void(QDialog *)> fill;
    QString table;
};

template<typename Dialog> std::function<void()> opened()
{
    return [] {
        Dialog form;
        form.exec();
    };
}

SecurityForm securityForm(const QString &name)
{
    if (name == QLatin1String("user")) {
        return {opened<DialogUser>(),
                [](QDialog *form) {
                    Form::type(form, "txtUsername", QStringLiteral("dewi"));
                    Form::type(form, "txtFirstName", QStringLiteral("Dewi"));
                    Form::type(form, "txtLastName", QStringLiteral("Lestari"));
                    Form::type(form, "txtPassword", QStringLiteral("rahasia"));
                    Form::choose(form, "cbGroup", QStringLiteral("Kasir"));
                },
                QStringLiteral("users")};
    }
    return {opened<DialogUserGroup>(), [](QDialog *) {}, QStringLiteral("user_group")};
}

int rows(const QString &table)
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt();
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
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    const int admin = SecurityFixture::group(QStringLiteral("Admin"));
    QVERIFY(SecurityFixture::group(QStringLiteral("Kasir")) > 0);
    QVERIFY(SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), admin) > 0);
    QVERIFY(SecurityFixture::logIn());
}

void TestSecurityTexts::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    TestDatabase::dropCurrent();
}

void TestSecurityTexts::textsTheFormsCanKeep_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: stored

    const QString drawerKick = QStringLiteral("Dewi\x1b"
                                              "p0");
    const auto tooLong = [](const char *name, int length) {
        return QStringLiteral("%1 may hold at most %2 characters\r\n").arg(QLatin1String(name)).arg(length);
    };
    const auto control = [](const char *name) {
        return QStringLiteral("%1 may not hold control characters\r\n").arg(QLatin1String(name));
    };
    const auto text = [](int length) { return QString(length, QLatin1Char('x')); };

    QTest::newRow("first name of 200") << "user"
                                       << "txtFirstName"
                                       << "first_name" << text(200) << QString();
    QTest::newRow("first name of 201") << "user"
                                       << "txtFirstName"
                                       << "first_name" << text(201) << tooLong("The first name", 200);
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
    QFETCH(QString, field);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, message);

    const SecurityForm security = securityForm(form);
    const int before = rows(security.table);
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *dialog) {
        security.fill(dialog);
        QVERIFY(Form::paste(dialog, qPrintable(field), text));
        Form::store(dialog);
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            Form::press(dialog, QDialogButtonBox::Cancel);
    });
    security.open();
    QCOMPARE(driver.formsHandled(), 1);

    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QCOMPARE(rows(security.table), before);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.count() ? answers.last().text : QString()));
    QCOMPARE(rows(security.table), before + 1);
    // Table and column come from the test's own rows.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select %1 from %2 order by id desc limit 1").arg(column, security.table))
                 .toString(),
             text);
}

QTEST_MAIN(TestSecurityTexts)
#include "tst_securitytexts.moc"
