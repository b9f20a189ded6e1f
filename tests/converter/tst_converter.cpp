#include "appcontext.h"
#include "businessbank.h"
#include "businesscreditnote.h"
#include "businessitem.h"
#include "businesspayment.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "businesssupplier.h"
#include "datamapperitemhistory.h"
#include "dialogpurchases.h"
#include "dialogsupplier.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitybank.h"
#include "entityitem.h"
#include "entitysupplier.h"
#include "formdriver.h"
#include "installerfixture.h"
#include "installmode.h"
#include "inventorymodule.h"
#include "kovarconverter.h"
#include "legacysource.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "money.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "stockquantities.h"
#include "testdatabase.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QTranslator>
#include <QtTest>

namespace {

QString text(const QString &sql)
{
    return TestDatabase::scalar(sql).toString();
}

// A legacy purchase of 5 at 100, 100 paid in cash, 50 from a deposit and
// 25 on credit: 325 owed when it is converted.
bool addPartlyPaidPurchase()
{
    return TestDatabase::exec(QStringLiteral(
               "insert into tblbeli values ('PZ11', 'S1', '2021-02-06', 0, 0, 500, 325, '', 500, '', 50, '1300', "
               "100, 25, '2021-01-06', 0, 'dibayar sebagian')"))
        && TestDatabase::exec(QStringLiteral("insert into tblbelidetail values ('PZ11', 'BRG1', 5, 100, 0)"));
}

// The stored purchase's amount paid, other payments and what it owes, in
// rupiah, as its business object reads it.
QString paidAndOwed(const QString &no)
{
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    purchases->clearErrors();
    const std::unique_ptr<EntityAcquisition> purchase(purchases->findHeaderByNo(no));
    if (!purchase)
        return purchases->errorString();
    return QStringLiteral("%1 %2 %3")
        .arg(Money::rawOf(purchase->getAmountPaid()))
        .arg(Money::rawOf(purchase->getOtherPayment()))
        .arg(Money::rawOf(purchase->getNetDue()));
}

// Every row of every table the program keeps, with its version and who
// changed it when: one entry per table.
QStringList stamps()
{
    const QStringList tables =
        text(QStringLiteral("select string_agg(table_name, ',' order by table_name) from information_schema.columns "
                            "where table_schema = current_schema() and column_name = 'version'"))
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList rows;
    for (const QString &table : tables) {
        rows << table + QLatin1Char(':')
                + text(QStringLiteral("select string_agg(id || ' v' || version || ' ' || coalesce(updatedby::text, "
                                      "'-') || ' ' || coalesce(updatedtime::text, '-'), ',' order by id) from %1")
                           .arg(table));
    }
    return rows;
}

// Pays the amount (rupiah) on the stored purchase.
bool pay(const QString &no, qint64 amount)
{
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    const std::unique_ptr<EntityAcquisition> purchase(registry->getPurchases()->findHeaderByNo(no));
    if (!purchase)
        return false;
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2021, 3, 10), {{purchase->getId(), amount}});
    if (registry->getPayment()->insert(payment.get()))
        return true;
    qWarning("%s", qPrintable(registry->getPayment()->errorString()));
    return false;
}

}

class TestConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unreachableSourceWritesNothing();
    void masterData();
    void purchasesAndPayments();
    void amountsReadToTheMinorUnit_data();
    void amountsReadToTheMinorUnit();
    void secondRunChangesNothing();
    void missingAndEmptyTables();
    void eachCodeLookedUpOncePerStep();
    void filledTablesAreAnalysed();
    void tablesAreAnalysedAsTheyFill();
    void paidBeforeStaysPaid();
    void updateKeepsWhatWasPaidBefore();

private:
    // Runs a converter against the test database on a thread of its own, as
    // the dialog does; its messages, or none when it did not finish.
    InstallerFixture::Lines convert(const QString &password = TestDatabase::password());
    // What the conversion can have written, in a fixed order.
    QString snapshot() const;

    QString m_orderNo;
};

