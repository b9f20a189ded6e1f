/*
 * Tests Money, an amount kept as a 64-bit count of minor units together with a currency symbol
 * whose scale sets the decimals: two for "$" and "USD", and none for "Rp" in any letter case.
 * Values are built from doubles, integers, raw units and text, with halves rounded toward positive
 * infinity. Arithmetic gives new objects, or null across two scales or on division by zero, and
 * comparison looks at raw units alone. Texts follow the locale that AppContext holds at the moment
 * of formatting, which init() sets back to en_US before each test. DocumentTotals::subtotalOf and
 * WideAmount are held to the same rules: one currency per total, and exact amounts beyond 64 bits.
 */
#include "appcontext.h"
#include "documenttotals.h"
#include "money.h"
#include "wideamount.h"

#include <QtTest>

#include <memory>

class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rounding_data();
    void rounding();
    void argumentTypes_data();
    void argumentTypes();
    void emptyCurrencyTakesLocaleSymbol_data();
    void emptyCurrencyTakesLocaleSymbol();
    void propertiesReadByMappers();

    void sumIsExactAndKeepsLeftCurrency();
    void sumsOfTwoScalesAreReported_data();
    void sumsOfTwoScalesAreReported();
    void sumBelongsToRightOperand();
    void differenceAndScaling();
    void compareIgnoresCurrency_data();
    void compareIgnoresCurrency();
    void largeRupiahSumsStayExact();
    void copyKeepsAmountAndCurrency_data();
    void copyKeepsAmountAndCurrency();

    void toString_data();
    void toString();
    void toStringUnderIndonesianLocale();
    void textsLeaveTheLanguageShown_data();
    void textsLeaveTheLanguageShown();
    void toStringWithDecimals_data();
    void toStringWithDecimals();

    void fromString_data();
    void fromString();
    void wideAmountsExactly_data();
    void wideAmountsExactly();

private:
    // Money takes its locale from AppContext rather than from QLocale's default;
    // textsLeaveTheLanguageShown relies on the two staying apart.
    static void setLocale(const QString &name) { AppContext::instance()->setLocale(name); }
};

void TestMoney::init()
{
    // Several tests switch to id_ID or to no locale, so each test starts from the same place.
    setLocale(QStringLiteral("en_US"));
}

void TestMoney::rounding_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<double>("major");
    QTest::addColumn<int>("decimals");

    // The raw amount is the amount times 10 to the number of decimals, rounded: 7.5 × 100 = 750.
    QTest::newRow("7.5 dollars") << 7.5 << "$" << qint64(750) << 7.5 << 2;
    QTest::newRow("half cent rounds up") << 0.125 << "$" << qint64(13) << 0.13 << 2;
    // Halves go toward positive infinity: −12.5 cents becomes −12, not −13.
    QTest::newRow("negative half cent rounds up") << -0.125 << "$" << qint64(-12) << -0.12 << 2;
    // 7.555 is not exact as a double, yet it still rounds to 756 rather than falling to 755.
    QTest::newRow("7.555") << 7.555 << "USD" << qint64(756) << 7.56 << 2;
    // Rupiah has no decimals: 150.4 rounds to 150 whole units.
    QTest::newRow("Rp below half") << 150.4 << "Rp" << qint64(150) << 150.0 << 0;
    QTest::newRow("Rp half") << 150.5 << "Rp" << qint64(151) << 151.0 << 0;
    // The scale is recognised in any letter case, while getCurrency gives back the symbol exactly
    // as it was passed.
    QTest::newRow("upper-case RP") << 150.5 << "RP" << qint64(151) << 151.0 << 0;
    QTest::newRow("lower-case rp") << 500.0 << "rp" << qint64(500) << 500.0 << 0;
}

void TestMoney::rounding()
{
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(qint64, raw);
    QFETCH(double, major);
    QFETCH(int, decimals);

    const Money money(nullptr, amount, currency);
    QCOMPARE(money.getRawAmount(), raw);
    QCOMPARE(money.getAmount(), major);
    QCOMPARE(money.getDecimals(), decimals);
    QCOMPARE(money.getCurrency(), currency);
}

