#include "appcontext.h"
#include "businessagent.h"
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "dialogagent.h"
#include "entityagent.h"
#include "entitybank.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabagent.h"
#include "tabfactories.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest>

namespace {

struct AgentForm
{
    QString kode;
    QString nama;
    QString alamat;
    QString telp;
    QString email;
    QString account;
    QString commission;
};

const QStringList PermissionNames = {QStringLiteral("Insert agent"), QStringLiteral("Update agent"),
                                     QStringLiteral("Delete agent")};

}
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
    void login(int grant = EntityAccess::ALL);
    void openTab();
    static void fill(QDialog *form, const AgentForm &values);
    static QString stored(const QString &kode, const QString &column);
    static int agentCount();

    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    TabAgent *m_tab = nullptr;
    int m_admin = -1;
};

void TestAgentScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    qRegisterMetaType<AgentForm>();
}

void TestAgentScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables(
        {PosMapperRegistry::instance()->getBank(), PosMapperRegistry::instance()->getAgent()}));
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into bank (kode, nama, account_type, active, version) values "
        "('1010', 'Cash on Hand', 1, true, 1), ('6650', 'Commisions and Fees Expense', 5, true, 1)")));
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into agent (kode, nama, alamat, telp, email, bank_id, norek, norek_atasnama, notes, "
        "commision_perc, version) values "
        "('AG1', 'Wayan Sudra', 'Denpasar', '0361', 'wayan@example.com', "
        " (select id from bank where kode = '1010'), '123', 'Wayan', 'Hotel Sari', 10, 1), "
        "('ag2', 'Ketut Arya', 'Ubud', '0362', '', null, null, null, null, 0, 1), "
        "('X3', 'Made Oka', 'Kuta', '0363', '', null, null, null, null, 5, 1)")));
}

void TestAgentScreens::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    PosBusinessRegistry::instance()->getAgent()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestAgentScreens::login(int grant)
{
    m_admin = SecurityFixture::loginWithGrant(QStringLiteral("Agent"), PermissionNames, grant);
    QVERIFY(m_admin > 0);
}

void TestAgentScreens::openTab()
{
    m_tab = new TabAgent;
    QVERIFY(TabFixture::showActive(m_tab));
}

void TestAgentScreens::fill(QDialog *form, const AgentForm &values)
{
    Form::type(form, "txtKode", values.kode);
    Form::type(form, "txtNama", values.nama);
    auto alamat = form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"));
    alamat->clear();
    QTest::keyClicks(alamat, values.alamat);
    Form::type(form, "txtTelp", values.telp);
    Form::type(form, "txtEmail", values.email);
    Form::choose(form, "ddlBank", values.account);
    Form::type(form, "txtPerc", values.commission);
}

QString TestAgentScreens::stored(const QString &kode, const QString &column)
{
    // Code and column come from the tests themselves.
    return TestDatabase::scalar(QStringLiteral("select %1 from agent where kode = '%2'").arg(column, kode)).toString();
}

int TestAgentScreens::agentCount()
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from agent")).toInt();
}

void TestAgentScreens::registeredAsTab()
{
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabAgent"));
    QVERIFY(factory);
    std::unique_ptr<QWidget> tab(factory());
    QCOMPARE(tab->metaObject()->className(), "TabAgent");
    QCOMPARE(tab->windowTitle(), QStringLiteral("Agents"));
}

void TestAgentScreens::listAndSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("empty lists all") << QString()
                                     << QStringList{QStringLiteral("AG1"), QStringLiteral("ag2"), QStringLiteral("X3")};
    QTest::newRow("capitals find any case") << QStringLiteral("AG")
                                            << QStringList{QStringLiteral("AG1"), QStringLiteral("ag2")};
    QTest::newRow("part of a name") << QStringLiteral("OKA") << QStringList{QStringLiteral("X3")};
}

void TestAgentScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    login();
    openTab();
    QCOMPARE(countText(), QStringLiteral("3 Items"));

    MessageBoxAnswers answers;
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    QTest::keyClicks(filterEdit, filter);
    Form::shortcut(filterEdit, Qt::Key_Return);

    QStringList shown = Form::column(table(), 1);
    shown.sort(Qt::CaseInsensitive);
    QCOMPARE(shown, codes);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(codes.size()));
    QCOMPARE(answers.count(), 0);
}