void TestConverter::initTestCase()
{
    PayablesFixture::registerModules();
}

void TestConverter::init()
{
    QVERIFY(TestDatabase::createFresh());
    QCOMPARE(InstallerFixture::install(1).last().first, 100);
    const int itemId = TestDatabase::scalar(QStringLiteral("select min(id) from item")).toInt();
    auto order = PurchasingFixture::newOrder(QStringLiteral("SUP1"), QDateTime::currentDateTime(), {{itemId, 1}});
    QVERIFY(PosBusinessRegistry::instance()->getPurchaseOrder()->insert(order.get()));
    m_orderNo = order->getNo();
    QVERIFY(!m_orderNo.isEmpty());
    QVERIFY(LegacySource::createTables());
    QVERIFY(LegacySource::addMasterData());
    QVERIFY(LegacySource::addDocuments(m_orderNo));
}

void TestConverter::cleanup()
{
    // A step run on this thread leaves the source's connection open.
    if (QSqlDatabase::contains(QStringLiteral("SOURCEDB")))
        QSqlDatabase::removeDatabase(QStringLiteral("SOURCEDB"));
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

InstallerFixture::Lines TestConverter::convert(const QString &password)
{
    return LegacySource::convert(password);
}

QString TestConverter::snapshot() const
{
    const QStringList parts {
        "select string_agg(kode || nama || coalesce(telp, ''), ',' order by kode) from supplier",
        "select string_agg(kode || nama || account_type, ',' order by kode) from bank",
        "select string_agg(kode || nama || is_group, ',' order by kode) from item",
        "select string_agg(kode || coalesce(nama, ''), ',' order by kode) from member",
        "select string_agg(no || status || net_due_amount || other_payment_amount, ',' order by no) from acquisition",
        QStringLiteral("select string_agg(a.no || i.kode || d.qty || d.discount_amount, ',' order by a.no, i.kode) "
                       "from acquisition_detail d join acquisition a on a.id = d.acquisition_id join item i on "
                       "i.id = d.item_id"),
        "select string_agg(no || tran_type || qty_in, ',' order by no, item_id) from item_history",
        "select string_agg(p.no || p.payment_type || p.grandtotal_amount, ',' order by p.no) from payment p",
        "select count(*) from payment_invoice",
        "select string_agg(nama_perusahaan || alamat, ',') from data_perusahaan",
    };
    QStringList values;
    for (const QString &sql : parts)
        values.append(text(sql));
    return values.join(QLatin1Char('\n'));
}

void TestConverter::unreachableSourceWritesNothing()
{
    const QString before = snapshot();
    const InstallerFixture::Lines lines = convert(QStringLiteral("wrong-secret"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), qMakePair(0, QStringLiteral("connecting to the source db...")));
    QCOMPARE(lines.at(1).first, 0);
    QVERIFY2(lines.at(1).second.startsWith(QLatin1String("Can not connect to the source db: ")),
             qPrintable(lines.at(1).second));
    QVERIFY(!lines.at(1).second.contains(QLatin1String("wrong-secret")));
    QCOMPARE(snapshot(), before);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("SOURCEDB")));
}

