/*
 * Tests a lookup extender attached to a line edit by driving it with simulated keys and mouse
 * clicks, then checking the popup list, the chosen row, the line edit's text and where focus ends
 * up. CodeLookup supplies the search over three fixed rows. It records each search text and the
 * time it ran, then reports the matches back through setRowCount and searchComplete, and the
 * extender asks itemData for each cell it shows. Screen builds a window with a code field and a
 * quantity field, attaches the lookup to the code field and names the quantity field as the next
 * focus. Tests either wait for the extender's own delayed search or call typeAndSearch, which
 * searches at once.
 */
#include "hyxtextboxextender.h"
#include "patientwait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPair>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

namespace {

using Row = QPair<QString, QString>;

// The smallest lookup box: code and name over a fixed list, matched anywhere
// and ignoring case, as the modules' boxes do over their tables.
class CodeLookup : public HYXTextBoxExtender
{
    Q_OBJECT

public:
    // The two columns set here match the two that itemData answers; a third column would only ever
    // show empty text.
    explicit CodeLookup(QLineEdit *lineEdit)
        : HYXTextBoxExtender(lineEdit, nullptr)
    {
        setColumnCount(2);
        setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Name")});
    }

    // The extender calls this with the line edit's text. The match is a case-insensitive substring
    // test on either column: "tea" keeps TEA01 and TEA02, and "e" keeps all three rows because
    // each name holds an e. Empty text matches every row, so clearing the field lists all three.
    void search(const QString &text) override
    {
        searches.append(text);
        // Milliseconds since Screen started the clock, so the timing tests can measure the delay
        // from their own key presses.
        searchTimes.append(clock.elapsed());
        results.clear();
        for (const Row &row : rows) {
            if (row.first.contains(text, Qt::CaseInsensitive) || row.second.contains(text, Qt::CaseInsensitive))
                results.append(row);
        }
        // The new count is given before searchComplete, so the list is built from this search's
        // results and not the previous one's.
        setRowCount(results.size());
        searchComplete();
    }

    // Row indexes into the latest results, so the extender may only ask for rows below the count
    // passed to setRowCount. Any column past the second reads as empty text.
    QVariant itemData(int row, int column) override
    {
        const Row &r = results.at(row);
        return column == 0 ? r.first : column == 1 ? r.second : QString();
    }

    // After a choice the extender writes this text into the line edit, so the field shows the code
    // (for example "TEA02") and not the name.
    QString selectedText() override { return selectedCode(); }

    // A later, shorter result list may no longer hold the chosen row.
    QString selectedCode() const
    {
        // For example, choosing row 2 after "e" and then searching "tea" leaves index 2 past the
        // two results, so the result is empty text.
        const int index = selectedIndex();
        return index >= 0 && index < results.size() ? results.at(index).first : QString();
    }

