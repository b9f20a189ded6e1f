/*
 * Checks the text limits of four inventory forms (item type, unit, item and adjustment) through
 * FormTexts::check. Each data row gives a form name, a widget name, a column name, a text, and a
 * message that stays empty where the text should be stored. inventoryForm turns the form name into
 * a Subject made of how to open the dialog, a lambda that fills the other required fields, and the
 * table the row lands in. init builds a fresh database with a bank account and item ABC and logs
 * in as admin, and cleanup resets the AppContext and drops the database.
 */
#include "appcontext.h"
#include "dialoginventoryadj.h"
#include "dialogitem.h"
#include "dialogjenisitem.h"
#include "dialogsatuan.h"
#include "formdriver.h"
#include "formtexts.h"
#include "hyxtextboxextender.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Types into the item code and takes the first offer of the lookup.
void pickItem(QDialog *form, const QString &typed)
{
    Form::type(form, "txtKode", typed);
    auto lookup = Form::edit(form, "txtKode")->findChild<HYXTextBoxExtender *>();
    QVERIFY(lookup);
    // The lookup popup appears only after typing, so the check polls for up to PatientWait::Ms.
    QTRY_VERIFY_WITH_TIMEOUT(lookup->popup()->isVisible(), PatientWait::Ms);
    lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
}

// Any name not matched below, such as "adjustment", falls through to the adjustment form.
FormTexts::Subject inventoryForm(const QString &name)
{
    using FormTexts::opened;
    if (name == QLatin1String("item type")) {
        // The braces hold the dialog opener, the filler for the other required fields, and the
        // table where a stored row is counted.
        return {opened<DialogJenisItem>(),
                [](QDialog *form) {
                    Form::type(form, "txtKode", QStringLiteral("MN"));
                    Form::type(form, "txtNamaJenis", QStringLiteral("Minuman"));
                },
                QStringLiteral("jenis_item")};
    }
    if (name == QLatin1String("unit")) {
        return {opened<DialogSatuan>(),
                [](QDialog *form) {
                    Form::type(form, "txtKode", QStringLiteral("gl"));
                    Form::type(form, "txtNamaSatuan", QStringLiteral("Gelas"));
                },
                QStringLiteral("satuan")};
    }
    if (name == QLatin1String("item")) {
        return {opened<DialogItem>(),
                [](QDialog *form) {
                    Form::type(form, "txtKode", QStringLiteral("AYG"));
                    Form::type(form, "txtNama", QStringLiteral("Ayam Goreng"));
                    // The unit Portion must be among the dropdown entries for the item to be
                    // stored.
                    Form::choose(form, "ddlSatuan", QStringLiteral("Portion"));
                    Form::type(form, "txtHargaBeli", QStringLiteral("12500"));
                    Form::type(form, "txtHargaJualLokal", QStringLiteral("20000"));
                },
                QStringLiteral("item")};
    }
    // The reason Other is chosen because the other-reason box is enabled only then, and the
    // adjustment rows type into that box.
    return {opened<DialogInventoryAdj>(),
            [](QDialog *form) {
                pickItem(form, QStringLiteral("ABC"));
                Form::type(form, "txtStok", QStringLiteral("1"));
                Form::choose(form, "ddlReason", QStringLiteral("Other"));
            },
            QStringLiteral("stock_take")};
}

} // namespace

// The inventory forms refuse, naming the field, a text longer than the column
// that keeps it or holding characters a printer takes as commands, and store
// one that is exactly as long as its column.
class TestInventoryTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsTheFormsCanKeep_data();
    void textsTheFormsCanKeep();
};

void TestInventoryTexts::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
}

