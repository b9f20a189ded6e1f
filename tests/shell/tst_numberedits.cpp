/*
 * Drives three number edit widgets inside a real window and checks how they parse, format, refuse
 * and store what is typed, pasted or set by code. Each test sets the shared application locale,
 * builds a Screen holding one edit and a line edit after it, then types or sets a value. Most
 * tests then press Tab so the focus leaves and the edit's leave handling runs before the
 * assertions. Money edits are also checked through the Money object they hold, in raw minor units.
 * The locale is saved once before all tests and restored after each one, so no row's locale leaks
 * into the next.
 */
#include "appcontext.h"
#include "appnumberedit.h"
#include "formdriver.h"
#include "hyxnumberedit.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

// Selects which edit a Screen builds: Base an HYXNumberEdit, App an AppNumberEdit, Amount a
// MoneyEdit. Rows pass it as a data column, which needs the metatype declared after the namespace.
enum Kind { Base, App, Amount };

// A window with the edit under test and a field after it, so the focus can
// really leave the edit.
struct Screen
{
    // Creates the edit before the line edit, so the default focus chain takes Tab from the edit to
    // next. Both widgets are children of window, which deletes them when the Screen is destroyed.
    explicit Screen(Kind kind)
    {
        switch (kind) {
        case Base:
            edit = new HYXNumberEdit(&window);
            break;
        case App:
            edit = new AppNumberEdit(&window);
            break;
        case Amount:
            edit = new MoneyEdit(&window);
            break;
        }
        // The finer-than-the-currency test passes this same object name to Form::paste to reach
        // the edit.
        edit->setObjectName(QStringLiteral("editNumber"));
        next = new QLineEdit(&window);
        // The layout gives the edit a real size, which the click tests use to aim at points within
        // its text.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
    }

    // Focus and key tests need an active window; callers assert on the result, so a window that
    // never activates fails the row rather than giving misleading focus checks.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window, PatientWait::Ms);
    }

    // Clears whatever the edit held before typing, so each call starts from an empty box. It then
    // presses Tab, so the focus leaves and the edit runs its leave handling before the caller
    // asserts.
    void typeAndLeave(const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Null for Base and App screens, because qobject_cast fails for those types; tests use this to
    // run the money checks only for Amount rows.
    MoneyEdit *money() const { return qobject_cast<MoneyEdit *>(edit); }

    // The two pointers below do not own their widgets; the window owns both.
    QWidget window;
    HYXNumberEdit *edit = nullptr;
    QLineEdit *next = nullptr;
};

} // namespace

// Lets Kind be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestNumberEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot feeds rows to the test of the same name; QtTest calls initTestCase once
    // before all the others, and cleanup after each test.
    void initTestCase();
    void cleanup();
    void leavingParses_data();
    void leavingParses();
    void unparsableHoldsNoFigure_data();
    void unparsableHoldsNoFigure();
    void textErrorNamesTheField_data();
    void textErrorNamesTheField();
    void emptiedBox_data();
    void emptiedBox();
    void clickSelectsWhatTheFormPut_data();
    void clickSelectsWhatTheFormPut();
    void furtherClickPlacesTheCursor_data();
    void furtherClickPlacesTheCursor();
    void finerThanTheCurrencyIsRefused_data();
    void finerThanTheCurrencyIsRefused();
    void editingShowsEveryMinorUnit_data();
    void editingShowsEveryMinorUnit();
    void groupSeparatorsOnlyWhereLocalePutsThem_data();
    void groupSeparatorsOnlyWhereLocalePutsThem();
    void intRangeRefusesWhatDoesNotFit_data();
    void intRangeRefusesWhatDoesNotFit();
    void focusShowsPlainNumberAndBorder();
    void keyParsesBeforePassingOn_data();
    void keyParsesBeforePassingOn();
    void setValueShowsEveryDigit_data();
    void setValueShowsEveryDigit();
    void moneyFollowsTypedAmount_data();
    void moneyFollowsTypedAmount();
    void typedAmountTakesTheHeldCurrency_data();
    void typedAmountTakesTheHeldCurrency();
    void moneyFollowsProgramValues();

private:
    // The locale AppContext held when the tests started. Every test changes the shared locale, so
    // it is put back after each one.
    QString m_savedLocale;
};

void TestNumberEdits::initTestCase()
{
    m_savedLocale = AppContext::instance()->getLocale();
}

void TestNumberEdits::cleanup()
{
    // Runs after each test, even one whose check failed and returned early, so the next test
    // starts from the original locale.
    AppContext::instance()->setLocale(m_savedLocale);
}

// Each row gives the locale, edit kind, typed text, expected value and the text shown after
// leaving. In id_ID, 2500 becomes 2.500, with the dot as group separator. The Amount row in en_US
// pads 1234.5 to two decimals, 1,234.50. The base edit row expects Indonesian separators even
// under en_US.
void TestNumberEdits::leavingParses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("id: grouped on leaving") << "id_ID" << App << "2500" << 2500.0 << "2.500";
    QTest::newRow("id: comma decimals") << "id_ID" << App << "1.500,5" << 1500.5 << "1.500,5";
    QTest::newRow("en: grouped and decimals") << "en_US" << App << "1,234.5" << 1234.5 << "1,234.5";
    QTest::newRow("en: money shows two decimals") << "en_US" << Amount << "1,234.5" << 1234.5 << "1,234.50";
    QTest::newRow("base edit is always Indonesian") << "en_US" << Base << "1.500,5" << 1500.5 << "1.500,5";
    QTest::newRow("negative") << "en_US" << App << "-42.25" << -42.25 << "-42.25";
    // 12345678901 must show every digit, grouped, rather than in exponent form.
    QTest::newRow("large number without exponent")
        << "en_US" << App << "12345678901" << 12345678901.0 << "12,345,678,901";
    QTest::newRow("large rupiah amount") << "id_ID" << Amount << "12345678901234" << 12345678901234.0
                                         << "12.345.678.901.234";
    // 0.12345678901234 is kept to ten significant digits, 0.1234567890; once shown, the trailing
    // zero drops, giving 0.123456789.
    QTest::newRow("ten significant digits in the fraction")
        << "en_US" << App << "0.12345678901234" << 0.1234567890 << "0.123456789";
}

