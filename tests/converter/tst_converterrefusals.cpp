/*
 * Checks that the legacy converter refuses rows whose figures the program's own forms would not
 * take. initTestCase builds a fresh installed database and adds the legacy tables, master data and
 * the kNonsense rows. It then runs one conversion with a file logger attached and keeps every
 * reported message and the whole log text in members. refused, fed row by row by refused_data,
 * checks each refusal against that one run: it must appear once in the report and somewhere in the
 * log, the refused row must be absent, and the sound row after it present.
 * nothingReachesTheServerRefused checks the purchase and payment messages for server error
 * wording. Every check reads the state initTestCase left, so it must finish first.
 */
#include "appcontext.h"
#include "hyxlogger.h"
#include "installerfixture.h"
#include "legacysource.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "testdatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Legacy rows with figures no form of the program takes, each followed by a
// sound row of its table, which is converted all the same.
const QStringList kNonsense {
    QStringLiteral("insert into tblmember values ('MX1', 'Diskon besar', '', '', '', 999), "
                   "('MX2', 'Diskon minus', '', '', '', -40), ('MX3', 'Diskon kosong', '', '', '', 'NaN'), "
                   "('MX4', 'Diskon wajar', '', '', '', 12.5)"),
    QStringLiteral("insert into tblagent values ('AX1', 'Komisi minus', '', '', '', '', '', -50), "
                   "('AX2', 'Komisi tak hingga', '', '', '', '', '', 'Infinity'), "
                   "('AX3', 'Komisi wajar', '', '', '', '', '', 3)"),
    QStringLiteral("insert into tblbarang values ('BX1', 'Harga kosong', 'NaN', 'MKN', 100, 'PCS', '', 1, 0), "
                   "('BX2', 'Harga tak hingga', 1000, 'MKN', 'Infinity', 'PCS', '', 1, 0), "
                   "('BX3', 'Harga raksasa', 1e25, 'MKN', 100, 'PCS', '', 1, 0), "
                   "('BX4', 'Jenis aneh', 1000, 'MKN', 100, 'PCS', '', 7, 0), "
                   "('BX6', 'Harga jual null', null, 'MKN', 100, 'PCS', '', 1, 0), "
                   "('BX5', 'Barang wajar', 1000, 'MKN', 100, 'PCS', '', 1, 0)"),
    // nonota, kodesupplier, jtempo, diskon, pajak, total, sisa, nosup,
    // stpajak, noporder, deposit, bank, tunai, kredit, tgl, totaldiskon,
    // keterangan.
    QStringLiteral(
        "insert into tblbeli values "
        "('PB1', 'S1', '2021-02-01', 'NaN', 0, 100, 100, '', 100, '', 0, '1300', 0, 0, '2021-01-01', 0, ''), "
        "('PB2', 'S1', '2021-02-01', 0, 'NaN', 100, 100, '', 100, '', 0, '1300', 0, 0, '2021-01-01', 0, ''), "
        "('PB3', 'S1', '2021-02-01', 0, 0, 100, 0, '', 100, '', 0, '1300', 5000, 0, '2021-01-01', 0, ''), "
        "('PB4', 'S1', '2021-02-01', 0, 0, 300, 300, '', 300, '', 0, '1300', 0, 0, '2021-01-01', 0, ''), "
        "('PB6', 'S1', '2021-02-01', 0, 0, 100, 100, '', 100, '', 0, '1300', 0, 0, '2021-01-01', 0, ''), "
        "('PB7', 'S1', '2021-02-01', 0, 0, 100, 100, '', 100, '', 0, '1300', 0.01, 0, '2021-01-01', 0, ''), "
        "('PB5', 'S1', '2021-02-01', 0, 0, 500, 500, '', 500, '', 0, '1300', 0, 0, '2021-01-01', 0, '')"),
    QStringLiteral("insert into tblbelidetail values ('PB1', 'BRG1', 1, 100, 0), ('PB2', 'BRG1', 1, 100, 0), "
                   "('PB3', 'BRG1', 1, 100, 0), ('PB4', 'BRG1', 1, 100, 0), ('PB4', 'BRG1', -3, 100, 0), "
                   "('PB6', 'BRG1', 1, null, 0), ('PB7', 'BRG1', 1, 100, 0), ('PB5', 'BRG1', 5, 100, 0)"),
    // The store refuses a payment of nothing (PY4) and one of more than
    // the purchase owes (PY5); PY6's total is not its lines', PY7 pays a
    // purchase that was refused, PY8 pays 10.4 rupiah.
    QStringLiteral("insert into tblbayarbeli values ('PY1', 'S1', '2021-03-01', 'Tunai', 'NaN', '', '', '', '1300'), "
                   "('PY2', 'S1', '2021-03-01', 'Tunai', 10, '', '', '', '1300'), "
                   "('PY4', 'S1', '2021-03-01', 'Tunai', 0, '', '', '', '1300'), "
                   "('PY5', 'S1', '2021-03-01', 'Tunai', 600, '', '', '', '1300'), "
                   "('PY6', 'S1', '2021-03-01', 'Tunai', 100, '', '', '', '1300'), "
                   "('PY7', 'S1', '2021-03-01', 'Tunai', 10, '', '', '', '1300'), "
                   "('PY8', 'S1', '2021-03-01', 'Tunai', 10, '', '', '', '1300'), "
                   "('PY3', 'S1', '2021-03-01', 'Tunai', 20, '', '', '', '1300')"),
    QStringLiteral("insert into tblbayarbelidetail values ('PY1', 'PB5', 10, 500), ('PY2', 'PB5', 'NaN', 500), "
                   "('PY4', 'PB5', 0, 500), ('PY5', 'PB5', 600, 500), ('PY6', 'PB5', 30, 500), "
                   "('PY6', 'PB5', 20, 500), ('PY7', 'PB1', 10, 100), ('PY8', 'PB5', 10.4, 500), "
                   "('PY3', 'PB5', 20, 500)"),
};

}

