#include "appcontext.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "entitybawapulang.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitymember.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "messageboxanswers.h"
#include "money.h"
#include "printingfixture.h"
#include "reportmenuorder.h"
#include "salesfixture.h"
#include "testdatabase.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The kitchen order and cancellation slips of dine-in and take-away orders
// stored by the sales business object: which kitchen prints which lines,
// which kitchens print by themselves, the slips' layout byte for byte, and
// what a kitchen printer that fails does to the others.
class TestKitchenSlips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dineInSlip();
    void kitchensPrintTheirItemTypes_data();
    void kitchensPrintTheirItemTypes();
    void autoPrintOnlyOnYes();
    void nothingPrintsWithoutAutoPrintKitchens();
    void noOrderIsReported();
    void cancellationSlips_data();
    void cancellationSlips();
    void takeAwaySlip();
    void movedTableShowsItsTrail();
    void copiesCutWithTheCashierPrinterType();
    void failingKitchenDoesNotStopTheOthers();
    void nonLatinNamesStayAligned();
    void timeAgoText_data();
    void timeAgoText();

private:
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    static KovarReportFactory *factory() { return KovarReportFactory::instance(); }
    // A stored dine-in order on "A1" of four lines: fried rice (FD, with a
    // note), iced tea (DR), an updated noodle line (FD) and a coffee (DR),
    // read back as the screens hold it.
    std::unique_ptr<EntityMakanDitempat> storeDineIn();
    std::unique_ptr<EntityBawaPulang> storeTakeAway();
    QStringList printersOfJobs() const;

    std::unique_ptr<CapturePrintBackend> m_backend;
    QMap<QString, int> m_items;
};

namespace {

const QString Separator32 = QString(32, QLatin1Char('-')) + QLatin1Char('\n');

QString slipLine(int number, const QString &kode, const QString &name, int qty)
{
    const QString gap(2, QLatin1Char(' '));
    return QString::number(number).rightJustified(3) + gap + kode.leftJustified(5) + gap + name.leftJustified(18) + gap
        + QString::number(qty).rightJustified(6) + gap + QLatin1Char('\n');
}

QString totalLine(int total)
{
    return QStringLiteral("Total").leftJustified(30) + QStringLiteral(" :") + QString::number(total).rightJustified(6)
        + QStringLiteral("  \n");
}

}

void TestKitchenSlips::initTestCase()
{
    PrintingFixture::registerModules();
}

void TestKitchenSlips::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrintingFixture::createTables());
    QVERIFY(PrintingFixture::storeCashier(QStringLiteral("POS-80")));
    m_items.clear();
    m_items.insert(QStringLiteral("NSG"),
                   SalesFixture::storeMenuItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng"), "FD"));
    m_items.insert(QStringLiteral("ESTEH"),
                   SalesFixture::storeMenuItem(QStringLiteral("ESTEH"), QStringLiteral("Es Teh"), "DR"));
    m_items.insert(QStringLiteral("MIEGR"),
                   SalesFixture::storeMenuItem(QStringLiteral("MIEGR"), QStringLiteral("Mie Goreng Seafood"), "FD"));
    m_items.insert(QStringLiteral("KOPI"),
                   SalesFixture::storeMenuItem(QStringLiteral("KOPI"), QStringLiteral("Kopi Tubruk"), "DR"));
    m_backend = std::make_unique<CapturePrintBackend>();
    for (const QString &printer : QStringList({"DAPUR", "BAR", "SEMUA", "POS-80"}))
        m_backend->addPrinter(printer);
}

void TestKitchenSlips::cleanup()
{
    m_backend.reset();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

std::unique_ptr<EntityMakanDitempat> TestKitchenSlips::storeDineIn()
{
    std::unique_ptr<EntityMakanDitempat> order = SalesFixture::newOrder(QStringLiteral("A1"), QDate::currentDate(),
                                                                        {{m_items.value("NSG"), 2},
                                                                         {m_items.value("ESTEH"), 1},
                                                                         {m_items.value("MIEGR"), 3},
                                                                         {m_items.value("KOPI"), 4}});
    order->setPemesan(QStringLiteral("Budi"));
    QList<EntityMakanDitempatDetail *> lines = order->getDetails();
    lines.at(0)->setDescription(QStringLiteral("pedas, tanpa bawang"));
    lines.at(2)->setStatus(EntityMakanDitempatDetail::UPDATED);
    if (!sales()->insertNewOrder(order.get()))
        return nullptr;
    return std::unique_ptr<EntityMakanDitempat>(sales()->findOrder(order->getId()));
}

std::unique_ptr<EntityBawaPulang> TestKitchenSlips::storeTakeAway()
{
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(QDate::currentDate(), {{m_items.value("KOPI"), 2}}, QStringLiteral("Sari"));
    order->setMember(SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), order.get()));
    if (!sales()->insertNewOrder(order.get()))
        return nullptr;
    return std::unique_ptr<EntityBawaPulang>(sales()->findOrderBawaPulang(order->getId()));
}