void TestNumberEdits::leavingParses()
{
    QFETCH(QString, locale);
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);

    AppContext::instance()->setLocale(locale);
    Screen screen(kind);
    QVERIFY(screen.show());
    screen.typeAndLeave(typed);

    // Tab must have moved the focus away; otherwise the leave handling checked below never ran.
    QVERIFY(screen.next->hasFocus());
    QCOMPARE(screen.edit->text(), shown);
    // After leaving, the text is right aligned. Only the horizontal bits are compared, so the
    // vertical alignment does not matter.
    QCOMPARE(screen.edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(screen.edit->isValid());
    QCOMPARE(screen.edit->value(), value);
    QCOMPARE(screen.edit->text(), shown); // reading does not change it
}

// Rows mix letters, words such as nan and inf, exponents in either case, and twenty nines, about
// 1e20, which is beyond 2^53, the limit of whole numbers a double holds exactly.
void TestNumberEdits::unparsableHoldsNoFigure_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");

    QTest::newRow("letters") << App << "abc";
    QTest::newRow("not a number") << App << "nan";
    QTest::newRow("infinity") << App << "inf";
    QTest::newRow("beyond exact whole numbers") << App << "99999999999999999999";
    QTest::newRow("exponent") << App << "1e3";
    QTest::newRow("capital exponent") << App << "2E5";
    QTest::newRow("negative exponent") << App << "25e-1";
    QTest::newRow("money: letters") << Amount << "12x";
    QTest::newRow("money: exponent") << Amount << "1e3";
    QTest::newRow("money: beyond exact whole numbers") << Amount << "99999999999999999999";
}

// Text that is no number is kept for the form to refuse, and holds no
// figure meanwhile: never the number typed before it.
void TestNumberEdits::unparsableHoldsNoFigure()
{
    QFETCH(Kind, kind);
    QFETCH(QString, typed);

    // A fixed locale, so every row's text is read the same way.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    Screen screen(kind);
    QVERIFY(screen.show());
    // 2500 is entered first, so a stale figure would show up as 2500 rather than the 0 expected
    // below.
    screen.typeAndLeave(QStringLiteral("2500"));

    screen.typeAndLeave(typed);

    QCOMPARE(screen.edit->text(), typed); // the field keeps what was typed
    QVERIFY(!screen.edit->isValid());
    // Refused text reads 0, the same figure an emptied optional box gives, so only isValid tells
    // the two apart.
    QCOMPARE(screen.edit->value(), 0.0);
    // ok starts true, so the check below proves that typedValue wrote false.
    bool ok = true;
    QCOMPARE(screen.edit->typedValue(&ok), 0.0);
    QVERIFY(!ok);
    if (MoneyEdit *money = screen.money()) {
        // The held Money is reset to 0 as well, not left at the 2500.00, raw 250000 cents, entered
        // first.
        QCOMPARE(money->getMoney()->getRawAmount(), qint64(0));
        QCOMPARE(money->typedMinorUnits(), qint64(0));
        // typedMoney hands back a Money that the test owns; the unique_ptr deletes it when the
        // block ends.
        const std::unique_ptr<Money> read(money->typedMoney(nullptr, &ok));
        QVERIFY(!ok);
        QCOMPARE(read->getRawAmount(), qint64(0));
    }
    // Back in the field the text is there to mend.
    screen.edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(screen.edit->text(), typed);
}

// An empty expected error means textError leaves the refusal to the form, as for an empty box, a
// valid number, a negative amount, or twenty digits in an App edit. The quoted text is trimmed, so
// " abc " is quoted as "abc". The largest amount, 10,000,000,000,000.00, is a raw 1000000000000000
// in cents, and one cent more is refused with both figures named.
void TestNumberEdits::textErrorNamesTheField_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");

    QTest::newRow("en: Indonesian amount") << "en_US" << Amount << "1.234,56"
                                           << "The figure must be an amount such as 1,234.56; \"1.234,56\" is no "
                                              "amount.";
    QTest::newRow("en: letters for an amount") << "en_US" << Amount << " abc "
                                               << "The figure must be an amount such as 1,234.56; \"abc\" is no "
                                                  "amount.";
    QTest::newRow("id: English rupiah") << "id_ID" << Amount << "1,234.56"
                                        << "The figure must be an amount such as 1.234.567; \"1,234.56\" is no "
                                           "amount.";
    QTest::newRow("en: letters for a number") << "en_US" << App << "x"
                                              << "The figure must be a number; \"x\" is no number.";
    QTest::newRow("en: exponent") << "en_US" << App << "1e3"
                                  << "The figure must be a number; \"1e3\" is no number.";
    QTest::newRow("en: beyond the largest amount")
        << "en_US" << Amount << "10,000,000,000,000.01"
        << "The figure must be an amount of at most 10,000,000,000,000.00, not 10,000,000,000,000.01.";
    // What the form refuses in its own words: an empty box, and a number
    // outside what the box takes.
    QTest::newRow("en: empty") << "en_US" << Amount << ""
                               << "";
    QTest::newRow("en: a number") << "en_US" << App << "12.5"
                                  << "";
    QTest::newRow("en: a negative amount") << "en_US" << Amount << "-12.5"
                                           << "";
    QTest::newRow("en: beyond exact whole numbers") << "en_US" << App << "99999999999999999999"
                                                    << "";
}