void TestConverter::masterData()
{
    const InstallerFixture::Lines lines = convert();
    QVERIFY(!lines.isEmpty());
    // The connection message and the first title share 0; then one number
    // per message.
    QCOMPARE(lines.at(0), qMakePair(0, QStringLiteral("connecting to the source db...")));
    QCOMPARE(lines.at(1), qMakePair(0, QStringLiteral("Converting company profile")));
    for (int i = 2; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).first, i - 1);
    QCOMPARE(lines.at(2).second, QStringLiteral("done"));
    QCOMPARE(lines.at(3).second, QStringLiteral("Converting item type"));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("SOURCEDB")));
    QStringList statuses;
    for (const auto &line : lines)
        statuses.append(line.second);
    QVERIFY(statuses.contains(QStringLiteral(
        "tblbarang \"BRG3\": jenisbrg \"NOPE\" is no item type of the source. The row is not converted.")));
    // Refused before its write: the server is not asked to store an item without a type.
    QVERIFY2(statuses.filter(QStringLiteral("null value")).isEmpty(),
             qPrintable(statuses.filter(QStringLiteral("null value")).join(QLatin1Char('\n'))));

    QCOMPARE(text("select alamat from data_perusahaan"), QStringLiteral("Jl. Kuta "));
    QCOMPARE(text("select kode || '|' || telp from supplier where nama = 'Toko Panjang'"),
             QStringLiteral("SUPPLIER-DENGAN-KODE|-"));
    // A seeded account keeps its type; a new one is a cash account.
    QCOMPARE(text("select nama || '|' || account_type from bank where kode = '4050'"),
             QStringLiteral("Penjualan Lama|4"));
    QCOMPARE(text("select nama || '|' || account_type from bank where kode = '1300'"), QStringLiteral("Kas Kecil|1"));
    // The refused member does not keep the next one out.
    QCOMPARE(text("select string_agg(kode || '|' || telp || '|' || email, ',') from member where kode like 'M%'"),
             QStringLiteral("M2|-|"));
    QCOMPARE(text("select alamat || telp || email from agent where kode = 'A1'"), QStringLiteral("---"));
    QCOMPARE(text("select alamat || telp || email from employee where kode = 'E1'"), QStringLiteral("---"));
    QCOMPARE(text("select nama from meja where kode = 'T1'"), QStringLiteral("Meja 1"));
    QCOMPARE(text("select string_agg(i.kode || '|' || i.is_group || '|' || j.kode || '|' || s.kode || '|' "
                  "|| i.sales_acct_code || i.inventory_acct_code || i.cost_of_sales_acct_code, ',' order by i.kode) "
                  "from item i join jenis_item j on j.id = i.jenis join satuan s on s.id = i.satuan "
                  "where i.kode like 'BRG%'"),
             QStringLiteral("BRG1|false|MKN|PCS|405012005000,BRG2|true|MNM|PCS|405012005000"));
    // Each new item comes with its opening stock.
    QCOMPARE(InstallerFixture::count("select count(*) from stok_awal s join item i on i.id = s.item_id "
                                     "where i.kode like 'BRG%'"),
             2);
}

