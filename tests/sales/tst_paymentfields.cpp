/*
 * Tests the payment arithmetic shared by sale forms and the cash-account picker, with no real form
 * around them. A PaymentBlock builds the money and percentage edits that a SalePaymentFields
 * drives and gives it a subtotal. Each test then acts as the cashier: it sets text, calls
 * percentFinished or amountFinished, then recalculate, and reads the results back from the edits
 * or from an Invoice filled by writeTo. Refusals are gathered by an ErrorSink handed to validate
 * and compared as message text, in English unless a ShownLanguage loads another language. One
 * database and its sales tables, built in initTestCase, serve every test in the class.
 */
#include "appnumberedit.h"
#include "banktextbox.h"
#include "cashaccountchoice.h"
#include "entitybank.h"
#include "entitymember.h"
#include "hyxdialog.h"
#include "invoice.h"
#include "money.h"
#include "moneyedit.h"
#include "salepaymentfields.h"
#include "salesfixture.h"
#include "shownlanguage.h"
#include "testdatabase.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The payment block of a sale form, without the form around it.
struct PaymentBlock
{
    // Declared first, so it is destroyed last: fields goes before it and never outlives the edits
    // that host owns and deletes.
    QWidget host;
    SalePaymentFields::Widgets w;
    std::unique_ptr<SalePaymentFields> fields;

    // Every edit is parented to host. The two texts given to setNetDueTexts are the labels the
    // tests expect on netDueLabel: one for a net due of zero or more, the other for a negative
    // one.
    PaymentBlock()
    {
        w.subTotal = new MoneyEdit(&host);
        w.discPerc = new AppNumberEdit(&host);
        w.discount = new MoneyEdit(&host);
        w.taxPerc = new AppNumberEdit(&host);
        w.tax = new MoneyEdit(&host);
        w.servicePerc = new AppNumberEdit(&host);
        w.service = new MoneyEdit(&host);
        w.grandTotal = new MoneyEdit(&host);
        w.grandTotalLarge = new MoneyEdit(&host);
        w.paid = new MoneyEdit(&host);
        w.credit = new MoneyEdit(&host);
        w.netDue = new MoneyEdit(&host);
        w.netDueLabel = new QLabel(&host);
        fields = std::make_unique<SalePaymentFields>(w, nullptr);
        fields->setNetDueTexts(QStringLiteral("Change :"), QStringLiteral("Less :"));
    }

    // Sets the subtotal from a single temporary line of the given amount; the pair's second entry
    // is null.
    void setSubtotal(double amount)
    {
        Money line(nullptr, amount, QString());
        fields->setSubtotal({&line, nullptr});
    }

    // A field that holds no Money reads as 0, so an emptied or refused field compares as zero.
    static double amount(MoneyEdit *field) { return field->getMoney() ? field->getMoney()->getAmount() : 0.0; }
};

// A form that only collects what the account check files.
class ErrorSink : public HYXDialog
{
public:
    // Accepts everything and holds no entity; only errors(), filled by the validate calls under
    // test, matters.
    bool validate() override { return true; }
    HYXEntity *getEntity() override { return nullptr; }
    void setEntity(HYXEntity *) override { }
    // Flattens every field's list of messages into one list. With several fields in error the
    // order would follow errors()' iteration, so the tests compare at most one message.
    QStringList messages() const
    {
        QStringList all;
        for (const QStringList &list : errors())
            all << list;
        return all;
    }
};

} // namespace