void TestMoney::argumentTypes_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<qint64>("rawOfFloat");

    // Integers are whole units times the scale: 500 Rp is raw 500 and $500 is raw 50000. 7.5f
    // rounds to 8 Rp or to 750 cents.
    QTest::newRow("Rp") << "Rp" << qint64(500) << qint64(8);
    QTest::newRow("dollar") << "$" << qint64(50000) << qint64(750);
}

void TestMoney::argumentTypes()
{
    QFETCH(QString, currency);
    QFETCH(qint64, raw);
    QFETCH(qint64, rawOfFloat);

    QCOMPARE(Money(nullptr, 500, currency).getRawAmount(), raw);
    // Wider integers take the same path instead of being ambiguous.
    QCOMPARE(Money(nullptr, qint64(500), currency).getRawAmount(), raw);
    QCOMPARE(Money(nullptr, 500u, currency).getRawAmount(), raw);
    // 5,000,000,000 is 10^7 times 500, so the raw amount scales by 10^7 too, which is beyond 32
    // bits.
    QCOMPARE(Money(nullptr, qint64(5000000000), currency).getRawAmount(), raw * 10000000);
    // A float is an amount to round, not whole units.
    QCOMPARE(Money(nullptr, 7.5f, currency).getRawAmount(), rawOfFloat);
}

void TestMoney::emptyCurrencyTakesLocaleSymbol_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<double>("major");

    QTest::newRow("en_US") << "en_US"
                           << "$" << qint64(1250) << 12.5;
    // id_ID gives "Rp" and zero decimals, so 12.5 rounds up to 13.
    QTest::newRow("id_ID") << "id_ID"
                           << "Rp" << qint64(13) << 13.0;
    // With no locale the currency stays empty, yet two decimals apply: 12.5 becomes 1250.
    QTest::newRow("no locale") << ""
                               << "" << qint64(1250) << 12.5;
}

void TestMoney::emptyCurrencyTakesLocaleSymbol()
{
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(qint64, raw);
    QFETCH(double, major);

    setLocale(locale);
    const Money money(nullptr, 12.5, QString());
    QCOMPARE(money.getCurrency(), currency);
    QCOMPARE(money.getRawAmount(), raw);
    QCOMPARE(money.getAmount(), major);
}

void TestMoney::propertiesReadByMappers()
{
    const Money money(nullptr, 12.34, QStringLiteral("$"));
    // Mappers read the values through these Qt property names; Amount is read-only, so it cannot
    // be set through the property system.
    QCOMPARE(money.property("Amount").toDouble(), 12.34);
    QCOMPARE(money.property("Currency").toString(), QStringLiteral("$"));

    const QMetaObject *meta = money.metaObject();
    const QMetaProperty amount = meta->property(meta->indexOfProperty("Amount"));
    QVERIFY(amount.isReadable());
    QVERIFY(!amount.isWritable());
}

void TestMoney::sumIsExactAndKeepsLeftCurrency()
{
    const Money left(nullptr, 0.10, QStringLiteral("$"));
    // The sum becomes a child of right (see sumBelongsToRightOperand) and is deleted together with
    // it when the test ends.
    auto right = std::make_unique<Money>(nullptr, 0.20, QStringLiteral("USD"));

    Money *sum = left + right.get();
    QVERIFY(sum);
    // 10 + 20 cents is exactly 30, with no binary error as in 0.1 + 0.2 in doubles.
    QCOMPARE(sum->getRawAmount(), qint64(30));
    QCOMPARE(sum->getAmount(), 0.30);
    // "$" and "USD" share a scale, and the sum takes the symbol of the left operand.
    QCOMPARE(sum->getCurrency(), QStringLiteral("$"));
    // Operands stay as they were.
    QCOMPARE(left.getRawAmount(), qint64(10));
    QCOMPARE(right->getRawAmount(), qint64(20));
    QVERIFY(!(left + nullptr));
}

void TestMoney::sumsOfTwoScalesAreReported_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("added");
    QTest::newRow("dollars and rupiah") << "$"
                                        << "Rp" << false;
    QTest::newRow("rupiah and dollars") << "Rp"
                                        << "$" << false;
    QTest::newRow("two symbols of cents") << "$"
                                          << "USD" << true;
    QTest::newRow("one currency") << "Rp"
                                  << "Rp" << true;
}