QStringList TestKitchenSlips::printersOfJobs() const
{
    QStringList printers;
    for (const CapturePrintBackend::Job &job : m_backend->jobs())
        printers << job.printer;
    return printers;
}

void TestKitchenSlips::dineInSlip()
{
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QStringLiteral("FD"),
                                          QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    const QDateTime now = QDateTime::currentDateTime();
    order->setCreatedTime(now.addSecs(-2 * 3600));
    order->setUpdatedTime(now.addSecs(-90 * 60));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_backend->jobs().size(), 1);
    const CapturePrintBackend::Job job = m_backend->jobs().first();
    QCOMPARE(job.printer, QStringLiteral("DAPUR"));
    QCOMPARE(job.documentName, QStringLiteral("Menu"));
    // Lines 1 and 3 are this kitchen's; the updated one is marked and its
    // name cut one shorter; the note follows its line.
    const QString expected = QStringLiteral("Member : -\nGuest  : Budi\nDate   : ")
        + now.addSecs(-2 * 3600).toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))
        + QStringLiteral("\nCreated: 2 jam Updated : 1 jam\nTable  : A1\n") + Separator32
        + slipLine(1, QStringLiteral("NSG"), QStringLiteral("Nasi Goreng"), 2)
        + QStringLiteral("pedas, tanpa bawang").leftJustified(40) + QLatin1Char('\n')
        + slipLine(3, QStringLiteral("MIEGR"), QStringLiteral("*Mie Goreng Seafoo"), 3) + Separator32 + totalLine(5);
    QCOMPARE(QString::fromUtf8(job.data), expected);
}

void TestKitchenSlips::kitchensPrintTheirItemTypes_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("foods") << "FD" << QList<int> {1, 3};
    QTest::newRow("drinks: numbered by their place in the order") << "DR" << QList<int> {2, 4};
    QTest::newRow("every item type") << "" << QList<int> {1, 2, 3, 4};
    QTest::newRow("two codes") << "DR,FD" << QList<int> {1, 2, 3, 4};
    QTest::newRow("a blank after the comma matches nothing") << "FD, DR" << QList<int> {1, 3};
    QTest::newRow("codes are case-sensitive") << "fd" << QList<int> {};
    QTest::newRow("no item type of the order: no slip") << "XX" << QList<int> {};
}

void TestKitchenSlips::kitchensPrintTheirItemTypes()
{
    QFETCH(QString, codes);
    QFETCH(QList<int>, numbers);
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), codes, QStringLiteral("No")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(boxes.count(), 0);
    if (numbers.isEmpty()) {
        QVERIFY(m_backend->jobs().isEmpty());
        return;
    }
    QCOMPARE(m_backend->jobs().size(), 1);
    const QStringList lines = QString::fromUtf8(m_backend->jobs().first().data).split(QLatin1Char('\n'));
    const int first = lines.indexOf(Separator32.chopped(1)) + 1;
    const QRegularExpression itemLine(QStringLiteral("^ {0,2}\\d{1,3}  "));
    QList<int> printed;
    int total = 0;
    for (int i = first; i < lines.size() && lines.at(i) != Separator32.chopped(1); ++i) {
        if (itemLine.match(lines.at(i)).hasMatch()) {
            printed << lines.at(i).left(3).trimmed().toInt();
            total += lines.at(i).mid(32, 6).trimmed().toInt();
        }
    }
    QCOMPARE(printed, numbers);
    QVERIFY(lines.contains(totalLine(total).chopped(1)));
}

void TestKitchenSlips::autoPrintOnlyOnYes()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("BAR"), QString(), QStringLiteral("No")));
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("3"), QStringLiteral("SEMUA"), QString(), QStringLiteral("yes")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(printersOfJobs(), QStringList({"DAPUR"}));
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QStringList all = printersOfJobs().mid(1);
    all.sort();
    QCOMPARE(all, QStringList({"BAR", "DAPUR", "SEMUA"}));
    QCOMPARE(boxes.count(), 0);
}

