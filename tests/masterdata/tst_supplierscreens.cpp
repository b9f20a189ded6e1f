#include "appcontext.h"
#include "businesssupplier.h"
#include "datamapperbank.h"
#include "datamappersupplier.h"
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
#include "tabsupplier.h"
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

struct SupplierForm
{
    QString kode;
    QString nama;
    QString alamat;
    QString telp;
    QString email;
    QString account;
};

const QStringList PermissionNames = {QStringLiteral("Insert supplier"), QStringLiteral("Update supplier"),
                                     QStringLiteral("Delete supplier")};

}
Q_DECLARE_METATYPE(SupplierForm)

class TestSupplierScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredAsTab();
    void listAndSearch_data();
    void listAndSearch();
    void addSupplier_data();
    void addSupplier();
    void editSupplier_data();
    void editSupplier();
    void staleEditKeepsFormOpen();
    void deleteAsksForEachAndReloadsOnce();
    void accessRefused_data();
    void accessRefused();

private:
    void login(int grant = EntityAccess::ALL);
    void openTab();
    static void fill(QDialog *form, const SupplierForm &values);
    static QString stored(const QString &kode, const QString &column);
    static int supplierCount();

    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    TabSupplier *m_tab = nullptr;
    int m_admin = -1;
};

void TestSupplierScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    qRegisterMetaType<SupplierForm>();
}

void TestSupplierScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables(
        {PosMapperRegistry::instance()->getBank(), PosMapperRegistry::instance()->getSupplier()}));
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into bank (kode, nama, account_type, active, version) values "
        "('1010', 'Cash on Hand', 1, true, 1), ('6650', 'Commisions and Fees Expense', 5, true, 1)")));
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into supplier (kode, nama, alamat, telp, email, bank_id, norek, norek_atasnama, notes, version) "
        "values ('AG1', 'Wayan Sudra', 'Denpasar', '0361', 'wayan@example.com', "
        " (select id from bank where kode = '1010'), '123', 'Wayan', 'Hotel Sari', 1), "
        "('ag2', 'Ketut Arya', 'Ubud', '0362', '', null, null, null, null, 1), "
        "('X3', 'Made Oka', 'Kuta', '0363', '', null, null, null, null, 1)")));
}

void TestSupplierScreens::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    PosBusinessRegistry::instance()->getSupplier()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestSupplierScreens::login(int grant)
{
    m_admin = SecurityFixture::loginWithGrant(QStringLiteral("Supplier"), PermissionNames, grant);
    QVERIFY(m_admin > 0);
}

void TestSupplierScreens::openTab()
{
    m_tab = new TabSupplier;
    QVERIFY(TabFixture::showActive(m_tab));
}

void TestSupplierScreens::fill(QDialog *form, const SupplierForm &values)
{
    Form::type(form, "txtKode", values.kode);
    Form::type(form, "txtNama", values.nama);
    auto alamat = form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"));
    alamat->clear();
    QTest::keyClicks(alamat, values.alamat);
    Form::type(form, "txtTelp", values.telp);
    Form::type(form, "txtEmail", values.email);
    Form::choose(form, "ddlBank", values.account);
}

QString TestSupplierScreens::stored(const QString &kode, const QString &column)
{
    // Code and column come from the tests themselves.
    return TestDatabase::scalar(QStringLiteral("select %1 from supplier where kode = '%2'").arg(column, kode)).toString();
}

int TestSupplierScreens::supplierCount()
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from supplier")).toInt();
}

void TestSupplierScreens::registeredAsTab()
{
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabSupplier"));
    QVERIFY(factory);
    std::unique_ptr<QWidget> tab(factory());
    QCOMPARE(tab->metaObject()->className(), "TabSupplier");
    QCOMPARE(tab->windowTitle(), QStringLiteral("Suppliers"));
}

void TestSupplierScreens::listAndSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("empty lists all") << QString()
                                     << QStringList{QStringLiteral("AG1"), QStringLiteral("ag2"), QStringLiteral("X3")};
    QTest::newRow("capitals find any case") << QStringLiteral("AG")
                                            << QStringList{QStringLiteral("AG1"), QStringLiteral("ag2")};
    QTest::newRow("part of a name") << QStringLiteral("OKA") << QStringList{QStringLiteral("X3")};
}

void TestSupplierScreens::listAndSearch()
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