// A legacy database holding figures that the program's own forms refuse:
// the converter refuses each such row with a message in its report and the
// log that names the table, the row and the value, stores nothing of it
// (never a clamped figure), and goes on with the next rows.
class TestConverterRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void refused_data();
    void refused();
    void nothingReachesTheServerRefused();

private:
    // The second member of each pair LegacySource::convert returned, in the order given;
    // initTestCase requires the last to be "done".
    QStringList m_messages;
    // The whole log file as UTF-8 text, read after the logger was detached and destroyed.
    QString m_log;
};

void TestConverterRefusals::initTestCase()
{
    PurchasingFixture::registerModules();
    registerPayablesModule();
    QVERIFY(TestDatabase::createFresh());
    // The install counts as finished only when the first value of its last reported pair is 100.
    QCOMPARE(InstallerFixture::install(1).last().first, 100);
    QVERIFY(LegacySource::createTables());
    QVERIFY(LegacySource::addMasterData());
    // The failing statement is the failure text, so a rejected insert shows which of the kNonsense
    // tables broke.
    for (const QString &sql : kNonsense)
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));

    // The directory and the log file in it are removed when dir leaves scope at the end of
    // initTestCase, after the log has been copied into m_log.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logFile = dir.filePath(QStringLiteral("kovar.log"));
    {
        // The logger lives only inside these braces, and AppContext is given nullptr before it is
        // destroyed, so the context never keeps a pointer to a dead logger and the file is read
        // only once the logger is gone.
        HYXLogger logger(nullptr, logFile);
        AppContext::instance()->setLogger(&logger);
        // One conversion serves every test below; only the message text of each pair is kept.
        for (const auto &line : LegacySource::convert())
            m_messages.append(line.second);
        AppContext::instance()->setLogger(nullptr);
    }
    QVERIFY(!m_messages.isEmpty());
    // A last message of "done" shows the run went on to the end despite the refused rows.
    QCOMPARE(m_messages.last(), QStringLiteral("done"));
    QFile log(logFile);
    QVERIFY(log.open(QIODevice::ReadOnly));
    m_log = QString::fromUtf8(log.readAll());
}