// Text that is no amount (or no number) is refused saying so, quoting it
// and naming the field, never as an amount below 0.
void TestNumberEdits::textErrorNamesTheField()
{
    QFETCH(QString, locale);
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, error);

    AppContext::instance()->setLocale(locale);
    Screen screen(kind);
    QVERIFY(screen.show());
    screen.typeAndLeave(typed);
    // The field name given here opens the message, as each expected error shows.
    QCOMPARE(screen.edit->textError(QStringLiteral("The figure")), error);
    // Rows with an empty error include valid input, so validity is asserted only when a message is
    // expected.
    if (!error.isEmpty())
        QVERIFY(!screen.edit->isValid());
}

// optional picks whether the box may be left empty; shown is the text after Tab. Optional boxes
// show a formatted 0, with two decimals for dollars but none for rupiah. Required boxes keep the
// empty or blank text as it was, so two spaces stay two spaces.
void TestNumberEdits::emptiedBox_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("optional");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("shown");

    QTest::newRow("en: optional number") << "en_US" << App << true << ""
                                         << "0";
    QTest::newRow("en: optional amount") << "en_US" << Amount << true << ""
                                         << "0.00";
    QTest::newRow("en: optional amount of spaces") << "en_US" << Amount << true << "  "
                                                   << "0.00";
    QTest::newRow("id: optional number") << "id_ID" << App << true << ""
                                         << "0";
    QTest::newRow("id: optional rupiah") << "id_ID" << Amount << true << ""
                                         << "0";
    // A required box holds no figure: the form refuses it.
    QTest::newRow("en: required number") << "en_US" << App << false << ""
                                         << "";
    QTest::newRow("en: required amount") << "en_US" << Amount << false << ""
                                         << "";
    QTest::newRow("id: required rupiah of spaces") << "id_ID" << Amount << false << "  "
                                                   << "  ";
}

// A box emptied after an amount (select all, Backspace, Tab) never keeps
// the amount typed before it: an optional figure is 0, as it then shows; a
// required one holds none, for the form to refuse in its own words.
void TestNumberEdits::emptiedBox()
{
    QFETCH(QString, locale);
    QFETCH(Kind, kind);
    QFETCH(bool, optional);
    QFETCH(QString, emptied);
    QFETCH(QString, shown);

    AppContext::instance()->setLocale(locale);
    Screen screen(kind);
    // New edits start required; the row then sets the case it tests.
    QVERIFY(!screen.edit->isOptional());
    screen.edit->setOptional(optional);
    QVERIFY(screen.show());
    // 20 is entered and left first, so the later checks would catch it if the emptied box kept it.
    screen.typeAndLeave(QStringLiteral("20"));
    QCOMPARE(screen.edit->value(), 20.0);

    screen.edit->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects everything and Backspace clears it, then the row's text, empty or spaces, is
    // typed.
    QTest::keyClick(screen.edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(screen.edit, Qt::Key_Backspace);
    QTest::keyClicks(screen.edit, emptied);
    // While it is empty it reads so already.
    bool ok = !optional;
    // ok was set to the opposite of the expected result, so the comparison proves typedValue set
    // it: true with 0 for an optional box, false for a required one.
    QCOMPARE(screen.edit->typedValue(&ok), 0.0);
    QCOMPARE(ok, optional);
    QTest::keyClick(screen.edit, Qt::Key_Tab);

    QVERIFY(screen.next->hasFocus());
    QCOMPARE(screen.edit->text(), shown);
    // Only an optional box is valid after emptying, yet both read 0.
    QCOMPARE(screen.edit->isValid(), optional);
    QCOMPARE(screen.edit->value(), 0.0);
    // The form's own refusal says what is missing.
    QCOMPARE(screen.edit->textError(QStringLiteral("The price")), QString());
    if (MoneyEdit *money = screen.money()) {
        QCOMPARE(money->getMoney()->getRawAmount(), qint64(0));
        QCOMPARE(money->typedMinorUnits(), qint64(0));
    }
}

// formPutIt chooses between setValue, as when the form fills the box, and typing; focused chooses
// whether the box already has the focus before the click. Each value set by code, and a typed 0,
// is replaced by 50. A typed 12 keeps the cursor where the click lands, left of the right-aligned
// text, so 50 goes in front: 5012, shown as 5,012.00.
void TestNumberEdits::clickSelectsWhatTheFormPut_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("formPutIt");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("after");

    QTest::newRow("the form's 0, the box already focused") << Amount << true << "0" << true << "50.00";
    QTest::newRow("the form's 0, the click focuses") << Amount << true << "0" << false << "50.00";
    QTest::newRow("the form's amount") << Amount << true << "37.5" << true << "50.00";
    QTest::newRow("the form's quantity") << App << true << "1" << false << "50";
    QTest::newRow("a 0 typed") << Amount << false << "0" << true << "50.00";
    // What the user typed is theirs to edit: the click puts the cursor.
    QTest::newRow("an amount typed") << Amount << false << "12" << true << "5,012.00";
}