void TestSupplierScreens::addSupplier_data()
{
    QTest::addColumn<SupplierForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored

    const SupplierForm putu{QStringLiteral("AG4"), QStringLiteral("Putu"), QStringLiteral("Sanur"), QStringLiteral("0364"),
                         QStringLiteral("PUTU@Example.Com"), QStringLiteral("Commisions and Fees Expense")};
    QTest::newRow("valid, with account") << putu << QString();
    SupplierForm plain = putu;
    plain.email.clear();
    plain.account = QStringLiteral("none");
    QTest::newRow("no e-mail, no account") << plain << QString();
    SupplierForm longDomain = putu;
    longDomain.email = QStringLiteral("order@roastery.coffee");
    QTest::newRow("e-mail with a long top-level domain") << longDomain << QString();

    QTest::newRow("everything empty")
        << SupplierForm{} << QStringLiteral("Enter the supplier code\r\nEnter the supplier name\r\n"
                                         "Enter the supplier address\r\nEnter the telp no\r\n");
    SupplierForm taken = putu;
    taken.kode = QStringLiteral("AG2");
    QTest::newRow("code of another supplier in other case")
        << taken << QStringLiteral("This supplier code is already in use please use another code\r\n");
    SupplierForm badEmail = putu;
    badEmail.email = QStringLiteral("putu@example.c");
    QTest::newRow("e-mail ending in one letter") << badEmail << QStringLiteral("Enter the valid email address\r\n");
}

void TestSupplierScreens::addSupplier()
{
    QFETCH(SupplierForm, typed);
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
        QCOMPARE(supplierCount(), 3);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(supplierCount(), 4);
    QCOMPARE(stored(typed.kode, QStringLiteral("email")), typed.email);
    const QString bankCode = TestDatabase::scalar(
        QStringLiteral("select bank.kode from supplier left join bank on bank.id = supplier.bank_id where supplier.kode = '%1'")
            .arg(typed.kode)).toString();
    QCOMPARE(bankCode, typed.account == QLatin1String("none") ? QString() : QStringLiteral("6650"));
    QCOMPARE(stored(typed.kode, QStringLiteral("createdBy")).toInt(), m_admin);
    QCOMPARE(countText(), QStringLiteral("4 Items"));
}

void TestSupplierScreens::editSupplier_data()
{
    QTest::addColumn<QString>("newKode");
    QTest::addColumn<QString>("messages");

    QTest::newRow("own code kept") << QStringLiteral("AG1") << QString();
    QTest::newRow("another supplier's code")
        << QStringLiteral("x3") << QStringLiteral("This supplier code is already in use please use another code\r\n");
}

void TestSupplierScreens::editSupplier()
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
              << Form::text(form, "lblSupplierID");
        Form::type(form, "txtKode", newKode);
        Form::choose(form, "ddlBank", QStringLiteral("none"));
        Form::type(form, "txtNoRek", QStringLiteral("456"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shown, (QStringList{QStringLiteral("AG1"), QStringLiteral("Wayan Sudra"), QStringLiteral("Cash on Hand"),
                                 QStringLiteral("123"), QStringLiteral("Wayan"), QStringLiteral("Hotel Sari"),
                                 stored(QStringLiteral("AG1"), QStringLiteral("id"))}));
    if (!messages.isEmpty()) {
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(stored(QStringLiteral("AG1"), QStringLiteral("norek")), QStringLiteral("123"));
        return;
    }
    QCOMPARE(answers.count(), 0);
    QCOMPARE(stored(newKode, QStringLiteral("norek")), QStringLiteral("456"));
    QVERIFY(TestDatabase::scalar(QStringLiteral("select bank_id is null from supplier where kode = 'AG1'")).toBool());
    QCOMPARE(stored(newKode, QStringLiteral("notes")), QStringLiteral("Hotel Sari"));
}

void TestSupplierScreens::staleEditKeepsFormOpen()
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
        // Another session deletes the same supplier meanwhile.
        TestDatabase::exec(QStringLiteral("delete from supplier where kode = 'ag2'"));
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
    QCOMPARE(supplierCount(), 2);
}

void TestSupplierScreens::deleteAsksForEachAndReloadsOnce()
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
    QCOMPARE(asked, (QStringList{QStringLiteral("Are you sure you want to delete this supplier: Made Oka ?"),
                                 QStringLiteral("Are you sure you want to delete this supplier: Wayan Sudra ?")}));
    QCOMPARE(supplierCount(), 1);
    QCOMPARE(countText(), QStringLiteral("1 Items"));
}

void TestSupplierScreens::accessRefused_data()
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

void TestSupplierScreens::accessRefused()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    login(grant);
    if (ownRecord)
        QVERIFY(TestDatabase::exec(QStringLiteral("update supplier set createdBy = %1 where kode = 'ag2'").arg(m_admin)));
    openTab();
    Form::selectRows(table(), {QStringLiteral("ag2")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    if (allowed) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(supplierCount(), 2);
        return;
    }
    QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: Supplier.") + PermissionNames.at(key));
    QCOMPARE(supplierCount(), 3);
}

QTEST_MAIN(TestSupplierScreens)
#include "tst_supplierscreens.moc"