void TestAgentScreens::addAgent_data()
{
    QTest::addColumn<AgentForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored

    const AgentForm putu{QStringLiteral("AG4"), QStringLiteral("Putu"), QStringLiteral("Sanur"), QStringLiteral("0364"),
                         QStringLiteral("PUTU@Example.Com"), QStringLiteral("Commisions and Fees Expense"),
                         QStringLiteral("12.5")};
    QTest::newRow("valid, with account") << putu << QString();
    AgentForm plain = putu;
    plain.email.clear();
    plain.account = QStringLiteral("none");
    plain.commission.clear();
    QTest::newRow("no e-mail, no account, no commission") << plain << QString();
    AgentForm hundred = putu;
    hundred.commission = QStringLiteral("100");
    QTest::newRow("commission 100") << hundred << QString();
    AgentForm longDomain = putu;
    longDomain.email = QStringLiteral("putu@sanur.restaurant");
    QTest::newRow("e-mail with a long top-level domain") << longDomain << QString();

    QTest::newRow("everything empty")
        << AgentForm{} << QStringLiteral("Enter the agent code\r\nEnter the agent name\r\nEnter the address\r\n"
                                         "Enter the telp no\r\n");
    AgentForm taken = putu;
    taken.kode = QStringLiteral("AG2");
    QTest::newRow("code of another agent in other case")
        << taken << QStringLiteral("This agent code already used, please choose another code\r\n");
    AgentForm badEmail = putu;
    badEmail.email = QStringLiteral("putu@example.c");
    QTest::newRow("e-mail ending in one letter") << badEmail << QStringLiteral("Enter the correct email address\r\n");
    AgentForm tooMuch = putu;
    tooMuch.commission = QStringLiteral("100.5");
    QTest::newRow("commission above 100") << tooMuch << QStringLiteral("Enter the number between 0-100\r\n");
    AgentForm negative = putu;
    negative.commission = QStringLiteral("-1");
    QTest::newRow("commission below 0") << negative << QStringLiteral("Enter the number between 0-100\r\n");
    AgentForm letters = putu;
    letters.commission = QStringLiteral("abc");
    QTest::newRow("commission not a number") << letters << QStringLiteral("Enter the number between 0-100\r\n");
    AgentForm huge = putu;
    huge.commission = QStringLiteral("1e309");
    QTest::newRow("commission beyond a double") << huge << QStringLiteral("Enter the number between 0-100\r\n");
}

