/*
 * Tests the raw line printer in two layers. First, the pure helpers (fill, pad, cut,
 * characterCount, printable, commandBytes and the PrinterValues parsers) are checked row by row
 * through data slots. Second, whole print jobs are checked by building a TextReport from a printer
 * configuration and a printer type, calling print, and reading what CapturePrintBackend recorded:
 * printer, document name, bytes, write count, and whether the job was finished or withdrawn.
 * MessageBoxAnswers records each message box a failed print shows, and AppMessageBox::setAnswerer
 * swaps in a scripted answer so Retry can be driven. The logging tests put a HYXLogger writing
 * into a temporary directory into AppContext and restore the earlier logger before reading the
 * file.
 */
#include "appcontext.h"
#include "applineprinter.h"
#include "captureprintbackend.h"
#include "entityconfigcashierprinter.h"
#include "entityconfigkitchenprinter.h"
#include "entityprintertype.h"
#include "hyxlogger.h"
#include "messageboxanswers.h"
#include "printervalues.h"
#include "textreport.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The raw line printer: the layout helpers, the bytes of a command text and
// the print job every report runs, caught byte for byte by the capture
// backend in place of the spooler.
class TestLinePrinter : public QObject
{
    Q_OBJECT

private slots:
    // The helper tests come first; each _data slot fills the rows, and its partner slot runs once
    // per row.
    void fill_data();
    void fill();
    void pad_data();
    void pad();
    void cut_data();
    void cut();
    void commandBytes_data();
    void commandBytes();
    void printable_data();
    void printable();
    void settingValues_data();
    void settingValues();

    // From here on, each test drives TextReport, through print or through open, write and close,
    // against its own capture backend.
    void printJobBytes_data();
    void printJobBytes();
    void kitchenConfigurationPrintsToo();
    void textIsUtf8WithBareLineFeeds();
    void unknownPrinterIsReported();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void failedHandOverIsReported();
    void handOverOfUnknownOutcome_data();
    void handOverOfUnknownOutcome();
    void oneFailureOneMessage();
    void retryPrintsAgain();
    void failuresAreLogged();
    void callsWithoutOpenPrinter();
    void openWithdrawsAnEarlierDocument();
    void destroyedReportWithdrawsItsDocument();
};

namespace {

// The printer name registered with the capture backend in most tests; configure puts it into a
// configuration, and job checks compare against it.
const QString Printer = QStringLiteral("POS-80");

// Narrows each integer to char, so 0xff keeps its low eight bits; expected command bytes can then
// be written as numbers rather than escaped strings.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// Copies and auto-cutter stay text here, so rows can pass empty, lower-case or non-numeric values
// straight into the configuration.
void configure(EntityConfigPrinter *config, const QString &copies, const QString &autoCutter)
{
    config->setPrinterName(Printer);
    config->setNoOfCopy(copies);
    config->setAutoCutter(autoCutter);
}

}

// A zero count and a negative count both give an empty string rather than an error.
void TestLinePrinter::fill_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("32 hyphens") << QChar('-') << 32 << QString(32, QLatin1Char('-'));
    QTest::newRow("one") << QChar('=') << 1 << "=";
    QTest::newRow("zero") << QChar('-') << 0 << "";
    QTest::newRow("negative") << QChar('-') << -3 << "";
}

void TestLinePrinter::fill()
{
    QFETCH(QChar, character);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(AppLinePrinter::fill(character, count), expected);
}

