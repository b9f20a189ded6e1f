/*
 * Tests the range checks for percentages, money amounts, quantities, discounts and whole sale
 * lines, together with the refusal messages they return. Each check comes in two forms, a boolean
 * test and an error text that is empty exactly when the test passes. Data-driven rows pair each
 * figure with its expected outcome. The largest amount is a count of minor units,
 * LargestMinorUnits, so its shown limit depends on the currency's decimals and the locale's
 * grouping. The locale stays en_US except inside tests that switch it and set it back.
 */
#include "appcontext.h"
#include "figurechecks.h"
#include "money.h"

#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

class TestFigureChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void percentages_data();
    void percentages();
    void amounts_data();
    void amounts();
    void largestAmountNamed_data();
    void largestAmountNamed();
    void everyAmountUpToTheLargestIsExact_data();
    void everyAmountUpToTheLargestIsExact();
    void quantities_data();
    void quantities();
    void discounts_data();
    void discounts();
    void lines_data();
    void lines();
    void lineBeyondTheLargestShownInItsCurrency_data();
    void lineBeyondTheLargestShownInItsCurrency();
    void messagesNameTheFieldAndTheFigure();
};

void TestFigureChecks::initTestCase()
{
    // Expected messages use en_US formatting, with comma grouping and a dot before the decimals.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
}

namespace {
// Every check must refuse NaN and infinity.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinity = std::numeric_limits<double>::infinity();
} // namespace

void TestFigureChecks::percentages_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("passes");
    // The percentage range includes both ends, 0 and 100.
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("100") << 100.0 << true;
    QTest::newRow("a fraction") << 12.345 << true;
    QTest::newRow("just below 0") << -0.001 << false;
    QTest::newRow("just above 100") << 100.001 << false;
    QTest::newRow("200") << 200.0 << false;
    QTest::newRow("NaN") << NaN << false;
    QTest::newRow("infinity") << Infinity << false;
}

void TestFigureChecks::percentages()
{
    QFETCH(double, value);
    QFETCH(bool, passes);
    QCOMPARE(FigureChecks::isPercentage(value), passes);
    // The error text is empty exactly when the check passes.
    QCOMPARE(FigureChecks::percentageError(QStringLiteral("The tax"), value).isEmpty(), passes);
}

void TestFigureChecks::amounts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("passes");
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("cents") << 12.34 << true;
    QTest::newRow("a restaurant's year") << 26843545587.5 << true;
    QTest::newRow("negative") << -20.0 << false;
    // The largest amount in a currency with two decimals: 10^15 minor units is
    // 10,000,000,000,000.00.
    QTest::newRow("the largest amount") << 10000000000000.0 << true;
    QTest::newRow("a cent beyond the largest") << 10000000000000.01 << false;
    // Both of these figures lie above the largest amount, so they are refused however the double
    // rounds them.
    QTest::newRow("70,000,000,000,000.03, which a double stores as .04") << 70000000000000.03 << false;
    QTest::newRow("2^53 cents, which a double stores a cent off") << 90071992547409.91 << false;
    QTest::newRow("beyond what money holds") << 1e25 << false;
    QTest::newRow("NaN") << NaN << false;
    QTest::newRow("infinity") << Infinity << false;
    QTest::newRow("minus infinity") << -Infinity << false;
}

void TestFigureChecks::amounts()
{
    QFETCH(double, value);
    QFETCH(bool, passes);
    QCOMPARE(FigureChecks::isAmount(value), passes);
    QCOMPARE(FigureChecks::amountError(QStringLiteral("The price"), value).isEmpty(), passes);
}

void TestFigureChecks::largestAmountNamed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("error");
    // Counted in minor units, so $ with two decimals shows 10,000,000,000,000.00 while Rp with
    // none shows 1.000.000.000.000.000.
    const qint64 largest = FigureChecks::LargestMinorUnits;
    QTest::newRow("the largest dollar amount") << "en_US"
                                               << "$" << largest << "";
    QTest::newRow("a cent beyond") << "en_US"
                                   << "$"
                                   << largest
            + 1 << "The amount paid must be an amount of at most 10,000,000,000,000.00, not 10,000,000,000,000.01.";
    QTest::newRow("the largest rupiah amount") << "id_ID"
                                               << "Rp" << largest << "";
    QTest::newRow("a rupiah beyond") << "id_ID"
                                     << "Rp"
                                     << largest
            + 1 << "The amount paid must be an amount of at most 1.000.000.000.000.000, not 1.000.000.000.000.001.";
    // Raw -1 is -0.01 dollars; a negative amount gets the "0 or more" message, not the upper
    // limit.
    QTest::newRow("a negative amount") << "en_US"
                                       << "$" << qint64(-1)
                                       << "The amount paid must be an amount of 0 or more, not -0.01.";
}

