/*
 * Qt Test suite that drives the four line pickers of a counter sale through their widgets and
 * checks the entity each one hands back. Modules are registered once before any picker is built.
 * Each test row then gets a fresh database holding the item tables and fixture items, which is
 * dropped again after the row. Data rows carry a kind that picker() turns into the dialog under
 * test, while isStock and isTakeAway split the expected titles, codes and line classes. Tests read
 * the message boxes raised while a MessageBoxAnswers object is in scope.
 */
#include "appmessagebox.h"
#include "appnumberedit.h"
#include "businessitem.h"
#include "countermodule.h"
#include "dialogselectbawapulanginventory.h"
#include "dialogselectbawapulangmenu.h"
#include "dialogselectfastfoodinventory.h"
#include "dialogselectfastfoodmenu.h"
#include "entitybawapulangdetail.h"
#include "entityfastfooddetail.h"
#include "entityitem.h"
#include "formdriver.h"
#include "hyxtextboxextender.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "pickerfixture.h"
#include "posbusinessregistry.h"
#include "printingmodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The four pickers of a counter sale's line: menu or stock items, for a
// fast-food sale or a take-away order.
class TestCounterPickers : public QObject
{
    Q_OBJECT

private:
    // Values are passed through the data rows as plain ints, and picker() sends any value other
    // than the first three to the take-away stock picker.
    enum Kind { FastFoodMenu, FastFoodStock, TakeAwayMenu, TakeAwayStock };

    // Builds a fresh, parentless dialog on each call, and the unique_ptr destroys it when the test
    // ends. Only the fast-food menu picker is given the item business from the registry; the other
    // three take no arguments.
    static std::unique_ptr<DialogItemLine> picker(int kind)
    {
        switch (kind) {
        case FastFoodMenu:
            return std::make_unique<DialogSelectFastFoodMenu>(nullptr, PosBusinessRegistry::instance()->getItem());
        case FastFoodStock:
            return std::make_unique<DialogSelectFastFoodInventory>();
        case TakeAwayMenu:
            return std::make_unique<DialogSelectBawaPulangMenu>();
        default:
            return std::make_unique<DialogSelectBawaPulangInventory>();
        }
    }

    // The two tests are independent axes, so TakeAwayStock is both stock and take-away, while
    // FastFoodMenu is neither.
    static bool isStock(int kind) { return kind == FastFoodStock || kind == TakeAwayStock; }
    static bool isTakeAway(int kind) { return kind == TakeAwayMenu || kind == TakeAwayStock; }

    // Adds one row per kind under the "kind" column, which each test reads back with QFETCH(int,
    // kind).
    static void addKinds()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("fast-food menu") << int(FastFoodMenu);
        QTest::newRow("fast-food stock item") << int(FastFoodStock);
        QTest::newRow("take-away menu") << int(TakeAwayMenu);
        QTest::newRow("take-away stock item") << int(TakeAwayStock);
    }

    // Returns -1.0 when the edit holds no Money, so a comparison with a real price fails rather
    // than dereferencing null.
    static double shownAmount(QWidget *form, const char *name)
    {
        const Money *money = form->findChild<MoneyEdit *>(QLatin1String(name))->getMoney();
        return money ? money->getAmount() : -1.0;
    }

    // A line of the picker's kind holding the item, as a stored order gives it.
    static HYXEntity *storedLine(int kind, EntityItem *item)
    {
        HYXEntity *line;
        // Take-away lines get a non-default status, kitchen status and order id, so the editing
        // test can prove the picker leaves these fields alone.
        if (isTakeAway(kind)) {
            auto *takeAway = new EntityBawaPulangDetail;
            takeAway->setStatus(OrderLine::IN_PROGRESS);
            takeAway->setKitchenStatus(QStringLiteral("Processed"));
            takeAway->setBawaPulangId(7);
            line = takeAway;
        } else {
            auto *fastFood = new EntityFastFoodDetail;
            // The id 7 is only a marker that is checked again after the line has been edited.
            fastFood->setFastFoodId(7);
            line = fastFood;
        }
        // Reparenting the item and the two Money objects to the line means deleting the line frees
        // all three.
        item->setParent(line);
        line->setProperty("Item", QVariant::fromValue(item));
        line->setProperty("Qty", 2);
        // Unit price 20000 times Qty 2 gives the 40000 total. These differ from the fixture prices
        // of 25000 for NSG and 12000 for BRS, so the tests can tell a stored price from a
        // catalogue one.
        line->setProperty("PriceEach", QVariant::fromValue(new Money(line, 20000.0, QStringLiteral("Rp"))));
        line->setProperty("Total", QVariant::fromValue(new Money(line, 40000.0, QStringLiteral("Rp"))));
        line->setProperty("Description", QStringLiteral("old note"));
        return line;
    }

    // The property holds a QVariant of Money*. qvariant_cast gives null when the property is
    // absent or holds another type.
    static Money *moneyOf(const HYXEntity *line, const char *property)
    {
        return qvariant_cast<Money *>(line->property(property));
    }