void TestInventoryTexts::init()
{
    // A fixed locale keeps the refusal messages in the expected language.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security stock payables"), [] {
        return SecurityFixture::createTables() && StockFixture::createTables()
            && PayablesFixture::createPayablesTables();
    }));
    // The default sales account the new-item form proposes.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into bank (kode, nama, account_type, active, version) values ('4050', 'Sales', 4, true, 1)")));
    // The adjustment form's pickItem needs ABC to exist.
    QVERIFY(StockFixture::storeItem(QStringLiteral("ABC"), 12) > 0);
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"),
                          SecurityFixture::group(QStringLiteral("Admin")));
    // Logging in without extra grants is enough to open these forms.
    QVERIFY(SecurityFixture::logIn());
}

void TestInventoryTexts::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    TestDatabase::dropCurrent();
}

void TestInventoryTexts::textsTheFormsCanKeep_data()
{
    // The column layout comes from FormTexts so that the rows match what check expects.
    FormTexts::addColumns();
    using FormTexts::control;
    using FormTexts::text;
    using FormTexts::tooLong;
    // The drawer-kick text comes from FormTexts and is reused for every form's control-character
    // row.
    const QString drawerKick = FormTexts::drawerKick();

    // 200 is stored and 201 is refused, with a message naming the 200 limit; the other rows follow
    // the same pattern.
    QTest::newRow("item type name of 200") << "item type"
                                           << "txtNamaJenis"
                                           << "nama" << text(200) << QString();
    QTest::newRow("item type name of 201") << "item type"
                                           << "txtNamaJenis"
                                           << "nama" << text(201) << tooLong("The name", 200);
    QTest::newRow("item type code of 21") << "item type"
                                          << "txtKode"
                                          << "kode" << text(21) << tooLong("The code", 20);
    QTest::newRow("item type name with a drawer kick") << "item type"
                                                       << "txtNamaJenis"
                                                       << "nama" << drawerKick << control("The name");

    QTest::newRow("unit code of 20") << "unit"
                                     << "txtKode"
                                     << "kode" << text(20) << QString();
    QTest::newRow("unit code of 21") << "unit"
                                     << "txtKode"
                                     << "kode" << text(21) << tooLong("The code", 20);
    QTest::newRow("unit name with a drawer kick") << "unit"
                                                  << "txtNamaSatuan"
                                                  << "nama" << drawerKick << control("The name");

    QTest::newRow("item code of 100") << "item"
                                      << "txtKode"
                                      << "kode" << text(100) << QString();
    QTest::newRow("item code of 101") << "item"
                                      << "txtKode"
                                      << "kode" << text(101) << tooLong("The item code", 100);
    QTest::newRow("item name of 201") << "item"
                                      << "txtNama"
                                      << "nama" << text(201) << tooLong("The item name", 200);
    QTest::newRow("item name with a drawer kick") << "item"
                                                  << "txtNama"
                                                  << "nama" << drawerKick << control("The item name");
    // Other control characters in the notes are refused the same way as in names.
    QTest::newRow("item notes with a paper cut") << "item"
                                                 << "txtNotes"
                                                 << "notes" << QStringLiteral("pedas\x1dV") << control("The notes");
    // A line break in the notes is stored, so it is not among the refused characters.
    QTest::newRow("item notes of two lines") << "item"
                                             << "txtNotes"
                                             << "notes"
                                             << "pedas\ntanpa bawang" << QString();

    // The other reason keeps up to 256 characters, and 257 is refused.
    QTest::newRow("other reason of 256") << "adjustment"
                                         << "txtOtherReason"
                                         << "reason" << text(256) << QString();
    QTest::newRow("other reason of 257") << "adjustment"
                                         << "txtOtherReason"
                                         << "reason" << text(257) << tooLong("The reason", 256);
    QTest::newRow("other reason with a drawer kick") << "adjustment"
                                                     << "txtOtherReason"
                                                     << "reason" << drawerKick << control("The reason");
}

void TestInventoryTexts::textsTheFormsCanKeep()
{
    QFETCH(QString, form);
    // check receives the Subject built for this row's form name.
    FormTexts::check(inventoryForm(form));
}

QTEST_MAIN(TestInventoryTexts)
#include "tst_inventorytexts.moc"
