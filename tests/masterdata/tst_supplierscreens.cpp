/*
 * Drives the supplier screens through the shared ContactScreens harness. suppliers() describes the
 * table, business name, permissions, mapper and tab factory, and initTestCase builds one Screens
 * object from that description together with the bank mapper. Each test seeds fresh data in init.
 * cleanup closes the tab, logs the user out, clears memory and the business object's errors, then
 * drops the database. Most slots only forward to the harness; the add and edit rows supply what is
 * typed and the messages expected back.
 */
#include "appcontext.h"
#include "businesssupplier.h"
#include "contactscreens.h"
#include "datamapperbank.h"
#include "datamappersupplier.h"
#include "formdriver.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "tabfactories.h"
#include "tabsupplier.h"
#include "testdatabase.h"

#include <QDialog>
#include <QtTest>

#include <memory>

using SupplierForm = ContactScreens::Typed;

namespace {

// Builds the supplier description the harness works from. The permissions are the same three
// names, in the same order, that tst_supplier checks.
ContactScreens::Kind suppliers()
{
    ContactScreens::Kind kind;
    kind.table = QStringLiteral("supplier");
    kind.business = QStringLiteral("Supplier");
    kind.permissions = QStringList {QStringLiteral("Insert supplier"), QStringLiteral("Update supplier"),
                                    QStringLiteral("Delete supplier")};
    kind.mapper = PosMapperRegistry::instance()->getSupplier();
    kind.newTab = [] { return new TabSupplier; };
    return kind;
}

}
// Declaring the form struct as a metatype lets it serve as a QTest data column and be read back
// with QFETCH.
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
    std::unique_ptr<ContactScreens::Screens> m_screens;
};

void TestSupplierScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    // Runtime registration of the same type, done once before any data function adds rows that
    // hold it.
    qRegisterMetaType<SupplierForm>();
    // Created once and kept for the whole run; init only reseeds its data.
    m_screens = std::make_unique<ContactScreens::Screens>(suppliers(), PosMapperRegistry::instance()->getBank());
}

void TestSupplierScreens::init()
{
    m_screens->seed();
}