// A refusal of an amount too large says how large one may be.
void TestFigureChecks::largestAmountNamed()
{
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(qint64, raw);
    QFETCH(QString, error);
    AppContext::instance()->setLocale(locale);
    // fromRaw takes minor units and returns a new Money, owned here by the unique_ptr.
    const std::unique_ptr<Money> amount(Money::fromRaw(raw, currency));
    QCOMPARE(FigureChecks::isAmount(amount.get()), error.isEmpty());
    QCOMPARE(FigureChecks::amountError(QStringLiteral("The amount paid"), amount.get()), error);
    // The same figure given as a number of the locale's currency.
    const double value = amount->getAmount();
    QCOMPARE(FigureChecks::isAmount(value), error.isEmpty());
    // The third argument is the figure as the message should show it, here Money's own formatting.
    QCOMPARE(FigureChecks::amountError(QStringLiteral("The amount paid"), value, amount->toStringWithDecimals()),
             error);
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    // A figure of a legacy row is named as the row holds it.
    QCOMPARE(FigureChecks::amountError(QStringLiteral("hargajual"), 1e25, QStringLiteral("10000000000000000000000000")),
             QStringLiteral("hargajual must be an amount of at most 10,000,000,000,000.00, not "
                            "10000000000000000000000000."));
}

void TestFigureChecks::everyAmountUpToTheLargestIsExact_data()
{
    QTest::addColumn<QString>("currency");
    QTest::newRow("dollars") << "$";
    QTest::newRow("rupiah") << "Rp";
}

// Every amount money takes comes back to the minor unit on each way it
// travels as a double: typed or read as text, written as a number's text,
// and multiplied by a quantity. Checked at the largest amount and below it.
void TestFigureChecks::everyAmountUpToTheLargestIsExact()
{
    QFETCH(QString, currency);
    const qint64 largest = FigureChecks::LargestMinorUnits;
    QList<qint64> amounts;
    for (qint64 step = 0; step < 2000; ++step)
        amounts << largest - step << largest - step * 999983 << largest / 3 - step * 7919;
    quint64 state = 88172645463325252ULL;
    // A xorshift step from a fixed seed, so every run checks the same values. The modulo keeps
    // each value within 0 to largest.
    for (int i = 0; i < 20000; ++i) {
        // A fixed pseudo-random walk over the whole range.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        amounts << qint64(state % quint64(largest + 1));
    }
    for (const qint64 raw : qAsConst(amounts)) {
        const std::unique_ptr<Money> money(Money::fromRaw(raw, currency));
        const int decimals = money->getDecimals();
        // The amount is written the way a user types it. For example, raw 1234505 with decimals
        // becomes "12345.05", and with no decimals it is the digits alone.
        const QString text = decimals == 0
            ? QString::number(raw)
            : QString::number(raw / 100) + QLatin1Char('.') + QString::number(raw % 100).rightJustified(2, '0');
        // The text is parsed in the C locale, so the application's locale cannot change the
        // digits.
        const Money typed(nullptr, QLocale::c().toDouble(text), currency);
        QVERIFY2(typed.getRawAmount() == raw, qPrintable(text));
        // The double goes through QVariant's text and is read back, as a number written out and
        // read in again.
        const Money written(nullptr, QVariant(money->getAmount()).toString().toDouble(), currency);
        QVERIFY2(written.getRawAmount() == raw, qPrintable(text));
        // For example, raw 5000: 5000 % 997 is 15, plus 1 is 16, 5000 / 16 is 312. The quantity is
        // 312, each is 16, and gross must be 4992. The modulo keeps the quantity below 2147483647,
        // and qMax keeps it at 1 or more.
        const qint64 quantity = qMax<qint64>(1, (raw / qMax<qint64>(1, raw % 997 + 1)) % 2147483647);
        const qint64 each = raw / quantity;
        const std::unique_ptr<Money> price(Money::fromRaw(each, currency));
        const std::unique_ptr<Money> gross(*price * double(quantity));
        // each × quantity never exceeds raw, so the exact product fits in qint64 and within the
        // largest amount.
        QVERIFY2(gross->getRawAmount() == each * quantity, qPrintable(text));
    }
}

void TestFigureChecks::quantities_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("passes");
    QTest::newRow("1") << 1.0 << true;
    // The largest quantity is the largest 32-bit int.
    QTest::newRow("the largest") << 2147483647.0 << true;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("negative") << -3.0 << false;
    // Quantities must be whole; 1.5 is refused.
    QTest::newRow("a fraction") << 1.5 << false;
    QTest::newRow("one beyond the largest") << 2147483648.0 << false;
    QTest::newRow("99,999,999,999") << 99999999999.0 << false;
    QTest::newRow("NaN") << NaN << false;
    QTest::newRow("infinity") << Infinity << false;
}