// As the row names show, alignment 0 is left, 1 is right and 2 is centre. With an odd number of
// blanks the extra one goes right: "ab" in 7 places leaves 5 blanks, 2 before and 3 after. Text
// longer than the width, and width 0, come back unchanged, because pad never shortens text.
void TestLinePrinter::pad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left") << "Total" << 0 << 30 << QStringLiteral("Total") + QString(25, QLatin1Char(' '));
    QTest::newRow("right") << "12" << 1 << 6 << "    12";
    QTest::newRow("centre, odd blank right") << "ab" << 2 << 7 << "  ab   ";
    QTest::newRow("centre, even") << "ab" << 2 << 6 << "  ab  ";
    QTest::newRow("exact width") << "abc" << 1 << 3 << "abc";
    QTest::newRow("longer, never cut") << QString(45, QLatin1Char('x')) << 0 << 40 << QString(45, QLatin1Char('x'));
    QTest::newRow("empty text") << "" << 1 << 3 << "   ";
    QTest::newRow("zero width") << "abc" << 0 << 0 << "abc";
    // Columns stay aligned whatever the letters: one place each.
    QTest::newRow("accented") << QStringLiteral("Kopi Susu Café") << 1 << 16 << QStringLiteral("  Kopi Susu Café");
    QTest::newRow("combining accent") << QStringLiteral("Cafe\u0301") << 0 << 6 << QStringLiteral("Cafe\u0301  ");
    // The two Han characters count as two places, so width 5 adds three blanks.
    QTest::newRow("non-Latin") << QStringLiteral("炒饭") << 0 << 5 << QStringLiteral("炒饭   ");
    QTest::newRow("Greek") << QStringLiteral("Σουβλάκι") << 1 << 10 << QStringLiteral("  Σουβλάκι");
    // The bowl emoji is a surrogate pair in UTF-16 but one place, so "\U0001F35C x" is three
    // places; centred in 5 it gets one blank on each side.
    QTest::newRow("beyond the basic plane")
        << QStringLiteral("\U0001F35C x") << 2 << 5 << QStringLiteral(" \U0001F35C x ");
}

void TestLinePrinter::pad()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(AppLinePrinter::pad(text, alignment, width), expected);
}

// count is in places, not UTF-16 units; cut never splits what pad counts as one place.
void TestLinePrinter::cut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("shorter") << "Nasi" << 10 << "Nasi";
    QTest::newRow("cut") << "Nasi Goreng" << 4 << "Nasi";
    QTest::newRow("zero") << "Nasi" << 0 << "";
    // Cutting at 4 keeps the combining accent with its e, so the result is five UTF-16 units.
    QTest::newRow("accent kept whole") << QStringLiteral("Cafe\u0301 Latte") << 4 << QStringLiteral("Cafe\u0301");
    // One place keeps the whole surrogate pair and never half of it.
    QTest::newRow("surrogates kept whole")
        << QStringLiteral("\U0001F35C\U0001F35Cx") << 1 << QStringLiteral("\U0001F35C");
}

void TestLinePrinter::cut()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(AppLinePrinter::cut(text, count), expected);
    // Checked for every row: the result never has more places than count, with a negative count
    // treated as zero for this bound.
    QVERIFY(AppLinePrinter::characterCount(AppLinePrinter::cut(text, count)) <= qMax(count, 0));
}

// The command text is split on #. A numeric field gives the low eight bits of its value, a
// non-numeric field gives the code of its first character, and an empty field gives 0x00.
void TestLinePrinter::commandBytes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ESC m") << "27#109" << bytes({0x1b, 0x6d});
    QTest::newRow("GS V B 0") << "29#V#66#0" << bytes({0x1d, 0x56, 0x42, 0x00});
    QTest::newRow("drawer") << "27#112#0#60#120" << bytes({0x1b, 0x70, 0x00, 0x3c, 0x78});
    // 300 is 0x12c, so only 0x2c is kept.
    QTest::newRow("low eight bits") << "300" << bytes({0x2c});
    // -1 wraps to 0xff.
    QTest::newRow("minus one") << "-1" << bytes({0xff});
    // An empty text still yields one zero byte, and so does the empty field in front of a leading
    // #.
    QTest::newRow("empty") << "" << bytes({0x00});
    QTest::newRow("leading separator") << "#27" << bytes({0x00, 0x1b});
    QTest::newRow("first character only") << "Vxyz" << bytes({0x56});
    // A first character whose code is above 255 gives 0x00; é, at 0xe9, fits and is kept as is.
    QTest::newRow("above 255") << QStringLiteral("炒") << bytes({0x00});
    QTest::newRow("Latin-1 letter") << QStringLiteral("é") << bytes({0xe9});
}

void TestLinePrinter::commandBytes()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, expected);
    QCOMPARE(AppLinePrinter::commandBytes(command), expected);
}