// A click left of what the box holds, then "50": what the form put there
// (or a 0) is replaced, as after Tab or F9, never "500".
void TestNumberEdits::clickSelectsWhatTheFormPut()
{
    QFETCH(Kind, kind);
    QFETCH(bool, formPutIt);
    QFETCH(QString, held);
    QFETCH(bool, focused);
    QFETCH(QString, after);

    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    Screen screen(kind);
    QVERIFY(screen.show());
    if (formPutIt)
        screen.edit->setValue(held.toDouble());
    else
        screen.typeAndLeave(held);
    // The focus is placed first and then awaited, because focus changes can arrive after the call
    // returns.
    if (focused) {
        screen.edit->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(screen.edit->hasFocus(), PatientWait::Ms);
    } else {
        screen.next->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(screen.next->hasFocus(), PatientWait::Ms);
    }

    // x = 2 lands left of the right-aligned text, so the click is at its start.
    QTest::mouseClick(screen.edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, screen.edit->height() / 2));
    QVERIFY(screen.edit->hasFocus());
    QTest::keyClicks(screen.edit, QStringLiteral("50"));
    QTest::keyClick(screen.edit, Qt::Key_Tab);

    QCOMPARE(screen.edit->text(), after);
}

// raw is the held amount after 6 is typed after 25. Dollars are held in cents, so 25,000.00 is
// 2500000 and 256,000.00 is 25600000. Rupiah have no minor unit, so 25.000 becomes 256000. While
// editing, the dollar text drops its .00 and shows 25,000.
void TestNumberEdits::furtherClickPlacesTheCursor_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("editing");
    QTest::addColumn<QString>("after");
    QTest::addColumn<qint64>("raw");

    QTest::newRow("dollars, entered by a click") << "en_US"
                                                 << "$" << false << "25,000.00"
                                                 << "25,000"
                                                 << "256,000.00" << qint64(25600000);
    QTest::newRow("dollars, entered by Tab") << "en_US"
                                             << "$" << true << "25,000.00"
                                             << "25,000"
                                             << "256,000.00" << qint64(25600000);
    QTest::newRow("rupiah, entered by a click") << "id_ID"
                                                << "Rp" << false << "25.000"
                                                << "25.000"
                                                << "256.000" << qint64(256000);
}

// In a box showing what the form put there, the click that enters it
// selects the whole text; a further click (or the first after Tab) puts
// the cursor where it lands, after "25", and typing 6 edits there.
void TestNumberEdits::furtherClickPlacesTheCursor()
{
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(bool, byTab);
    QFETCH(QString, shown);
    QFETCH(QString, editing);
    QFETCH(QString, after);
    QFETCH(qint64, raw);

    AppContext::instance()->setLocale(locale);
    Screen screen(Amount);
    MoneyEdit *edit = screen.money();
    // A raw 2500000 in cents for dollars and 25000 for rupiah both make 25,000 in whole units.
    edit->setMoney(Money::fromRaw(currency == QLatin1String("$") ? 2500000 : 25000, currency, edit));
    QVERIFY(screen.show());
    screen.next->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(screen.next->hasFocus(), PatientWait::Ms);
    QCOMPARE(edit->text(), shown);
    // Where the text shown has the cursor after "25" (before its group
    // separator).
    const auto pointAfter = [edit](int position) {
        // Scans the middle row from left to right for the first x whose cursor position is the one
        // asked for. An x of -1 means there is no such point, which the loop below rejects.
        const int y = edit->height() / 2;
        for (int x = 0; x < edit->width(); ++x) {
            if (edit->cursorPositionAt(QPoint(x, y)) == position)
                return QPoint(x, y);
        }
        return QPoint(-1, y);
    };

    // Tab focus selects the editing text straight away. A click at position 3, just after the
    // first group separator, enters the box and also selects all of it, with the dollar text
    // already shortened for editing.
    if (byTab) {
        edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->selectedText(), editing);
    } else {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAfter(3));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), editing);
        QCOMPARE(edit->selectedText(), editing);
    }
    // Two clicks show that every click after entering places the cursor and selects nothing, not
    // only the first one.
    for (int click = 0; click < 2; ++click) {
        const QPoint at = pointAfter(2);
        QVERIFY(at.x() >= 0);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY2(!edit->hasSelectedText(), qPrintable(edit->selectedText()));
        QCOMPARE(edit->cursorPosition(), 2);
    }
    // 6 is inserted after 25, turning 25,000 into 256,000.
    QTest::keyClicks(edit, QStringLiteral("6"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->getMoney()->getRawAmount(), raw);

    // Entered again by a click, the number typed is the user's: the cursor
    // goes where the click lands.
    screen.next->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(screen.next->hasFocus(), PatientWait::Ms);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 3, edit->height() / 2));
    QVERIFY(!edit->hasSelectedText());
}

