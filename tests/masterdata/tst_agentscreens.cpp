/*
 * Exercises the agent tab and dialog, with most cases handed to a shared ContactScreens::Screens
 * configured for agents. agents() describes the kind: table, business name, permission names,
 * mapper, a tab factory, and an extra commission_perc column with one value per seeded row. init
 * seeds the data. cleanup closes the tab, logs out, clears loaded entities and errors, and drops
 * the database. The agent-only cases cover the commission field txtPerc, editing a code, and an
 * account chosen in the form surviving a clearing of memory.
 */
#include "appcontext.h"
#include "businessagent.h"
#include "contactscreens.h"
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "dialogagent.h"
#include "entityagent.h"
#include "entitybank.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "tabagent.h"
#include "tabfactories.h"
#include "testdatabase.h"

#include <QDialog>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// The contact fields typed into the shared form, plus the text typed into txtPerc. An empty
// commission is expected to be stored as 0.
struct AgentForm
{
    ContactScreens::Typed contact;
    QString commission;
};

// editAgent expects the form to show 10 before editing, which is the first value in extraValues.
ContactScreens::Kind agents()
{
    ContactScreens::Kind kind;
    kind.table = QStringLiteral("agent");
    kind.business = QStringLiteral("Agent");
    kind.permissions =
        QStringList {QStringLiteral("Insert agent"), QStringLiteral("Update agent"), QStringLiteral("Delete agent")};
    kind.mapper = PosMapperRegistry::instance()->getAgent();
    // Each call builds a new tab, which the caller owns.
    kind.newTab = [] { return new TabAgent; };
    kind.extraColumn = QStringLiteral("commision_perc");
    kind.extraValues = QStringList {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("5")};
    return kind;
}

}
// Lets AgentForm be a QTest data column. It is also registered at run time in initTestCase.
Q_DECLARE_METATYPE(AgentForm)

class TestAgentScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredAsTab();
    void listAndSearch_data();
    void listAndSearch();
    void addAgent_data();
    void addAgent();
    void editAgent_data();
    void editAgent();
    void staleEditKeepsFormOpen();
    void chosenAccountOutlivesAClearing();
    void deleteAsksForEachAndReloadsOnce();
    void accessRefused_data();
    void accessRefused();

private:
    // Built once in initTestCase and reused by every test. init and cleanup reset the data it
    // works on.
    std::unique_ptr<ContactScreens::Screens> m_screens;
};

void TestAgentScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    qRegisterMetaType<AgentForm>();
    m_screens = std::make_unique<ContactScreens::Screens>(agents(), PosMapperRegistry::instance()->getBank());
}

void TestAgentScreens::init()
{
    m_screens->seed();
}