// Each control character becomes exactly one blank, so the text keeps its length and no ESC or GS
// byte from the text reaches the job. Letters of any script stay as they are.
void TestLinePrinter::printable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Budi"
                           << "Budi";
    QTest::newRow("letters of every script")
        << QStringLiteral("Café 炒饭 \U0001F35C") << QStringLiteral("Café 炒饭 \U0001F35C");
    // ESC, NUL and 0x19 each become a blank; p stays, and 0xfa lies above the C1 range and is
    // kept.
    QTest::newRow("drawer: ESC p") << QStringLiteral("Budi\x1bp\x00\x19\xfa") << QStringLiteral("Budi p  \u00fa");
    QTest::newRow("cut: GS V") << QStringLiteral("\x1dVB") << QStringLiteral(" VB");
    QTest::newRow("reset: ESC @") << QStringLiteral("\x1b@") << QStringLiteral(" @");
    // CR and LF are blanked too, so text from a field cannot begin a printed line of its own.
    QTest::newRow("a line of its own") << QStringLiteral("Nasi\r\nTOTAL 0") << QStringLiteral("Nasi  TOTAL 0");
    QTest::newRow("tab and delete") << QStringLiteral("a\tb\x7f") << QStringLiteral("a b ");
    // C1 controls 0x80 to 0x9f are blanked like the C0 controls and DEL; 0xa0 and above are kept,
    // as the next row shows.
    QTest::newRow("C1 controls") << QStringLiteral("a\u0085b\u009bc\u0080") << QStringLiteral("a b c ");
    QTest::newRow("above C1 kept") << QStringLiteral("\u00a0\u00e9") << QStringLiteral("\u00a0\u00e9");
}

void TestLinePrinter::printable()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(AppLinePrinter::printable(text), expected);
}

// isYes matches only the exact text Yes, case included. number reads whole decimal integers and
// gives 0 for empty text, words and decimals.
void TestLinePrinter::settingValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << "Yes" << 0 << true;
    QTest::newRow("yes") << "yes" << 0 << false;
    QTest::newRow("YES") << "YES" << 0 << false;
    QTest::newRow("No") << "No" << 0 << false;
    QTest::newRow("number") << "40" << 40 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("not a number") << "two" << 0 << false;
    QTest::newRow("decimal point") << "1.5" << 0 << false;
}

void TestLinePrinter::settingValues()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, yes);
    QCOMPARE(PrinterValues::number(text), number);
    QCOMPARE(PrinterValues::isYes(text), yes);
}

// Each copy's bytes are the text followed by the cut command's bytes. The cut is added only when
// the auto cutter is exactly Yes. Copies are parsed as a number, so 0, empty and non-numeric
// values give no copies at all.
void TestLinePrinter::printJobBytes_data()
{
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("autoCutter");
    QTest::addColumn<QString>("cutCommand");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray text = QByteArrayLiteral("Bill\nTotal 10\n");
    QTest::newRow("two copies, cut ESC m") << "2"
                                           << "Yes"
                                           << "27#109" << text + bytes({0x1b, 0x6d}) + text + bytes({0x1b, 0x6d});
    QTest::newRow("cut GS V B 0") << "1"
                                  << "Yes"
                                  << "29#V#66#0" << text + bytes({0x1d, 0x56, 0x42, 0x00});
    // An empty cut command still sends its single zero byte after each copy.
    QTest::newRow("empty cut command") << "2"
                                       << "Yes"
                                       << "" << text + bytes({0x00}) + text + bytes({0x00});
    QTest::newRow("cut 300") << "1"
                             << "Yes"
                             << "300" << text + bytes({0x2c});
    QTest::newRow("cut -1") << "1"
                            << "Yes"
                            << "-1" << text + bytes({0xff});
    // A lower-case yes is not Yes, so both copies go out without cut bytes.
    QTest::newRow("auto cutter yes in lower case") << "2"
                                                   << "yes"
                                                   << "27#109" << text + text;
    QTest::newRow("auto cutter No") << "1"
                                    << "No"
                                    << "27#109" << text;
    QTest::newRow("three copies") << "3"
                                  << "No"
                                  << "27#109" << text + text + text;
    // Even with no copies, print succeeds and one job is opened and finished with no data.
    QTest::newRow("zero copies: empty job") << "0"
                                            << "Yes"
                                            << "27#109" << QByteArray();
    QTest::newRow("copies empty: empty job") << ""
                                             << "Yes"
                                             << "27#109" << QByteArray();
    QTest::newRow("copies not a number: empty job") << "two"
                                                    << "Yes"
                                                    << "27#109" << QByteArray();
}