void TestConverterRefusals::cleanupTestCase()
{
    // The converter's cached state is cleared before the database it came from is dropped.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Each row gives the refusal expected in the report and the log, a count query on the refused key
// that must give 0, and one on the sound row inserted after it that must give 1. In PB3 the
// figures are written as 5*000* and 100*, since the grouping mark and any decimal part depend on
// the locale.
void TestConverterRefusals::refused_data()
{
    // Whole, with * where the locale groups or writes a figure.
    QTest::addColumn<QString>("message");
    // The refused row stores nothing; the sound row after it is stored.
    QTest::addColumn<QString>("refusedRows");
    QTest::addColumn<QString>("nextRows");

    // Each template counts rows of one converted table by key; arg fills %1 with the legacy key.
    const QString member = QStringLiteral("select count(*) from member where kode = '%1'");
    const QString agent = QStringLiteral("select count(*) from agent where kode = '%1'");
    const QString item = QStringLiteral("select count(*) from item where kode = '%1'");
    const QString purchase = QStringLiteral("select count(*) from acquisition where no = '%1'");
    const QString payment = QStringLiteral("select count(*) from payment where no = '%1'");

    // MX4, with a discount of 12.5, is the sound member inserted after the three refused ones and
    // must still be converted.
    QTest::newRow("member discount of 999")
        << "tblmember \"MX1\": diskon must be a number from 0 to 100, not 999. The row is not converted."
        << member.arg("MX1") << member.arg("MX4");
    QTest::newRow("member discount of -40")
        << "tblmember \"MX2\": diskon must be a number from 0 to 100, not -40. The row is not converted."
        << member.arg("MX2") << member.arg("MX4");
    QTest::newRow("member discount of NaN")
        << "tblmember \"MX3\": diskon must be a number from 0 to 100, not nan. The row is not converted."
        << member.arg("MX3") << member.arg("MX4");
    QTest::newRow("agent commission of -50")
        << "tblagent \"AX1\": persen must be a number from 0 to 100, not -50. The row is not converted."
        << agent.arg("AX1") << agent.arg("AX3");
    QTest::newRow("agent commission of Infinity")
        << "tblagent \"AX2\": persen must be a number from 0 to 100, not inf. The row is not converted."
        << agent.arg("AX2") << agent.arg("AX3");
    // BX1 has NaN in its third column, the one the message calls hargajual.
    QTest::newRow("item price of NaN")
        << "tblbarang \"BX1\": hargajual must be an amount of 0 or more, not nan. The row is not converted."
        << item.arg("BX1") << item.arg("BX5");
    // BX2 has Infinity in its fifth column, which the message calls hargabeli, while its third
    // column holds a normal 1000.
    QTest::newRow("item price of Infinity")
        << "tblbarang \"BX2\": hargabeli must be an amount of 0 or more, not inf. The row is not converted."
        << item.arg("BX2") << item.arg("BX5");
    // 1e25 is printed in full digits, against a limit whose groups are written with * for the
    // locale's separator.
    QTest::newRow("item price of 1e25")
        << "tblbarang \"BX3\": hargajual must be an amount of at most 1*000*000*000*000*000, not "
           "10000000000000000000000000. The row is not converted."
        << item.arg("BX3") << item.arg("BX5");
    // BX6 is inserted before BX5, so BX5 is still the sound row that follows a null price.
    QTest::newRow("item price of null")
        << "tblbarang \"BX6\": hargajual is empty: the price is not known. The row is not converted." << item.arg("BX6")
        << item.arg("BX5");
    // 7 is the eighth value of BX4; the message allows only 1 or 2.
    QTest::newRow("unknown item type")
        << "tblbarang \"BX4\": tipeitem must be 1 (stock item) or 2 (service), not 7. The row is not converted."
        << item.arg("BX4") << item.arg("BX5");
    // PB1 has NaN in diskon, the fourth column of tblbeli in the order listed in kNonsense.
    QTest::newRow("purchase discount of NaN")
        << "tblbeli \"PB1\": diskon must be a number from 0 to 100, not nan. The row is not converted."
        << purchase.arg("PB1") << purchase.arg("PB5");
    QTest::newRow("purchase tax of NaN")
        << "tblbeli \"PB2\": pajak must be a number from 0 to 100, not nan. The row is not converted."
        << purchase.arg("PB2") << purchase.arg("PB5");
    // PB3 pays 5000 in tunai with 0 deposit and 0 kredit, and 5000 + 0 + 0 = 5000 is more than its
    // total of 100.
    QTest::newRow("purchase paid 5000 on a total of 100")
        << "tblbeli \"PB3\": tunai + deposit + kredit (5*000*) cannot be more than total (100*). The row is "
           "not converted."
        << purchase.arg("PB3") << purchase.arg("PB5");
    // PB7's tunai of 0.01 is below the whole-rupiah step the converter requires.
    QTest::newRow("purchase paid a rupiah cent")
        << "tblbeli \"PB7\": tunai must be an amount in steps of 1, not 0.01. The row is not converted."
        << purchase.arg("PB7") << purchase.arg("PB5");
    // PB4's header is sound and its first line too; the second line of -3 units refuses the whole
    // purchase, and the message names the line by its nonota and item.
    QTest::newRow("purchase line of -3 units")
        << "tblbelidetail \"PB4 BRG1\": jumlah must be a whole number from 1 to 2*147*483*647, not -3. The "
           "purchase PB4 is not converted."
        << purchase.arg("PB4") << purchase.arg("PB5");
    // A null hargabeli on PB6's only line refuses PB6 as a whole.
    QTest::newRow("purchase line price of null")
        << "tblbelidetail \"PB6 BRG1\": hargabeli is empty: the price is not known. The purchase PB6 is not "
           "converted."
        << purchase.arg("PB6") << purchase.arg("PB5");
    // PY3, paying 20 on PB5, is the sound payment checked after every payment refusal.
    QTest::newRow("payment of NaN")
        << "tblbayarbeli \"PY1\": jumlahbayar must be an amount of 0 or more, not nan. The row is not converted."
        << payment.arg("PY1") << payment.arg("PY3");
    QTest::newRow("payment line of NaN")
        << "tblbayarbelidetail \"PY2 PB5\": jumlah must be an amount of 0 or more, not nan. The payment PY2 is not "
           "converted."
        << payment.arg("PY2") << payment.arg("PY3");
    // PY4 pays 0 in its header and 0 on its only line.
    QTest::newRow("payment of nothing")
        << "tblbayarbeli \"PY4\": The payment pays nothing: enter an amount paid on a purchase or an expense item. "
           "The row is not converted."
        << payment.arg("PY4") << payment.arg("PY3");
    // PB5's sisa is 500, so a line of 600 on it is more than it owes.
    QTest::newRow("payment of more than owed")
        << "tblbayarbeli \"PY5\": Purchase PB5 still owes 500, so this payment cannot pay 600 on it. The row is not "
           "converted."
        << payment.arg("PY5") << payment.arg("PY3");
    // PY6's lines add up to 30 + 20 = 50, not its jumlahbayar of 100.
    QTest::newRow("payment total not its lines'")
        << "tblbayarbeli \"PY6\": jumlahbayar (100) must be the sum of its lines' jumlah (50). The row is not "
           "converted."
        << payment.arg("PY6") << payment.arg("PY3");
    QTest::newRow("payment line of rupiah and cents")
        << "tblbayarbelidetail \"PY8 PB5\": jumlah must be an amount in steps of 1, not 10.4. The payment PY8 is "
           "not converted."
        << payment.arg("PY8") << payment.arg("PY3");
    // PB1 was itself refused, so a payment line on it has no purchase to point to.
    QTest::newRow("payment of a refused purchase")
        << "tblbayarbelidetail \"PY7 PB1\": nonota PB1 names no converted purchase. The payment PY7 is not "
           "converted."
        << payment.arg("PY7") << payment.arg("PY3");
}

void TestConverterRefusals::refused()
{
    QFETCH(QString, message);
    QFETCH(QString, refusedRows);
    QFETCH(QString, nextRows);

    // wildcardToRegularExpression anchors the pattern, so the message must match whole, with each
    // * standing for any run of characters.
    const QRegularExpression whole(QRegularExpression::wildcardToRegularExpression(message));
    // What was said of that table, when it is not what is expected.
    QVERIFY2(m_messages.filter(whole).size() == 1,
             qPrintable(m_messages.filter(message.section(QLatin1Char(' '), 0, 0)).join(QLatin1Char('\n'))));
    // The log's lines begin with their time.
    const QRegularExpression logged(QRegularExpression::wildcardToRegularExpression(QLatin1Char('*') + message));
    // indexOf with a regular expression looks for a log line that matches as a whole.
    QVERIFY2(m_log.split(QLatin1Char('\n')).indexOf(logged) >= 0, qPrintable(m_log));
    QCOMPARE(TestDatabase::scalar(refusedRows).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(nextRows).toInt(), 1);
}

// Every purchase and payment the program would refuse is refused before
// its write: the server refuses none of them with its own words.
void TestConverterRefusals::nothingReachesTheServerRefused()
{
    // The messages from "Converting purchases" on cover purchases and payments; if that line were
    // missing, indexOf would give -1, mid(-1) the whole list, and the next check would fail.
    const QStringList documents = m_messages.mid(m_messages.indexOf(QStringLiteral("Converting purchases")));
    QVERIFY(documents.size() < m_messages.size());
    // These are pieces of a database server's own error text; none may show, because each bad
    // purchase or payment must be refused before it is written.
    for (const char *server : {"violates", "null value", "ERROR:"})
        QVERIFY2(documents.filter(QLatin1String(server)).isEmpty(),
                 qPrintable(documents.filter(QLatin1String(server)).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestConverterRefusals)
#include "tst_converterrefusals.moc"