void TestConverter::purchasesAndPayments()
{
    const InstallerFixture::Lines lines = convert();
    QStringList statuses;
    for (const auto &line : lines)
        statuses.append(line.second);
    QVERIFY(statuses.contains(QStringLiteral("can not find PO no PO-NONE")));
    QVERIFY(statuses.contains(QStringLiteral("payment without a number refused: supplier S1, 2021-03-03")));
    QVERIFY(statuses.contains(QStringLiteral("tblbelidetail \"B003 NOPE\": item code \"NOPE\" is no converted item. "
                                             "The purchase B003 is not converted.")));
    QCOMPARE(statuses.last(), QStringLiteral("done"));

    // Numbers kept (cut to 20); the blank one skipped; the one with an
    // unknown item not stored at all, and the rows after it converted.
    QCOMPARE(text("select string_agg(no, ',' order by no) from acquisition"),
             QStringLiteral("B001,B002-NOMOR-YANG-SANG,B004,B005"));
    QCOMPARE(InstallerFixture::count("select count(*) from item_history h where h.no = 'B003'"), 0);
    // Tax: 1,000 at 10 % is 100; line discount: 4 % of 100 is 4.
    QCOMPARE(text("select tax_amount::numeric(12,2) || '|' || tax_perc from acquisition where no = 'B001'"),
             QStringLiteral("100.00|10"));
    QCOMPARE(text("select string_agg(d.discount_amount::numeric(12,2) || '|' || d.total_price_amount::numeric(12,2), "
                  "',' order by d.price_each_amount) from acquisition_detail d "
                  "join acquisition a on a.id = d.acquisition_id where a.no = 'B001'"),
             QStringLiteral("4.00|200.00,0.00|800.00"));
    // Cash, deposit and credit were all paid with it; no payment touched
    // it since.
    QCOMPARE(text("select amount_paid_amount::numeric(12,2) || '|' || other_payment_amount::numeric(12,2) || '|' "
                  "|| net_due_amount::numeric(12,2) from acquisition where no = 'B005'"),
             QStringLiteral("175.00|0.00|325.00"));
    QCOMPARE(text("select apply_to_po || '|' || coalesce(po_id::text, 'none') from acquisition where no = 'B005'"),
             QStringLiteral("true|none"));
    QCOMPARE(text("select apply_to_po || '|' || (po_id = (select id from purchase_order where no = '" + m_orderNo
                  + "')) from acquisition where no = 'B004'"),
             QStringLiteral("true|true"));
    // The long number's lines are found by the number as the legacy
    // database holds it.
    QCOMPARE(text("select string_agg(h.no || ' in ' || h.qty_in, ',' order by h.no) from item_history h "
                  "where h.tran_type = 1"),
             QStringLiteral("B001 in 2,B001 in 1,B002-NOMOR-YANG-SANG in 3,B004 in 1,B005 in 1"));
    // Stock on hand follows: 2 + 3 + 1 of the stored purchases, none of the
    // refused one.
    const int rice = TestDatabase::scalar(QStringLiteral("select id from item where kode = 'BRG1'")).toInt();
    QCOMPARE(StockQuantities::purchased(QDate(2021, 12, 31), rice), 6);
    const QList<int> ids {rice};
    QHash<int, int> onHand;
    QVERIFY(PosMapperRegistry::instance()->getItemHistory()->onHand(QDate(2021, 12, 31), &ids, &onHand));
    QCOMPARE(onHand.value(rice), 6);
    // The payment type: only "Tunai" is cash.
    QCOMPARE(text("select string_agg(no || '|' || payment_type, ',' order by no) from payment"),
             QStringLiteral("TB01|1,TB02|3"));
    // What each purchase still owes after its payments.
    QCOMPARE(text("select string_agg(no || '|' || net_due_amount::numeric(12,2), ',' order by no) from acquisition "
                  "where no in ('B001', 'B002-NOMOR-YANG-SANG')"),
             QStringLiteral("B001|700.00,B002-NOMOR-YANG-SANG|500.00"));
}

void TestConverter::amountsReadToTheMinorUnit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("legacy");
    // The stored price, or empty when the row is refused with the message.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("indonesian");
    QTest::newRow("the largest dollar amount") << "en_US"
                                               << "10000000000000.00"
                                               << "10000000000000 $"
                                               << "" << false;
    QTest::newRow("a cent below it") << "en_US"
                                     << "9999999999999.99"
                                     << "9999999999999.99 $"
                                     << "" << false;
    QTest::newRow("70,000,000,000,000.03, which a double keeps as .04")
        << "en_US"
        << "70000000000000.03"
        << ""
        << "tblbarang \"BX9\": hargajual must be an amount of at most 10,000,000,000,000.00, not "
           "70000000000000.03. The row is not converted."
        << false;
    QTest::newRow("the largest rupiah amount") << "id_ID"
                                               << "1000000000000000"
                                               << "1000000000000000 Rp"
                                               << "" << false;
    QTest::newRow("a rupiah beyond it")
        << "id_ID"
        << "1000000000000001"
        << ""
        << "tblbarang \"BX9\": hargajual must be an amount of at most 1.000.000.000.000.000, not "
           "1000000000000001. The row is not converted."
        << false;
    // Rupiah has no smaller unit: cents would be rounded away.
    QTest::newRow("rupiah with cents")
        << "id_ID"
        << "1234.56"
        << ""
        << "tblbarang \"BX9\": hargajual must be an amount in steps of 1, not 1234.56. The row is not converted."
        << false;
    QTest::newRow("rupiah with cents, in Indonesian")
        << "id_ID"
        << "1234.56"
        << ""
        << "tblbarang \"BX9\": hargajual harus jumlah dengan kelipatan 1, bukan 1234.56. Baris ini tidak dikonversi."
        << true;
    QTest::newRow("a rupiah cent") << "id_ID"
                                   << "0.01"
                                   << ""
                                   << "tblbarang \"BX9\": hargajual must be an amount in steps of 1, not 0.01. The "
                                      "row is not converted."
                                   << false;
    QTest::newRow("whole rupiah written with cents") << "id_ID"
                                                     << "1234.00"
                                                     << "1234 Rp"
                                                     << "" << false;
    QTest::newRow("a tenth of a cent") << "en_US"
                                       << "10.125"
                                       << ""
                                       << "tblbarang \"BX9\": hargajual must be an amount in steps of 0.01, not "
                                          "10.125. The row is not converted."
                                       << false;
}