    // The search source. It is fixed, so every expected count in the tests follows from these
    // three rows.
    const QList<Row> rows {{QStringLiteral("TEA01"), QStringLiteral("Iced tea")},
                           {QStringLiteral("TEA02"), QStringLiteral("Hot tea")},
                           {QStringLiteral("COF01"), QStringLiteral("Black coffee")}};
    // Replaced on every search. Row numbers in the list and selectedIndex refer to this list.
    QList<Row> results;
    // Kept in step with searchTimes: entry i of both describes the i-th search.
    QStringList searches;
    QList<qint64> searchTimes;
    QElapsedTimer clock;
};

struct Screen
{
    // Every widget is parented to window, so the window's destruction at the end of a test removes
    // them.
    Screen()
    {
        code = new QLineEdit(&window);
        code->setObjectName(QStringLiteral("editCode"));
        quantity = new QLineEdit(&window);
        quantity->setObjectName(QStringLiteral("editQuantity"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(code);
        layout->addWidget(quantity);
        box = new CodeLookup(code);
        box->setNextFocusWidget(quantity);
        // Started only after construction, so recorded times count from a ready screen.
        box->clock.start();
        window.show();
        // The window must be active and the code field focused, or the simulated keys and the
        // focus checks in the tests would miss.
        QApplication::setActiveWindow(&window);
        code->setFocus();
    }

    // Types without waiting for the timer and searches at once.
    void typeAndSearch(const QString &text)
    {
        // keyClicks goes through the user-edit path, so it also starts the extender's wait.
        QTest::keyClicks(code, text);
        // This drops the wait that the typing just started, so the direct autoSuggest call below
        // is the only search. Tests that count searches rely on that.
        box->preventSuggest();
        box->autoSuggest();
    }

    // The popup is a separate top-level window, which is why the tests send keys to it directly
    // and not to the line edit.
    QTreeWidget *list() const { return box->popup(); }

    QWidget window;
    QLineEdit *code = nullptr;
    QLineEdit *quantity = nullptr;
    CodeLookup *box = nullptr;
};

} // namespace

class TestLookupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchesHalfASecondAfterLastEdit();
    void everyEditRestartsTheWait();
    void onlyUserEditsSearch();
    void listOpensWithFirstRowCurrent();
    void returnChoosesCurrentRow();
    void listKeysComeBeforeScreenShortcuts_data();
    void listKeysComeBeforeScreenShortcuts();
    void mouseChoiceMovesToNextField();
    void noResultCompletesWithoutChoice();
    void escapeKeepsTextAndEarlierChoice();
    void typingInListGoesOnInLineEdit();
};

// The search runs once, with the full text, at least 450 ms after the last key (a little under the
// half second, for coarse timers), and does not run again during the 700 ms that follow.
void TestLookupBox::searchesHalfASecondAfterLastEdit()
{
    Screen screen;
    QTest::keyClicks(screen.code, QStringLiteral("te"));
    const qint64 lastKey = screen.box->clock.elapsed();

    QTRY_COMPARE_WITH_TIMEOUT(screen.box->searches.size(), 1, PatientWait::Ms);
    QCOMPARE(screen.box->searches.first(), QStringLiteral("te"));
    QVERIFY2(screen.box->searchTimes.first() - lastKey >= 450,
             qPrintable(QString::number(screen.box->searchTimes.first() - lastKey)));
    QTest::qWait(700);
    QCOMPARE(screen.box->searches.size(), 1);
}

// A second key within the wait must push the search back, so only one search runs, with "co",
// timed from the second key.
void TestLookupBox::everyEditRestartsTheWait()
{
    // The second key comes within the wait the first one started; a machine
    // busy enough to hold the test past that wait spoils the try, which is
    // then made again.
    for (int tries = 1;; ++tries) {
        Screen screen;
        const qint64 firstKey = screen.box->clock.elapsed();
        QTest::keyClick(screen.code, Qt::Key_C);
        QTest::qWait(300);
        QTest::keyClick(screen.code, Qt::Key_O);
        const qint64 secondKey = screen.box->clock.elapsed();
        // At 400 ms or more the first key's wait may already have run its search, so the try
        // proves nothing and is repeated, up to 20 times.
        if (secondKey - firstKey >= 400 && tries < 20)
            continue;
        QVERIFY2(secondKey - firstKey < 400, "every try was held past the wait");

        QTRY_COMPARE_WITH_TIMEOUT(screen.box->searches.size(), 1, PatientWait::Ms);
        QCOMPARE(screen.box->searches.first(), QStringLiteral("co"));
        QVERIFY(screen.box->searchTimes.first() - secondKey >= 450);
        break;
    }
}

// A setText from code must not search even after a long wait. Only a key typed by the user starts
// one.
void TestLookupBox::onlyUserEditsSearch()
{
    Screen screen;
    screen.code->setText(QStringLiteral("t"));
    QTest::qWait(700);
    QVERIFY(screen.box->searches.isEmpty());

    // Emptying the field by hand searches with the empty text.
    screen.code->end(false);
    QTest::keyClick(screen.code, Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(screen.box->searches.size(), 1, PatientWait::Ms);
    QCOMPARE(screen.box->searches.first(), QString());
    QCOMPARE(screen.list()->topLevelItemCount(), 3);
}

// "TEA" matches two rows, and the list opens with the first of them current, ready for Return.
void TestLookupBox::listOpensWithFirstRowCurrent()
{
    Screen screen;
    screen.typeAndSearch(QStringLiteral("TEA"));

    QTreeWidget *list = screen.list();
    QVERIFY(list->isVisible());
    QVERIFY(list->isWindow());
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("TEA02"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("Hot tea"));
    QVERIFY(!list->isHeaderHidden());
    // Ten rows high whatever the number of results.
    QCOMPARE(list->height(), list->sizeHintForRow(0) * 10 + 20);
}

// Down moves from row 0 to row 1, and Return chooses TEA02. The choice signal and the line edit's
// returnPressed each fire once.
void TestLookupBox::returnChoosesCurrentRow()
{
    Screen screen;
    QSignalSpy chosen(screen.box, &HYXTextBoxExtender::onItemSelected);
    QSignalSpy returned(screen.code, &QLineEdit::returnPressed);
    screen.typeAndSearch(QStringLiteral("tea"));
    QTest::keyClick(screen.list(), Qt::Key_Down);
    QTest::keyClick(screen.list(), Qt::Key_Return);

    QVERIFY(!screen.list()->isVisible());
    QCOMPARE(screen.box->selectedIndex(), 1);
    QCOMPARE(screen.code->text(), QStringLiteral("TEA02"));
    QCOMPARE(screen.box->selectedCode(), QStringLiteral("TEA02"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(returned.count(), 1);
    // Chosen by key: the focus stays in the line edit.
    QCOMPARE(QApplication::focusWidget(), screen.code);
    QTest::qWait(600);
    QCOMPARE(screen.box->searches.size(), 1); // writing the code back does not search
}

// Return and Enter each choose the current row. Escape closes the list without a choice.
void TestLookupBox::listKeysComeBeforeScreenShortcuts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("choices");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
}

// A screen whose Search button answers Return (or Close answers Escape)
// must not take the key from an open list.
void TestLookupBox::listKeysComeBeforeScreenShortcuts()
{
    QFETCH(int, key);
    Screen screen;
    // The shortcut sits on the window with the same key the list will receive, to show the list
    // takes that key first.
    QShortcut screenKey(QKeySequence(key), &screen.window);
    QSignalSpy fired(&screenKey, &QShortcut::activated);
    QSignalSpy chosen(screen.box, &HYXTextBoxExtender::onItemSelected);
    screen.typeAndSearch(QStringLiteral("tea"));
    QVERIFY(screen.list()->isVisible());
    QTest::keyClick(screen.list(), Qt::Key(key));

    QVERIFY(!screen.list()->isVisible());
    QCOMPARE(fired.count(), 0);
    QTEST(chosen.count(), "choices");

    // With the list closed the screen's key works again.
    QTest::keyClick(screen.code, Qt::Key(key));
    QCOMPARE(fired.count(), 1);
}

// "e" fills all three rows, and the click lands on the middle of the third row, COF01.
void TestLookupBox::mouseChoiceMovesToNextField()
{
    Screen screen;
    QSignalSpy chosen(screen.box, &HYXTextBoxExtender::onItemSelected);
    screen.typeAndSearch(QStringLiteral("e"));
    QTreeWidget *list = screen.list();
    QCOMPARE(list->topLevelItemCount(), 3);
    const QRect third = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());

    QVERIFY(!list->isVisible());
    QCOMPARE(screen.box->selectedIndex(), 2);
    QCOMPARE(screen.code->text(), QStringLiteral("COF01"));
    QCOMPARE(chosen.count(), 1);
    // Unlike a choice made by key, a mouse choice moves focus on to the field set by
    // setNextFocusWidget.
    QCOMPARE(QApplication::focusWidget(), screen.quantity);
}

// With no match the list shows one disabled "No result" row, and rowCount reports 1 even though
// results is empty.
void TestLookupBox::noResultCompletesWithoutChoice()
{
    Screen screen;
    QSignalSpy chosen(screen.box, &HYXTextBoxExtender::onItemSelected);
    QSignalSpy returned(screen.code, &QLineEdit::returnPressed);
    screen.typeAndSearch(QStringLiteral("zzz"));
    QTreeWidget *list = screen.list();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("No result"));
    QVERIFY(!(list->topLevelItem(0)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(screen.box->rowCount(), 1);

    // Return still completes the lookup and emits the choice signal once, but no row is chosen,
    // the typed text stays and returnPressed does not fire.
    QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(screen.box->selectedIndex(), -1);
    QVERIFY(!screen.box->selectedItem());
    QCOMPARE(screen.code->text(), QStringLiteral("zzz"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(returned.count(), 0);
    QVERIFY(!list->isVisible());
}

// COF01 is chosen first (row 0 of the "cof" results). A new search followed by Escape must then
// leave both the text and that earlier index alone.
void TestLookupBox::escapeKeepsTextAndEarlierChoice()
{
    Screen screen;
    screen.typeAndSearch(QStringLiteral("cof"));
    QTest::keyClick(screen.list(), Qt::Key_Return);
    QCOMPARE(screen.code->text(), QStringLiteral("COF01"));
    QVERIFY(screen.box->selectedItem());

    QSignalSpy chosen(screen.box, &HYXTextBoxExtender::onItemSelected);
    screen.code->clear();
    screen.typeAndSearch(QStringLiteral("tea"));
    // Filling the list again freed the earlier row's item.
    QVERIFY(!screen.box->selectedItem());
    QTest::keyClick(screen.list(), Qt::Key_Escape);

    QVERIFY(!screen.list()->isVisible());
    QCOMPARE(screen.code->text(), QStringLiteral("tea"));
    // Still 0 from the "cof" choice, though results now hold the tea rows. selectedCode would
    // therefore read TEA01.
    QCOMPARE(screen.box->selectedIndex(), 0);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(QApplication::focusWidget(), screen.code);
}

// A letter typed while the list has focus closes it and lands in the line edit, turning "te" into
// "tea".
void TestLookupBox::typingInListGoesOnInLineEdit()
{
    Screen screen;
    screen.typeAndSearch(QStringLiteral("te"));
    QVERIFY(screen.list()->isVisible());

    QTest::keyClick(screen.list(), Qt::Key_A);

    QVERIFY(!screen.list()->isVisible());
    QCOMPARE(screen.code->text(), QStringLiteral("tea"));
    QCOMPARE(QApplication::focusWidget(), screen.code);
    // A click outside the open list closes it without a choice.
    screen.box->autoSuggest();
    // A point above and to the left of the list's origin lies outside it.
    QTest::mousePress(screen.list(), Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    QVERIFY(!screen.list()->isVisible());
    // Nothing was chosen on this screen, so the index is still -1 after the outside click.
    QCOMPARE(screen.box->selectedIndex(), -1);
}

// Builds the QApplication that the widgets need, then runs every private slot of the test object.
QTEST_MAIN(TestLookupBox)
#include "tst_lookupbox.moc"
