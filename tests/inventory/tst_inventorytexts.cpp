#include "appcontext.h"
#include "dialoginventoryadj.h"
#include "dialogitem.h"
#include "dialogjenisitem.h"
#include "dialogsatuan.h"
#include "formdriver.h"
#include "hyxtextboxextender.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// An inventory form: how it opens, what it needs filled and where it stores.
struct InventoryForm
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

// Types into the item code and takes the first offer of the lookup.
void pickItem(QDialog *form, const QString &typed)
{
    Form::type(form, "txtKode", typed);
    auto lookup = Form::edit(form, "txtKode")->findChild<HYXTextBoxExtender *>();
    QVERIFY(lookup);
    QTRY_VERIFY(lookup->popup()->isVisible());
    lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
}

InventoryForm inventoryForm(const QString &name)
{
    if (name == QLatin1String("item type")) {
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
                    Form::choose(form, "ddlSatuan", QStringLiteral("Portion"));
                    Form::type(form, "txtHargaBeli", QStringLiteral("12500"));
                    Form::type(form, "txtHargaJualLokal", QStringLiteral("20000"));
                },
                QStringLiteral("item")};
    }
    return {opened<DialogInventoryAdj>(),
            [](QDialog *form) {
                pickItem(form, QStringLiteral("ABC"));
                Form::type(form, "txtStok", QStringLiteral("1"));
                Form::choose(form, "ddlReason", QStringLiteral("Other"));
            },
            QStringLiteral("stock_take")};
}

int rows(const QString &table)
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt();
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
}

void TestInventoryTexts::init()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    QVERIFY(StockFixture::createTables());
    QVERIFY(StockFixture::createDocumentTables());
    // The default sales account the new-item form proposes.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into bank (kode, nama, account_type, active, version) values ('4050', 'Sales', 4, true, 1)")));
    QVERIFY(StockFixture::storeItem(QStringLiteral("ABC"), 12) > 0);
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"),
                          SecurityFixture::group(QStringLiteral("Admin")));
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
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: stored

    const QString drawerKick = QStringLiteral("Es\x1b"
                                              "p0");
    const auto tooLong = [](const char *name, int length) {
        return QStringLiteral("%1 may hold at most %2 characters\r\n").arg(QLatin1String(name)).arg(length);
    };
    const auto control = [](const char *name) {
        return QStringLiteral("%1 may not hold control characters\r\n").arg(QLatin1String(name));
    };
    const auto text = [](int length) { return QString(length, QLatin1Char('x')); };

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
    QTest::newRow("item notes with a paper cut") << "item"
                                                 << "txtNotes"
                                                 << "notes" << QStringLiteral("pedas\x1dV") << control("The notes");
    QTest::newRow("item notes of two lines") << "item"
                                             << "txtNotes"
                                             << "notes"
                                             << "pedas\ntanpa bawang" << QString();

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
    QFETCH(QString, field);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, message);

    const InventoryForm inventory = inventoryForm(form);
    const int before = rows(inventory.table);
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *dialog) {
        inventory.fill(dialog);
        QVERIFY(Form::paste(dialog, qPrintable(field), text));
        Form::store(dialog);
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            Form::press(dialog, QDialogButtonBox::Cancel);
    });
    inventory.open();
    QCOMPARE(driver.formsHandled(), 1);

    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QCOMPARE(rows(inventory.table), before);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.count() ? answers.last().text : QString()));
    QCOMPARE(rows(inventory.table), before + 1);
    // Table and column come from the test's own rows.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select %1 from %2 order by id desc limit 1").arg(column, inventory.table))
                 .toString(),
             text);
}

QTEST_MAIN(TestInventoryTexts)
#include "tst_inventorytexts.moc"
