#include "appcontext.h"
#include "figurechecks.h"
#include "money.h"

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
    void quantities_data();
    void quantities();
    void discounts_data();
    void discounts();
    void lines_data();
    void lines();
    void messagesNameTheFieldAndTheFigure();
};

void TestFigureChecks::initTestCase()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
}

namespace {
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Infinity = std::numeric_limits<double>::infinity();
} // namespace

void TestFigureChecks::percentages_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("passes");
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

void TestFigureChecks::quantities_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("passes");
    QTest::newRow("1") << 1.0 << true;
    QTest::newRow("the largest") << 2147483647.0 << true;
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("negative") << -3.0 << false;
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
    QTest::newRow("none") << qint64(0) << qint64(12500) << true;
    QTest::newRow("all of it") << qint64(12500) << qint64(12500) << true;
    QTest::newRow("a cent more") << qint64(12501) << qint64(12500) << false;
    QTest::newRow("500 on 125") << qint64(50000) << qint64(12500) << false;
    QTest::newRow("negative") << qint64(-1000) << qint64(12500) << false;
    QTest::newRow("anything off nothing") << qint64(1) << qint64(0) << false;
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
    QTest::newRow("the whole line off") << 4.0 << qint64(1250) << qint64(5000) << QStringList();
    QTest::newRow("free") << 1.0 << qint64(0) << qint64(0) << QStringList();
    QTest::newRow("the most units") << 2147483647.0 << qint64(1) << qint64(0) << QStringList();
    QTest::newRow("-3 units") << -3.0 << qint64(1250) << qint64(0) << QStringList {quantity.arg(-3)};
    QTest::newRow("no unit") << 0.0 << qint64(1250) << qint64(0) << QStringList {quantity.arg(0)};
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
    QTest::newRow("no unit at a negative price, a negative discount")
        << 0.0 << qint64(-1250) << qint64(-1000)
        << QStringList {quantity.arg(0),
                        QStringLiteral("The price of RICE must be an amount of 0 or more, not -12.50."),
                        discountAmount.arg(QStringLiteral("-10.00"))};
    QTest::newRow("more than money holds")
        << 2147483647.0 << qint64(10000000000) << qint64(0)
        << QStringList {QStringLiteral(
               "The price of RICE x its quantity must be an amount of 0 or more, not 214748364700000000.00.")};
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

void TestFigureChecks::messagesNameTheFieldAndTheFigure()
{
    QCOMPARE(FigureChecks::percentageError(QStringLiteral("The discount of PO0001"), 200.0),
             QStringLiteral("The discount of PO0001 must be a number from 0 to 100, not 200."));
    QCOMPARE(FigureChecks::amountError(QStringLiteral("The amount paid"), -20.0),
             QStringLiteral("The amount paid must be an amount of 0 or more, not -20.00."));
    QCOMPARE(FigureChecks::quantityError(QStringLiteral("The quantity of RICE"), 99999999999.0),
             QStringLiteral("The quantity of RICE must be a whole number from 1 to 2,147,483,647, not 99999999999."));
    const std::unique_ptr<Money> off(Money::fromRaw(50000, QStringLiteral("$")));
    const std::unique_ptr<Money> of(Money::fromRaw(12500, QStringLiteral("$")));
    QCOMPARE(FigureChecks::discountError(QStringLiteral("The discount of RICE"), off.get(), of.get()),
             QStringLiteral("The discount of RICE (500.00) cannot be more than the 125.00 it is taken off."));
    const std::unique_ptr<Money> negative(Money::fromRaw(-2000, QStringLiteral("$")));
    QCOMPARE(FigureChecks::amountError(QStringLiteral("The amount paid"), negative.get()),
             QStringLiteral("The amount paid must be an amount of 0 or more, not -20.00."));
    QVERIFY(
        FigureChecks::amountError(QStringLiteral("The amount paid"), static_cast<const Money *>(nullptr)).isEmpty());
}

QTEST_GUILESS_MAIN(TestFigureChecks)
#include "tst_figurechecks.moc"