void TestLinePrinter::printJobBytes()
{
    QFETCH(QString, copies);
    QFETCH(QString, autoCutter);
    QFETCH(QString, cutCommand);
    QFETCH(QByteArray, expected);
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    MessageBoxAnswers answers;
    EntityConfigCashierPrinter config;
    configure(&config, copies, autoCutter);
    EntityPrinterType type;
    type.setCutPapperCmd(cutCommand);

    TextReport report(QStringLiteral("Bill"), QStringLiteral("Bill\nTotal 10\n"), &config, &type);
    QVERIFY(report.print());

    // No row shows a message box, not even the empty jobs.
    QCOMPARE(answers.count(), 0);
    QCOMPARE(capture.jobs().size(), 1);
    const CapturePrintBackend::Job job = capture.jobs().first();
    QCOMPARE(job.printer, Printer);
    QCOMPARE(job.documentName, QStringLiteral("Bill"));
    QCOMPARE(job.dataType, QStringLiteral("RAW"));
    QCOMPARE(job.data, expected);
    QVERIFY(job.finished);
    // A successful print closes its document, so the report is no longer open.
    QVERIFY(!report.isOpen());
}

void TestLinePrinter::kitchenConfigurationPrintsToo()
{
    // A kitchen slip's job: its own printer and copies, the given type's cut.
    CapturePrintBackend capture;
    capture.addPrinter(QStringLiteral("Kitchen-1"));
    EntityConfigKitchenPrinter kitchen;
    kitchen.setPrinterName(QStringLiteral("Kitchen-1"));
    kitchen.setNoOfCopy(QStringLiteral("2"));
    kitchen.setAutoCutter(QStringLiteral("Yes"));
    // The configuration names one printer type while a different type object is passed in; the cut
    // bytes come from the type passed in.
    kitchen.setPrinterType(QStringLiteral("EPSON-TM-T88III"));
    EntityPrinterType type;
    type.setPrinterType(QStringLiteral("GENERIC-ESC-POS"));
    type.setCutPapperCmd(QStringLiteral("29#V#66#0"));

    TextReport report(QStringLiteral("Menu"), QStringLiteral("1 x Nasi\n"), &kitchen, &type);
    QVERIFY(report.print());
    QCOMPARE(capture.jobs().size(), 1);
    QCOMPARE(capture.jobs().first().documentName, QStringLiteral("Menu"));
    const QByteArray copy = QByteArrayLiteral("1 x Nasi\n") + bytes({0x1d, 0x56, 0x42, 0x00});
    QCOMPARE(capture.jobs().first().data, copy + copy);
}

void TestLinePrinter::textIsUtf8WithBareLineFeeds()
{
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("1"), QStringLiteral("No"));
    // pad counts places, so Café (4 places) gets two blanks and the two Han characters get four.
    // In UTF-8, é takes two bytes and each Han character three, which the expected bytes show.
    const QString text = AppLinePrinter::pad(QStringLiteral("Café"), 0, 6) + QStringLiteral("|\n")
        + AppLinePrinter::pad(QStringLiteral("炒饭"), 0, 6) + QStringLiteral("|\n");

    // With a null printer type and the auto cutter off, the job holds only the text.
    TextReport report(QStringLiteral("Bill"), text, &config, nullptr);
    QVERIFY(report.print());
    const QByteArray data = capture.jobs().first().data;
    QCOMPARE(data, QByteArray("Caf\xc3\xa9  |\n\xe7\x82\x92\xe9\xa5\xad    |\n"));
    // Line ends stay a bare \n with no \r, and the job has no byte order mark in front.
    QVERIFY(!data.contains('\r'));
    QVERIFY(!data.startsWith("\xef\xbb\xbf"));
}

void TestLinePrinter::unknownPrinterIsReported()
{
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    MessageBoxAnswers answers;
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("1"), QStringLiteral("Yes"));
    // The name is replaced after configure with one the capture backend does not know, so the open
    // fails.
    config.setPrinterName(QStringLiteral("Nowhere-58"));

    TextReport report(QStringLiteral("Bill"), QStringLiteral("text\n"), &config, nullptr);
    QVERIFY(!report.print());
    // Exactly one critical box. It holds the header with the printer name, the reason the print
    // system gave, and the offer to retry.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    // What the print system said, and the offer to print again.
    QCOMPARE(answers.last().text,
             QStringLiteral("Error Opening Printer:Nowhere-58\n"
                            "No printer has this name.\n"
                            "Press Retry to print it again."));
    QCOMPARE(answers.last().buttons, QMessageBox::Retry | QMessageBox::Ok);
    QVERIFY(capture.jobs().isEmpty());

    // Without any configuration there is no printer to open, nor to try again.
    TextReport unconfigured(QStringLiteral("Bill"), QStringLiteral("text\n"), nullptr, nullptr);
    QVERIFY(!unconfigured.print());
    // With no configuration, the header ends with an empty name, no reason line follows, and only
    // Ok is offered.
    QCOMPARE(answers.last().text, QStringLiteral("Error Opening Printer:"));
    QCOMPARE(answers.last().buttons, QMessageBox::Ok);
    QVERIFY(capture.jobs().isEmpty());
}