// Minor units of two scales never add up: 35,000.00 dollars and 20,000
// rupiah are no 35,200 of either. The sum says so instead.
void TestMoney::sumsOfTwoScalesAreReported()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, added);
    // The same 35000 whole units are raw 3,500,000 as dollars but raw 35000 as rupiah.
    auto a = std::make_unique<Money>(nullptr, 35000, first);
    auto b = std::make_unique<Money>(nullptr, 20000, second);
    // addable asks for the same scale, not for the same symbol, as the "$" and "USD" row shows.
    QCOMPARE(Money::addable(a.get(), b.get()), added);
    // These are declared after a and b, so they are destroyed first; a deleted QObject leaves its
    // parent, so b does not delete them a second time.
    std::unique_ptr<Money> sum(*a + b.get());
    std::unique_ptr<Money> difference(*a - b.get());
    QCOMPARE(sum != nullptr, added);
    QCOMPARE(difference != nullptr, added);
    if (added) {
        QCOMPARE(sum->getRawAmount(), a->getRawAmount() + b->getRawAmount());
        QCOMPARE(sum->getCurrency(), first);
    }

    // A total of lines takes their currency; lines of two scales make none.
    QString error;
    // The null line in the middle is skipped, so the total is a + b.
    std::unique_ptr<Money> total(DocumentTotals::subtotalOf({a.get(), nullptr, b.get()}, QString(), &error));
    QCOMPARE(total != nullptr, added);
    if (added) {
        QCOMPARE(total->getRawAmount(), a->getRawAmount() + b->getRawAmount());
        QCOMPARE(total->getCurrency(), first);
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(error,
                 QStringLiteral("Amounts in %1 and in %2 are not added up: they are of two currencies. A "
                                "restaurant keeps one currency; its amounts are all in that of its locale.")
                     .arg(first, second));
    }
    // Without a line, zero in the currency asked for.
    std::unique_ptr<Money> none(DocumentTotals::subtotalOf({}, QStringLiteral("Rp")));
    // Even with no lines there is an object, zero in the currency that was asked for.
    QCOMPARE(none->getCurrency(), QStringLiteral("Rp"));
    QCOMPARE(none->getRawAmount(), qint64(0));
}

void TestMoney::sumBelongsToRightOperand()
{
    const Money left(nullptr, 1.0, QStringLiteral("$"));
    auto right = std::make_unique<Money>(nullptr, 2.0, QStringLiteral("$"));
    QPointer<Money> sum = left + right.get();
    QPointer<Money> difference = left - right.get();
    // A sum or a difference is owned by the right operand, so resetting right deletes both, as the
    // QPointers show.
    QCOMPARE(sum->parent(), right.get());
    right.reset();
    QVERIFY(sum.isNull());
    QVERIFY(difference.isNull());
}

void TestMoney::differenceAndScaling()
{
    const Money price(nullptr, 10.00, QStringLiteral("$"));
    auto paid = std::make_unique<Money>(nullptr, 12.35, QStringLiteral("$"));

    Money *change = price - paid.get();
    // Left minus right: 10.00 − 12.35 = −2.35, so raw −235.
    QCOMPARE(change->getRawAmount(), qint64(-235));

    // One rounding per product, halves up: 10.00 * 0.0125 = 0.125 -> 0.13.
    std::unique_ptr<Money> tax(price * 0.0125);
    QCOMPARE(tax->getRawAmount(), qint64(13));
    // Products have no parent, unlike sums, so the unique_ptr is their only owner.
    QVERIFY(!tax->parent());

    std::unique_ptr<Money> third(price / 3.0);
    // 1000 cents / 3 = 333.33…, rounded to 333 in the same "$".
    QCOMPARE(third->getRawAmount(), qint64(333));
    QCOMPARE(third->getCurrency(), QStringLiteral("$"));
    // Division by zero gives null instead of an amount.
    QVERIFY(!(price / 0.0));
}