// Legacy amounts are converted to the minor unit of the restaurant's
// currency; one beyond the largest amount, or finer than the minor unit, is
// refused, named as the legacy row holds it and with what is allowed.
void TestConverter::amountsReadToTheMinorUnit()
{
    QFETCH(QString, locale);
    QFETCH(QString, legacy);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    QFETCH(bool, indonesian);
    AppContext::instance()->setLocale(locale);
    const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("id_ID")); });
    // A restaurant of that locale: its currency is the one its amounts take.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = regexp_replace(appvalue, "
                                              "'\"locale\": \"[^\"]*\"', '\"locale\": \"%1\"') where appkey = "
                                              "'localization'")
                                   .arg(locale)));
    QTranslator translation;
    if (indonesian) {
        QVERIFY(translation.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QCoreApplication::installTranslator(&translation);
    }
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into tblbarang values ('BX9', 'Harga besar', %1, 'MKN', 100, 'PCS', '', 1, 0)")
            .arg(legacy)));
    QStringList messages;
    for (const auto &line : convert())
        messages << line.second;
    QCoreApplication::removeTranslator(&translation);
    QCOMPARE(messages.filter(QStringLiteral("BX9")), refusal.isEmpty() ? QStringList() : QStringList {refusal});
    QCOMPARE(text("select trim_scale(harga_jual_lokal_amount) || ' ' || harga_jual_lokal_currency from item where "
                  "kode = 'BX9'"),
             stored);
}