void TestFigureChecks::quantities()
{
    QFETCH(double, value);
    QFETCH(bool, passes);
    QCOMPARE(FigureChecks::isQuantity(value), passes);
    QCOMPARE(FigureChecks::quantityError(QStringLiteral("The quantity"), value).isEmpty(), passes);
}

void TestFigureChecks::discounts_data()
{
    QTest::addColumn<qint64>("discount");
    QTest::addColumn<qint64>("discounted");
    QTest::addColumn<bool>("passes");
    // A discount must be from 0 up to the amount it is taken off.
    QTest::newRow("none") << qint64(0) << qint64(12500) << true;
    QTest::newRow("all of it") << qint64(12500) << qint64(12500) << true;
    QTest::newRow("a cent more") << qint64(12501) << qint64(12500) << false;
    QTest::newRow("500 on 125") << qint64(50000) << qint64(12500) << false;
    QTest::newRow("negative") << qint64(-1000) << qint64(12500) << false;
    // Any discount on a zero amount is too much.
    QTest::newRow("anything off nothing") << qint64(1) << qint64(0) << false;
    // A zero discount passes even against a negative amount.
    QTest::newRow("nothing off a negative") << qint64(0) << qint64(-100) << true;
}

void TestFigureChecks::discounts()
{
    QFETCH(qint64, discount);
    QFETCH(qint64, discounted);
    QFETCH(bool, passes);
    QCOMPARE(FigureChecks::isDiscount(discount, discounted), passes);
    const std::unique_ptr<Money> off(Money::fromRaw(discount, QStringLiteral("$")));
    const std::unique_ptr<Money> of(Money::fromRaw(discounted, QStringLiteral("$")));
    QCOMPARE(FigureChecks::discountError(QStringLiteral("The discount"), off.get(), of.get()).isEmpty(), passes);
}

void TestFigureChecks::lines_data()
{
    QTest::addColumn<double>("qty");
    QTest::addColumn<qint64>("price");
    QTest::addColumn<qint64>("discount");
    QTest::addColumn<QStringList>("errors");
    const QString quantity =
        QStringLiteral("The quantity of RICE must be a whole number from 1 to 2,147,483,647, not %1.");
    const QString discountAmount = QStringLiteral("The discount of RICE must be an amount of 0 or more, not %1.");
    QTest::newRow("4 x 12.50, 10.00 off") << 4.0 << qint64(1250) << qint64(1000) << QStringList();
    // The discount is compared with the line total, 4 × 12.50 = 50.00, not with the unit price. So
    // 50.00 off passes.
    QTest::newRow("the whole line off") << 4.0 << qint64(1250) << qint64(5000) << QStringList();
    QTest::newRow("free") << 1.0 << qint64(0) << qint64(0) << QStringList();
    // 2147483647 units at one cent is 21,474,836.47, well inside the largest amount.
    QTest::newRow("the most units") << 2147483647.0 << qint64(1) << qint64(0) << QStringList();
    QTest::newRow("-3 units") << -3.0 << qint64(1250) << qint64(0) << QStringList {quantity.arg(-3)};
    QTest::newRow("no unit") << 0.0 << qint64(1250) << qint64(0) << QStringList {quantity.arg(0)};
    // The quantity is shown as given, without grouping, unlike the limit in the same message.
    QTest::newRow("99,999,999,999 units")
        << 99999999999.0 << qint64(1250) << qint64(0) << QStringList {quantity.arg(QStringLiteral("99999999999"))};
    QTest::newRow("a negative price") << 4.0 << qint64(-1250) << qint64(0)
                                      << QStringList {QStringLiteral(
                                             "The price of RICE must be an amount of 0 or more, not -12.50.")};
    QTest::newRow("a negative discount") << 4.0 << qint64(1250) << qint64(-1000)
                                         << QStringList {discountAmount.arg(QStringLiteral("-10.00"))};
    QTest::newRow("500 off 4 x 12.50")
        << 4.0 << qint64(1250) << qint64(50000)
        << QStringList {QStringLiteral("The discount of RICE (500.00) cannot be more than the 50.00 it is taken off.")};
    // Several faults on one line are all reported, in the order quantity, price, discount.
    QTest::newRow("no unit at a negative price, a negative discount")
        << 0.0 << qint64(-1250) << qint64(-1000)
        << QStringList {quantity.arg(0),
                        QStringLiteral("The price of RICE must be an amount of 0 or more, not -12.50."),
                        discountAmount.arg(QStringLiteral("-10.00"))};
    // In cents, 2147483647 × 10,000,000,000 is about 2.1e19, above qint64's largest value of about
    // 9.2e18. The message must still name the full product.
    QTest::newRow("more than money holds")
        << 2147483647.0 << qint64(10000000000) << qint64(0)
        << QStringList {QStringLiteral("The price of RICE x its quantity must be an amount of at most "
                                       "10,000,000,000,000.00, not 214,748,364,700,000,000.00.")};
}