// The payment arithmetic every sale form shares, and the cash account
// choice every payment form shares.
class TestPaymentFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests: the modules are registered and one fresh database with the sales
    // tables is shared by every test in the class.
    void initTestCase()
    {
        SalesFixture::registerModules();
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(SalesFixture::createTables());
    }

    void totalsFromPercentages_data()
    {
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("discPerc");
        QTest::addColumn<double>("taxPerc");
        QTest::addColumn<double>("servicePerc");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("credit");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("label");
        // Discount, tax and service are each a percentage of the subtotal: 150000 − 15000 + 15000
        // + 7500 = 157500. Net due is paid plus credit minus the total: 200000 − 157500 = 42500.
        QTest::newRow("change") << 150000.0 << 10.0 << 10.0 << 5.0 << 200000.0 << 0.0 << 157500.0 << 42500.0
                                << "Change :";
        // 100000 + 50000 − 157500 = −7500, a negative net shown under the Less label.
        QTest::newRow("less with credit")
            << 150000.0 << 10.0 << 10.0 << 5.0 << 100000.0 << 50000.0 << 157500.0 << -7500.0 << "Less :";
        // A net of exactly 0 still takes the Change label.
        QTest::newRow("exact is change") << 150000.0 << 10.0 << 10.0 << 5.0 << 157500.0 << 0.0 << 157500.0 << 0.0
                                         << "Change :";
        // The fixture's rupiah has no minor unit: 10 % of 5 is half a rupiah,
        // which goes up to a whole one.
        QTest::newRow("half a minor unit goes up")
            << 5.0 << 10.0 << 0.0 << 0.0 << 0.0 << 0.0 << 4.0 << -4.0 << "Less :";
    }

    // Sets each percentage and finishes its box, then enters paid and credit and recalculates
    // once; grandTotal and grandTotalLarge must agree.
    void totalsFromPercentages()
    {
        QFETCH(double, subtotal);
        QFETCH(double, discPerc);
        QFETCH(double, taxPerc);
        QFETCH(double, servicePerc);
        PaymentBlock b;
        b.setSubtotal(subtotal);
        b.w.discPerc->setValue(discPerc);
        b.fields->percentFinished(b.w.discPerc);
        b.w.taxPerc->setValue(taxPerc);
        b.fields->percentFinished(b.w.taxPerc);
        b.w.servicePerc->setValue(servicePerc);
        b.fields->percentFinished(b.w.servicePerc);
        QFETCH(double, paid);
        QFETCH(double, credit);
        b.w.paid->setValue(paid);
        b.w.credit->setValue(credit);
        b.fields->recalculate();

        QTEST(PaymentBlock::amount(b.w.grandTotal), "total");
        QTEST(PaymentBlock::amount(b.w.grandTotalLarge), "total");
        QTEST(PaymentBlock::amount(b.w.netDue), "net");
        QTEST(b.w.netDueLabel->text(), "label");
    }

    void percentOfAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("percent");
        // Percentages keep three decimals, rounded: 1 of 3 is 33.3333 %, giving 33.333, and 2 of 3
        // is 66.6667 %, rounded up to 66.667.
        QTest::newRow("a third") << 1.0 << 3.0 << 33.333;
        QTest::newRow("two thirds") << 2.0 << 3.0 << 66.667;
        QTest::newRow("exact") << 12.5 << 100.0 << 12.5;
        // 1.79 of 12345 is about 0.0145 %, which rounds up to 0.015.
        QTest::newRow("remainder above 0.49 goes up") << 1.79 << 12345.0 << 0.015;
        QTest::newRow("counter example") << 10000.0 << 120000.0 << 8.333;
        // A zero subtotal gives 0 % rather than a division by zero.
        QTest::newRow("no subtotal") << 10.0 << 0.0 << 0.0;
    }

    void percentOfAmount()
    {
        QFETCH(double, amount);
        QFETCH(double, subtotal);
        QFETCH(double, percent);
        // percentOf is checked on its own for every row. Only rows with a whole amount then go
        // through the fields, because the block's rupiah cannot hold fractions such as 12.5 or
        // 1.79.
        QCOMPARE(Invoice::percentOf(amount, subtotal), percent);

        // Through the fields, where the rupiah holds the amount exactly: the
        // amount leaves its percentage behind.
        if (amount != std::floor(amount))
            return;
        // A discount given as an amount sets the percentage. For example, 1 off 3 gives 33.333 %
        // and a grand total of 2.
        PaymentBlock b;
        b.setSubtotal(subtotal);
        b.w.discount->setValue(amount);
        b.fields->amountFinished(b.w.discount);
        QCOMPARE(b.w.discPerc->value(), percent);
        QCOMPARE(PaymentBlock::amount(b.w.grandTotal), subtotal - amount);
    }

    // Minor units differ between currencies (the rupiah has none): lines
    // priced in another currency than the configured one add up in theirs,
    // and what is typed is read in the lines' currency; lines of two
    // currencies make no subtotal, and the form is not saved with them.
    void linesInAnotherCurrency()
    {
        // Two dollar lines add up in their own currency: 12.5 + 30000 = 30012.5. The 30020 typed
        // as paid is read as dollars, leaving 7.5 in change.
        PaymentBlock b;
        Money first(nullptr, 12.5, QStringLiteral("$"));
        Money second(nullptr, 30000, QStringLiteral("$"));
        b.fields->setSubtotal({&first, &second});
        QCOMPARE(b.w.subTotal->getMoney()->getCurrency(), QStringLiteral("$"));
        QCOMPARE(PaymentBlock::amount(b.w.subTotal), 30012.5);
        b.w.paid->setText(QStringLiteral("30020"));
        b.fields->recalculate();
        QCOMPARE(PaymentBlock::amount(b.w.grandTotal), 30012.5);
        QCOMPARE(PaymentBlock::amount(b.w.netDue), 7.5);

        // writeTo stores the net due with the opposite sign, −7.5 here: on the invoice, change is
        // negative and an amount still owed is positive.
        Invoice invoice;
        b.fields->writeTo(&invoice);
        QCOMPARE(invoice.getAmountPaid()->getCurrency(), QStringLiteral("$"));
        QCOMPARE(invoice.getAmountPaid()->getAmount(), 30020.0);
        QCOMPARE(invoice.getNetDue()->getAmount(), -7.5);

        // Mixing a dollar line with a rupiah line blanks the subtotal, and validate files the
        // two-currency refusal.
        Money rupiah(nullptr, 30000, QStringLiteral("Rp"));
        b.fields->setSubtotal({&first, &rupiah});
        QCOMPARE(b.w.subTotal->text(), QString());
        ErrorSink form;
        b.fields->validate(&form);
        QCOMPARE(form.messages(),
                 QStringList {QStringLiteral("Amounts in $ and in Rp are not added up: they are of two currencies. A "
                                             "restaurant keeps one currency; its amounts are all in that of its "
                                             "locale.")});
    }

    void figuresFollowTheSubtotal_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("asPercentage");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("total");
        // 10 % or 10,000 given on a subtotal of 100,000, then the subtotal
        // becomes 300,000.
        QTest::newRow("discount as percentage") << "discount" << true << 10.0 << 30000.0 << 270000.0;
        // An amount stays fixed: 10000 of 300000 is 3.333 %, so the total is 300000 − 10000 =
        // 290000. Tax and service add it instead, giving 310000.
        QTest::newRow("discount as amount") << "discount" << false << 3.333 << 10000.0 << 290000.0;
        // A percentage follows the subtotal: 10 % of 300000 is 30000, added for tax and service,
        // giving 330000.
        QTest::newRow("tax as percentage") << "tax" << true << 10.0 << 30000.0 << 330000.0;
        QTest::newRow("tax as amount") << "tax" << false << 3.333 << 10000.0 << 310000.0;
        QTest::newRow("service as percentage") << "service" << true << 10.0 << 30000.0 << 330000.0;
        QTest::newRow("service as amount") << "service" << false << 3.333 << 10000.0 << 310000.0;
    }

    // The lines change after a figure was given: what was given stays, the
    // other follows the new subtotal.
    void figuresFollowTheSubtotal()
    {
        // The same rows drive discount, tax and service by picking the percentage box and the
        // amount box of the named figure.
        QFETCH(QString, field);
        QFETCH(bool, asPercentage);
        PaymentBlock b;
        AppNumberEdit *percent = field == QLatin1String("discount") ? b.w.discPerc
            : field == QLatin1String("tax")                         ? b.w.taxPerc
                                                                    : b.w.servicePerc;
        MoneyEdit *amount = field == QLatin1String("discount") ? b.w.discount
            : field == QLatin1String("tax")                    ? b.w.tax
                                                               : b.w.service;
        // Whichever box is finished, both boxes hold the figure before the subtotal changes: 10 %
        // of 100000 is 10000.
        b.setSubtotal(100000.0);
        if (asPercentage) {
            percent->setValue(10.0);
            b.fields->percentFinished(percent);
        } else {
            amount->setValue(10000.0);
            b.fields->amountFinished(amount);
        }
        QCOMPARE(PaymentBlock::amount(amount), 10000.0);
        QCOMPARE(percent->value(), 10.0);
        // After the new subtotal and a recalculate, the box that was given keeps its value and the
        // other is derived from 300000.
        b.setSubtotal(300000.0);
        b.fields->recalculate();
        QTEST(percent->value(), "percent");
        QTEST(PaymentBlock::amount(amount), "amount");
        QTEST(PaymentBlock::amount(b.w.grandTotal), "total");

        // Stored and shown again, the figure is still known by how it was given.
        Invoice invoice;
        // Filling a fresh block from the invoice and giving it a subtotal of 600000 shows whether
        // the invoice remembers how the figure was given. A percentage yields 10 % of 600000 =
        // 60000; an amount stays 10000.
        b.fields->writeTo(&invoice);
        PaymentBlock shown;
        shown.fields->fillFrom(&invoice);
        shown.setSubtotal(600000.0);
        QCOMPARE(PaymentBlock::amount(amount == b.w.discount  ? shown.w.discount
                                          : amount == b.w.tax ? shown.w.tax
                                                              : shown.w.service),
                 asPercentage ? 60000.0 : 10000.0);
    }

    void nonsenseFigures_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Percentage boxes accept only plain numbers from 0 to 100, both ends included. Exponent
        // notation and letters are refused with the same message as a number out of range.
        const QString discPerc = QStringLiteral("The discount percentage must be a number from 0 to 100");
        QTest::newRow("discount of 150 %") << "discPerc"
                                           << "150" << discPerc;
        QTest::newRow("discount percentage as exponent") << "discPerc"
                                                         << "1e1" << discPerc;
        QTest::newRow("discount percentage as letters") << "discPerc"
                                                        << "abc" << discPerc;
        QTest::newRow("discount of 100 %") << "discPerc"
                                           << "100" << QString();
        QTest::newRow("tax of -10 %") << "taxPerc"
                                      << "-10" << QStringLiteral("The tax percentage must be a number from 0 to 100");
        QTest::newRow("service of 101 %")
            << "servicePerc"
            << "101" << QStringLiteral("The service percentage must be a number from 0 to 100");
        QTest::newRow("no percentage") << "taxPerc"
                                       << "0" << QString();
        // With a subtotal of 150000 the discount may equal the subtotal but not exceed it by one.
        QTest::newRow("discount above the subtotal")
            << "discount"
            << "150001" << QStringLiteral("The discount cannot be more than the subtotal");
        QTest::newRow("the whole subtotal off") << "discount"
                                                << "150000" << QString();
        QTest::newRow("negative discount") << "discount"
                                           << "-1" << QStringLiteral("The discount must be an amount of 0 or more");
        QTest::newRow("negative tax") << "tax"
                                      << "-10000" << QStringLiteral("The tax must be an amount of 0 or more");
        // Text that is no amount is refused saying so, quoted and named.
        QTest::newRow("tax as letters") << "tax"
                                        << "abc"
                                        << QStringLiteral("The tax must be an amount such as 1.234.567; \"abc\" is no "
                                                          "amount.");
        QTest::newRow("negative service") << "service"
                                          << "-5" << QStringLiteral("The service must be an amount of 0 or more");
        // Amounts are read with dots for grouping and a comma for decimals, so English notation is
        // refused as text that is no amount.
        const QString paid = QStringLiteral("The amount paid must be an amount of 0 or more");
        QTest::newRow("negative paid") << "paid"
                                       << "-50000" << paid;
        QTest::newRow("paid as exponent")
            << "paid"
            << "2e5" << QStringLiteral("The amount paid must be an amount such as 1.234.567; \"2e5\" is no amount.");
        QTest::newRow("paid in English") << "paid"
                                         << "1,234.56"
                                         << QStringLiteral("The amount paid must be an amount such as 1.234.567; "
                                                           "\"1,234.56\" is no amount.");
        // Rupiah have no smaller unit: never rounded to another amount.
        QTest::newRow("paid finer than a rupiah")
            << "paid"
            << "1.234.567,89" << QStringLiteral("The amount paid must be an amount in steps of 1, not 1.234.567,89.");
        // A typed zero and an emptied box are both accepted as nothing, with no message.
        QTest::newRow("paid nothing") << "paid"
                                      << "0" << QString();
        QTest::newRow("negative credit") << "credit"
                                         << "-1"
                                         << QStringLiteral("The other applied credit must be an amount of 0 or more");
        QTest::newRow("credit as letters")
            << "credit"
            << "abc"
            << QStringLiteral("The other applied credit must be an amount such as 1.234.567; \"abc\" is no amount.");
        QTest::newRow("emptied paid is nothing paid") << "paid"
                                                      << "" << QString();
        // One rupiah beyond the largest amount: the refusal says how large
        // one may be.
        const QString beyond =
            QStringLiteral(" must be an amount of at most 1.000.000.000.000.000, not 1000000000000001.");
        // The largest amount is 1.000.000.000.000.000, so one rupiah more is the first amount
        // refused, in each money box tried.
        QTest::newRow("paid beyond the largest") << "paid"
                                                 << "1000000000000001" << QStringLiteral("The amount paid") + beyond;
        QTest::newRow("credit beyond the largest")
            << "credit"
            << "1000000000000001" << QStringLiteral("The other applied credit") + beyond;
        QTest::newRow("service beyond the largest") << "service"
                                                    << "1000000000000001" << QStringLiteral("The service") + beyond;
        QTest::newRow("discount beyond the largest") << "discount"
                                                     << "1000000000000001" << QStringLiteral("The discount") + beyond;
    }

    // Only the language changes between rows; the typed text and the box stay the same.
    void beyondTheLargestNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << "en"
                                 << "The amount paid must be an amount of at most 1.000.000.000.000.000, not "
                                    "1000000000000001.";
        QTest::newRow("Indonesian") << "id"
                                    << "Jumlah yang dibayar harus jumlah paling banyak 1.000.000.000.000.000, bukan "
                                       "1000000000000001.";
    }

    // The refusal of an amount beyond the largest names the field and the
    // largest amount in the language shown.
    void beyondTheLargestNamed()
    {
        // The language is loaded before the block exists, and the message is expected in that
        // language.
        QFETCH(QString, language);
        QFETCH(QString, message);
        const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
        QVERIFY(shown.loaded());
        PaymentBlock b;
        b.setSubtotal(150000.0);
        b.w.paid->setText(QStringLiteral("1000000000000001"));
        b.fields->recalculate();
        ErrorSink form;
        b.fields->validate(&form);
        QCOMPARE(form.messages(), QStringList {message});
        // The refusal is filed against the paid box itself.
        QVERIFY(form.errors().contains(b.w.paid));
    }

    void unreadableAmountNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("English: no amount") << "en"
                                            << "1,234.56"
                                            << "The amount paid must be an amount such as 1.234.567; \"1,234.56\" is "
                                               "no amount.";
        QTest::newRow("Indonesian: no amount") << "id"
                                               << "abc"
                                               << "Jumlah yang dibayar harus berupa jumlah seperti 1.234.567; \"abc\" "
                                                  "bukan jumlah.";
        QTest::newRow("English: finer than a rupiah")
            << "en"
            << "1.234.567,89"
            << "The amount paid must be an amount in steps of 1, not 1.234.567,89.";
        QTest::newRow("Indonesian: finer than a rupiah")
            << "id"
            << "1.234.567,89"
            << "Jumlah yang dibayar harus jumlah dengan kelipatan 1, bukan 1.234.567,89.";
    }

    // Text that is no amount is refused as such, quoted and named, and an
    // amount finer than a rupiah as the converter refuses it, in the
    // language shown; neither becomes an amount.
    void unreadableAmountNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
        QVERIFY(shown.loaded());
        PaymentBlock b;
        b.setSubtotal(150000.0);
        b.w.paid->setText(typed);
        b.fields->recalculate();
        ErrorSink form;
        b.fields->validate(&form);
        QCOMPARE(form.messages(), QStringList {message});
        QVERIFY(form.errors().contains(b.w.paid));
        // Refused text leaves no minor units behind, so nothing of it becomes an amount.
        QCOMPARE(b.w.paid->typedMinorUnits(), qint64(0));
    }

    // What the payment block refuses, each with its message on its field.
    void nonsenseFigures()
    {
        // Every row starts from a subtotal of 150000, so the discount limits are measured against
        // it.
        QFETCH(QString, field);
        QFETCH(QString, typed);
        PaymentBlock b;
        b.setSubtotal(150000.0);
        // Maps a row's name to its box; a name missing from the map gives null, which the check
        // below fails.
        const QHash<QString, QLineEdit *> fields {{QStringLiteral("discPerc"), b.w.discPerc},
                                                  {QStringLiteral("taxPerc"), b.w.taxPerc},
                                                  {QStringLiteral("servicePerc"), b.w.servicePerc},
                                                  {QStringLiteral("discount"), b.w.discount},
                                                  {QStringLiteral("tax"), b.w.tax},
                                                  {QStringLiteral("service"), b.w.service},
                                                  {QStringLiteral("paid"), b.w.paid},
                                                  {QStringLiteral("credit"), b.w.credit}};
        QLineEdit *edit = fields.value(field);
        QVERIFY(edit);
        edit->setText(typed);
        // Money boxes are finished as amounts and every other box as a percentage; recalculate
        // then runs as it would after any edit.
        if (auto *amount = qobject_cast<MoneyEdit *>(edit))
            b.fields->amountFinished(amount);
        else
            b.fields->percentFinished(qobject_cast<AppNumberEdit *>(edit));
        b.fields->recalculate();

        ErrorSink form;
        b.fields->validate(&form);
        QFETCH(QString, message);
        // An empty expected message means the text is accepted and nothing at all is filed.
        QCOMPARE(form.messages(), message.isEmpty() ? QStringList() : QStringList {message});
        // On the field the cashier typed in.
        if (!message.isEmpty())
            QVERIFY(form.errors().contains(edit));
    }

    void unreadableTextOutlivesItsNeighbour_data()
    {
        QTest::addColumn<bool>("percentTyped");
        QTest::addColumn<QString>("message");
        QTest::newRow("percentage, then Tab through the amount")
            << true << "The discount percentage must be a number from 0 to 100";
        QTest::newRow("amount, then Tab through the percentage")
            << false << "The discount must be an amount such as 1.234.567; \"abc\" is no amount.";
    }

    // Tabbing through the other box of a figure finishes that box too: it
    // must not write over the text the cashier left wrong, which would then
    // be stored as 0 without a word.
    void unreadableTextOutlivesItsNeighbour()
    {
        // A 10 % discount is set first, so the neighbouring box holds a derived figure (15000 or
        // 10 %) that finishing it could write back over the typed "abc".
        QFETCH(bool, percentTyped);
        PaymentBlock b;
        b.setSubtotal(150000.0);
        b.w.discPerc->setValue(10.0);
        b.fields->percentFinished(b.w.discPerc);
        QLineEdit *typed = percentTyped ? static_cast<QLineEdit *>(b.w.discPerc) : b.w.discount;
        typed->setText(QStringLiteral("abc"));
        // The box typed in is finished first and its neighbour second, the order a Tab through
        // both boxes gives.
        if (percentTyped) {
            b.fields->percentFinished(b.w.discPerc);
            b.fields->amountFinished(b.w.discount);
        } else {
            b.fields->amountFinished(b.w.discount);
            b.fields->percentFinished(b.w.discPerc);
        }
        b.fields->recalculate();
        // The wrong text survives both finishes and the recalculation, and only its own message is
        // filed, on its own box.
        QCOMPARE(typed->text(), QStringLiteral("abc"));
        ErrorSink form;
        b.fields->validate(&form);
        QFETCH(QString, message);
        QCOMPARE(form.messages(), QStringList {message});
        QVERIFY(form.errors().contains(typed));
    }

    void typingInPaidKeepsTheText_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("net");
        // Net due is paid minus the subtotal of 150000: 200000 − 150000 = 50000, and a lone 2
        // gives −149998.
        QTest::newRow("whole") << 0.0 << "200000" << 50000.0;
        QTest::newRow("grouped as shown") << 0.0 << "200.000,00" << 50000.0;
        QTest::newRow("half typed") << 0.0 << "2" << -149998.0;
        // Never the amount the field held before.
        QTest::newRow("no number yet is nothing paid") << 200000.0 << "-" << -150000.0;
        // An emptied box, like a lone minus sign, counts as 0 paid, not the 200000 held before, so
        // the net is −150000.
        QTest::newRow("emptied is nothing paid") << 200000.0 << "" << -150000.0;
    }

    // Recalculating while the cashier types the amount paid must not
    // rewrite what is being typed.
    void typingInPaidKeepsTheText()
    {
        // The first recalculate settles the held amount; the second runs with the cashier's
        // unfinished text still in the box.
        QFETCH(double, held);
        QFETCH(QString, typed);
        PaymentBlock b;
        b.setSubtotal(150000.0);
        b.w.paid->setValue(held);
        b.fields->recalculate();
        b.w.paid->setText(typed);
        b.fields->recalculate();
        QCOMPARE(b.w.paid->text(), typed);
        QTEST(PaymentBlock::amount(b.w.netDue), "net");
    }

    void memberDiscount_data()
    {
        QTest::addColumn<QDate>("expires");
        QTest::addColumn<bool>("applies");
        const QDate today = QDate::currentDate();
        // Expiry is inclusive: a member expiring today still gets the discount, while a member
        // with no expiry date never does.
        QTest::newRow("expires today") << today << true;
        QTest::newRow("expired yesterday") << today.addDays(-1) << false;
        QTest::newRow("next year") << today.addYears(1) << true;
        QTest::newRow("no expiry date") << QDate() << false;
    }

    void memberDiscount()
    {
        QFETCH(QDate, expires);
        QFETCH(bool, applies);
        EntityMember member;
        member.setExpiredDate(expires);
        member.setDiscountPercentage(7.5);
        // memberDiscountValid is judged against the date passed in, here today.
        QCOMPARE(SalePaymentFields::memberDiscountValid(&member, QDate::currentDate()), applies);

        PaymentBlock b;
        b.setSubtotal(1000.0);
        // A valid member's 7.5 % fills the percentage box: 7.5 % of 1000 is 75 off, leaving 925 to
        // pay. An invalid member leaves both boxes at 0.
        b.fields->applyMemberDiscount(&member);
        QCOMPARE(b.w.discPerc->value(), applies ? 7.5 : 0.0);
        // The member pays the discounted price at once.
        QCOMPARE(PaymentBlock::amount(b.w.discount), applies ? 75.0 : 0.0);
        if (applies)
            QCOMPARE(PaymentBlock::amount(b.w.grandTotal), 925.0);
        // A null member is never valid.
        QVERIFY(!SalePaymentFields::memberDiscountValid(nullptr, QDate::currentDate()));
    }

    void invoiceRoundTrip()
    {
        // 10 % of 150000 is 15000 off, leaving 135000 due; paid 100000 plus credit 20000 leaves
        // 15000 short.
        PaymentBlock b;
        b.setSubtotal(150000.0);
        b.w.discPerc->setValue(10.0);
        b.fields->percentFinished(b.w.discPerc);
        b.w.paid->setValue(100000.0);
        b.w.credit->setValue(20000.0);
        b.fields->recalculate();

        Invoice invoice;
        b.fields->writeTo(&invoice);
        QCOMPARE(invoice.getSubtotal()->getAmount(), 150000.0);
        QCOMPARE(invoice.getDiscountPerc(), 10.0);
        QCOMPARE(invoice.getDiscount()->getAmount(), 15000.0);
        QCOMPARE(invoice.getGrandTotal()->getAmount(), 135000.0);
        // What is still owed is positive, whatever sign the form shows.
        QCOMPARE(invoice.getNetDue()->getAmount(), 15000.0);
        // The form itself still shows the shortfall as −15000 under the Less label.
        QCOMPARE(PaymentBlock::amount(b.w.netDue), -15000.0);

        PaymentBlock shown;
        // A fresh block filled from the invoice shows the same figures, turns the stored 15000
        // back into −15000 with the Less label, and restores the 10 % discount.
        shown.fields->fillFrom(&invoice);
        QCOMPARE(PaymentBlock::amount(shown.w.grandTotal), 135000.0);
        QCOMPARE(PaymentBlock::amount(shown.w.grandTotalLarge), 135000.0);
        QCOMPARE(PaymentBlock::amount(shown.w.paid), 100000.0);
        QCOMPARE(PaymentBlock::amount(shown.w.credit), 20000.0);
        QCOMPARE(PaymentBlock::amount(shown.w.netDue), -15000.0);
        QCOMPARE(shown.w.netDueLabel->text(), QStringLiteral("Less :"));
        QCOMPARE(shown.w.discPerc->value(), 10.0);
    }

    void cashAccount_data()
    {
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        // Choosing cash on hand, with nothing stored, yields account 1010.
        QTest::newRow("cash on hand") << QString() << QString() << "1010" << QString();
        QTest::newRow("stored account") << "1010" << QString() << "1010" << QString();
        // An unknown stored code leaves no account and gives the plain select message. Text typed
        // over a choice is refused as not valid, and an emptied field gives the plain message
        // again.
        QTest::newRow("unknown stored code") << "9999" << QString() << QString() << "Please select a Cash Accounts";
        QTest::newRow("typed over the choice")
            << QString() << "1020" << QString() << "Please select a valid Cash Accounts";
        QTest::newRow("emptied") << QString() << "" << QString() << "Please select a Cash Accounts";
    }

    void cashAccount()
    {
        QFETCH(QString, storedCode);
        QFETCH(QString, typed);
        QWidget host;
        auto field = new QLineEdit(&host);
        auto name = new QLabel(&host);
        CashAccountChoice choice(field, name, nullptr);
        QSignalSpy changed(&choice, &CashAccountChoice::accountChanged);
        // A null storedCode means cash on hand; any other code goes through chooseByCode.
        if (storedCode.isNull())
            choice.chooseCashOnHand();
        else
            choice.chooseByCode(storedCode);
        // Each choice, whether cash on hand or by code, emits accountChanged exactly once.
        QCOMPARE(changed.count(), 1);
        // typed is null for rows that leave the field alone and empty for the row that clears it,
        // so isNull, not isEmpty, tells them apart.
        if (!typed.isNull())
            field->setText(typed);

        QTEST(choice.accountCode(), "code");
        ErrorSink form;
        choice.validate(&form);
        QFETCH(QString, error);
        QCOMPARE(form.messages(), error.isEmpty() ? QStringList() : QStringList {error});
        // Whenever an account is chosen, its name is shown in the label.
        if (!choice.accountCode().isEmpty())
            QCOMPARE(name->text(), choice.chosen()->getNama());
    }

    void cashAccountFromTheLookup()
    {
        QWidget host;
        auto field = new QLineEdit(&host);
        auto name = new QLabel(&host);
        CashAccountChoice choice(field, name, nullptr);
        // Searching "10" must list at least one account. Picking the first and completing the
        // lookup makes it the choice, with its code in the field and its name in the label.
        choice.lookup()->search(QStringLiteral("10"));
        QVERIFY(choice.lookup()->popup()->topLevelItemCount() > 0);
        choice.lookup()->popup()->setCurrentItem(choice.lookup()->popup()->topLevelItem(0));
        choice.lookup()->doneCompletion();
        QVERIFY(choice.chosen());
        QCOMPARE(field->text(), choice.chosen()->getKode());
        QCOMPARE(choice.accountCode(), choice.chosen()->getKode());
        QCOMPARE(name->text(), choice.chosen()->getNama());

        // clear drops the choice and empties both the field and the label.
        choice.clear();
        QVERIFY(!choice.chosen());
        QVERIFY(field->text().isEmpty());
        QVERIFY(name->text().isEmpty());
    }
};

QTEST_MAIN(TestPaymentFields)
#include "tst_paymentfields.moc"