void TestMoney::compareIgnoresCurrency_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<QString>("leftCurrency");
    QTest::addColumn<double>("right");
    QTest::addColumn<QString>("rightCurrency");
    QTest::addColumn<int>("result");

    // Only raw units count: $5.00 is raw 500 and 5 Rp is raw 5, so left is greater.
    QTest::newRow("5.00 $ vs 5 Rp") << 5.0 << "$" << 5.0 << "Rp" << 1;
    QTest::newRow("5 Rp vs 5.00 $") << 5.0 << "Rp" << 5.0 << "$" << -1;
    // 500 Rp and $5.00 are both raw 500 and compare as equal.
    QTest::newRow("500 Rp vs 5.00 $") << 500.0 << "Rp" << 5.0 << "$" << 0;
    QTest::newRow("same currency below") << 1.99 << "$" << 2.0 << "$" << -1;
}

void TestMoney::compareIgnoresCurrency()
{
    QFETCH(double, left);
    QFETCH(QString, leftCurrency);
    QFETCH(double, right);
    QFETCH(QString, rightCurrency);
    QFETCH(int, result);

    const Money a(nullptr, left, leftCurrency);
    Money b(nullptr, right, rightCurrency);
    QCOMPARE(a.compare(&b), result);
    // The operators follow the sign of compare().
    QCOMPARE(a > &b, result > 0);
    QCOMPARE(a >= &b, result >= 0);
}

void TestMoney::largeRupiahSumsStayExact()
{
    // A month of takings in rupiah passes 2^31.
    const qint64 daily = 2147483647;
    std::unique_ptr<Money> total(Money::fromRaw(0, QStringLiteral("Rp")));
    for (int day = 0; day < 31; ++day) {
        auto takings = std::make_unique<Money>(nullptr, qint64(daily), QStringLiteral("Rp"));
        // Each new sum is a child of takings; setParent(nullptr) on the next line keeps it alive
        // when takings is deleted at the end of the round.
        total.reset(*total + takings.get());
        total->setParent(nullptr);
    }
    // 2,147,483,647 × 31 = 66,571,993,057, which holds in qint64 but not in 32 bits.
    QCOMPARE(total->getRawAmount(), daily * 31);
    QCOMPARE(total->toString(), QStringLiteral("66,571,993,057"));

    // 12345678901.0 is exact as a double, so the raw amount is exact as well.
    const Money big(nullptr, 12345678901.0, QStringLiteral("Rp"));
    QCOMPARE(big.getRawAmount(), qint64(12345678901));
    QCOMPARE(big.toString(), QStringLiteral("12,345,678,901"));
    QCOMPARE(big.property("Amount").toDouble(), 12345678901.0);

    // The minimum qint64 in cents; its absolute text is right even though
    // 9,223,372,036,854,775,808 does not fit in a qint64.
    std::unique_ptr<Money> huge(Money::fromRaw(std::numeric_limits<qint64>::min(), QStringLiteral("$")));
    QCOMPARE(huge->toString(), QStringLiteral("-92,233,720,368,547,758.08"));
    QCOMPARE(huge->toAbsString(), QStringLiteral("92,233,720,368,547,758.08"));
}

void TestMoney::toString_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("absText");

    // 123456750 cents is 1,234,567.50; toString drops the trailing zero, giving ".5".
    QTest::newRow("fraction and groups") << qint64(123456750) << "$"
                                         << "1,234,567.5"
                                         << "1,234,567.5";
    // 150000 cents is 1,500.00, shown without any decimals at all.
    QTest::newRow("no trailing zeros") << qint64(150000) << "$"
                                       << "1,500"
                                       << "1,500";
    QTest::newRow("negative") << qint64(-250) << "$"
                              << "-2.5"
                              << "2.5";
    // Under one unit the leading zero stays: −5 cents gives "-0.05".
    QTest::newRow("below one") << qint64(-5) << "$"
                               << "-0.05"
                               << "0.05";
    QTest::newRow("zero") << qint64(0) << "$"
                          << "0"
                          << "0";
    QTest::newRow("rupiah") << qint64(-1500000) << "Rp"
                            << "-1,500,000"
                            << "1,500,000";
    QTest::newRow("beyond ten digits") << qint64(123456789012345) << "$"
                                       << "1,234,567,890,123.45"
                                       << "1,234,567,890,123.45";
}

