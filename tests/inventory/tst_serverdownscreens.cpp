/*
 * Checks that every listed screen tells the user which connection failed when the database server
 * cannot be reached. Each test gets a fresh database in init. stopServing then closes the default
 * connection and points it at port 1, so every reopen fails. While a MessageBoxAnswers object
 * lives it records the message boxes shown, and verifyNamed requires each of them to name the
 * missing connection and the refused port. Lists are built from factories and refreshed, forms are
 * filled in and then confirmed, and the grouped item business object is asked directly. cleanup
 * puts the real port back before clearing the application's memory and dropping the database.
 */
#include "appcontext.h"
#include "businessgroupeditem.h"
#include "dialogagent.h"
#include "dialogjenisitem.h"
#include "dialogmeja.h"
#include "dialogsatuan.h"
#include "dialogusergroup.h"
#include "entityitem.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "securitymodule.h"
#include "tabagent.h"
#include "tabbank.h"
#include "tabemployee.h"
#include "tabinventoryadj.h"
#include "tabitem.h"
#include "tabjenisitem.h"
#include "tabkeytable.h"
#include "tabmeja.h"
#include "tabmember.h"
#include "tabsatuan.h"
#include "tabstokawal.h"
#include "tabsupplier.h"
#include "tabuser.h"
#include "tabuseraccess.h"
#include "tabusergroup.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QtTest>

#include <functional>
#include <memory>

using ScreenFactory = std::function<QWidget *()>;
// Registering the std::function type lets it serve as a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(ScreenFactory)

namespace {

// Prefix that every error message shown while the server is down must contain.
const QString NoConnection = QStringLiteral("There is no connection to the database: ");

// The factory builds a new T on each call, so the widget exists only once the test has run
// stopServing. Any loading it does then meets the dead server.
template<typename T> ScreenFactory screen()
{
    return [] { return new T; };
}

// Passing false fetches the default connection without trying to open it, which would fail once
// the port is 1.
QSqlDatabase defaultConnection()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

}

// What the screens say while the database server cannot be reached: every
// list and every form names what failed; none shows "0 Items" or an empty
// box without a word.
class TestServerDownScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsSayWhatFailed_data();
    void listsSayWhatFailed();
    void formsSayWhatFailed_data();
    void formsSayWhatFailed();
    void componentListSaysWhatFailed();

private:
    // The server stops answering: the connection is gone and every attempt
    // to open it again goes to a port nobody listens on.
    static void stopServing();
    static void verifyNamed(const MessageBoxAnswers &answers);
};

void TestServerDownScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestServerDownScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
}

void TestServerDownScreens::cleanup()
{
    defaultConnection().setPort(TestDatabase::port());
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestServerDownScreens::stopServing()
{
    // Prepared queries kept by ThreadConnection are dropped first, so none of them outlives the
    // connection closed next.
    ThreadConnection::forgetPreparedQueries();
    QSqlDatabase db = defaultConnection();
    db.close();
    // The port stays 1 until cleanup, so every later open attempt in the test fails.
    db.setPort(1);
}

void TestServerDownScreens::verifyNamed(const MessageBoxAnswers &answers)
{
    // A screen that shows no message at all fails here, before the texts are checked.
    QVERIFY(answers.count() > 0);
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QVERIFY2(box.text.contains(NoConnection), qPrintable(box.text));
        // Beyond the prefix, the text has to carry the driver's reason, naming either port 1 or
        // the refusal.
        QVERIFY2(box.text.contains(QStringLiteral("port 1")) || box.text.contains(QStringLiteral("refused")),
                 qPrintable(box.text));
    }
}

void TestServerDownScreens::listsSayWhatFailed_data()
{
    QTest::addColumn<ScreenFactory>("factory");
    QTest::newRow("users") << screen<TabUser>();
    QTest::newRow("user groups") << screen<TabUserGroup>();
    QTest::newRow("user access") << screen<TabUserAccess>();
    QTest::newRow("running numbers") << screen<TabKeyTable>();
    QTest::newRow("agents") << screen<TabAgent>();
    QTest::newRow("accounts") << screen<TabBank>();
    QTest::newRow("employees") << screen<TabEmployee>();
    QTest::newRow("restaurant tables") << screen<TabMeja>();
    QTest::newRow("members") << screen<TabMember>();
    QTest::newRow("suppliers") << screen<TabSupplier>();
    QTest::newRow("items") << screen<TabItem>();
    QTest::newRow("item types") << screen<TabJenisItem>();
    QTest::newRow("units") << screen<TabSatuan>();
    QTest::newRow("opening stock") << screen<TabStokAwal>();
    QTest::newRow("inventory adjustments") << screen<TabInventoryAdj>();
}