// held is the currency of the zero amount the edit holds before the paste. The step follows the
// currency, whatever the locale: 1 for rupiah, 0.01 for dollars. A refused row keeps the pasted
// text and raw 0. 1.234.567,00 has only zero cents, so it is taken as raw 1234567 and shown
// without decimals.
void TestNumberEdits::finerThanTheCurrencyIsRefused_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("shown");

    QTest::newRow("rupiah cents pasted") << "id_ID"
                                         << "Rp"
                                         << "1.234.567,89"
                                         << "The price must be an amount in steps of 1, not 1.234.567,89." << qint64(0)
                                         << "1.234.567,89";
    QTest::newRow("half a rupiah") << "id_ID"
                                   << "Rp"
                                   << "0,5"
                                   << "The price must be an amount in steps of 1, not 0,5." << qint64(0) << "0,5";
    QTest::newRow("a third decimal of dollars")
        << "en_US"
        << "$"
        << "12.345"
        << "The price must be an amount in steps of 0.01, not 12.345." << qint64(0) << "12.345";
    QTest::newRow("rupiah of a dollar restaurant")
        << "en_US"
        << "Rp"
        << "1,000.5"
        << "The price must be an amount in steps of 1, not 1,000.5." << qint64(0) << "1,000.5";
    QTest::newRow("whole rupiah with zero cents") << "id_ID"
                                                  << "Rp"
                                                  << "1.234.567,00"
                                                  << "" << qint64(1234567) << "1.234.567";
    QTest::newRow("cents of dollars") << "en_US"
                                      << "$"
                                      << "12.34"
                                      << "" << qint64(1234) << "12.34";
}

// An amount finer than its currency's unit is refused naming the field, as
// the converter refuses a legacy one: never rounded to another amount.
void TestNumberEdits::finerThanTheCurrencyIsRefused()
{
    QFETCH(QString, locale);
    QFETCH(QString, held);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    QFETCH(qint64, raw);
    QFETCH(QString, shown);

    AppContext::instance()->setLocale(locale);
    Screen screen(Amount);
    MoneyEdit *edit = screen.money();
    edit->setMoney(Money::fromRaw(0, held, edit));
    QVERIFY(screen.show());
    // Pasted, as a clerk pastes an amount from elsewhere.
    QVERIFY(Form::paste(&screen.window, "editNumber", typed));
    // Tab leaves the edit, so the pasted text is read as it is on leaving.
    QTest::keyClick(edit, Qt::Key_Tab);

    QCOMPARE(edit->textError(QStringLiteral("The price")), error);
    QCOMPARE(edit->isValid(), error.isEmpty());
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->getMoney()->getRawAmount(), raw);
    // The typed reading and the held Money must agree on the raw figure.
    QCOMPARE(edit->typedMinorUnits(), raw);
}

void TestNumberEdits::editingShowsEveryMinorUnit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("editing");

    QTest::newRow("a journal entry") << "en_US"
                                     << "$" << qint64(12345678912) << "123,456,789.12";
    QTest::newRow("a cent below the largest") << "en_US"
                                              << "$" << qint64(999999999999999) << "9,999,999,999,999.99";
    QTest::newRow("the largest dollar amount") << "en_US"
                                               << "$" << qint64(1000000000000000) << "10,000,000,000,000";
    QTest::newRow("a cent") << "en_US"
                            << "$" << qint64(1) << "0.01";
    QTest::newRow("whole dollars") << "en_US"
                                   << "$" << qint64(2000) << "20";
    QTest::newRow("the largest rupiah amount") << "id_ID"
                                               << "Rp" << qint64(1000000000000000) << "1.000.000.000.000.000";
    QTest::newRow("rupiah below the largest") << "id_ID"
                                              << "Rp" << qint64(999999999999999) << "999.999.999.999.999";
    QTest::newRow("dollars in Indonesian") << "id_ID"
                                           << "$" << qint64(12345678912) << "123.456.789,12";
}

// An amount shown for editing shows every minor unit, so that tabbing
// through it stores what was stored, up to the largest amount.
void TestNumberEdits::editingShowsEveryMinorUnit()
{
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(qint64, raw);
    QFETCH(QString, editing);

    AppContext::instance()->setLocale(locale);
    Screen screen(Amount);
    QVERIFY(screen.show());
    MoneyEdit *edit = screen.money();
    edit->setMoney(Money::fromRaw(raw, currency, edit));
    screen.next->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(screen.next->hasFocus(), PatientWait::Ms);

    // Tab focus shows the editing text, and pressing Tab again stores it; the stored currency and
    // raw must come back unchanged.
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(edit->text(), editing);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->getMoney()->getCurrency(), currency);
    QCOMPARE(edit->getMoney()->getRawAmount(), raw);
    QCOMPARE(edit->typedMinorUnits(), raw);
    // And again, as a second visit of the field.
    edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(edit->text(), editing);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->getMoney()->getRawAmount(), raw);

    // A percentage keeps its ten significant digits, as it is used.
    Screen percent(App);
    QVERIFY(percent.show());
    percent.edit->setValue(100.0 / 3.0);
    percent.edit->setFocus(Qt::TabFocusReason);
    // 100/3 to ten significant digits is 33.33333333, two digits before the decimal point and
    // eight after, hence precision 8.
    QCOMPARE(percent.edit->text(), QLocale(locale).toString(33.33333333, 'f', 8));
}