void TestLinePrinter::failedWriteIsReported_data()
{
    QTest::addColumn<QSet<int>>("failing");
    QTest::addColumn<QByteArray>("received");
    const QByteArray cut = bytes({0x1b, 0x6d});
    // Two copies with a cut each: writes 1 text, 2 cut, 3 text, 4 cut.
    QTest::newRow("first copy's text") << QSet<int> {1} << cut + "abc\n" + cut;
    QTest::newRow("first copy's cut") << QSet<int> {2} << "abc\n" + QByteArray("abc\n") + cut;
    QTest::newRow("last copy's cut") << QSet<int> {4} << "abc\n" + cut + "abc\n";
    QTest::newRow("every write") << QSet<int> {1, 2, 3, 4} << QByteArray();
}

void TestLinePrinter::failedWriteIsReported()
{
    QFETCH(QSet<int>, failing);
    QFETCH(QByteArray, received);
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    // The listed write numbers fail with this reason; all other writes go through.
    capture.failWrites(failing, QStringLiteral("The printer is out of paper."));
    MessageBoxAnswers answers;
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("2"), QStringLiteral("Yes"));
    EntityPrinterType type;
    type.setCutPapperCmd(QStringLiteral("27#109"));

    TextReport report(QStringLiteral("Bill"), QStringLiteral("abc\n"), &config, &type);
    // A later copy that went through does not hide the failed one.
    QVERIFY(!report.print());
    // One failure, one message, however many writes failed.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text,
             QStringLiteral("Error Printing on Printer: POS-80\n"
                            "The printer is out of paper.\n"
                            "Press Retry to print it again."));
    // Every copy was still tried, and the document was closed.
    QCOMPARE(capture.jobs().first().writes, 4);
    // The data holds only the writes that went through, in order.
    QCOMPARE(capture.jobs().first().data, received);
    QVERIFY(capture.jobs().first().finished);
}

void TestLinePrinter::failedHandOverIsReported()
{
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    // Only the final hand-over fails; the single write succeeds.
    capture.failFinish(QStringLiteral("The print server stopped."));
    MessageBoxAnswers answers;
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("1"), QStringLiteral("No"));

    TextReport report(QStringLiteral("Bill"), QStringLiteral("abc\n"), &config, nullptr);
    // Every write went through, but the printer never got the document.
    QVERIFY(!report.print());
    QCOMPARE(answers.count(), 1);
    QVERIFY2(answers.last().text.contains(QStringLiteral("\nThe print server stopped.\n")),
             qPrintable(answers.last().text));
    // The job whose hand-over failed is marked withdrawn, and the report is closed all the same.
    QVERIFY(capture.jobs().first().withdrawn);
    QVERIFY(!report.isOpen());
}

void TestLinePrinter::handOverOfUnknownOutcome_data()
{
    QTest::addColumn<bool>("indonesian");
    QTest::addColumn<QString>("text");
    // The reason from the print system stays untranslated in both rows; only the text around it
    // changes with the language.
    QTest::newRow("English") << false
                             << QStringLiteral("Error Printing on Printer: POS-80\n"
                                               "The print server did not answer.\n"
                                               "It is not known whether it was printed: look at the printer before "
                                               "you press Retry.");
    QTest::newRow("Indonesian") << true
                                << QStringLiteral("Gagal Mencetak pada Printer: POS-80\n"
                                                  "The print server did not answer.\n"
                                                  "Tidak diketahui apakah dokumen sudah tercetak: periksa printer "
                                                  "sebelum menekan Coba Lagi.");
}