void TestKitchenSlips::nothingPrintsWithoutAutoPrintKitchens()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("No")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QVERIFY(m_backend->jobs().isEmpty());
    QCOMPARE(boxes.count(), 0);
    // Without any kitchen printer, the slips print nothing either.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig where appkey like 'kitchen_printer%'")));
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QVERIFY(factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, order.get()));
    QVERIFY(m_backend->jobs().isEmpty());
    QCOMPARE(boxes.count(), 0);
}

void TestKitchenSlips::noOrderIsReported()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    EntityMember notAnOrder;
    MessageBoxAnswers boxes;
    QVERIFY(!factory()->printMenuOrder(KovarReportFactory::MakanDitempat, nullptr));
    QVERIFY(!factory()->autoPrintMenuOrder(KovarReportFactory::BawaPulang, nullptr));
    QVERIFY(!factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, &notAnOrder));
    QVERIFY(m_backend->jobs().isEmpty());
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(boxes.last().text, QStringLiteral("The sale or order to print was not found."));
}

void TestKitchenSlips::cancellationSlips_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("dine-in") << int(KovarReportFactory::MakanDitempat);
    QTest::newRow("take-away") << int(KovarReportFactory::BawaPulang);
}

void TestKitchenSlips::cancellationSlips()
{
    QFETCH(int, kind);
    // Printed on every kitchen, also one whose item types the order lacks.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QStringLiteral("XX"),
                                          QStringLiteral("No")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("BAR"), QStringLiteral("DR"),
                                          QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> dineIn;
    std::unique_ptr<EntityBawaPulang> takeAway;
    HYXEntity *order = nullptr;
    QString guest;
    QString member;
    QString table;
    if (kind == KovarReportFactory::MakanDitempat) {
        dineIn = storeDineIn();
        order = dineIn.get();
        guest = QStringLiteral("Budi");
        member = QStringLiteral("-");
        table = QStringLiteral("Table  : A1");
    } else {
        takeAway = storeTakeAway();
        order = takeAway.get();
        guest = QStringLiteral("Sari");
        member = QStringLiteral("M1 Member One");
        table = QStringLiteral("Take Away: ") + QString::number(takeAway ? takeAway->getId() : -1);
    }
    QVERIFY(order);
    // The time line is cut to the paper's 32 characters.
    const QDateTime created = QDateTime::currentDateTime().addDays(-45);
    order->setCreatedTime(created);
    order->setUpdatedTime(QDateTime::currentDateTime().addDays(-400));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("kitchen_printer_1"), QStringLiteral("no_of_blank_lines"),
                                            QStringLiteral("2")));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMenuOrderCanceled(kind, order));
    QCOMPARE(boxes.count(), 0);
    QStringList printers = printersOfJobs();
    printers.sort();
    QCOMPARE(printers, QStringList({"BAR", "DAPUR"}));
    for (const CapturePrintBackend::Job &job : m_backend->jobs()) {
        const QString blank = job.printer == QLatin1String("DAPUR") ? QStringLiteral("\n\n") : QString();
        const QString expected = QStringLiteral("Member : ") + member + QStringLiteral("\nGuest  : ") + guest
            + QStringLiteral("\nDate   : ") + created.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))
            + QStringLiteral("\nCreated: 1 bulan Updated : 1 tah\n") + table + QLatin1Char('\n') + Separator32
            + QStringLiteral("Order Cancelled.\n") + Separator32 + blank;
        QCOMPARE(QString::fromUtf8(job.data), expected);
        QCOMPARE(job.documentName, QStringLiteral("Menu"));
    }
}

void TestKitchenSlips::takeAwaySlip()
{
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("BAR"), QStringLiteral("DR"),
                                          QStringLiteral("Yes")));
    std::unique_ptr<EntityBawaPulang> order = storeTakeAway();
    QVERIFY(order);
    // An order whose creator no longer exists still prints.
    order->setCreatedBy(987654);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->autoPrintMenuOrder(KovarReportFactory::BawaPulang, order.get()));
    QCOMPARE(m_backend->jobs().size(), 1);
    const QStringList lines = QString::fromUtf8(m_backend->jobs().first().data).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Member : M1 Member One"));
    QCOMPARE(lines.value(1), QStringLiteral("Guest  : Sari"));
    QCOMPARE(lines.value(4), QStringLiteral("Take Away : ") + QString::number(order->getId()));
    QCOMPARE(lines.value(6), slipLine(1, QStringLiteral("KOPI"), QStringLiteral("Kopi Tubruk"), 2).chopped(1));
    QCOMPARE(boxes.count(), 0);
}