void TestServerDownScreens::listsSayWhatFailed()
{
    QFETCH(ScreenFactory, factory);
    // The server is stopped before the screen is built, so loading in the constructor, on show or
    // on Refresh already fails.
    stopServing();
    // Created after stopServing but before the screen, so it records boxes from construction,
    // showing and Refresh alike.
    MessageBoxAnswers answers;
    std::unique_ptr<QWidget> tab(factory());
    tab->show();
    // Screens that load on demand load on Refresh.
    if (auto *refresh = tab->findChild<QPushButton *>(QStringLiteral("btnRefresh")))
        QTest::mouseClick(refresh, Qt::LeftButton);
    verifyNamed(answers);
}

void TestServerDownScreens::formsSayWhatFailed_data()
{
    QTest::addColumn<ScreenFactory>("factory");
    QTest::addColumn<QStringList>("fields"); // name, text, name, text, ...
    QTest::newRow("user group") << ScreenFactory([] { return new DialogUserGroup; })
                                << QStringList {"txtGroupName", "Kasir"};
    QTest::newRow("restaurant table") << ScreenFactory([] { return new DialogMeja; })
                                      << QStringList {"txtKode", "M9", "txtNama", "Teras"};
    QTest::newRow("agent") << ScreenFactory([] {
        return new DialogAgent;
    }) << QStringList {"txtKode", "AG9", "txtNama", "Putu", "txtAlamat", "Sanur", "txtTelp", "0361"};
    QTest::newRow("unit") << ScreenFactory([] { return new DialogSatuan; })
                          << QStringList {"txtKode", "ltr", "txtNamaSatuan", "Litre"};
    QTest::newRow("item type") << ScreenFactory([] { return new DialogJenisItem; })
                               << QStringList {"txtKode", "SN", "txtNamaJenis", "Snacks"};
}

void TestServerDownScreens::formsSayWhatFailed()
{
    QFETCH(ScreenFactory, factory);
    QFETCH(QStringList, fields);
    std::unique_ptr<QWidget> form(factory());
    form->show();
    // Pairs are read two at a time, and a trailing name without a text is ignored. A name matching
    // neither a line edit nor a plain text edit fails the test with that name.
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        if (auto *line = form->findChild<QLineEdit *>(fields.at(i)))
            line->setText(fields.at(i + 1));
        else if (auto *plain = form->findChild<QPlainTextEdit *>(fields.at(i)))
            plain->setPlainText(fields.at(i + 1));
        else
            QFAIL(qPrintable(fields.at(i)));
    }
    // The server stops only after the fields are filled, so the form itself opened while the
    // database was reachable.
    stopServing();
    MessageBoxAnswers answers;
    // OK, or Save where the form has that.
    auto *buttons = form->findChild<QDialogButtonBox *>();
    QAbstractButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The form must have a button box. When it has no OK button, Save is clicked.
    QTest::mouseClick(ok ? ok : buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    verifyNamed(answers);
    // The form stays open with what was typed.
    QVERIFY(form->isVisible());
    // Only the first field is checked to show the typed input survived.
    QCOMPARE(form->findChild<QLineEdit *>(fields.at(0))->text(), fields.at(1));
}

void TestServerDownScreens::componentListSaysWhatFailed()
{
    // The components of a grouped item list from inside the item form; its
    // business object keeps what failed for the screen to show.
    BusinessGroupedItem *components = PosBusinessRegistry::instance()->getGroupedItem();
    stopServing();
    // A failed search returns an empty list and leaves the error on the business object for
    // hasErrors and errorString.
    QVERIFY(components->search(QString(), 1).isEmpty());
    QVERIFY(components->hasErrors());
    const QString text = components->errorString();
    QVERIFY2(text.contains(NoConnection), qPrintable(text));
}

QTEST_MAIN(TestServerDownScreens)
#include "tst_serverdownscreens.moc"