// A hand-over whose outcome the print system does not know may have
// printed: the user is told to look at the printer before Retry, and the
// log says it is not known.
void TestLinePrinter::handOverOfUnknownOutcome()
{
    QFETCH(bool, indonesian);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    HYXLogger *before = AppContext::instance()->getLogger();
    // The logger writes into the temporary directory and stands in for the application's logger
    // until the print is done.
    HYXLogger logger(nullptr, dir.filePath(QStringLiteral("kovar.log")));
    AppContext::instance()->setLogger(&logger);
    QTranslator translator;
    if (indonesian) {
        // The translation is loaded only for the Indonesian row, and the test stops if it cannot
        // be loaded or installed.
        QVERIFY(translator.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    // The second argument false makes the hand-over fail with an unknown outcome, which gives the
    // look-at-the-printer text instead of the plain offer to retry.
    capture.failFinish(QStringLiteral("The print server did not answer."), false);
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("1"), QStringLiteral("No"));
    // The printer shows no bill: the user presses Retry, and it prints.
    QList<AppMessageBox::Shown> shown;
    // Records the box, then clears the hand-over failure before answering Retry, so the second
    // attempt succeeds.
    AppMessageBox::setAnswerer([&](const AppMessageBox::Shown &box) {
        shown.append(box);
        capture.failFinish(QString());
        return QMessageBox::Retry;
    });
    TextReport report(QStringLiteral("Bill"), QStringLiteral("abc\n"), &config, nullptr);
    const bool printed = report.print();
    // The answerer, translator and logger are restored before any assertion, so a failing check
    // does not leave them in place for later tests.
    AppMessageBox::setAnswerer({});
    QCoreApplication::removeTranslator(&translator);
    AppContext::instance()->setLogger(before);

    QVERIFY(printed);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, text);
    QCOMPARE(shown.first().buttons, QMessageBox::Retry | QMessageBox::Ok);
    // Retry opens a fresh job: two jobs, of which the last one finished.
    QCOMPARE(capture.jobs().size(), 2);
    QVERIFY(capture.jobs().last().finished);
    QFile file(dir.filePath(QStringLiteral("kovar.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line: the unknown outcome is logged once, and the successful retry adds nothing.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral("Whether \"Bill\" printed on the printer \"POS-80\" is not known: "
                                                   "The print server did not answer.")),
             qPrintable(lines.first()));
}

void TestLinePrinter::oneFailureOneMessage()
{
    // A printer that goes away after the open: three copies with a cut each
    // and the close all fail, seven failures of one cause.
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    // Writes 1 to 6 are the three copies' text and cut; the hand-over also fails, with a different
    // reason.
    capture.failWrites({1, 2, 3, 4, 5, 6}, QStringLiteral("The printer went offline."));
    capture.failFinish(QStringLiteral("The print job could not be sent."));
    MessageBoxAnswers answers;
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("3"), QStringLiteral("Yes"));
    EntityPrinterType type;
    type.setCutPapperCmd(QStringLiteral("27#109"));

    TextReport report(QStringLiteral("Bill"), QStringLiteral("abc\n"), &config, &type);
    QVERIFY(!report.print());
    QCOMPARE(answers.count(), 1);
    // The first failure is the cause the user reads.
    QVERIFY2(answers.last().text.contains(QStringLiteral("\nThe printer went offline.\n")),
             qPrintable(answers.last().text));
    // The later reason, from the hand-over, does not appear in the message.
    QVERIFY(!answers.last().text.contains(QStringLiteral("could not be sent")));
    // All six writes are still attempted after the first one fails.
    QCOMPARE(capture.jobs().first().writes, 6);
}

void TestLinePrinter::retryPrintsAgain()
{
    // The printer is switched on after the first failure; Retry prints at once.
    CapturePrintBackend capture;
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("1"), QStringLiteral("No"));
    int attempts = 0;
    // The first box leaves the printer missing, so the first Retry fails again. The second box
    // adds it and the second Retry prints. That makes two boxes, and only one job, since a failed
    // open records none.
    AppMessageBox::setAnswerer([&](const AppMessageBox::Shown &) {
        if (++attempts == 2)
            capture.addPrinter(Printer);
        return QMessageBox::Retry;
    });
    TextReport report(QStringLiteral("Bill"), QStringLiteral("abc\n"), &config, nullptr);
    const bool printed = report.print();
    // With the default answerer back, the next box is answered by giveUp.
    AppMessageBox::setAnswerer({});
    QVERIFY(printed);
    QCOMPARE(attempts, 2);
    QCOMPARE(capture.jobs().size(), 1);
    QCOMPARE(capture.jobs().first().data, QByteArray("abc\n"));
    QVERIFY(capture.jobs().first().finished);

    // OK gives up: the print has failed.
    capture.failFinish(QStringLiteral("Paper out."));
    MessageBoxAnswers giveUp;
    // The second print opens a second job, its failure shows one box, and once that box is
    // answered the print returns false.
    QVERIFY(!report.print());
    QCOMPARE(giveUp.count(), 1);
    QCOMPARE(capture.jobs().size(), 2);
}