void TestFigureChecks::lines()
{
    QFETCH(double, qty);
    QFETCH(qint64, price);
    QFETCH(qint64, discount);
    QFETCH(QStringList, errors);
    const std::unique_ptr<Money> unitPrice(Money::fromRaw(price, QStringLiteral("$")));
    const std::unique_ptr<Money> off(Money::fromRaw(discount, QStringLiteral("$")));
    QCOMPARE(FigureChecks::lineErrors(QStringLiteral("RICE"), qty, unitPrice.get(), off.get()), errors);
    // A line without a discount has none to refuse.
    if (discount == 0)
        QCOMPARE(FigureChecks::lineErrors(QStringLiteral("RICE"), qty, unitPrice.get(), nullptr), errors);
}

void TestFigureChecks::lineBeyondTheLargestShownInItsCurrency_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("price");
    QTest::addColumn<double>("qty");
    QTest::addColumn<QString>("error");
    // In rupiah with no decimals, 1,200,000,000 × 1,000,000 = 1.2e15, which is above the largest
    // of 1e15.
    QTest::newRow("Rp 1,200,000,000 x 1,000,000")
        << "id_ID"
        << "Rp" << qint64(1200000000) << 1000000.0
        << "The price of RICE x its quantity must be an amount of at most 1.000.000.000.000.000, not "
           "1.200.000.000.000.000.";
    // 10,000,000.00 × 1,000,001 = 10,000,010,000,000.00, one unit price beyond the largest.
    QTest::newRow("$ 10,000,000.00 x 1,000,001")
        << "en_US"
        << "$" << qint64(1000000000) << 1000001.0
        << "The price of RICE x its quantity must be an amount of at most 10,000,000,000,000.00, not "
           "10,000,010,000,000.00.";
    // 1,000,000,000 × 1,000,000 is exactly 1e15 rupiah, the largest amount, so no error.
    QTest::newRow("the largest rupiah amount") << "id_ID"
                                               << "Rp" << qint64(1000000000) << 1000000.0 << "";
}

// Price x quantity beyond the largest amount is named as its currency shows
// amounts, to the minor unit.
void TestFigureChecks::lineBeyondTheLargestShownInItsCurrency()
{
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(qint64, price);
    QFETCH(double, qty);
    QFETCH(QString, error);
    AppContext::instance()->setLocale(locale);
    // The guard sets en_US back even when a QCOMPARE returns early.
    const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("en_US")); });
    const std::unique_ptr<Money> unitPrice(Money::fromRaw(price, currency));
    QCOMPARE(FigureChecks::lineErrors(QStringLiteral("RICE"), qty, unitPrice.get(), nullptr),
             error.isEmpty() ? QStringList() : QStringList {error});
}

void TestFigureChecks::messagesNameTheFieldAndTheFigure()
{
    // A percentage is shown as given, 200, while an amount is shown with two decimals, -20.00.
    QCOMPARE(FigureChecks::percentageError(QStringLiteral("The discount of PO0001"), 200.0),
             QStringLiteral("The discount of PO0001 must be a number from 0 to 100, not 200."));
    QCOMPARE(FigureChecks::amountError(QStringLiteral("The amount paid"), -20.0),
             QStringLiteral("The amount paid must be an amount of 0 or more, not -20.00."));
    QCOMPARE(FigureChecks::quantityError(QStringLiteral("The quantity of RICE"), 99999999999.0),
             QStringLiteral("The quantity of RICE must be a whole number from 1 to 2,147,483,647, not 99999999999."));
    const std::unique_ptr<Money> off(Money::fromRaw(50000, QStringLiteral("$")));
    const std::unique_ptr<Money> of(Money::fromRaw(12500, QStringLiteral("$")));
    // Both figures are formatted from minor units: 50000 becomes 500.00 and 12500 becomes 125.00.
    QCOMPARE(FigureChecks::discountError(QStringLiteral("The discount of RICE"), off.get(), of.get()),
             QStringLiteral("The discount of RICE (500.00) cannot be more than the 125.00 it is taken off."));
    const std::unique_ptr<Money> negative(Money::fromRaw(-2000, QStringLiteral("$")));
    QCOMPARE(FigureChecks::amountError(QStringLiteral("The amount paid"), negative.get()),
             QStringLiteral("The amount paid must be an amount of 0 or more, not -20.00."));
    // A missing Money has nothing to refuse. The cast picks the Money pointer overload for
    // nullptr.
    QVERIFY(
        FigureChecks::amountError(QStringLiteral("The amount paid"), static_cast<const Money *>(nullptr)).isEmpty());
}

QTEST_GUILESS_MAIN(TestFigureChecks)
#include "tst_figurechecks.moc"
