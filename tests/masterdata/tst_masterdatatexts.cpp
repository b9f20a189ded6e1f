/*
 * Checks, for each master-data form, that a text entered in one field is either stored or refused
 * with a message naming that field. Each data row gives a form key, a control, a column, the text
 * to enter and the expected message; an empty message means the text must be stored. masterForm
 * turns the key into a FormTexts::Subject: a function that opens the form, fillRequired to fill
 * the other required fields, and a lower-case name. FormTexts::check handles the rest. init gives
 * every row a fresh database holding every table these forms use, plus a user allowed to insert
 * master data, and cleanup removes both.
 */
#include "appcontext.h"
#include "datamapperagent.h"
#include "datamapperbank.h"
#include "datamapperdataperusahaan.h"
#include "datamapperemployee.h"
#include "datamapperimages.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "datamappersupplier.h"
#include "dialogagent.h"
#include "dialogbank.h"
#include "dialogemployee.h"
#include "dialoglaunchers.h"
#include "dialogmeja.h"
#include "dialogmember.h"
#include "dialogsupplier.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "formtexts.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>

namespace {

// The fields every form needs, filled where the form has them.
void fillRequired(QDialog *form)
{
    // The same text "K1" goes into whichever of these line edits the form has. A name the form
    // lacks is skipped, so one filler serves every form, whether it has txtTelp, txtPhone, both or
    // neither.
    for (const char *field : {"txtKode", "txtNama", "txtTelp", "txtPhone"}) {
        // findChild is checked first so that Form::type is given only names that exist on this
        // form.
        if (form->findChild<QLineEdit *>(QLatin1String(field)))
            Form::type(form, field, QStringLiteral("K1"));
    }
    // The address is a multi-line editor, so its text is set directly rather than typed. A form
    // without a QPlainTextEdit named txtAlamat keeps its address as it is.
    if (auto *address = form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat")))
        address->setPlainText(QStringLiteral("Jl. Mawar 1"));
}

// Maps a row's form key to the subject that FormTexts::check works on. "member", "employee",
// "supplier" and "agent" keep their key as the third value, while "table" pairs with "meja" and
// "account" with "bank". Any other key, including the rows' "company", falls through to the
// company-profile launcher, so a misspelt key opens that form instead of failing.
FormTexts::Subject masterForm(const QString &name)
{
    using FormTexts::opened;
    if (name == QLatin1String("member"))
        return {opened<DialogMember>(), fillRequired, QStringLiteral("member")};
    if (name == QLatin1String("employee"))
        return {opened<DialogEmployee>(), fillRequired, QStringLiteral("employee")};
    if (name == QLatin1String("supplier"))
        return {opened<DialogSupplier>(), fillRequired, QStringLiteral("supplier")};
    if (name == QLatin1String("agent"))
        return {opened<DialogAgent>(), fillRequired, QStringLiteral("agent")};
    if (name == QLatin1String("table"))
        return {opened<DialogMeja>(), fillRequired, QStringLiteral("meja")};
    if (name == QLatin1String("account"))
        return {opened<DialogBank>(), fillRequired, QStringLiteral("bank")};
    // As the main window's company-profile action does.
    return {[] { DialogLaunchers::get(QStringLiteral("DialogDataPerusahaan"))(); }, fillRequired,
            QStringLiteral("data_perusahaan")};
}

} // namespace

// The master-data forms refuse, naming the field, a text longer than the
// column that keeps it or holding characters a printer takes as commands,
// and store one that is exactly as long as its column.
class TestMasterdataTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The data rows fill the columns set up by FormTexts::addColumns. The test function fetches
    // only the form key itself and leaves the other columns to FormTexts::check.
    void textsTheFormsCanKeep_data();
    void textsTheFormsCanKeep();
};

// Both modules are registered once for the whole run, before any init asks the registries for
// mappers.
void TestMasterdataTexts::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
}

void TestMasterdataTexts::init()
{
    // Each row starts from a new database. fillRequired types the code "K1" into every form, so a
    // record stored by one row would otherwise make the next row's code look taken.
    QVERIFY(TestDatabase::createFresh());
    PosMapperRegistry *mappers = PosMapperRegistry::instance();
    // All eight tables are created for every row, whichever form masterForm opens.
    QVERIFY(SecurityFixture::createTables(
        {mappers->getBank(), mappers->getMember(), mappers->getEmployee(), mappers->getSupplier(), mappers->getAgent(),
         KovarMapperRegistry::instance()->getMeja(), mappers->getImages(), mappers->getDataPerusahaan()}));
    // The login must return a positive id. The grant is Insert on "Master data" with
    // EntityAccess::ALL, so saving a new record is allowed and any refusal can come only from the
    // text under test.
    QVERIFY(
        SecurityFixture::loginWithGrant(QStringLiteral("Master data"), {QStringLiteral("Insert")}, EntityAccess::ALL)
        > 0);
}