void TestAgentScreens::cleanup()
{
    m_screens->closeTab();
    // Logs out any user that a test logged in, so permission checks start fresh in the next test.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    PosBusinessRegistry::instance()->getAgent()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestAgentScreens::registeredAsTab()
{
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabAgent"));
    QVERIFY(factory);
    // The factory returns a new widget, which this test owns and frees.
    std::unique_ptr<QWidget> tab(factory());
    QCOMPARE(tab->metaObject()->className(), "TabAgent");
    QCOMPARE(tab->windowTitle(), QStringLiteral("Agents"));
}

void TestAgentScreens::listAndSearch_data()
{
    ContactScreens::Screens::listAndSearchRows();
}

void TestAgentScreens::listAndSearch()
{
    m_screens->listAndSearch();
}

void TestAgentScreens::addAgent_data()
{
    QTest::addColumn<AgentForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored

    // A valid form. Each row below copies it and changes one or two fields.
    const AgentForm putu {{QStringLiteral("AG4"), QStringLiteral("Putu"), QStringLiteral("Sanur"),
                           QStringLiteral("0364"), QStringLiteral("PUTU@Example.Com"),
                           QStringLiteral("Commisions and Fees Expense")},
                          QStringLiteral("12.5")};
    QTest::newRow("valid, with account") << putu << QString();
    AgentForm plain = putu;
    plain.contact.email.clear();
    plain.contact.account = QStringLiteral("none");
    plain.commission.clear();
    QTest::newRow("no e-mail, no account, no commission") << plain << QString();
    AgentForm hundred = putu;
    hundred.commission = QStringLiteral("100");
    QTest::newRow("commission 100") << hundred << QString();
    AgentForm longDomain = putu;
    longDomain.contact.email = QStringLiteral("putu@sanur.restaurant");
    QTest::newRow("e-mail with a long top-level domain") << longDomain << QString();

    // Only code, name, address and telephone are required. An empty form gets one message for
    // each, in that order, each ending in \r\n.
    QTest::newRow("everything empty") << AgentForm {}
                                      << QStringLiteral(
                                             "Enter the agent code\r\nEnter the agent name\r\nEnter the address\r\n"
                                             "Enter the telp no\r\n");
    AgentForm taken = putu;
    taken.contact.kode = QStringLiteral("AG2");
    // AG2 clashes with the seeded ag2, so the code check ignores case.
    QTest::newRow("code of another agent in other case")
        << taken << QStringLiteral("This agent code already used, please choose another code\r\n");
    AgentForm badEmail = putu;
    badEmail.contact.email = QStringLiteral("putu@example.c");
    // Next to the ".restaurant" row, this shows a one-letter top-level domain is refused while
    // long ones are accepted.
    QTest::newRow("e-mail ending in one letter") << badEmail << QStringLiteral("Enter the correct email address\r\n");
    AgentForm tooMuch = putu;
    tooMuch.commission = QStringLiteral("100.5");
    QTest::newRow("commission above 100") << tooMuch << QStringLiteral("Enter the number between 0-100\r\n");
    AgentForm negative = putu;
    negative.commission = QStringLiteral("-1");
    // The range is inclusive. 100 is accepted, while 100.5 and -1 are refused.
    QTest::newRow("commission below 0") << negative << QStringLiteral("Enter the number between 0-100\r\n");
    AgentForm letters = putu;
    letters.commission = QStringLiteral("abc");
    // Text that is no number is refused saying so, naming the field.
    QTest::newRow("commission not a number")
        << letters << QStringLiteral("The commission percentage must be a number; \"abc\" is no number.\r\n");
    AgentForm huge = putu;
    huge.commission = QStringLiteral("1e309");
    // 1e309 does not fit in a double, so it is reported as not a number rather than as out of
    // range.
    QTest::newRow("commission beyond a double")
        << huge << QStringLiteral("The commission percentage must be a number; \"1e309\" is no number.\r\n");
}

void TestAgentScreens::addAgent()
{
    QFETCH(AgentForm, typed);
    QFETCH(QString, messages);

    m_screens->add(
        [&typed](QDialog *form) {
            ContactScreens::Screens::fill(form, typed.contact);
            Form::type(form, "txtPerc", typed.commission);
        },
        typed.contact, messages);
    // When add already failed, or messages were expected, nothing was stored to check.
    if (QTest::currentTestFailed() || !messages.isEmpty())
        return;
    // For example, "12.5" is expected as 12.5 and "" as 0.0.
    const double commission = typed.commission.isEmpty() ? 0.0 : typed.commission.toDouble();
    QCOMPARE(m_screens->stored(typed.contact.kode, QStringLiteral("commision_perc")).toDouble(), commission);
}

void TestAgentScreens::editAgent_data()
{
    QTest::addColumn<QString>("newKode");
    QTest::addColumn<QString>("messages");

    QTest::newRow("own code kept") << QStringLiteral("AG1") << QString();
    QTest::newRow("another agent's code")
        << QStringLiteral("x3") << QStringLiteral("This agent code already used, please choose another code\r\n");
}

void TestAgentScreens::editAgent()
{
    QFETCH(QString, newKode);
    QFETCH(QString, messages);

    // The arguments are: a reader for txtPerc expected to show "10", a filler that types 15, the
    // code to save, and the expected messages.
    m_screens->edit([](QDialog *form) { return Form::text(form, "txtPerc"); }, QStringLiteral("10"),
                    [](QDialog *form) { Form::type(form, "txtPerc", QStringLiteral("15")); }, newKode, messages);
    if (QTest::currentTestFailed())
        return;
    // A refused edit must leave AG1's 10 untouched. An accepted one stores 15 under the new code.
    if (!messages.isEmpty())
        QCOMPARE(m_screens->stored(QStringLiteral("AG1"), QStringLiteral("commision_perc")).toDouble(), 10.0);
    else
        QCOMPARE(m_screens->stored(newKode, QStringLiteral("commision_perc")).toDouble(), 15.0);
}

void TestAgentScreens::staleEditKeepsFormOpen()
{
    m_screens->staleEditKeepsFormOpen();
}

void TestAgentScreens::chosenAccountOutlivesAClearing()
{
    m_screens->login();
    DialogAgent form;
    // The agent from findByCode is handed to the form rather than wrapped in a unique_ptr.
    form.setEntity(PosBusinessRegistry::instance()->getAgent()->findByCode(QStringLiteral("ag2")));
    Form::choose(&form, "ddlBank", QStringLiteral("Commisions and Fees Expense"));
    auto agent = static_cast<EntityAgent *>(form.getEntity());
    // QPointer becomes null if the account object is deleted, so checking it after clearMemory
    // detects whether the clearing destroyed it.
    QPointer<EntityBank> account = agent->getBank();
    QVERIFY(account);

    // The form's agent and the account it links survive a clearing of
    // loaded entities, and go with the form.
    AppContext::instance()->clearMemory();
    QVERIFY(account);
    QCOMPARE(agent->getBank()->getKode(), QStringLiteral("6650"));
    QVERIFY(form.save());
    // The join confirms that the saved ag2 row points at the bank row with code 6650.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select b.kode from agent a join bank b on b.id = a.bank_id "
                                                 "where a.kode = 'ag2'"))
                 .toString(),
             QStringLiteral("6650"));
}

void TestAgentScreens::deleteAsksForEachAndReloadsOnce()
{
    m_screens->deleteAsksForEachAndReloadsOnce();
}

void TestAgentScreens::accessRefused_data()
{
    ContactScreens::Screens::accessRefusedRows();
}

void TestAgentScreens::accessRefused()
{
    m_screens->accessRefused();
}

QTEST_MAIN(TestAgentScreens)
#include "tst_agentscreens.moc"
