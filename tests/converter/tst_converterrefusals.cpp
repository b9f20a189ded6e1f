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
        "('PB5', 'S1', '2021-02-01', 0, 0, 500, 500, '', 500, '', 0, '1300', 0, 0, '2021-01-01', 0, '')"),
    QStringLiteral("insert into tblbelidetail values ('PB1', 'BRG1', 1, 100, 0), ('PB2', 'BRG1', 1, 100, 0), "
                   "('PB3', 'BRG1', 1, 100, 0), ('PB4', 'BRG1', 1, 100, 0), ('PB4', 'BRG1', -3, 100, 0), "
                   "('PB5', 'BRG1', 5, 100, 0)"),
    QStringLiteral("insert into tblbayarbeli values ('PY1', 'S1', '2021-03-01', 'Tunai', 'NaN', '', '', '', '1300'), "
                   "('PY2', 'S1', '2021-03-01', 'Tunai', 10, '', '', '', '1300'), "
                   "('PY3', 'S1', '2021-03-01', 'Tunai', 20, '', '', '', '1300')"),
    QStringLiteral("insert into tblbayarbelidetail values ('PY1', 'PB5', 10, 500), ('PY2', 'PB5', 'NaN', 500), "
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

private:
    QStringList m_messages;
    QString m_log;
};

void TestConverterRefusals::initTestCase()
{
    PurchasingFixture::registerModules();
    registerPayablesModule();
    QVERIFY(TestDatabase::createFresh());
    QCOMPARE(InstallerFixture::install(1).last().first, 100);
    QVERIFY(LegacySource::createTables());
    QVERIFY(LegacySource::addMasterData());
    for (const QString &sql : kNonsense)
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logFile = dir.filePath(QStringLiteral("kovar.log"));
    {
        HYXLogger logger(nullptr, logFile);
        AppContext::instance()->setLogger(&logger);
        for (const auto &line : LegacySource::convert())
            m_messages.append(line.second);
        AppContext::instance()->setLogger(nullptr);
    }
    QVERIFY(!m_messages.isEmpty());
    QCOMPARE(m_messages.last(), QStringLiteral("done"));
    QFile log(logFile);
    QVERIFY(log.open(QIODevice::ReadOnly));
    m_log = QString::fromUtf8(log.readAll());
}

void TestConverterRefusals::cleanupTestCase()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestConverterRefusals::refused_data()
{
    // Whole, with * where the locale groups or writes a figure.
    QTest::addColumn<QString>("message");
    // The refused row stores nothing; the sound row after it is stored.
    QTest::addColumn<QString>("refusedRows");
    QTest::addColumn<QString>("nextRows");

    const QString member = QStringLiteral("select count(*) from member where kode = '%1'");
    const QString agent = QStringLiteral("select count(*) from agent where kode = '%1'");
    const QString item = QStringLiteral("select count(*) from item where kode = '%1'");
    const QString purchase = QStringLiteral("select count(*) from acquisition where no = '%1'");
    const QString payment = QStringLiteral("select count(*) from payment where no = '%1'");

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
    QTest::newRow("item price of NaN")
        << "tblbarang \"BX1\": hargajual must be an amount of 0 or more, not nan. The row is not converted."
        << item.arg("BX1") << item.arg("BX5");
    QTest::newRow("item price of Infinity")
        << "tblbarang \"BX2\": hargabeli must be an amount of 0 or more, not inf. The row is not converted."
        << item.arg("BX2") << item.arg("BX5");
    QTest::newRow("item price of 1e25")
        << "tblbarang \"BX3\": hargajual must be an amount of at most 1*000*000*000*000*000, not "
           "10000000000000000000000000. The row is not converted."
        << item.arg("BX3") << item.arg("BX5");
    QTest::newRow("unknown item type")
        << "tblbarang \"BX4\": tipeitem must be 1 (stock item) or 2 (service), not 7. The row is not converted."
        << item.arg("BX4") << item.arg("BX5");
    QTest::newRow("purchase discount of NaN")
        << "tblbeli \"PB1\": diskon must be a number from 0 to 100, not nan. The row is not converted."
        << purchase.arg("PB1") << purchase.arg("PB5");
    QTest::newRow("purchase tax of NaN")
        << "tblbeli \"PB2\": pajak must be a number from 0 to 100, not nan. The row is not converted."
        << purchase.arg("PB2") << purchase.arg("PB5");
    QTest::newRow("purchase paid 5000 on a total of 100")
        << "tblbeli \"PB3\": tunai + deposit + kredit (5*000*) cannot be more than total (100*). The row is "
           "not converted."
        << purchase.arg("PB3") << purchase.arg("PB5");
    QTest::newRow("purchase line of -3 units")
        << "tblbelidetail \"PB4 BRG1\": jumlah must be a whole number from 1 to 2*147*483*647, not -3. The "
           "purchase PB4 is not converted."
        << purchase.arg("PB4") << purchase.arg("PB5");
    QTest::newRow("payment of NaN")
        << "tblbayarbeli \"PY1\": jumlahbayar must be an amount of 0 or more, not nan. The row is not converted."
        << payment.arg("PY1") << payment.arg("PY3");
    QTest::newRow("payment line of NaN")
        << "tblbayarbelidetail \"PY2 PB5\": jumlah must be an amount of 0 or more, not nan. The payment PY2 is not "
           "converted."
        << payment.arg("PY2") << payment.arg("PY3");
}

void TestConverterRefusals::refused()
{
    QFETCH(QString, message);
    QFETCH(QString, refusedRows);
    QFETCH(QString, nextRows);

    const QRegularExpression whole(QRegularExpression::wildcardToRegularExpression(message));
    // What was said of that table, when it is not what is expected.
    QVERIFY2(m_messages.filter(whole).size() == 1,
             qPrintable(m_messages.filter(message.section(QLatin1Char(' '), 0, 0)).join(QLatin1Char('\n'))));
    // The log's lines begin with their time.
    const QRegularExpression logged(QRegularExpression::wildcardToRegularExpression(QLatin1Char('*') + message));
    QVERIFY2(m_log.split(QLatin1Char('\n')).indexOf(logged) >= 0, qPrintable(m_log));
    QCOMPARE(TestDatabase::scalar(refusedRows).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(nextRows).toInt(), 1);
}

QTEST_MAIN(TestConverterRefusals)
#include "tst_converterrefusals.moc"