void TestMoney::toString()
{
    QFETCH(qint64, raw);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    QFETCH(QString, absText);

    std::unique_ptr<Money> money(Money::fromRaw(raw, currency));
    QCOMPARE(money->toString(), text);
    QCOMPARE(money->toAbsString(), absText);
}

void TestMoney::toStringUnderIndonesianLocale()
{
    // Made while en_US is in effect; it is formatted only after the switch.
    std::unique_ptr<Money> money(Money::fromRaw(123456750, QStringLiteral("$")));
    // The locale of the moment of formatting counts, not that of construction.
    setLocale(QStringLiteral("id_ID"));
    // id_ID groups with '.' and separates decimals with ','.
    QCOMPARE(money->toString(), QStringLiteral("1.234.567,5"));
}

void TestMoney::textsLeaveTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("configured");
    QTest::newRow("Indonesian screens, dollars") << "id"
                                                 << "en_US";
    QTest::newRow("English screens, rupiah") << "en"
                                             << "id_ID";
}

// Qt's default locale is the language the screens show (the date edits of
// the forms name their months with it); writing an amount, as a bill or a
// message does, leaves it alone.
void TestMoney::textsLeaveTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, configured);
    // Qt's default locale is saved and put back before the checks, so a failing check cannot leave
    // it changed.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    setLocale(configured);
    // The empty currency takes the symbol of the locale set just above.
    const std::unique_ptr<Money> money(Money::fromRaw(-400000, QString()));
    const QString texts = money->toString() + money->toAbsString() + money->toStringWithDecimals()
        + money->toAbsStringWithDecimals() + money->toCurrencyString(QLocale(configured));
    // Read before restoring, which is the state the text calls left behind.
    const QString shown = QLocale().name();
    QLocale::setDefault(before);
    QVERIFY(!texts.isEmpty());
    QCOMPARE(shown, QLocale(language).name());
}

void TestMoney::toStringWithDecimals_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("absText");
    // Unlike toString, all decimals of the scale show: 850 cents gives "8.50" instead of "8.5".
    QTest::newRow("a half") << qint64(850) << "$"
                            << "en_US"
                            << "8.50"
                            << "8.50";
    QTest::newRow("whole dollars") << qint64(1700) << "USD"
                                   << "en_US"
                                   << "17.00"
                                   << "17.00";
    QTest::newRow("cents") << qint64(-5) << "$"
                           << "en_US"
                           << "-0.05"
                           << "0.05";
    QTest::newRow("zero dollars") << qint64(0) << "$"
                                  << "en_US"
                                  << "0.00"
                                  << "0.00";
    // A scale without decimals gives the same text as toString.
    QTest::newRow("rupiah has none") << qint64(-1500000) << "Rp"
                                     << "en_US"
                                     << "-1,500,000"
                                     << "1,500,000";
    QTest::newRow("zero rupiah") << qint64(0) << "Rp"
                                 << "id_ID"
                                 << "0"
                                 << "0";
    QTest::newRow("Indonesian digits") << qint64(123456700) << "$"
                                       << "id_ID"
                                       << "1.234.567,00"
                                       << "1.234.567,00";
}

void TestMoney::toStringWithDecimals()
{
    QFETCH(qint64, raw);
    QFETCH(QString, currency);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, absText);
    setLocale(locale);
    std::unique_ptr<Money> money(Money::fromRaw(raw, currency));
    QCOMPARE(money->toStringWithDecimals(), text);
    QCOMPARE(money->toAbsStringWithDecimals(), absText);
}

