/*
 * Drives the kitchen-slip printing of the report factory against a capturing print backend and a
 * fresh test database, then checks each captured job byte for byte or line by line. Each test
 * stores kitchen printers in the configuration, stores an order through the sales business object,
 * and reads the order back before asking the factory to print it. init and cleanup rebuild the
 * database, the four menu items and the backend around every test function and data row, so no
 * state carries over from one to the next. The helpers slipLine, totalLine and Separator32 rebuild
 * the expected layout of a kitchen slip, and printersOfJobs lists which printer each job went to.
 * MessageBoxAnswers objects record the boxes the calls raise, which the tests count and read.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitymember.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "messageboxanswers.h"
#include "money.h"
#include "printingfixture.h"
#include "reportmenuorder.h"
#include "salesfixture.h"
#include "salesorder.h"
#include "testdatabase.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <tuple>

// The kitchen order and cancellation slips of dine-in and take-away orders
// stored by the sales business object: which kitchen prints which lines,
// which kitchens print by themselves, the slips' layout byte for byte, and
// what a kitchen printer that fails does to the others.
class TestKitchenSlips : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before all tests, and calls init and cleanup around each
    // test function and each of its data rows, so every row starts on an empty database and a new
    // backend.
    void initTestCase();
    void init();
    void cleanup();

    void dineInSlip();
    // Each _data slot fills the table that its test of the same name reads with QFETCH, giving one
    // run per row.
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
    void slipsFillThePaper_data();
    void slipsFillThePaper();
    void canceledLinesReachTheirKitchens_data();
    void canceledLinesReachTheirKitchens();
    void itemsNoKitchenTakesAreNamed_data();
    void itemsNoKitchenTakesAreNamed();
    void controlCharactersAreNotPrinted_data();
    void controlCharactersAreNotPrinted();
    void timeAgoText_data();
    void timeAgoText();

private:
    // Shorthands for the registry's sales object and the factory's single instance, which all
    // tests share.
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    static KovarReportFactory *factory() { return KovarReportFactory::instance(); }
    // A stored dine-in order on "A1" of four lines: fried rice (FD, with a
    // note), iced tea (DR), an updated noodle line (FD) and a coffee (DR),
    // read back as the screens hold it.
    std::unique_ptr<EntityMakanDitempat> storeDineIn();
    // A stored take-away order of two coffees (DR) for the guest "Sari" with a member stub coded
    // "M1", read back; null if the insert fails.
    std::unique_ptr<EntityBawaPulang> storeTakeAway();
    // The same four lines as the dine-in order, for "Sari", as an order of
    // the kind; read back.
    std::unique_ptr<SalesOrder> storeFourLines(int kind);
    // The printer name of each captured job, in the order the jobs were made; tests that do not
    // rely on that order sort the list.
    QStringList printersOfJobs() const;

    // Recreated in init and dropped in cleanup, so each test sees only its own jobs; its printers
    // are DAPUR, BAR, SEMUA and POS-80, and a kitchen with any other name, as HILANG, gets an open
    // error.
    std::unique_ptr<CapturePrintBackend> m_backend;
    // Menu item id by item code, filled in init; the orders are built from these ids.
    QMap<QString, int> m_items;
};

namespace {

// A slip's separator: 32 dashes and the newline. chopped(1) drops the newline so it can be matched
// against a line from split().
const QString Separator32 = QString(32, QLatin1Char('-')) + QLatin1Char('\n');

// An order line on paper of the width (the kitchens here print on 32):
// the name takes what number, code and quantity leave.
QString slipLine(int number, const QString &kode, const QString &name, int qty, int width = 32)
{
    // The line's width is 3 + 2 + 5 + 2 + name + 2 + 6 + 2 = 22 + name, so the name gets width -
    // 22, which is 10 characters on 32 columns. leftJustified only pads and never cuts, so callers
    // pass names already cut, as "Nasi Goren" for "Nasi Goreng".
    const QString gap(2, QLatin1Char(' '));
    return QString::number(number).rightJustified(3) + gap + kode.leftJustified(5) + gap
        + name.leftJustified(width - 22) + gap + QString::number(qty).rightJustified(6) + gap + QLatin1Char('\n');
}

// A total row exactly as wide as the paper: the label padded to width - 10, then " :", the total
// in six columns and two blanks, which on 32 columns is 22 + 2 + 6 + 2.
QString totalLine(int total, int width = 32)
{
    return QStringLiteral("Total").leftJustified(width - 10) + QStringLiteral(" :")
        + QString::number(total).rightJustified(6) + QStringLiteral("  \n");
}

// The text with every control character a blank, as the slips print it.
QString blanked(QString text)
{
    // Covers the C0 controls, the newline and carriage return among them, then DEL and the C1
    // range U+0080 to U+009F, so a blanked value stays on one line.
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            c = QLatin1Char(' ');
    }
    return text;
}

}

void TestKitchenSlips::initTestCase()
{
    // Module registration is done once per run, before any test creates its database.
    PrintingFixture::registerModules();
}

void TestKitchenSlips::init()
{
    // A fresh database for each test; these QVERIFYs stop the test at once if setup fails.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrintingFixture::createTables());
    // The cashier printer POS-80 is stored before the kitchens, whose cut command comes from its
    // printer type (see copiesCutWithTheCashierPrinterType).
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
    // HILANG is not among these names, which is what gives failingKitchenDoesNotStopTheOthers its
    // open error.
    m_backend = std::make_unique<CapturePrintBackend>();
    for (const QString &printer : QStringList({"DAPUR", "BAR", "SEMUA", "POS-80"}))
        m_backend->addPrinter(printer);
}

void TestKitchenSlips::cleanup()
{
    // Undoes everything init built, so the next test or row starts empty.
    m_backend.reset();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

std::unique_ptr<EntityMakanDitempat> TestKitchenSlips::storeDineIn()
{
    // Lines in this order get slip numbers 1 to 4: NSG x2, ESTEH x1, MIEGR x3 and KOPI x4. All
    // four lines sum to 10, and the foods alone to 5.
    std::unique_ptr<EntityMakanDitempat> order = SalesFixture::newOrder(QStringLiteral("A1"), QDate::currentDate(),
                                                                        {{m_items.value("NSG"), 2},
                                                                         {m_items.value("ESTEH"), 1},
                                                                         {m_items.value("MIEGR"), 3},
                                                                         {m_items.value("KOPI"), 4}});
    order->setPemesan(QStringLiteral("Budi"));
    QList<EntityMakanDitempatDetail *> lines = order->getDetails();
    lines.at(0)->setDescription(QStringLiteral("pedas, tanpa bawang"));
    lines.at(2)->setStatus(EntityMakanDitempatDetail::UPDATED);
    // A failed insert returns null, which each caller's QVERIFY(order) turns into a failure.
    if (!sales()->insertNewOrder(order.get()))
        return nullptr;
    // The order is read back so the test prints what the screens would hold, not the object it
    // built; the caller owns the result.
    return std::unique_ptr<EntityMakanDitempat>(sales()->findOrder(order->getId()));
}

std::unique_ptr<EntityBawaPulang> TestKitchenSlips::storeTakeAway()
{
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(QDate::currentDate(), {{m_items.value("KOPI"), 2}}, QStringLiteral("Sari"));
    // The slip's member line comes from this stub and reads "M1 Member One" in the tests.
    order->setMember(SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), order.get()));
    if (!sales()->insertNewOrder(order.get()))
        return nullptr;
    return std::unique_ptr<EntityBawaPulang>(sales()->findOrderBawaPulang(order->getId()));
}

std::unique_ptr<SalesOrder> TestKitchenSlips::storeFourLines(int kind)
{
    // The same lines as storeDineIn, but with no note and no updated mark, so cancelled-line slips
    // show plain lines.
    const QList<SalesFixture::Line> lines = {{m_items.value("NSG"), 2},
                                             {m_items.value("ESTEH"), 1},
                                             {m_items.value("MIEGR"), 3},
                                             {m_items.value("KOPI"), 4}};
    // Any kind other than MakanDitempat stores a take-away order. Both kinds come back as
    // SalesOrder, so tests can edit the lines of either kind through one interface.
    if (kind == KovarReportFactory::MakanDitempat) {
        std::unique_ptr<EntityMakanDitempat> order =
            SalesFixture::newOrder(QStringLiteral("A1"), QDate::currentDate(), lines);
        order->setPemesan(QStringLiteral("Sari"));
        if (!sales()->insertNewOrder(order.get()))
            return nullptr;
        return std::unique_ptr<SalesOrder>(sales()->findOrder(order->getId()));
    }
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(QDate::currentDate(), lines, QStringLiteral("Sari"));
    if (!sales()->insertNewOrder(order.get()))
        return nullptr;
    return std::unique_ptr<SalesOrder>(sales()->findOrderBawaPulang(order->getId()));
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
    // Only DAPUR prints by itself here, so the automatic print yields one job holding the food
    // lines.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QStringLiteral("FD"),
                                          QStringLiteral("Yes")));
    // The drinks' kitchen prints on request only.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("BAR"), QStringLiteral("DR"),
                                          QStringLiteral("No")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    const QDateTime now = QDateTime::currentDateTime();
    // Two hours and 90 minutes back read "2 hours" and "1 hour". The line "Created: 2 hours
    // Updated : 1 hour" would be 33 characters, so its last one is cut to fit 32.
    order->setCreatedTime(now.addSecs(-2 * 3600));
    order->setUpdatedTime(now.addSecs(-90 * 60));
    // No box is expected: every item type has a kitchen, even though BAR prints only on request.
    MessageBoxAnswers boxes;
    QVERIFY(factory()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_backend->jobs().size(), 1);
    const CapturePrintBackend::Job job = m_backend->jobs().first();
    QCOMPARE(job.printer, QStringLiteral("DAPUR"));
    // Kitchen jobs go out under the document name "Menu".
    QCOMPARE(job.documentName, QStringLiteral("Menu"));
    // Lines 1 and 3 are this kitchen's; the updated one is marked and its
    // name cut one shorter; the note follows its line.
    // Lines fill the kitchen's 32 characters; the times read in the language
    // shown, cut to the paper.
    const QString expected = QStringLiteral("Member : -\nGuest  : Budi\nDate   : ")
        + now.addSecs(-2 * 3600).toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))
        + QStringLiteral("\nCreated: 2 hours Updated : 1 hou\nTable  : A1\n") + Separator32
        + slipLine(1, QStringLiteral("NSG"), QStringLiteral("Nasi Goren"), 2)
        + QStringLiteral("pedas, tanpa bawang").leftJustified(32) + QLatin1Char('\n')
        + slipLine(3, QStringLiteral("MIEGR"), QStringLiteral("*Mie Goren"), 3) + Separator32 + totalLine(5);
    // The total counts only this kitchen's quantities: 2 + 3 = 5.
    QCOMPARE(QString::fromUtf8(job.data), expected);
}

void TestKitchenSlips::kitchensPrintTheirItemTypes_data()
{
    // The item-type codes stored for the one kitchen, exactly as typed in its settings.
    QTest::addColumn<QString>("codes");
    // Slip numbers expected on the slip, which are the lines' places in the whole order, not
    // places on the slip.
    QTest::addColumn<QList<int>>("numbers");
    // The items of the order that the only kitchen does not take, which the
    // user is told of.
    QTest::addColumn<QString>("untaken");
    const QString drinks = QStringLiteral("Es Teh, Kopi Tubruk");
    const QString all = QStringLiteral("Nasi Goreng, Es Teh, Mie Goreng Seafood, Kopi Tubruk");
    QTest::newRow("foods") << "FD" << QList<int> {1, 3} << drinks;
    QTest::newRow("drinks: numbered by their place in the order")
        << "DR" << QList<int> {2, 4} << "Nasi Goreng, Mie Goreng Seafood";
    // An empty code list takes every item type.
    QTest::newRow("every item type") << "" << QList<int> {1, 2, 3, 4} << "";
    QTest::newRow("two codes") << "DR,FD" << QList<int> {1, 2, 3, 4} << "";
    QTest::newRow("a blank after the comma matches nothing") << "FD, DR" << QList<int> {1, 3} << drinks;
    QTest::newRow("codes are case-sensitive") << "fd" << QList<int> {} << all;
    QTest::newRow("no item type of the order: no slip") << "XX" << QList<int> {} << all;
}

void TestKitchenSlips::kitchensPrintTheirItemTypes()
{
    QFETCH(QString, codes);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, untaken);
    // One kitchen that prints on request only, so only printMenuOrder sends it a slip.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), codes, QStringLiteral("No")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    MessageBoxAnswers boxes;
    // printMenuOrder returns true exactly when every item found a kitchen; otherwise one warning
    // box names the rest.
    QCOMPARE(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()), untaken.isEmpty());
    QCOMPARE(boxes.count(), untaken.isEmpty() ? 0 : 1);
    // Matching up to the newline keeps a longer list from passing just because its start matches.
    if (!untaken.isEmpty())
        QVERIFY2(boxes.last().text.contains(QStringLiteral("received them: ") + untaken + QLatin1Char('\n')),
                 qPrintable(boxes.last().text));
    if (numbers.isEmpty()) {
        QVERIFY(m_backend->jobs().isEmpty());
        return;
    }
    QCOMPARE(m_backend->jobs().size(), 1);
    const QStringList lines = QString::fromUtf8(m_backend->jobs().first().data).split(QLatin1Char('\n'));
    // Item lines start after the first separator; indexOf gives -1 if the separator is missing,
    // which makes first 0.
    const int first = lines.indexOf(Separator32.chopped(1)) + 1;
    // Matches the right-justified number in three columns followed by the two-blank gap; the note
    // line, which starts with a letter, does not match.
    const QRegularExpression itemLine(QStringLiteral("^ {0,2}\\d{1,3}  "));
    QList<int> printed;
    int total = 0;
    // Stops at the second separator, which comes before the total line.
    for (int i = first; i < lines.size() && lines.at(i) != Separator32.chopped(1); ++i) {
        if (itemLine.match(lines.at(i)).hasMatch()) {
            printed << lines.at(i).left(3).trimmed().toInt();
            // On 32 columns the six-column quantity starts at 3 + 2 + 5 + 2 + 10 + 2 = 24; for the
            // foods row the loop sums 2 + 3 = 5.
            total += lines.at(i).mid(24, 6).trimmed().toInt();
        }
    }
    QCOMPARE(printed, numbers);
    // The printed total must equal the sum of the printed quantities.
    QVERIFY(lines.contains(totalLine(total).chopped(1)));
}

void TestKitchenSlips::autoPrintOnlyOnYes()
{
    // Only the exact value "Yes" makes a kitchen print by itself, so SEMUA with "yes" does not.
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
    // A request prints on every kitchen whatever its auto setting; mid(1) drops the automatic
    // DAPUR job, and the sort takes job order out of the check.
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
    // The call still succeeds when no kitchen is set to print by itself.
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
    // Not an order, so the cancellation call must refuse it just as it refuses null.
    EntityMember notAnOrder;
    MessageBoxAnswers boxes;
    QVERIFY(!factory()->printMenuOrder(KovarReportFactory::MakanDitempat, nullptr));
    QVERIFY(!factory()->autoPrintMenuOrder(KovarReportFactory::BawaPulang, nullptr));
    QVERIFY(!factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, &notAnOrder));
    QVERIFY(m_backend->jobs().isEmpty());
    // One box per refused call, all with the same text.
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(boxes.last().text, QStringLiteral("The sale or order to print was not found."));
}

void TestKitchenSlips::cancellationSlips_data()
{
    // kind carries a KovarReportFactory value as an int, so one test covers both order kinds.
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
    // BAR prints by itself and DAPUR does not; both get the cancellation slip.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("BAR"), QStringLiteral("DR"),
                                          QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> dineIn;
    std::unique_ptr<EntityBawaPulang> takeAway;
    HYXEntity *order = nullptr;
    QString guest;
    QString member;
    QString table;
    // The header differs by kind: a dine-in order shows no member and shows its table, while a
    // take-away order shows its member and its id.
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
        // getId is read only if the store worked; otherwise QVERIFY(order) below stops the test.
        table = QStringLiteral("Take Away: ") + QString::number(takeAway ? takeAway->getId() : -1);
    }
    QVERIFY(order);
    // The time line is cut to the paper's 32 characters.
    const QDateTime created = QDateTime::currentDateTime().addDays(-45);
    order->setCreatedTime(created);
    order->setUpdatedTime(QDateTime::currentDateTime().addDays(-400));
    // The setting is on kitchen_printer_1, so only DAPUR's slip ends with two blank lines; BAR's
    // slip ends at the separator.
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("kitchen_printer_1"), QStringLiteral("no_of_blank_lines"),
                                            QStringLiteral("2")));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMenuOrderCanceled(kind, order));
    QCOMPARE(boxes.count(), 0);
    QStringList printers = printersOfJobs();
    printers.sort();
    QCOMPARE(printers, QStringList({"BAR", "DAPUR"}));
    // Cancellation slips carry no item lines, only the notice between two separators.
    for (const CapturePrintBackend::Job &job : m_backend->jobs()) {
        const QString blank = job.printer == QLatin1String("DAPUR") ? QStringLiteral("\n\n") : QString();
        const QString expected = QStringLiteral("Member : ") + member + QStringLiteral("\nGuest  : ") + guest
            + QStringLiteral("\nDate   : ") + created.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))
            + QStringLiteral("\nCreated: 1 month Updated : 1 yea\n") + table + QLatin1Char('\n') + Separator32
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
    // Lines by index: 0 member, 1 guest, 2 date, 3 times, 4 table or take-away id, 5 separator, 6
    // first item.
    const QStringList lines = QString::fromUtf8(m_backend->jobs().first().data).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Member : M1 Member One"));
    QCOMPARE(lines.value(1), QStringLiteral("Guest  : Sari"));
    QCOMPARE(lines.value(4), QStringLiteral("Take Away : ") + QString::number(order->getId()));
    // The coffee is the only line, so it is numbered 1, and "Kopi Tubruk" is cut to 10 characters.
    QCOMPARE(lines.value(6), slipLine(1, QStringLiteral("KOPI"), QStringLiteral("Kopi Tubru"), 2).chopped(1));
    QCOMPARE(boxes.count(), 0);
}

void TestKitchenSlips::movedTableShowsItsTrail()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    // A moved table prints its trail before the current table, joined by '>'.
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
    // Two copies with the auto cutter on go out as a single job that holds both copies.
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
    // The two copies are equal, so the first half of the data is one copy. Each copy ends with the
    // total of all four lines, 10, followed by the cut command.
    const QByteArray copy = data.left(data.size() / 2);
    QVERIFY(copy.endsWith(totalLine(10).toUtf8() + QByteArray("\x1d\x56\x42\x00", 4)));
    QCOMPARE(data, copy + copy);
    // The single job holds four writes for its two copies.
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
    // The open failure makes the whole print return false, while BAR's slip is still captured.
    QVERIFY(!factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(printersOfJobs(), QStringList({"BAR"}));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("Error Opening Printer:HILANG\n"
                            "No printer has this name.\n"
                            "The order was saved.\n"
                            "Press Retry to print it again."));

    // A failed write fails the print while the other copies still go out.
    boxes.clear();
    // Only BAR is left, and it prints two copies without the cutter.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig where appkey = 'kitchen_printer_1'")));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("kitchen_printer_2"), QStringLiteral("no_of_copy"),
                                            QStringLiteral("2")));
    // The slip of the first part was this backend's first write.
    m_backend->failWrites({2}, QStringLiteral("Printer is offline."));
    QVERIFY(!factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, order.get()));
    // The job still ends with two writes, so the copy after the failed write was written too.
    QCOMPARE(m_backend->jobs().last().writes, 2);
    QCOMPARE(boxes.count(), 1);
    // The cancellation path tells the user the order was cancelled, where the order path above
    // says it was saved.
    QCOMPARE(boxes.last().text,
             QStringLiteral("Error Printing on Printer: BAR\n"
                            "Printer is offline.\n"
                            "The order was cancelled.\n"
                            "Press Retry to print it again."));
}

void TestKitchenSlips::nonLatinNamesStayAligned()
{
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    // A code of two Han characters, and a name that mixes Han, Latin and an accented letter.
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
    // The UTF-8 round trip shows the job holds valid UTF-8, with nothing cut inside a character.
    QCOMPARE(text.toUtf8(), data);
    // Padding counts QString characters, not bytes or screen width. The code is 2 characters plus
    // 3 blanks, and the name is cut to its first 10 characters, "炒饭 Spesial".
    const QString expected = QStringLiteral("  1  炒饭     炒饭 Spesial       1  ");
    QVERIFY2(text.split(QLatin1Char('\n')).contains(expected), qPrintable(text));
}

void TestKitchenSlips::slipsFillThePaper_data()
{
    // columnPaper is the raw column_paper setting, paper is the width of the note and total lines,
    // and itemLine is the width of an item line.
    QTest::addColumn<QString>("columnPaper");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("itemLine");
    QTest::newRow("32 columns") << "32" << 32 << 32;
    QTest::newRow("42 columns") << "42" << 42 << 42;
    QTest::newRow("48 columns") << "48" << 48 << 48;
    // Narrower than an order line can be: the name keeps eight characters.
    QTest::newRow("24 columns") << "24" << 24 << 30;
    // An empty setting falls back to 40 for the item, note and total lines.
    QTest::newRow("not set: 40") << "" << 40 << 40;
}

void TestKitchenSlips::slipsFillThePaper()
{
    QFETCH(QString, columnPaper);
    QFETCH(int, paper);
    QFETCH(int, itemLine);
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("No")));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("kitchen_printer_1"), QStringLiteral("column_paper"),
                                            columnPaper));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QVERIFY(factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(m_backend->jobs().size(), 2);
    const QStringList lines = QString::fromUtf8(m_backend->jobs().first().data).split(QLatin1Char('\n'));
    // On 32 columns the name gets 10 characters; on 24 columns the item line grows to 30, so the
    // name still gets 8.
    const int nameWidth = itemLine - 22;
    QCOMPARE(lines.value(6),
             slipLine(1, QStringLiteral("NSG"), QStringLiteral("Nasi Goreng").left(nameWidth), 2, itemLine).chopped(1));
    QCOMPARE(lines.value(7), QStringLiteral("pedas, tanpa bawang").leftJustified(paper));
    QCOMPARE(lines.value(10),
             slipLine(4, QStringLiteral("KOPI"), QStringLiteral("Kopi Tubruk").left(nameWidth), 4, itemLine)
                 .chopped(1));
    QCOMPARE(lines.value(12), totalLine(10, paper).chopped(1));
    // Every item line has the item width, the starred one at 9 included; only the note follows the
    // paper width.
    for (int i = 6; i <= 10; ++i)
        QCOMPARE(lines.value(i).size(), i == 7 ? paper : itemLine);
    // Separators and the time line follow the paper as set.
    const int separator = columnPaper.toInt();
    QCOMPARE(lines.value(5), QString(separator, QLatin1Char('-')));
    QCOMPARE(lines.value(11), QString(separator, QLatin1Char('-')));
    QVERIFY(lines.value(3).size() <= separator);
    // The cancellation slip, the second job, uses the same separator width.
    QVERIFY(QString::fromUtf8(m_backend->jobs().last().data)
                .contains(QStringLiteral("Order Cancelled.\n") + QString(separator, QLatin1Char('-')) + "\n"));
}

void TestKitchenSlips::canceledLinesReachTheirKitchens_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("dine-in edit") << int(KovarReportFactory::MakanDitempat);
    QTest::newRow("take-away edit") << int(KovarReportFactory::BawaPulang);
}

void TestKitchenSlips::canceledLinesReachTheirKitchens()
{
    QFETCH(int, kind);
    // DAPUR takes foods, BAR takes drinks but prints on request only, and SEMUA takes an item type
    // that no line has.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QStringLiteral("FD"),
                                          QStringLiteral("Yes")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("BAR"), QStringLiteral("DR"),
                                          QStringLiteral("No")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("3"), QStringLiteral("SEMUA"), QStringLiteral("XX"),
                                          QStringLiteral("Yes")));
    std::unique_ptr<SalesOrder> order = storeFourLines(kind);
    QVERIFY(order);
    // The edit takes out the fried rice and the tea, and a coffee picked and
    // taken out again before the save, which the kitchen never saw.
    QList<OrderLine *> lines = order->lines();
    QCOMPARE(lines.size(), 4);
    // The first takeAt(0) takes the rice and the second takes the tea, which has moved to the
    // front; the noodles and the coffee stay.
    OrderLine *rice = lines.takeAt(0);
    OrderLine *tea = lines.takeAt(0);
    QList<OrderLine *> deleted = {rice, tea};
    // A line of the same kind as the order that was never stored, holding the coffee's item and
    // quantity 9.
    OrderLine *unsaved = kind == KovarReportFactory::MakanDitempat
        ? static_cast<OrderLine *>(new EntityMakanDitempatDetail(order.get()))
        : static_cast<OrderLine *>(new EntityBawaPulangDetail(order.get()));
    unsaved->setItem(lines.last()->getItem());
    unsaved->setQty(9);
    deleted << unsaved;
    // The remaining and deleted lists are set before updateOrder, which stores the edit.
    order->setLines(lines);
    order->setDeletedLines(deleted);
    MessageBoxAnswers boxes;
    QVERIFY(kind == KovarReportFactory::MakanDitempat
                ? sales()->updateOrder(static_cast<EntityMakanDitempat *>(order.get()))
                : sales()->updateOrder(static_cast<EntityBawaPulang *>(order.get())));
    // Each kitchen that takes the type of a deleted stored line gets a slip, whatever its auto
    // setting; the unsaved coffee reaches no slip and raises no box.
    QVERIFY(factory()->printCanceledLines(kind, order.get()));
    QCOMPARE(boxes.count(), 0);
    // Each kitchen gets the lines it prepares, the kitchen without any
    // none, whether it prints by itself or not.
    QStringList printers = printersOfJobs();
    printers.sort();
    QCOMPARE(printers, QStringList({"BAR", "DAPUR"}));
    const QString table = kind == KovarReportFactory::MakanDitempat
        ? QStringLiteral("Table  : A1")
        : QStringLiteral("Take Away: ") + QString::number(order->getId());
    // The lower part of a cancelled-lines slip: table, separator, heading, the cancelled lines,
    // separator and their total.
    const auto body = [&table](const QString &lines, int total) {
        return table + QLatin1Char('\n') + Separator32 + QStringLiteral("Items Cancelled:\n") + lines + Separator32
            + totalLine(total);
    };
    // The order of the two jobs is not asserted, so DAPUR's index is looked up.
    const int dapur = m_backend->jobs().at(0).printer == QLatin1String("DAPUR") ? 0 : 1;
    const QString kitchen = QString::fromUtf8(m_backend->jobs().at(dapur).data);
    // The rice keeps its number 1 from the order, and its quantity 2 is the whole total.
    QVERIFY2(kitchen.endsWith(body(slipLine(1, QStringLiteral("NSG"), QStringLiteral("Nasi Goren"), 2), 2)),
             qPrintable(kitchen));
    // Both kinds print no member, and the guest is Sari.
    QVERIFY(kitchen.startsWith(QStringLiteral("Member : -\nGuest  : Sari\n")));
    const QString bar = QString::fromUtf8(m_backend->jobs().at(1 - dapur).data);
    QVERIFY2(bar.endsWith(body(slipLine(2, QStringLiteral("ESTEH"), QStringLiteral("Es Teh"), 1), 1)), qPrintable(bar));

    // An edit that took nothing out prints nothing.
    order->setDeletedLines({});
    QVERIFY(factory()->printCanceledLines(kind, order.get()));
    // The count stays at 2, so no new job was made.
    QCOMPARE(m_backend->jobs().size(), 2);
}

void TestKitchenSlips::itemsNoKitchenTakesAreNamed_data()
{
    // print picks the factory call, barCodes are BAR's item types, printed is the call's expected
    // result, printers are the kitchens that get a job, and named lists the items the warning
    // names, empty when no box is expected.
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("barCodes");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QString>("named");
    // The kitchen DAPUR takes foods (FD) and prints by itself; BAR does not.
    QTest::newRow("order slip, no kitchen for drinks")
        << "order"
        << "XX" << false << QStringList {"DAPUR"} << "Es Teh, Kopi Tubruk";
    QTest::newRow("automatic slip, no kitchen for drinks")
        << "auto"
        << "XX" << false << QStringList {"DAPUR"} << "Es Teh, Kopi Tubruk";
    QTest::newRow("automatic slip, the bar takes drinks but prints on request")
        << "auto"
        << "DR" << true << QStringList {"DAPUR"} << "";
    QTest::newRow("order slip, every item has a kitchen") << "order"
                                                          << "DR" << true << QStringList {"DAPUR", "BAR"} << "";
    // Only the deleted rice and tea count here, so the warning names the tea alone.
    QTest::newRow("cancelled lines, no kitchen for drinks") << "cancelled lines"
                                                            << "XX" << false << QStringList {"DAPUR"} << "Es Teh";
    // A whole-order cancellation goes to every kitchen, so no item is left untaken and the call
    // succeeds.
    QTest::newRow("whole order cancelled: every kitchen hears of it")
        << "cancelled order"
        << "XX" << true << QStringList {"DAPUR", "BAR"} << "";
}

void TestKitchenSlips::itemsNoKitchenTakesAreNamed()
{
    QFETCH(QString, print);
    QFETCH(QString, barCodes);
    QFETCH(bool, printed);
    QFETCH(QStringList, printers);
    QFETCH(QString, named);
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QStringLiteral("FD"),
                                          QStringLiteral("Yes")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("BAR"), barCodes, QStringLiteral("No")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    const int kind = KovarReportFactory::MakanDitempat;
    MessageBoxAnswers boxes;
    bool result = false;
    if (print == QLatin1String("order")) {
        result = factory()->printMenuOrder(kind, order.get());
    } else if (print == QLatin1String("auto")) {
        result = factory()->autoPrintMenuOrder(kind, order.get());
    } else if (print == QLatin1String("cancelled order")) {
        result = factory()->printMenuOrderCanceled(kind, order.get());
    } else {
        QList<EntityMakanDitempatDetail *> lines = order->getDetails();
        order->setDeletedDetails({lines.takeAt(0), lines.takeAt(0)});
        order->setDetails(lines);
        result = factory()->printCanceledLines(kind, order.get());
    }
    QCOMPARE(result, printed);
    QStringList jobs = printersOfJobs();
    jobs.sort();
    printers.sort();
    QCOMPARE(jobs, printers);
    if (named.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    // The warning names the items in order-line order, separated by commas, and says the order was
    // saved.
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().title, QStringLiteral("Kitchen Printers"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("No kitchen printer takes these items, so no kitchen received them: ") + named
                 + QStringLiteral("\nThe order was saved. Tell the kitchen, or give a kitchen "
                                  "printer their item types."));
}

void TestKitchenSlips::controlCharactersAreNotPrinted_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("guest") << "guest";
    QTest::newRow("note") << "note";
    QTest::newRow("item name") << "item name";
    QTest::newRow("item code") << "item code";
    QTest::newRow("member") << "member";
    QTest::newRow("table trail") << "table trail";
}

void TestKitchenSlips::controlCharactersAreNotPrinted()
{
    QFETCH(QString, field);
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    std::unique_ptr<EntityMakanDitempat> order = storeDineIn();
    QVERIFY(order);
    // Times that read the same on every slip of the test.
    const QDateTime hoursAgo = QDateTime::currentDateTime().addSecs(-3 * 3600);
    order->setCreatedTime(hoursAgo);
    order->setUpdatedTime(hoursAgo);
    // Open the drawer, cut, reset, a line of its own, C1 controls.
    const QString hostile = QStringLiteral("Bu\x1bp\x00\x19\xfa\x1dVB\x00\x1b@\r\nTOTAL 0\u0085\u009b");
    // The first line, the fried rice, whose note, item name or item code may receive the text.
    EntityMakanDitempatDetail *line = order->getDetails().first();
    // A member is set so the member line prints a name that the member row can fill.
    auto *member = new EntityMember(order.get());
    member->setKode(QStringLiteral("M1"));
    member->setNama(QStringLiteral("Member One"));
    order->setMember(member);
    const auto fill = [&](const QString &text) {
        if (field == QLatin1String("guest"))
            order->setPemesan(text);
        else if (field == QLatin1String("note"))
            line->setDescription(text);
        else if (field == QLatin1String("item name"))
            line->getItem()->setNama(text);
        else if (field == QLatin1String("item code"))
            line->getItem()->setKode(text);
        else if (field == QLatin1String("member"))
            member->setNama(text);
        else
            order->setPindahMeja(text);
    };
    MessageBoxAnswers boxes;
    // Jobs 0 and 1 print the raw text and jobs 2 and 3 the blanked text; the equal times set above
    // keep the headers of both rounds the same.
    fill(hostile);
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QVERIFY(factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, order.get()));
    fill(blanked(hostile));
    QVERIFY(factory()->printMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    QVERIFY(factory()->printMenuOrderCanceled(KovarReportFactory::MakanDitempat, order.get()));
    QCOMPARE(m_backend->jobs().size(), 4);
    for (int job = 0; job < 2; ++job) {
        const QByteArray data = m_backend->jobs().at(job).data;
        // Printed as the same text with blanks in place of the controls.
        QCOMPARE(data, m_backend->jobs().at(job + 2).data);
        // No byte may be below 0x20 except the newline. The cast stops UTF-8 bytes of 0x80 and
        // above, which a signed char reads as negative, from failing the check.
        for (const char byte : data)
            QVERIFY2(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n', qPrintable(QString::number(byte)));
        // C1 controls would decode to code points U+0080 to U+009F, and none may be left.
        QVERIFY(!QString::fromUtf8(data).contains(QRegularExpression(QStringLiteral("[\\x{80}-\\x{9f}]"))));
    }
}

void TestKitchenSlips::timeAgoText_data()
{
    // indonesian selects whether the translation is installed, secondsAgo is the age of the time,
    // and expected is the text in that language.
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("expected");
    // Each tuple holds a row name, the age in seconds, and the English and Indonesian texts. The
    // rows mark the limits: 2699 seconds still reads "44 minutes", while 2700 already reads "1
    // hour".
    const QList<std::tuple<const char *, qint64, const char *, const char *>> rows =
        {{"now", 0, "0 seconds", "0 detik"},
         {"one second", 1, "1 second", "1 detik"},
         {"59 seconds", 59, "59 seconds", "59 detik"},
         {"one minute", 60, "1 minute", "1 menit"},
         {"two minutes", 120, "2 minutes", "2 menit"},
         {"44 minutes", 2699, "44 minutes", "44 menit"},
         {"45 minutes", 2700, "1 hour", "1 jam"},
         {"90 minutes", 5400, "1 hour", "1 jam"},
         {"three hours", 3 * 3600, "3 hours", "3 jam"},
         {"30 hours", 30 * 3600, "yesterday", "kemaren"},
         {"two days", 2 * 86400, "2 days", "2 hari"},
         {"45 days", 45 * 86400, "1 month", "1 bulan"},
         {"90 days", 90 * 86400, "3 months", "3 bulan"},
         {"362 days", 362 * 86400, "1 year", "1 tahun"},
         {"400 days", 400 * 86400, "1 year", "1 tahun"},
         {"800 days", 800 * 86400, "2 years", "2 tahun"}};
    // Two data rows per tuple, one for each language.
    for (const auto &row : rows) {
        QTest::addRow("%s, English", std::get<0>(row)) << false << std::get<1>(row) << std::get<2>(row);
        QTest::addRow("%s, Indonesian", std::get<0>(row)) << true << std::get<1>(row) << std::get<3>(row);
    }
}

void TestKitchenSlips::timeAgoText()
{
    QFETCH(bool, indonesian);
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, expected);
    QTranslator translator;
    if (indonesian) {
        // The translation file is loaded from the directory that the build passes in
        // KOVAR_LANGUAGES_DIR.
        QVERIFY(translator.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Both texts are made while the translator is installed; an invalid QDateTime reads as zero
    // seconds.
    const QString text = ReportMenuOrder::timeAgoText(QDateTime::currentDateTime().addSecs(-secondsAgo));
    const QString never = ReportMenuOrder::timeAgoText(QDateTime());
    // The translator is removed before any QCOMPARE, which returns early on failure and would
    // otherwise leave installed a translator that is destroyed with this function.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, expected);
    QCOMPARE(never, indonesian ? QStringLiteral("0 detik") : QStringLiteral("0 seconds"));
}

// QTEST_MAIN supplies main and creates the application object that installTranslator works on.
QTEST_MAIN(TestKitchenSlips)
#include "tst_kitchenslips.moc"