// A second run over the same legacy database finds what the first stored
// and refuses nothing, also where a credit note returned goods of it since.
void TestConverter::secondRunChangesNothing()
{
    QVERIFY(!convert().isEmpty());
    // One of B001's two BRG1 goes back.
    const std::unique_ptr<EntityAcquisition> purchase(
        PosBusinessRegistry::instance()->getPurchases()->findByNo(QStringLiteral("B001")));
    QVERIFY(purchase);
    int line = 0;
    const int rice = TestDatabase::scalar(QStringLiteral("select id from item where kode = 'BRG1'")).toInt();
    while (line < purchase->getDetails().size() && purchase->getDetails().at(line)->getItem()->getId() != rice)
        ++line;
    QVERIFY(line < purchase->getDetails().size());
    auto note = PayablesFixture::newReturn(purchase.get(), QDate(2021, 3, 12), {{line, 1}});
    BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
    QVERIFY2(notes->insert(note.get()), qPrintable(notes->errorString()));
    const QString lines = QStringLiteral("select string_agg(id || ' ' || acquisition_id || ' ' || qty, ',' order by "
                                         "id) from acquisition_detail");
    const QString storedLines = text(lines);
    const QString returned = QStringLiteral("select string_agg(acquisition_detail_id || ' ' || qty_returned, ',') "
                                            "from credit_note_detail");
    const QString storedReturns = text(returned);
    const QString first = snapshot();
    // Forms open on this terminal while the converter runs again on a
    // connection of its own.
    DialogSupplier supplierForm;
    supplierForm.setEntity(PosBusinessRegistry::instance()->getSupplier()->findByCode(QStringLiteral("S1")));
    supplierForm.show();
    DialogPurchases purchaseForm;
    purchaseForm.setEntity(PosBusinessRegistry::instance()->getPurchases()->findByNo(QStringLiteral("B001")));
    purchaseForm.show();
    const QStringList stamped = stamps();
    QVERIFY(stamped.size() > 13);

    const InstallerFixture::Lines again = convert();
    QVERIFY(!again.isEmpty());
    // Nothing in the source changed: no row is written again.
    QCOMPARE(stamps(), stamped);
    QStringList aboutB001;
    for (const auto &message : again) {
        if (message.second.contains(QLatin1String("B001")))
            aboutB001 << message.second;
    }
    QCOMPARE(aboutB001, QStringList());
    QCOMPARE(snapshot(), first);
    QCOMPARE(text(lines), storedLines);
    QCOMPARE(text(returned), storedReturns);
    QCOMPARE(StockQuantities::purchased(QDate(2021, 12, 31), rice), 6);
    QCOMPARE(StockQuantities::returned(QDate(2021, 12, 31), rice), 1);

    // The forms opened before save what was typed in them.
    MessageBoxAnswers answers;
    QVERIFY(Form::activate(&supplierForm));
    QVERIFY(Form::type(&supplierForm, "txtNoRek", QStringLiteral("770-1")));
    Form::press(&supplierForm, QDialogButtonBox::Save);
    QVERIFY2(!supplierForm.isVisible(), qPrintable(answers.texts().join(QLatin1Char('\n'))));
    QCOMPARE(text(QStringLiteral("select norek from supplier where kode = 'S1'")), QStringLiteral("770-1"));
    QVERIFY(Form::activate(&purchaseForm));
    QVERIFY(Form::type(&purchaseForm, "txtInvoiceNo", QStringLiteral("INV-77")));
    Form::press(&purchaseForm, QDialogButtonBox::Ok);
    QVERIFY2(!purchaseForm.isVisible(), qPrintable(answers.texts().join(QLatin1Char('\n'))));
    QCOMPARE(text(QStringLiteral("select invoice_no from acquisition where no = 'B001'")), QStringLiteral("INV-77"));
    QCOMPARE(answers.count(), 0);
}

void TestConverter::missingAndEmptyTables()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table tblagent")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from tblrpelayan")));
    const InstallerFixture::Lines lines = convert();
    QStringList statuses;
    for (const auto &line : lines)
        statuses.append(line.second);
    // A missing table gives only its step's title, an empty one its title
    // and "done"; every later step still runs.
    const int agents = statuses.indexOf(QStringLiteral("Converting agents"));
    QVERIFY(agents > 0);
    QCOMPARE(statuses.mid(agents, 4),
             (QStringList {"Converting agents", "Converting employees", "done", "Converting items"}));
    QCOMPARE(statuses.last(), QStringLiteral("done"));
    QVERIFY(statuses.contains(QStringLiteral("Converting payment")));
}