// Each row says whether the text follows the locale's grouping: groups of three, only in the whole
// part, never first or last, with the locale's decimal mark. Refused rows expect 0. For example,
// 1,5 is refused in en_US but reads as 1.5 in id_ID.
void TestNumberEdits::groupSeparatorsOnlyWhereLocalePutsThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    QTest::newRow("en: grouped thousands") << "en_US"
                                           << "1,234" << true << 1234.0;
    QTest::newRow("en: grouped millions with decimals") << "en_US"
                                                        << "1,234,567.5" << true << 1234567.5;
    QTest::newRow("en: ungrouped") << "en_US"
                                   << "1234567.5" << true << 1234567.5;
    QTest::newRow("en: comma as decimal point") << "en_US"
                                                << "1,5" << false << 0.0;
    QTest::newRow("en: Indonesian grouping") << "en_US"
                                             << "1.234,56" << false << 0.0;
    QTest::newRow("en: group of two") << "en_US"
                                      << "12,34" << false << 0.0;
    QTest::newRow("en: first group of four") << "en_US"
                                             << "1234,567" << false << 0.0;
    QTest::newRow("en: group of four") << "en_US"
                                       << "1,2345" << false << 0.0;
    QTest::newRow("en: separator first") << "en_US"
                                         << ",123" << false << 0.0;
    QTest::newRow("en: separator last") << "en_US"
                                        << "123," << false << 0.0;
    QTest::newRow("en: separator in the decimals") << "en_US"
                                                   << "1.234,567" << false << 0.0;
    QTest::newRow("id: grouped thousands") << "id_ID"
                                           << "1.234" << true << 1234.0;
    QTest::newRow("id: grouped millions with decimals") << "id_ID"
                                                        << "1.234.567,5" << true << 1234567.5;
    QTest::newRow("id: comma decimals") << "id_ID"
                                        << "1,5" << true << 1.5;
    QTest::newRow("id: dot as decimal point") << "id_ID"
                                              << "1.5" << false << 0.0;
    QTest::newRow("id: English grouping") << "id_ID"
                                          << "1,234.56" << false << 0.0;
    QTest::newRow("id: group of two") << "id_ID"
                                      << "12.34" << false << 0.0;
    QTest::newRow("id: separator in the decimals") << "id_ID"
                                                   << "1,234.567" << false << 0.0;
}

void TestNumberEdits::groupSeparatorsOnlyWhereLocalePutsThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(double, value);

    AppContext::instance()->setLocale(locale);
    Screen screen(App);
    // Read as it stands the same rule holds, and the text stays as typed.
    screen.edit->setText(typed);
    // ok starts opposite to valid, so the comparison proves typedValue set it.
    bool ok = !valid;
    QCOMPARE(screen.edit->typedValue(&ok), value);
    QCOMPARE(ok, valid);
    QCOMPARE(screen.edit->text(), typed);

    QVERIFY(screen.show());
    // 7 is entered first, so refused text that kept the old figure would read 7.
    screen.typeAndLeave(QStringLiteral("7"));
    screen.typeAndLeave(typed);

    QCOMPARE(screen.edit->isValid(), valid);
    // Refused text holds no figure: never the 7 before it.
    QCOMPARE(screen.edit->value(), valid ? value : 0.0);
    if (!valid) {
        QCOMPARE(screen.edit->text(), typed);
        return;
    }
    // Back in the field the number shows without its groups.
    screen.edit->setFocus(Qt::MouseFocusReason);
    // The separator comes from QLocale, so the check holds for either locale's group mark.
    QVERIFY(!screen.edit->text().contains(QLocale(locale).groupSeparator()));
    QCOMPARE(QLocale(locale).toDouble(screen.edit->text()), value);
}

// Rows around the int range, -2147483648 to 2147483647. 9007199254740991 is 2^53 - 1: refused
// here, yet a whole number a double holds exactly.
void TestNumberEdits::intRangeRefusesWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");

    QTest::newRow("largest int") << "2147483647" << true;
    QTest::newRow("smallest int") << "-2147483648" << true;
    QTest::newRow("largest int, grouped") << "2,147,483,647" << true;
    QTest::newRow("one past the largest int") << "2147483648" << false;
    QTest::newRow("three thousand million") << "3000000000" << false;
    QTest::newRow("one below the smallest int") << "-2147483649" << false;
    QTest::newRow("largest exact whole number") << "9007199254740991" << false;
}

void TestNumberEdits::intRangeRefusesWhatDoesNotFit()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);

    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    Screen screen(App);
    // Limits the edit to the int range; the second Screen below sets no range.
    screen.edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    screen.edit->setText(typed);
    // ok starts opposite to valid, so the check proves typedValue set it.
    bool ok = !valid;
    screen.edit->typedValue(&ok);
    QCOMPARE(ok, valid);
    QVERIFY(screen.show());
    screen.typeAndLeave(QStringLiteral("7"));
    screen.typeAndLeave(typed);

    QCOMPARE(screen.edit->isValid(), valid);
    if (valid) {
        // Valid rows must read as QLocale reads the text, whether grouped or not.
        QCOMPARE(screen.edit->value(), QLocale(QStringLiteral("en_US")).toDouble(typed));
        return;
    }
    QCOMPARE(screen.edit->text(), typed);
    QCOMPARE(screen.edit->value(), 0.0);

    // Without a range the same number is taken.
    Screen wide(App);
    QVERIFY(wide.show());
    wide.typeAndLeave(typed);
    QVERIFY(wide.edit->isValid());
}