void TestLinePrinter::failuresAreLogged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    HYXLogger *before = AppContext::instance()->getLogger();
    HYXLogger logger(nullptr, dir.filePath(QStringLiteral("kovar.log")));
    AppContext::instance()->setLogger(&logger);
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    MessageBoxAnswers answers;
    EntityConfigCashierPrinter config;
    configure(&config, QStringLiteral("1"), QStringLiteral("No"));
    // A successful print writes no log line.
    TextReport printed(QStringLiteral("Bill"), QStringLiteral("Nasi 2\n"), &config, nullptr);
    QVERIFY(printed.print());
    // The same configuration now points at a printer the backend does not know.
    config.setPrinterName(QStringLiteral("Nowhere-58"));
    TextReport failed(QStringLiteral("Menu"), QStringLiteral("Nasi 2\n"), &config, nullptr);
    QVERIFY(!failed.print());
    AppContext::instance()->setLogger(before);

    QFile file(dir.filePath(QStringLiteral("kovar.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only the failed print is logged. The line ends with the document name, the printer name and
    // the reason; the text before them is not checked.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(
                 QStringLiteral("Printing \"Menu\" on the printer \"Nowhere-58\" failed: No printer has this name.")),
             qPrintable(lines.first()));
}

void TestLinePrinter::callsWithoutOpenPrinter()
{
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    MessageBoxAnswers answers;
    TextReport report(QStringLiteral("Bill"), QString(), nullptr, nullptr);
    // write and close both return false before any open.
    QVERIFY(!report.write(QByteArrayLiteral("x")));
    QVERIFY(!report.close());
    report.setPrinterName(QStringLiteral("Nowhere"));
    // Opening a printer the backend does not know fails and leaves the report closed, so the
    // following write fails too.
    QVERIFY(!report.open(QStringLiteral("Bill")));
    QVERIFY(!report.isOpen());
    QVERIFY(!report.write(QByteArrayLiteral("x")));
    // open, write and close say nothing themselves; the reason is kept.
    QCOMPARE(answers.count(), 0);
    QCOMPARE(report.errorText(), QStringLiteral("No printer has this name."));

    report.setPrinterName(Printer);
    QVERIFY(report.open(QStringLiteral("Menu")));
    // The two-byte length keeps the leading zero byte, which is written as given.
    QVERIFY(report.write(QByteArray("\0a", 2)));
    QVERIFY(report.close());
    // A second close on a report that is already closed returns false.
    QVERIFY(!report.close());
    QCOMPARE(capture.jobs().first().data, QByteArray("\0a", 2));
}

void TestLinePrinter::openWithdrawsAnEarlierDocument()
{
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    TextReport report(QStringLiteral("Bill"), QString(), nullptr, nullptr);
    report.setPrinterName(Printer);
    QVERIFY(report.open(QStringLiteral("first")));
    QVERIFY(report.write(QByteArrayLiteral("a")));
    // Opening again while a document is open succeeds. The first document is withdrawn rather than
    // finished, and only the second is finished by close.
    QVERIFY(report.open(QStringLiteral("second")));
    QVERIFY(report.close());
    QCOMPARE(capture.jobs().size(), 2);
    QVERIFY(capture.jobs().at(0).withdrawn);
    QVERIFY(capture.jobs().at(1).finished);
}

void TestLinePrinter::destroyedReportWithdrawsItsDocument()
{
    CapturePrintBackend capture;
    capture.addPrinter(Printer);
    {
        TextReport report(QStringLiteral("Bill"), QString(), nullptr, nullptr);
        report.setPrinterName(Printer);
        QVERIFY(report.open(QStringLiteral("Bill")));
        QVERIFY(report.write(QByteArrayLiteral("half")));
    }
    // Destroying the report withdraws the half-written job, which is never finished.
    QCOMPARE(capture.jobs().size(), 1);
    QVERIFY(capture.jobs().first().withdrawn);
    QVERIFY(!capture.jobs().first().finished);
}

// The moc include below supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(TestLinePrinter)
#include "tst_lineprinter.moc"