void TestSupplierScreens::cleanup()
{
    m_screens->closeTab();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    PosBusinessRegistry::instance()->getSupplier()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestSupplierScreens::registeredAsTab()
{
    // The tab is looked up by class name, and the test checks that the widget created really is
    // that class, with the expected title.
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabSupplier"));
    QVERIFY(factory);
    std::unique_ptr<QWidget> tab(factory());
    QCOMPARE(tab->metaObject()->className(), "TabSupplier");
    QCOMPARE(tab->windowTitle(), QStringLiteral("Suppliers"));
}

void TestSupplierScreens::listAndSearch_data()
{
    ContactScreens::Screens::listAndSearchRows();
}

void TestSupplierScreens::listAndSearch()
{
    m_screens->listAndSearch();
}

void TestSupplierScreens::addSupplier_data()
{
    QTest::addColumn<SupplierForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored

    // Fields in order: code, name, address, phone, e-mail, account. The other rows copy this one
    // and change a single field.
    const SupplierForm putu {QStringLiteral("AG4"),
                             QStringLiteral("Putu"),
                             QStringLiteral("Sanur"),
                             QStringLiteral("0364"),
                             QStringLiteral("PUTU@Example.Com"),
                             QStringLiteral("Commisions and Fees Expense")};
    QTest::newRow("valid, with account") << putu << QString();
    SupplierForm plain = putu;
    plain.email.clear();
    // The account field is given the text none; the row name reads this as no account.
    plain.account = QStringLiteral("none");
    QTest::newRow("no e-mail, no account") << plain << QString();
    SupplierForm longDomain = putu;
    longDomain.email = QStringLiteral("order@roastery.coffee");
    QTest::newRow("e-mail with a long top-level domain") << longDomain << QString();

    // A default-built form leaves every field empty. Each of the four required fields adds one
    // CRLF-terminated message, in field order.
    QTest::newRow("everything empty") << SupplierForm {}
                                      << QStringLiteral("Enter the supplier code\r\nEnter the supplier name\r\n"
                                                        "Enter the supplier address\r\nEnter the telp no\r\n");
    SupplierForm taken = putu;
    taken.kode = QStringLiteral("AG2");
    // AG2 already belongs to another seeded supplier, and the row name says it is stored in
    // another case. The clash must still be found and refused.
    QTest::newRow("code of another supplier in other case")
        << taken << QStringLiteral("This supplier code is already in use please use another code\r\n");
    SupplierForm badEmail = putu;
    badEmail.email = QStringLiteral("putu@example.c");
    QTest::newRow("e-mail ending in one letter") << badEmail << QStringLiteral("Enter the valid email address\r\n");
    // Refused on the form, naming the field, before the database sees them.
    SupplierForm longCode = putu;
    longCode.kode = QString(21, QLatin1Char('K'));
    // 21 and 201 characters are one past the column sizes the messages name.
    QTest::newRow("code past its column") << longCode << QStringLiteral("The code may hold at most 20 characters\r\n");
    SupplierForm longName = putu;
    longName.nama = QString(201, QLatin1Char('n'));
    QTest::newRow("name past its column") << longName << QStringLiteral("The name may hold at most 200 characters\r\n");
}

void TestSupplierScreens::addSupplier()
{
    QFETCH(SupplierForm, typed);
    QFETCH(QString, messages);

    // The lambda fills the dialog from typed; the harness compares the outcome with messages,
    // where empty means stored.
    m_screens->add([&typed](QDialog *form) { ContactScreens::Screens::fill(form, typed); }, typed, messages);
}

void TestSupplierScreens::editSupplier_data()
{
    QTest::addColumn<QString>("newKode");
    QTest::addColumn<QString>("messages");

    QTest::newRow("own code kept") << QStringLiteral("AG1") << QString();
    // x3 belongs to another seeded supplier, so changing AG1 to it must be refused with the in-use
    // message.
    QTest::newRow("another supplier's code")
        << QStringLiteral("x3") << QStringLiteral("This supplier code is already in use please use another code\r\n");
}

void TestSupplierScreens::editSupplier()
{
    QFETCH(QString, newKode);
    QFETCH(QString, messages);

    // The form shows the supplier's id last.
    m_screens->edit([](QDialog *form) { return Form::text(form, "lblSupplierID"); },
                    m_screens->stored(QStringLiteral("AG1"), QStringLiteral("id")),
                    [](QDialog *form) { Form::type(form, "txtNoRek", QStringLiteral("456")); }, newKode, messages);
    // If a comparison inside edit already failed, the stored-value checks below would only add
    // noise, so the test stops here.
    if (QTest::currentTestFailed())
        return;
    // A refused edit must leave AG1's account number at 123. An accepted one stores the typed 456
    // under the new code.
    if (!messages.isEmpty())
        QCOMPARE(m_screens->stored(QStringLiteral("AG1"), QStringLiteral("norek")), QStringLiteral("123"));
    else
        QCOMPARE(m_screens->stored(newKode, QStringLiteral("norek")), QStringLiteral("456"));
}

void TestSupplierScreens::staleEditKeepsFormOpen()
{
    m_screens->staleEditKeepsFormOpen();
}

void TestSupplierScreens::deleteAsksForEachAndReloadsOnce()
{
    m_screens->deleteAsksForEachAndReloadsOnce();
}

void TestSupplierScreens::accessRefused_data()
{
    ContactScreens::Screens::accessRefusedRows();
}

void TestSupplierScreens::accessRefused()
{
    m_screens->accessRefused();
}

QTEST_MAIN(TestSupplierScreens)
#include "tst_supplierscreens.moc"