void TestMasterdataTexts::cleanup()
{
    // The user and the context's memory are cleared before the database is dropped, so the next
    // row's init logs in to an empty context.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Lengths come in pairs: the column size and one more. For example, a code of 20 is stored and one
// of 21 is refused with tooLong("The code", 20). The e-mail row builds exactly 255 characters:
// text(243) plus the 12 of "@example.com". Drawer-kick rows expect control(label) for the field's
// label.
void TestMasterdataTexts::textsTheFormsCanKeep_data()
{
    FormTexts::addColumns();
    using FormTexts::control;
    using FormTexts::text;
    using FormTexts::tooLong;
    // Built once and reused by every row that checks for printer control characters.
    const QString drawerKick = FormTexts::drawerKick();

    QTest::newRow("member code of 20") << "member"
                                       << "txtKode"
                                       << "kode" << text(20) << QString();
    QTest::newRow("member code of 21") << "member"
                                       << "txtKode"
                                       << "kode" << text(21) << tooLong("The code", 20);
    QTest::newRow("member name with a drawer kick") << "member"
                                                    << "txtNama"
                                                    << "nama" << drawerKick << control("The name");
    QTest::newRow("member e-mail of 255") << "member"
                                          << "txtEmail"
                                          << "email" << text(243) + QStringLiteral("@example.com") << QString();

    QTest::newRow("employee address of 500") << "employee"
                                             << "txtAlamat"
                                             << "alamat" << text(500) << QString();
    QTest::newRow("employee address of 501") << "employee"
                                             << "txtAlamat"
                                             << "alamat" << text(501) << tooLong("The address", 500);
    QTest::newRow("employee address with a drawer kick") << "employee"
                                                         << "txtAlamat"
                                                         << "alamat" << drawerKick << control("The address");
    // A line break alone must be stored, so the control-character check lets a newline through in
    // the address.
    QTest::newRow("employee address of two lines") << "employee"
                                                   << "txtAlamat"
                                                   << "alamat" << QStringLiteral("Jl. Mawar 1\nDenpasar") << QString();

    QTest::newRow("supplier notes of 500") << "supplier"
                                           << "txtNotes"
                                           << "notes" << text(500) << QString();
    QTest::newRow("supplier notes of 501") << "supplier"
                                           << "txtNotes"
                                           << "notes" << text(501) << tooLong("The notes", 500);
    QTest::newRow("supplier account number with a drawer kick")
        << "supplier"
        << "txtNoRek"
        << "norek" << drawerKick << control("The account number");
    QTest::newRow("supplier phone of 21") << "supplier"
                                          << "txtTelp"
                                          << "telp" << text(21) << tooLong("The phone number", 20);

    QTest::newRow("agent account holder of 200") << "agent"
                                                 << "txtNoRekNama"
                                                 << "norek_atasnama" << text(200) << QString();
    QTest::newRow("agent account holder of 201") << "agent"
                                                 << "txtNoRekNama"
                                                 << "norek_atasnama" << text(201) << tooLong("The account holder", 200);
    QTest::newRow("agent account number of 21") << "agent"
                                                << "txtNoRek"
                                                << "norek" << text(21) << tooLong("The account number", 20);
    QTest::newRow("agent notes with a drawer kick") << "agent"
                                                    << "txtNotes"
                                                    << "notes" << drawerKick << control("The notes");

    QTest::newRow("table name of 50") << "table"
                                      << "txtNama"
                                      << "nama" << text(50) << QString();
    QTest::newRow("table name of 51") << "table"
                                      << "txtNama"
                                      << "nama" << text(51) << tooLong("The name", 50);
    QTest::newRow("table code with a drawer kick") << "table"
                                                   << "txtKode"
                                                   << "kode" << drawerKick << control("The code");

    QTest::newRow("account name of 200") << "account"
                                         << "txtNama"
                                         << "nama" << text(200) << QString();
    QTest::newRow("account name of 201") << "account"
                                         << "txtNama"
                                         << "nama" << text(201) << tooLong("The name", 200);
    QTest::newRow("account code with a drawer kick") << "account"
                                                     << "txtKode"
                                                     << "kode" << drawerKick << control("The code");

    // "company" is not a key in masterForm; it reaches the fallback that opens the company-profile
    // form.
    QTest::newRow("company tax ID of 20") << "company"
                                          << "txtNPWP"
                                          << "npwp" << text(20) << QString();
    QTest::newRow("company tax ID of 21") << "company"
                                          << "txtNPWP"
                                          << "npwp" << text(21) << tooLong("The tax ID number", 20);
    // The column differs from the control's name here: txtNama stores into nama_perusahaan.
    QTest::newRow("company name of 201") << "company"
                                         << "txtNama"
                                         << "nama_perusahaan" << text(201) << tooLong("The company name", 200);
    QTest::newRow("company fax of 21") << "company"
                                       << "txtFax"
                                       << "fax" << text(21) << tooLong("The fax number", 20);
    QTest::newRow("company date of establishment of 21")
        << "company"
        << "txtTglPKP"
        << "tanggal_pkp" << text(21) << tooLong("The date of establishment", 20);
    QTest::newRow("company address with a drawer kick") << "company"
                                                        << "txtAlamat"
                                                        << "alamat" << drawerKick << control("The address");
}

// Only the form key is fetched; the control, column, text and message columns are left to
// FormTexts::check.
void TestMasterdataTexts::textsTheFormsCanKeep()
{
    QFETCH(QString, form);
    FormTexts::check(masterForm(form));
}

QTEST_MAIN(TestMasterdataTexts)
#include "tst_masterdatatexts.moc"