void TestKitchenSlips::movedTableShowsItsTrail()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    order->setPindahMeja(QStringLiteral("B2"));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    const QStringList lines = QString::fromUtf8(m_backend->jobs().value(0).data).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(4), QStringLiteral("Table  : B2>A1"));
}

void TestKitchenSlips::copiesCutWithTheCashierPrinterType()
{
    // The kitchen names the "Star" type; the cut command is still the
    // cashier printer's "ESC/POS" one.
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("kitchen_printer_1"), QStringLiteral("no_of_copy"),
                                            QStringLiteral("2")));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("kitchen_printer_1"), QStringLiteral("auto_cutter"),
                                            QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(m_backend->jobs().size(), 1);
    const QByteArray data = m_backend->jobs().first().data;
    const QByteArray copy = data.left(data.size() / 2);
    QVERIFY(copy.endsWith(totalLine(10).toUtf8() + QByteArray("\x1d\x56\x42\x00", 4)));
    QCOMPARE(data, copy + copy);
    QCOMPARE(m_backend->jobs().first().writes, 4);
}

void TestKitchenSlips::failingKitchenDoesNotStopTheOthers()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("HILANG"), QString(), QStringLiteral("Yes")));
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("BAR"), QString(), QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    MessageBoxAnswers boxes;
    QVERIFY(!factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(printersOfJobs(), QStringList({"BAR"}));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    QCOMPARE(boxes.last().text, QStringLiteral("Error Opening Printer:HILANG"));

    // A failed write fails the print while the other copies still go out.
    boxes.clear();
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig where appkey = 'kitchen_printer_1'")));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("kitchen_printer_2"), QStringLiteral("no_of_copy"),
                                            QStringLiteral("2")));
    // The slip of the first part was this backend's first write.
    m_backend->failWrites({2}, QStringLiteral("Printer is offline."));
    QVERIFY(!factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(m_backend->jobs().last().writes, 2);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Printer is offline."));
}

void TestKitchenSlips::nonLatinNamesStayAligned()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    const int rice =
        SalesFixture::storeMenuItem(QStringLiteral("炒饭"), QStringLiteral("炒饭 Spesial Café Kampung"), "FD");
    std::unique_ptr<EntityMakanDitempat> stored =
        SalesFixture::newOrder(QStringLiteral("A1"), QDate::currentDate(), {{rice, 1}});
    QVERIFY(sales()->insertNewOrder(stored.get()));
    std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(stored->getId()));
    QVERIFY(order);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    const QByteArray data = m_backend->jobs().value(0).data;
    const QString text = QString::fromUtf8(data);
    QCOMPARE(text.toUtf8(), data);
    const QString expected = QStringLiteral("  1  炒饭     炒饭 Spesial Café Ka       1  ");
    QVERIFY2(text.split(QLatin1Char('\n')).contains(expected), qPrintable(text));
}

void TestKitchenSlips::timeAgoText_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("expected");
    QTest::newRow("now") << qint64(0) << "0 detik";
    QTest::newRow("one second") << qint64(1) << "1 detik";
    QTest::newRow("59 seconds") << qint64(59) << "59 detik";
    QTest::newRow("one minute") << qint64(60) << "1 menit";
    QTest::newRow("two minutes") << qint64(120) << "2 menit";
    QTest::newRow("44 minutes") << qint64(2699) << "44 menit";
    QTest::newRow("45 minutes") << qint64(2700) << "1 jam";
    QTest::newRow("90 minutes") << qint64(5400) << "1 jam";
    QTest::newRow("three hours") << qint64(3 * 3600) << "3 jam";
    QTest::newRow("30 hours") << qint64(30 * 3600) << "kemaren";
    QTest::newRow("two days") << qint64(2 * 86400) << "2 hari";
    QTest::newRow("45 days") << qint64(45 * 86400) << "1 bulan";
    QTest::newRow("90 days") << qint64(90 * 86400) << "3 bulan";
    QTest::newRow("362 days") << qint64(362 * 86400) << "1 tahun";
    QTest::newRow("400 days") << qint64(400 * 86400) << "1 tahun";
    QTest::newRow("800 days") << qint64(800 * 86400) << "2 tahun";
}

void TestKitchenSlips::timeAgoText()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, expected);
    QCOMPARE(ReportMenuOrder::timeAgoText(QDateTime::currentDateTime().addSecs(-secondsAgo)), expected);
    QCOMPARE(ReportMenuOrder::timeAgoText(QDateTime()), QStringLiteral("0 detik"));
}

QTEST_MAIN(TestKitchenSlips)
#include "tst_kitchenslips.moc"