// After setValue, the unfocused text is grouped. Tab focus keeps it grouped but selected, framed
// by the focus border style. Typing 1234567 and leaving groups it and clears the style sheet, and
// returning by mouse shows the figure ungrouped.
void TestNumberEdits::focusShowsPlainNumberAndBorder()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    Screen screen(App);
    QVERIFY(screen.show());
    screen.next->setFocus();
    // next holds the focus, so the value is set while the edit is unfocused.
    screen.edit->setValue(2500);
    QCOMPARE(screen.edit->text(), QStringLiteral("2,500"));

    screen.edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(screen.edit->text(), QStringLiteral("2,500"));
    QCOMPARE(screen.edit->styleSheet(), QStringLiteral("border: 1px solid #005782;"));
    QCOMPARE(screen.edit->selectedText(), QStringLiteral("2,500")); // typing replaces it

    QTest::keyClicks(screen.edit, QStringLiteral("1234567"));
    QTest::keyClick(screen.edit, Qt::Key_Tab);
    QCOMPARE(screen.edit->text(), QStringLiteral("1,234,567"));
    QVERIFY(screen.edit->styleSheet().isEmpty());

    // Back in the field the number is shown as it was typed.
    screen.edit->setFocus(Qt::MouseFocusReason);
    QCOMPARE(screen.edit->text(), QStringLiteral("1234567"));
    QCOMPARE(screen.edit->value(), 1234567.0);
}

// key holds a Qt::Key as an int. Return parses and formats in every kind. Keypad Enter leaves App
// text unformatted but formats money. Escape formats money too, but emits no returnPressed.
void TestNumberEdits::keyParsesBeforePassingOn_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");

    QTest::newRow("number edit: Return") << App << int(Qt::Key_Return) << "1,234.5";
    QTest::newRow("number edit: keypad Enter does not parse") << App << int(Qt::Key_Enter) << "1234.5";
    QTest::newRow("base edit: Return") << Base << int(Qt::Key_Return) << "1.234,5";
    QTest::newRow("money: Return") << Amount << int(Qt::Key_Return) << "1,234.50";
    QTest::newRow("money: keypad Enter") << Amount << int(Qt::Key_Enter) << "1,234.50";
    QTest::newRow("money: Escape") << Amount << int(Qt::Key_Escape) << "1,234.50";
}

void TestNumberEdits::keyParsesBeforePassingOn()
{
    QFETCH(Kind, kind);
    QFETCH(int, key);
    QFETCH(QString, shown);

    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    Screen screen(kind);
    QVERIFY(screen.show());
    screen.edit->setFocus();
    // Created before typing, so it counts only the key under test.
    QSignalSpy returned(screen.edit, &QLineEdit::returnPressed);
    // The base edit reads Indonesian even under en_US, so its decimal mark is a comma.
    QTest::keyClicks(screen.edit, kind == Base ? QStringLiteral("1234,5") : QStringLiteral("1234.5"));
    QTest::keyClick(screen.edit, Qt::Key(key));

    QCOMPARE(screen.edit->text(), shown);
    // The key must leave the focus in the edit.
    QVERIFY(screen.edit->hasFocus());
    // The line edit still gets the key.
    QCOMPARE(returned.count(), key == Qt::Key_Escape ? 0 : 1);
}

// 0.1 + 0.2 is not exactly 0.3 in a double; shown to ten significant digits it is 0.3.
// 9007199254740991 is 2^53 - 1, the largest whole number held exactly, and it shows every digit.
void TestNumberEdits::setValueShowsEveryDigit_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("shown");

    QTest::newRow("whole") << App << 2500.0 << "2,500";
    QTest::newRow("rounded to ten digits") << App << 0.1 + 0.2 << "0.3";
    QTest::newRow("eleven digits") << App << 12345678901.0 << "12,345,678,901";
    QTest::newRow("largest exact whole number") << App << 9007199254740991.0 << "9,007,199,254,740,991";
    QTest::newRow("money") << Amount << 98765432109.5 << "98,765,432,109.50";
}

void TestNumberEdits::setValueShowsEveryDigit()
{
    QFETCH(Kind, kind);
    QFETCH(double, number);
    QFETCH(QString, shown);

    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    Screen screen(kind);
    QVERIFY(screen.show());
    screen.edit->setValue(number);
    QCOMPARE(screen.edit->text(), shown);

    // Editing and leaving again keeps the same number.
    screen.edit->setFocus();
    // Focus followed by Tab runs the edit's leave handling with no typing, which must change
    // neither the text nor the figure.
    QTest::keyClick(screen.edit, Qt::Key_Tab);
    QCOMPARE(screen.edit->text(), shown);
    QCOMPARE(screen.edit->value(), number);
}

// raw follows the locale's currency: rupiah in whole units, dollars in cents, so 1,234.5 becomes
// 123450. 12345678901234 and 9876543210999 lie past 2^31 - 1, which is 2147483647, so raw needs 64
// bits.
void TestNumberEdits::moneyFollowsTypedAmount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("shown");

    QTest::newRow("rupiah have no decimals") << "id_ID"
                                             << "1500"
                                             << "Rp" << qint64(1500) << "1.500";
    QTest::newRow("dollars have cents") << "en_US"
                                        << "1,234.5"
                                        << "$" << qint64(123450) << "1,234.50";
    QTest::newRow("rupiah past 2^31") << "id_ID"
                                      << "12.345.678.901.234"
                                      << "Rp" << qint64(12345678901234) << "12.345.678.901.234";
    QTest::newRow("dollars past 2^31 cents") << "en_US"
                                             << "98765432109.99"
                                             << "$" << qint64(9876543210999) << "98,765,432,109.99";
}