private Q_SLOTS:
    // Runs once for the whole binary, so each picker built later finds these modules already
    // registered.
    void initTestCase()
    {
        registerSecurityModule();
        registerMasterdataModule();
        registerInventoryModule();
        registerSalesModule();
        registerPrintingModule();
        registerCounterModule();
    }

    // Runs before every data row. QVERIFY makes a failed setup fail that row instead of letting it
    // run against stale tables.
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(ItemsFixture::createTables());
        QVERIFY(PickerFixture::storeItems());
    }

    // Dropping the database after each row keeps the table rename and edits from leaking into the
    // next row.
    void cleanup() { TestDatabase::dropCurrent(); }

    void formAsOpened_data() { addKinds(); }

    // Stock pickers differ from menu pickers in window title and even in the spacing of the
    // unit-price label. The type combo must mirror the stored types, with the first entry
    // selected.
    void formAsOpened()
    {
        QFETCH(int, kind);
        MessageBoxAnswers boxes;
        auto form = picker(kind);
        form->show();
        QCOMPARE(form->windowTitle(),
                 isStock(kind) ? QStringLiteral("Select Stock Item Form") : QStringLiteral("Select Menu Form"));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("lblUnitPrice"))->text(),
                 isStock(kind) ? QStringLiteral("Unit Price:") : QStringLiteral("Unit Price :"));
        QCOMPARE(PickerFixture::typeEntries(form.get()), PickerFixture::storedTypeEntries());
        QCOMPARE(form->findChild<QComboBox *>(QStringLiteral("ddlType"))->currentIndex(), 0);
        QVERIFY(Form::activate(form.get()));
        // Focus reaches the code edit through the event loop after activation, so this polls for
        // up to PatientWait::Ms instead of checking once.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(form.get(), "txtCode"), PatientWait::Ms);
        QVERIFY(!Form::edit(form.get(), "txtName")->isEnabled());
        QVERIFY(Form::edit(form.get(), "txtQty")->text().isEmpty());
        // tabChangesFocus lets Tab leave the notes box instead of inserting a tab character.
        QVERIFY(form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->tabChangesFocus());
        QCOMPARE(boxes.count(), 0);
    }

    // Only the fast-food menu and take-away stock pickers report unreadable types in a box; the
    // other two stay silent.
    void typesThatCannotBeRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("fast-food menu shows it") << int(FastFoodMenu) << true;
        QTest::newRow("fast-food stock item does not") << int(FastFoodStock) << false;
        QTest::newRow("take-away menu does not") << int(TakeAwayMenu) << false;
        QTest::newRow("take-away stock item shows it") << int(TakeAwayStock) << true;
    }

    void typesThatCannotBeRead()
    {
        QFETCH(int, kind);
        QFETCH(bool, shown);
        // The table is renamed before the picker is built, because the box count is checked
        // straight after construction, before the form is ever shown.
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table jenis_item rename to jenis_item_away")));
        MessageBoxAnswers boxes;
        auto form = picker(kind);
        QCOMPARE(boxes.count(), shown ? 1 : 0);
        if (shown) {
            QCOMPARE(boxes.last().title, QStringLiteral("Error"));
            QVERIFY(!boxes.last().text.trimmed().isEmpty());
        }
        // The form stays usable with every type.
        auto type = form->findChild<QComboBox *>(QStringLiteral("ddlType"));
        QCOMPARE(type->count(), 1);
        QCOMPARE(type->itemText(0), QStringLiteral("All"));
        // The table is restored so that the item search below can run. The result shows listing
        // items does not depend on the types read when the form was built.
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table jenis_item_away rename to jenis_item")));
        form->show();
        QCOMPARE(PickerFixture::typeAndList(form.get(), QStringLiteral("a")),
                 isStock(kind) ? (QStringList {"AQU", "BRS"}) : (QStringList {"NSG", "TEH"}));
    }

    // Menu pickers only ever list NSG and TEH, and stock pickers only AQU and BRS. A type narrows
    // the list, for example Drinks leaves just TEH. Text that only the other kind matches yields
    // an empty list.
    void findsItsKindOfTheChosenType_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        // addRow formats each row name from the kind, giving one set of three rows per picker.
        for (int kind : {FastFoodMenu, TakeAwayMenu}) {
            const QByteArray name = kind == FastFoodMenu ? "fast-food menu" : "take-away menu";
            QTest::addRow("%s, all types", name.constData()) << kind << "All"
                                                             << "a" << QStringList {"NSG", "TEH"};
            QTest::addRow("%s, drinks", name.constData()) << kind << "Drinks"
                                                          << "a" << QStringList {"TEH"};
            QTest::addRow("%s, never a stock item", name.constData()) << kind << "All"
                                                                      << "beras" << QStringList {};
        }
        for (int kind : {FastFoodStock, TakeAwayStock}) {
            const QByteArray name = kind == FastFoodStock ? "fast-food stock" : "take-away stock";
            QTest::addRow("%s, all types", name.constData()) << kind << "All"
                                                             << "a" << QStringList {"AQU", "BRS"};
            QTest::addRow("%s, foods", name.constData()) << kind << "Foods"
                                                         << "a" << QStringList {"BRS"};
            QTest::addRow("%s, never a menu item", name.constData()) << kind << "All"
                                                                     << "teh" << QStringList {};
        }
    }

    void findsItsKindOfTheChosenType()
    {
        QFETCH(int, kind);
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        auto form = picker(kind);
        form->show();
        // The type is chosen by its text before the search text is typed, so the listing is
        // filtered by both.
        Form::choose(form.get(), "ddlType", type);
        QCOMPARE(PickerFixture::typeAndList(form.get(), typed), codes);
    }

    void pickedLine_data() { addKinds(); }

    // Picking by the lower-case code fills the stored upper-case code and the catalogue unit
    // price: BRS at 12000 for stock, NSG at 25000 for menus.
    void pickedLine()
    {
        QFETCH(int, kind);
        MessageBoxAnswers boxes;
        auto form = picker(kind);
        form->show();
        const QString code = isStock(kind) ? QStringLiteral("BRS") : QStringLiteral("NSG");
        const double price = isStock(kind) ? 12000.0 : 25000.0;
        PickerFixture::pick(form.get(), code.toLower());
        QCOMPARE(Form::edit(form.get(), "txtCode")->text(), code);
        QCOMPARE(shownAmount(form.get(), "txtUnitPrice"), price);
        // The decimal point is taken from the edit's own locale, so the typed fraction parses
        // whatever locale the run uses.
        const QChar point = form->findChild<AppNumberEdit *>(QStringLiteral("txtQty"))->numberLocale().decimalPoint();
        // While it is typed the amount follows the whole units.
        Form::type(form.get(), "txtQty", QStringLiteral("2") + point + QStringLiteral("5"));
        // The typed 2.5 counts as 2 whole units, so NSG shows 2 × 25000 = 50000.
        QCOMPARE(shownAmount(form.get(), "txtAmount"), 2 * price);
        Form::type(form.get(), "txtQty", QStringLiteral("2"));
        form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("no chili"));

        // OK with valid input raises no box and accepts the dialog.
        Form::press(form.get(), QDialogButtonBox::Ok);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // The class of the returned line depends only on fast-food versus take-away, not on menu
        // versus stock.
        HYXEntity *line = form->getEntity();
        QCOMPARE(QString::fromLatin1(line->metaObject()->className()),
                 isTakeAway(kind) ? QStringLiteral("EntityBawaPulangDetail") : QStringLiteral("EntityFastFoodDetail"));
        auto item = qvariant_cast<EntityItem *>(line->property("Item"));
        QVERIFY(item);
        QCOMPARE(item->getKode(), code);
        QCOMPARE(line->property("Qty").toInt(), 2);
        QCOMPARE(moneyOf(line, "Total")->getAmount(), 2 * price);
        QCOMPARE(moneyOf(line, "PriceEach")->getAmount(), price);
        QCOMPARE(line->property("Description").toString(), QStringLiteral("no chili"));
        // A newly picked take-away line starts as NEW with an empty kitchen status.
        if (auto *takeAway = qobject_cast<EntityBawaPulangDetail *>(line)) {
            QCOMPARE(takeAway->getStatus(), int(OrderLine::NEW));
            QCOMPARE(takeAway->getKitchenStatus(), QString());
        }

        // The line and what it names outlive the form once taken over.
        line->setParent(nullptr);
        // Once detached from its parent, the line and its item and money survive the form's
        // destruction, and the unique_ptr frees them when the test ends.
        std::unique_ptr<HYXEntity> kept(line);
        form.reset();
        QCOMPARE(qvariant_cast<EntityItem *>(kept->property("Item"))->getKode(), code);
        QCOMPARE(moneyOf(kept.get(), "PriceEach")->getAmount(), price);
    }

    // 50 characters are kept and 51 are refused. A line break is accepted, but a control character
    // is refused.
    void noteTheLineCanKeep_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message");
        QTest::newRow("50 characters") << QString(50, QLatin1Char('n')) << QString();
        QTest::newRow("51 characters") << QString(51, QLatin1Char('n'))
                                       << "Error: The note may hold at most 50 characters";
        QTest::newRow("two lines") << "no chili\nno salt" << QString();
        QTest::newRow("a paper cut") << QStringLiteral("no chili\x1dV")
                                     << "Error: The note may not hold control characters";
    }

    // The line's note is kept, and printed on the kitchen slip: one its
    // column cannot keep, or one that drives the printer, is refused here.
    void noteTheLineCanKeep()
    {
        QFETCH(QString, note);
        QFETCH(QString, message);
        MessageBoxAnswers answers;
        auto form = picker(TakeAwayMenu);
        form->show();
        PickerFixture::pick(form.get(), QStringLiteral("nsg"));
        Form::type(form.get(), "txtQty", QStringLiteral("1"));
        form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(note);
        Form::press(form.get(), QDialogButtonBox::Ok);
        // An empty message means no box was raised and OK closed the form. Otherwise exactly that
        // one box appears and the form stays open.
        QCOMPARE(answers.texts(), message.isEmpty() ? QStringList() : QStringList {message});
        QCOMPARE(form->isVisible(), !message.isEmpty());
    }

    void okWithNothingEntered_data() { addKinds(); }

    void okWithNothingEntered()
    {
        QFETCH(int, kind);
        MessageBoxAnswers answers;
        auto form = picker(kind);
        form->show();
        // OK on an untouched form reports both the missing code and the missing quantity.
        Form::press(form.get(), QDialogButtonBox::Ok);
        // One box, the code first; the form stays open.
        QCOMPARE(answers.texts(), QStringList {"Error: Enter the item code\nEnter the qty of the item"});
        QVERIFY(form->isVisible());
        answers.clear();
        // Typing the code without choosing it from the list selects no item. With the quantity now
        // given, only the code message remains.
        Form::type(form.get(), "txtCode", QStringLiteral("NSG"));
        Form::type(form.get(), "txtQty", QStringLiteral("1"));
        Form::press(form.get(), QDialogButtonBox::Ok);
        // A code typed but never chosen is no item.
        QCOMPARE(answers.texts(), QStringList {"Error: Enter the item code"});
        QVERIFY(form->isVisible());
    }

    // Zero, negative and fractional quantities are refused, as is 3000000000, which exceeds the
    // 2147483647 upper bound in the message.
    void refusedQuantities_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("qty");
        QTest::newRow("take-away, zero") << int(TakeAwayMenu) << "0";
        QTest::newRow("take-away, negative") << int(TakeAwayMenu) << "-2";
        QTest::newRow("take-away stock, fraction") << int(TakeAwayStock) << "2.5";
        QTest::newRow("fast food, zero") << int(FastFoodMenu) << "0";
        QTest::newRow("fast food stock, beyond an int") << int(FastFoodStock) << "3000000000";
    }

    // No line of no unit, of fewer, of a part of one or of more than the
    // line can hold.
    void refusedQuantities()
    {
        QFETCH(int, kind);
        QFETCH(QString, qty);
        MessageBoxAnswers answers;
        auto form = picker(kind);
        form->show();
        // Menu kinds pick by the text "goreng" and stock kinds by "brs", so the quantity check
        // runs with an item already chosen.
        PickerFixture::pick(form.get(), isStock(kind) ? QStringLiteral("brs") : QStringLiteral("goreng"));
        const QLocale locale = form->findChild<AppNumberEdit *>(QStringLiteral("txtQty"))->numberLocale();
        // replace changes the fetched copy, swapping '.' for the edit's decimal point before
        // typing.
        Form::type(form.get(), "txtQty", qty.replace(QLatin1Char('.'), locale.decimalPoint()));
        Form::press(form.get(), QDialogButtonBox::Ok);
        // The upper bound is formatted with the same locale, so with group separators it reads,
        // for example, 2,147,483,647.
        QCOMPARE(answers.texts(),
                 QStringList {QStringLiteral("Error: The quantity must be a whole number from 1 to ")
                              + locale.toString(2147483647)});
        QVERIFY(form->isVisible());
    }

    void editingChangesTheSameLine_data() { addKinds(); }

    // Opens a stored line the way Edit does. Code and name are locked and filled from the line's
    // item, and prices come from the line, not the catalogue.
    void editingChangesTheSameLine()
    {
        QFETCH(int, kind);
        MessageBoxAnswers answers;
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        auto item = qobject_cast<EntityItem *>(
            items->findByCode(isStock(kind) ? QStringLiteral("BRS") : QStringLiteral("NSG")));
        QVERIFY(item);
        HYXEntity *line = storedLine(kind, item);
        // Opened by Edit: no parent, and the fast-food menu picker no item business.
        std::unique_ptr<DialogItemLine> form;
        // The fast-food menu picker is built with a null item business here, so editing must work
        // without one.
        if (kind == FastFoodMenu)
            form = std::make_unique<DialogSelectFastFoodMenu>(nullptr, nullptr);
        else
            form = picker(kind);
        // setEntity comes before show so the form fills its fields from the line.
        form->setEntity(line);
        form->show();
        QVERIFY(!Form::edit(form.get(), "txtCode")->isEnabled());
        QVERIFY(!Form::edit(form.get(), "txtName")->isEnabled());
        QCOMPARE(Form::edit(form.get(), "txtCode")->text(), item->getKode());
        QCOMPARE(Form::edit(form.get(), "txtName")->text(), item->getNama());
        QCOMPARE(shownAmount(form.get(), "txtUnitPrice"), 20000.0);
        QCOMPARE(shownAmount(form.get(), "txtAmount"), 40000.0);
        QCOMPARE(form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText(),
                 QStringLiteral("old note"));
        Form::type(form.get(), "txtQty", QStringLiteral("3"));
        // Qty 3 times the stored 20000 gives 60000, proving the line's own price is used.
        QCOMPARE(shownAmount(form.get(), "txtAmount"), 60000.0);
        Form::press(form.get(), QDialogButtonBox::Ok);
        QCOMPARE(answers.texts(), QStringList());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // Editing updates the same object in place rather than returning a new line.
        QCOMPARE(form->getEntity(), line);
        QCOMPARE(line->property("Qty").toInt(), 3);
        QCOMPARE(moneyOf(line, "Total")->getAmount(), 60000.0);
        QCOMPARE(line->property("Description").toString(), QStringLiteral("old note"));
        // What a picker does not fill stays the line's own.
        if (auto *takeAway = qobject_cast<EntityBawaPulangDetail *>(line)) {
            QCOMPARE(takeAway->getStatus(), int(OrderLine::IN_PROGRESS));
            QCOMPARE(takeAway->getKitchenStatus(), QStringLiteral("Processed"));
            QCOMPARE(takeAway->getBawaPulangId(), 7);
        } else {
            QCOMPARE(qobject_cast<EntityFastFoodDetail *>(line)->getFastFoodId(), 7);
        }
    }

    void cancelAndEscapeLeaveTheLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("escape");
        QTest::newRow("fast-food menu, Cancel") << int(FastFoodMenu) << false;
        QTest::newRow("fast-food stock, Esc") << int(FastFoodStock) << true;
        QTest::newRow("take-away menu, Esc") << int(TakeAwayMenu) << true;
        QTest::newRow("take-away stock, Cancel") << int(TakeAwayStock) << false;
    }

    // A stored line is opened and its quantity retyped to 9, then the dialog is closed by Cancel
    // or Esc depending on the row.
    void cancelAndEscapeLeaveTheLine()
    {
        QFETCH(int, kind);
        QFETCH(bool, escape);
        // NSG is used for every kind, since the test only needs a line that holds some item.
        auto item =
            qobject_cast<EntityItem *>(PosBusinessRegistry::instance()->getItem()->findByCode(QStringLiteral("NSG")));
        QVERIFY(item);
        HYXEntity *line = storedLine(kind, item);
        auto form = picker(kind);
        form->setEntity(line);
        form->show();
        Form::type(form.get(), "txtQty", QStringLiteral("9"));
        QVERIFY(PickerFixture::cancel(form.get(), escape));
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(!form->isVisible());
        // A rejected dialog leaves the stored Qty 2, total 40000 and note untouched.
        QCOMPARE(line->property("Qty").toInt(), 2);
        QCOMPARE(moneyOf(line, "Total")->getAmount(), 40000.0);
        QCOMPARE(line->property("Description").toString(), QStringLiteral("old note"));
    }
};

// QTEST_MAIN provides main and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCounterPickers)
#include "tst_counterpickers.moc"