void TestAgentScreens::addAgent()
{
    QFETCH(AgentForm, typed);
    QFETCH(QString, messages);
    login();
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList accounts;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        auto combo = form->findChild<QComboBox *>(QStringLiteral("ddlBank"));
        for (int i = 0; i < combo->count(); ++i)
            accounts << combo->itemText(i);
        fill(form, typed);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtKode");
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(accounts, (QStringList{QStringLiteral("none"), QStringLiteral("Cash on Hand"),
                                    QStringLiteral("Commisions and Fees Expense")}));
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(kept, typed.kode);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(agentCount(), 3);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(agentCount(), 4);
    QCOMPARE(stored(typed.kode, QStringLiteral("email")), typed.email);
    const QString bankCode = TestDatabase::scalar(
        QStringLiteral("select bank.kode from agent left join bank on bank.id = agent.bank_id where agent.kode = '%1'")
            .arg(typed.kode)).toString();
    QCOMPARE(bankCode, typed.account == QLatin1String("none") ? QString() : QStringLiteral("6650"));
    const double commission = typed.commission.isEmpty() ? 0.0 : typed.commission.toDouble();
    QCOMPARE(stored(typed.kode, QStringLiteral("commision_perc")).toDouble(), commission);
    QCOMPARE(stored(typed.kode, QStringLiteral("createdBy")).toInt(), m_admin);
    QCOMPARE(countText(), QStringLiteral("4 Items"));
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
    login();
    openTab();
    Form::selectRows(table(), {QStringLiteral("AG1")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    driver.onNextForm([&](QDialog *form) {
        shown << Form::text(form, "txtKode") << Form::text(form, "txtNama")
              << form->findChild<QComboBox *>(QStringLiteral("ddlBank"))->currentText() << Form::text(form, "txtNoRek")
              << Form::text(form, "txtNoRekNama")
              << form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText()
              << Form::text(form, "txtPerc");
        Form::type(form, "txtKode", newKode);
        Form::choose(form, "ddlBank", QStringLiteral("none"));
        Form::type(form, "txtPerc", QStringLiteral("15"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shown, (QStringList{QStringLiteral("AG1"), QStringLiteral("Wayan Sudra"), QStringLiteral("Cash on Hand"),
                                 QStringLiteral("123"), QStringLiteral("Wayan"), QStringLiteral("Hotel Sari"),
                                 QStringLiteral("10")}));
    if (!messages.isEmpty()) {
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(stored(QStringLiteral("AG1"), QStringLiteral("commision_perc")).toDouble(), 10.0);
        return;
    }
    QCOMPARE(answers.count(), 0);
    QCOMPARE(stored(newKode, QStringLiteral("commision_perc")).toDouble(), 15.0);
    QVERIFY(TestDatabase::scalar(QStringLiteral("select bank_id is null from agent where kode = 'AG1'")).toBool());
    QCOMPARE(stored(newKode, QStringLiteral("notes")), QStringLiteral("Hotel Sari"));
}

void TestAgentScreens::staleEditKeepsFormOpen()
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
        // Another session deletes the same agent meanwhile.
        TestDatabase::exec(QStringLiteral("delete from agent where kode = 'ag2'"));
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
    QCOMPARE(agentCount(), 2);
}

void TestAgentScreens::chosenAccountOutlivesAClearing()
{
    login();
    DialogAgent form;
    form.setEntity(PosBusinessRegistry::instance()->getAgent()->findByCode(QStringLiteral("ag2")));
    Form::choose(&form, "ddlBank", QStringLiteral("Commisions and Fees Expense"));
    auto agent = static_cast<EntityAgent *>(form.getEntity());
    QPointer<EntityBank> account = agent->getBank();
    QVERIFY(account);

    // The form's agent and the account it links survive a clearing of
    // loaded entities, and go with the form.
    AppContext::instance()->clearMemory();
    QVERIFY(account);
    QCOMPARE(agent->getBank()->getKode(), QStringLiteral("6650"));
    QVERIFY(form.save());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select b.kode from agent a join bank b on b.id = a.bank_id "
                                                 "where a.kode = 'ag2'"))
                 .toString(),
             QStringLiteral("6650"));
}

void TestAgentScreens::deleteAsksForEachAndReloadsOnce()
{
    login();
    openTab();
    Form::selectRows(table(), {QStringLiteral("AG1"), QStringLiteral("X3")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::Yes);
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 2);
    QStringList asked;
    for (const AppMessageBox::Shown &box : answers.shown())
        asked << box.text;
    asked.sort();
    QCOMPARE(asked, (QStringList{QStringLiteral("Are you sure you want to delete this agent: Made Oka ?"),
                                 QStringLiteral("Are you sure you want to delete this agent: Wayan Sudra ?")}));
    QCOMPARE(agentCount(), 1);
    QCOMPARE(countText(), QStringLiteral("1 Items"));
}

void TestAgentScreens::accessRefused_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << false << false;
    QTest::newRow("OWNER: edit another's") << int(EntityAccess::OWNER) << 1 << false << false;
    QTest::newRow("OWNER: delete another's") << int(EntityAccess::OWNER) << 2 << false << false;
    QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << true << true;
}

void TestAgentScreens::accessRefused()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    login(grant);
    if (ownRecord)
        QVERIFY(TestDatabase::exec(QStringLiteral("update agent set createdBy = %1 where kode = 'ag2'").arg(m_admin)));
    openTab();
    Form::selectRows(table(), {QStringLiteral("ag2")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    if (allowed) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(agentCount(), 2);
        return;
    }
    QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: Agent.") + PermissionNames.at(key));
    QCOMPARE(agentCount(), 3);
}

QTEST_MAIN(TestAgentScreens)
#include "tst_agentscreens.moc"