void TestConverter::eachCodeLookedUpOncePerStep()
{
    // The master data first; then purchases of the same supplier, account
    // and two items, converted by the step on this thread's connection.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from tblbeli")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from tblbayarbeli")));
    QVERIFY(!convert().isEmpty());
    const auto purchasesOf = [](const QStringList &numbers) {
        QStringList rows, lines;
        for (const QString &no : numbers) {
            rows << QStringLiteral("('%1', 'S1', '2021-02-01', 0, 0, 900, 900, '', 900, '', 0, '1300', 0, 0, "
                                   "'2021-01-01', 0, '')")
                        .arg(no);
            lines << QStringLiteral("('%1', 'BRG1', 1, 100, 0), ('%1', 'BRG2', 1, 800, 0)").arg(no);
        }
        return TestDatabase::exec(QStringLiteral("delete from tblbeli"))
            && TestDatabase::exec(QStringLiteral("insert into tblbeli values ") + rows.join(QLatin1Char(',')))
            && TestDatabase::exec(QStringLiteral("insert into tblbelidetail values ") + lines.join(QLatin1Char(',')));
    };
    KovarConverter converter;
    converter.setHost(TestDatabase::host());
    converter.setPort(TestDatabase::port());
    converter.setUsername(TestDatabase::user());
    converter.setPassword(TestDatabase::password());
    converter.setDatabaseName(TestDatabase::currentName());
    QVERIFY(converter.openSource());
    const auto statementsOf = [&converter]() {
        const qint64 before = StockFixture::StatementCount::now().committed;
        const bool converted = converter.convertPurchases();
        return converted ? StockFixture::StatementCount::now().committed - before : -1;
    };
    // What a thread does once (its business objects' first calls) is done
    // before the counts.
    QVERIFY(purchasesOf({"C000"}));
    QVERIFY(statementsOf() > 0);
    QVERIFY(purchasesOf({"C001"}));
    const qint64 one = statementsOf();
    QVERIFY(one > 4);
    QVERIFY(purchasesOf({"C002", "C003", "C004"}));
    const qint64 three = statementsOf();
    // What the four lookups of a purchase (account, supplier, two items)
    // send on their own.
    PosBusinessRegistry *registry = PosBusinessRegistry::instance();
    const qint64 before = StockFixture::StatementCount::now().committed;
    delete registry->getBank()->findByCode(QStringLiteral("1300"));
    delete registry->getSupplier()->findByCode(QStringLiteral("S1"));
    delete registry->getItem()->findByCode(QStringLiteral("BRG1"));
    delete registry->getItem()->findByCode(QStringLiteral("BRG2"));
    const qint64 lookups = StockFixture::StatementCount::now().committed - before;
    QVERIFY(lookups >= 4);
    // The purchases after a step's first look none of them up again.
    QCOMPARE(three, one + 2 * (one - lookups));
    QCOMPARE(InstallerFixture::count("select count(*) from acquisition_detail d join acquisition a on "
                                     "a.id = d.acquisition_id where a.no like 'C00%' and d.item_id is not null"),
             10);
    QCOMPARE(text("select string_agg(distinct s.kode || '|' || b.kode, ',') from acquisition a join supplier s on "
                  "s.id = a.supplier_id join bank b on b.id = a.bank_id where a.no like 'C00%'"),
             QStringLiteral("S1|1300"));
}

// A fresh database's tables are planned as the empty tables they were until
// they are analysed, and autovacuum, where it runs at all, comes late: each
// step's lookups and inserts would read whole tables the steps before filled.
void TestConverter::filledTablesAreAnalysed()
{
    QVERIFY(!convert().isEmpty());
    for (const char *table :
         {"jenis_item", "satuan", "meja", "bank", "supplier", "member", "agent", "employee", "item", "stok_awal",
          "acquisition", "acquisition_detail", "item_history", "payment", "payment_invoice"}) {
        const QString name = QLatin1String(table);
        const int rows = InstallerFixture::count(QStringLiteral("select count(*) from ") + name);
        QVERIFY2(rows > 0, table);
        // What the planner takes the table to hold.
        const int planned =
            TestDatabase::scalar(
                QStringLiteral("select reltuples::integer from pg_class where relname = '%1'").arg(name))
                .toInt();
        QVERIFY2(planned == rows,
                 qPrintable(QStringLiteral("%1: %2 rows, planned as %3").arg(name).arg(rows).arg(planned)));
    }
}