void TestNumberEdits::moneyFollowsTypedAmount()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, currency);
    QFETCH(qint64, raw);
    QFETCH(QString, shown);

    AppContext::instance()->setLocale(locale);
    Screen screen(Amount);
    QVERIFY(screen.show());
    // A fresh edit already holds a Money of zero in the locale's currency.
    QCOMPARE(screen.money()->getMoney()->getCurrency(), currency);
    QCOMPARE(screen.money()->getMoney()->getRawAmount(), qint64(0));

    screen.typeAndLeave(typed);

    Money *money = screen.money()->getMoney();
    QCOMPARE(money->getCurrency(), currency);
    QCOMPARE(money->getRawAmount(), raw);
    // The Money kept after typing is a child of the edit.
    QCOMPARE(money->parent(), screen.edit);
    QCOMPARE(screen.edit->text(), shown);
}

// held is the currency of the amount already in the edit. Typed text is read with the locale's
// separators but stored in held's minor units. In id_ID with dollars, 100.150 is 100150 dollars,
// raw 10015000 cents, and 7,5 is 7.50, raw 750. 90,071,992,547,409.91 is 9007199254740991 cents,
// past the largest amount, so it is refused.
void TestNumberEdits::typedAmountTakesTheHeldCurrency_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("tooLarge");

    QTest::newRow("dollars under rupiah") << "id_ID"
                                          << "$"
                                          << "100.150" << qint64(10015000) << "";
    QTest::newRow("an old dollar price re-read") << "id_ID"
                                                 << "$"
                                                 << "7,5" << qint64(750) << "";
    QTest::newRow("rupiah under dollars") << "en_US"
                                          << "Rp"
                                          << "1,000" << qint64(1000) << "";
    QTest::newRow("the largest dollar amount") << "en_US"
                                               << "$"
                                               << "10,000,000,000,000" << qint64(1000000000000000) << "";
    QTest::newRow("2^53 cents")
        << "en_US"
        << "$"
        << "90,071,992,547,409.91" << qint64(0)
        << "The amount must be an amount of at most 10,000,000,000,000.00, not 90,071,992,547,409.91.";
    QTest::newRow("the largest rupiah amount") << "id_ID"
                                               << "Rp"
                                               << "1.000.000.000.000.000" << qint64(1000000000000000) << "";
}

// What is typed into a field that holds a document's amount is read in that
// amount's currency, whatever the locale's; up to the largest amount of it.
void TestNumberEdits::typedAmountTakesTheHeldCurrency()
{
    QFETCH(QString, locale);
    QFETCH(QString, held);
    QFETCH(QString, typed);
    QFETCH(qint64, raw);
    QFETCH(QString, tooLarge);

    AppContext::instance()->setLocale(locale);
    Screen screen(Amount);
    QVERIFY(screen.show());
    MoneyEdit *edit = screen.money();
    // A raw 1 only sets the currency; typing replaces the figure.
    edit->setMoney(Money::fromRaw(1, held, edit));
    QCOMPARE(edit->currency(), held);
    screen.typeAndLeave(typed);
    QCOMPARE(edit->textError(QStringLiteral("The amount")), tooLarge);
    if (!tooLarge.isEmpty()) {
        QVERIFY(!edit->isValid());
        return;
    }
    QCOMPARE(edit->getMoney()->getCurrency(), held);
    QCOMPARE(edit->getMoney()->getRawAmount(), raw);
    bool read = false;
    // typedMoney reads the text into a new Money that the test owns, and it must match the stored
    // one.
    const std::unique_ptr<Money> copy(edit->typedMoney(nullptr, &read));
    QVERIFY(read);
    QCOMPARE(copy->getCurrency(), held);
    QCOMPARE(copy->getRawAmount(), raw);
}

// Runs without showing the window, since only program calls are made.
void TestNumberEdits::moneyFollowsProgramValues()
{
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    Screen screen(Amount);
    MoneyEdit *edit = screen.money();

    // In id_ID the edit's currency is rupiah, which has no minor unit, so 5000 is raw 5000.
    edit->setValue(5000);
    QCOMPARE(edit->getMoney()->getRawAmount(), qint64(5000));
    QCOMPARE(edit->text(), QStringLiteral("5.000"));

    // This Money has no parent and is owned by the unique_ptr; the pointer comparison shows that
    // the edit uses this very object.
    auto held = std::make_unique<Money>(nullptr, qint64(7500000000), QStringLiteral("Rp"));
    edit->setMoney(held.get());
    QCOMPARE(edit->getMoney(), held.get());
    QCOMPARE(edit->text(), QStringLiteral("7.500.000.000"));
    QCOMPARE(edit->value(), 7500000000.0);

    // Given null, the edit still holds a Money, at zero.
    edit->setMoney(nullptr);
    QVERIFY(edit->getMoney());
    QCOMPARE(edit->getMoney()->getRawAmount(), qint64(0));
    QCOMPARE(edit->text(), QStringLiteral("0"));

    // Turning the display flag on keeps the text at 0.
    edit->setDisplayFlag(true);
    QVERIFY(edit->displayFlag());
    QCOMPARE(edit->text(), QStringLiteral("0"));
}

// QTEST_MAIN supplies main, creating the application object that widgets need, and runs the
// private slots of the class.
QTEST_MAIN(TestNumberEdits)
#include "tst_numberedits.moc"