void TestMoney::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("raw");

    // 12.5 Rp rounds up to 13, as the constructor rounds.
    QTest::newRow("rupiah rounds") << "Rp 12.5" << true << "Rp" << qint64(13);
    QTest::newRow("dollars") << "$ 7.55" << true << "$" << qint64(755);
    // −0.125 dollars becomes −12 cents, halves going toward positive infinity.
    QTest::newRow("negative") << "USD -0.125" << true << "USD" << qint64(-12);
    // The amount is read with '.' as its decimal point, whatever locale is set, so "1,5" is
    // refused.
    QTest::newRow("C notation only") << "$ 1,5" << false << "" << qint64(0);
    // Currency and amount must be split by exactly one blank: none, two, or a third part are all
    // refused.
    QTest::newRow("no blank") << "Rp12.5" << false << "" << qint64(0);
    QTest::newRow("two blanks") << "Rp  12.5" << false << "" << qint64(0);
    QTest::newRow("three parts") << "Rp 12 5" << false << "" << qint64(0);
    QTest::newRow("not a number") << "Rp abc" << false << "" << qint64(0);
    QTest::newRow("empty amount") << "Rp " << false << "" << qint64(0);
    // A number that parses but is infinite is refused as well.
    QTest::newRow("not finite") << "$ inf" << false << "" << qint64(0);
    QTest::newRow("empty") << "" << false << "" << qint64(0);
}

void TestMoney::fromString()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, currency);
    QFETCH(qint64, raw);

    std::unique_ptr<Money> money(Money::fromString(text));
    QCOMPARE(money != nullptr, valid);
    if (!valid)
        return;
    QCOMPARE(money->getCurrency(), currency);
    QCOMPARE(money->getRawAmount(), raw);
    // A parsed amount has no parent; the caller owns it.
    QVERIFY(!money->parent());
}

void TestMoney::wideAmountsExactly_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("shown");
    // One cent beyond the largest qint64 count of cents, which ends in .07.
    QTest::newRow("just beyond 64 bits of cents") << "92233720368547758.08"
                                                  << "$" << true << "92,233,720,368,547,758.08";
    // The text always carries both decimals of the scale, even with no fraction.
    QTest::newRow("a hundred quintillion") << "100000000000000000000"
                                           << "$" << true << "100,000,000,000,000,000,000.00";
    QTest::newRow("a half goes up") << "0.125"
                                    << "$" << true << "0.13";
    QTest::newRow("a negative half goes up too") << "-0.125"
                                                 << "$" << true << "-0.12";
    // The digits beyond the cent are read as text, so the row of 9s never rises to a half.
    QTest::newRow("less than a half goes down") << "2.00499999999999999"
                                                << "$" << true << "2.00";
    // A half cent carries through every 9 into a new leading digit.
    QTest::newRow("a half that carries") << "999999999999999999.995"
                                         << "$" << true << "1,000,000,000,000,000,000.00";
    // Rupiah has no decimals: 1000.5 rounds up to 1,001.
    QTest::newRow("rupiah have no decimals") << "1000.5"
                                             << "Rp" << true << "1,001";
    QTest::newRow("an integer") << "-42"
                                << "Rp" << true << "-42";
    QTest::newRow("no number") << "abc"
                               << "$" << false << "";
    // Exponent notation is not read as an amount.
    QTest::newRow("an exponent") << "1e5"
                                 << "$" << false << "";
}

// Sums beyond what a Money holds, read from the server's text and shown to
// the minor unit, rounded as Money rounds.
void TestMoney::wideAmountsExactly()
{
    QFETCH(QString, stored);
    QFETCH(QString, currency);
    QFETCH(bool, read);
    QFETCH(QString, shown);
    WideAmount::Units units = 0;
    QCOMPARE(WideAmount::fromStored(stored, currency, &units), read);
    if (read)
        QCOMPARE(WideAmount::text(units, currency), shown);
}

void TestMoney::copyKeepsAmountAndCurrency_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::newRow("rupiah") << 30000.0 << "Rp";
    QTest::newRow("two decimals") << 12.35 << "$";
    QTest::newRow("negative") << -7.5 << "$";
}

void TestMoney::copyKeepsAmountAndCurrency()
{
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QObject owner;
    const Money original(nullptr, amount, currency);
    // The copy is a distinct object owned by owner, which deletes it when it goes out of scope.
    Money *copy = Money::copyOf(&original, &owner);
    QVERIFY(copy && copy != &original);
    QCOMPARE(copy->parent(), &owner);
    QCOMPARE(copy->getRawAmount(), original.getRawAmount());
    QCOMPARE(copy->getCurrency(), currency);
    QVERIFY(!Money::copyOf(nullptr, &owner));
}

// No widgets are used here, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