void TestConverter::tablesAreAnalysedAsTheyFill()
{
    // 250 purchases: analysed at 100 and 200 rows, at the step's end and
    // again after the payments, which change what they owe.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from tblbeli")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from tblbelidetail")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from tblbayarbeli")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from tblbayarbelidetail")));
    QVERIFY(LegacySource::addBulkDocuments(250, 2, 1, 2));
    QVERIFY(!convert().isEmpty());
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from acquisition")), 250);
    const auto analyses = [](const char *table) {
        return InstallerFixture::count(
            QStringLiteral("select analyze_count from pg_stat_user_tables where relname = '%1'").arg(table));
    };
    QCOMPARE(analyses("acquisition"), 4);
    QCOMPARE(analyses("acquisition_detail"), 3);
    QCOMPARE(analyses("item_history"), 3);
}

// What a legacy purchase was paid before the conversion stays paid: each
// later payment and credit note takes its own amount off what it owed.
void TestConverter::paidBeforeStaysPaid()
{
    QVERIFY(addPartlyPaidPurchase());
    QVERIFY(!convert().isEmpty());
    QCOMPARE(paidAndOwed(QStringLiteral("PZ11")), QStringLiteral("175 0 325"));

    QVERIFY(pay(QStringLiteral("PZ11"), 20));
    QCOMPARE(paidAndOwed(QStringLiteral("PZ11")), QStringLiteral("175 20 305"));
    QVERIFY(pay(QStringLiteral("PZ11"), 100));
    QCOMPARE(paidAndOwed(QStringLiteral("PZ11")), QStringLiteral("175 120 205"));

    // One of the five goes back: 100 less.
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    const std::unique_ptr<EntityAcquisition> purchase(purchases->findByNo(QStringLiteral("PZ11")));
    QVERIFY(purchase);
    auto note = PayablesFixture::newReturn(purchase.get(), QDate(2021, 3, 12), {{0, 1}});
    BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
    QVERIFY2(notes->insert(note.get()), qPrintable(notes->errorString()));
    QCOMPARE(paidAndOwed(QStringLiteral("PZ11")), QStringLiteral("175 220 105"));
    const std::unique_ptr<EntityAcquisition> stored(purchases->findHeaderByNo(QStringLiteral("PZ11")));
    QCOMPARE(stored->getStatus(), int(EntityAcquisition::PARTIALLY_PAID));
}

// A database whose purchases an earlier version converted, with what they
// were paid before among their other payments: the update keeps it paid
// where the next payment leaves it. A purchase whose other payments are
// its payments stays as it is.
void TestConverter::updateKeepsWhatWasPaidBefore()
{
    QVERIFY(addPartlyPaidPurchase());
    QVERIFY(!convert().isEmpty());
    // As the earlier version stored it.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "update acquisition set amount_paid_amount = 100, other_payment_amount = 75 where no = 'PZ11'")));
    const QString paid = paidAndOwed(QStringLiteral("B001"));
    QCOMPARE(paid, QStringLiteral("100 300 700"));
    const int versions = InstallerFixture::count(QStringLiteral("select sum(version) from acquisition"));
    QVERIFY(InstallerFixture::asEarlierVersion());

    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    for (const auto &line : lines)
        QVERIFY2(!line.second.contains(QStringLiteral(" error: ")), qPrintable(line.second));
    QCOMPARE(paidAndOwed(QStringLiteral("PZ11")), QStringLiteral("175 0 325"));
    QCOMPARE(paidAndOwed(QStringLiteral("B001")), paid);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select sum(version) from acquisition")), versions + 1);
    QVERIFY(pay(QStringLiteral("PZ11"), 20));
    QCOMPARE(paidAndOwed(QStringLiteral("PZ11")), QStringLiteral("175 20 305"));

    // Once: an update that runs again moves nothing more.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(paidAndOwed(QStringLiteral("PZ11")), QStringLiteral("175 20 305"));
}

QTEST_MAIN(TestConverter)
#include "tst_converter.moc"
