/*
 * Drives the two line pickers, the menu one and the stock-item one, against a fresh test database
 * for each test: init builds the item tables and stores the fixture items, and cleanup drops the
 * database again. Each test builds its picker through picker() and shows it. It fills fields with
 * the Form helpers and presses dialog buttons. It then checks the fields, the message boxes caught
 * by MessageBoxAnswers, and the EntityMakanDitempatDetail line that getEntity returns. Rows in the
 * _data slots let one test run for either picker through a bool.
 */
#include "appmessagebox.h"
#include "appnumberedit.h"
#include "businessitem.h"
#include "dialogselectinventory.h"
#include "dialogselectmenu.h"
#include "dineinmodule.h"
#include "entityitem.h"
#include "entitymakanditempatdetail.h"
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

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The forms that make one line of a dine-in order: a menu item or a stock
// item picked by code or name, with quantity, amount and note.
class TestLinePickers : public QObject
{
    Q_OBJECT

private:
    // The stock picker is given the registry's item business and the menu picker is built with no
    // arguments; both come back as the common DialogSelectItemLine, so a test is written once for
    // either kind.
    static std::unique_ptr<DialogSelectItemLine> picker(bool stock)
    {
        if (stock)
            return std::make_unique<DialogSelectInventory>(nullptr, PosBusinessRegistry::instance()->getItem());
        return std::make_unique<DialogSelectMenu>();
    }

    // Reads the amount held by the MoneyEdit child with this object name; the result of findChild
    // is used directly, so the name must exist on the form.
    static double shownAmount(QWidget *form, const char *name)
    {
        return form->findChild<MoneyEdit *>(QLatin1String(name))->getMoney()->getAmount();
    }

private Q_SLOTS:
    // Runs once before all tests, and cleanup does not undo these registrations, so every test
    // shares them.
    void initTestCase()
    {
        registerSecurityModule();
        registerMasterdataModule();
        registerInventoryModule();
        registerSalesModule();
        registerPrintingModule();
        registerDineinModule();
    }

    // Each test starts on a new database with the item tables and the fixture items stored; any
    // failing step ends the test here.
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(ItemsFixture::createTables());
        QVERIFY(PickerFixture::storeItems());
    }

    // Drops the database that init made, so no test sees rows another test changed, such as the
    // item deleted in deletedItemIsRefused.
    void cleanup() { TestDatabase::dropCurrent(); }

    void formAsOpened_data()
    {
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        // These are the sizes each form asks for; the stock form is 19 pixels taller (316 against
        // 297).
        QTest::newRow("menu") << false << "Select Menu Form" << QSize(392, 297);
        QTest::newRow("stock item") << true << "Select Stock Item Form" << QSize(392, 316);
    }

    void formAsOpened()
    {
        QFETCH(bool, stock);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        auto form = picker(stock);
        form->show();
        QCOMPARE(form->windowTitle(), title);
        // The layout may need more height than the form asks for.
        QCOMPARE(form->size(), size.expandedTo(form->minimumSizeHint()));
        // The type drop-down holds the stored type entries, entry for entry and in the same order.
        QCOMPARE(PickerFixture::typeEntries(form.get()), PickerFixture::storedTypeEntries());
        // Focus is only checked once the window is active, and it may arrive later, hence the
        // timed wait of up to PatientWait::Ms.
        QVERIFY(Form::activate(form.get()));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(form.get(), "txtCode"), PatientWait::Ms);
        // Name and amount are shown, not typed: the name comes from the chosen item and the amount
        // from the quantity and unit price.
        QVERIFY(!Form::edit(form.get(), "txtName")->isEnabled());
        QVERIFY(!Form::edit(form.get(), "txtAmount")->isEnabled());
        QVERIFY(Form::edit(form.get(), "txtQty")->text().isEmpty());
        // Tab in the notes moves on to the next field instead of inserting a tab character.
        QVERIFY(form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->tabChangesFocus());
    }

    void findsItsKindOfTheChosenType_data()
    {
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        // Each row chooses a type, types text into the code lookup, and expects these codes in
        // this order; 'a' finds both menu items of the fixture, and in the stock picker both stock
        // items.
        QTest::newRow("menu, all types") << false << "All"
                                         << "a" << QStringList {"NSG", "TEH"};
        QTest::newRow("menu, drinks") << false << "Drinks"
                                      << "a" << QStringList {"TEH"};
        // The search ignores case: 'GORENG' still finds NSG.
        QTest::newRow("menu, name in capitals") << false << "All"
                                                << "GORENG" << QStringList {"NSG"};
        // A stock item's name typed into the menu picker lists nothing; the last row checks the
        // reverse for the stock picker.
        QTest::newRow("menu never lists a stock item") << false << "All"
                                                       << "beras" << QStringList {};
        QTest::newRow("stock, all types") << true << "All"
                                          << "a" << QStringList {"AQU", "BRS"};
        QTest::newRow("stock, foods") << true << "Foods"
                                      << "a" << QStringList {"BRS"};
        QTest::newRow("stock never lists a menu item") << true << "All"
                                                       << "teh" << QStringList {};
    }

    void findsItsKindOfTheChosenType()
    {
        QFETCH(bool, stock);
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        auto form = picker(stock);
        form->show();
        // The type is set before typing, so the search runs under that type.
        Form::choose(form.get(), "ddlType", type);
        QCOMPARE(PickerFixture::typeAndList(form.get(), typed), codes);
        // With no match the popup still shows one row, reading No result, rather than an empty
        // list.
        if (codes.isEmpty())
            QCOMPARE(PickerFixture::lookupOf(form.get())->popup()->topLevelItem(0)->text(0),
                     QStringLiteral("No result"));
    }

    void quantityAndAmount_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<int>("stored");
        QTest::addColumn<double>("amount");
        // The amount is the quantity times NSG's unit price of 25000: 3 gives 75000.
        QTest::newRow("one") << "1" << 1 << 25000.0;
        QTest::newRow("three") << "3" << 3 << 75000.0;
        // For the largest int, 2147483647 × 25000 = 53687091175000, which is far beyond an int but
        // exact in a double, so the product must not be taken in int.
        QTest::newRow("largest int") << "2147483647" << 2147483647 << 53687091175000.0;
    }

    void quantityAndAmount()
    {
        QFETCH(QString, qty);
        QFETCH(int, stored);
        QFETCH(double, amount);
        // Records every message box shown, so the test can check that OK raised none.
        MessageBoxAnswers boxes;
        auto form = picker(false);
        form->show();
        // Picking by part of the name fills the code, the name and the unit price from the stored
        // item.
        PickerFixture::pick(form.get(), QStringLiteral("goreng"));
        QCOMPARE(Form::edit(form.get(), "txtCode")->text(), QStringLiteral("NSG"));
        QCOMPARE(Form::edit(form.get(), "txtName")->text(), QStringLiteral("Nasi Goreng"));
        QCOMPARE(shownAmount(form.get(), "txtUnitPrice"), 25000.0);
        // The field parses in its own locale, so any '.' in the row text is swapped for that
        // locale's decimal point; QString::replace changes qty itself, so later uses see the
        // swapped text.
        const QChar point = form->findChild<AppNumberEdit *>(QStringLiteral("txtQty"))->numberLocale().decimalPoint();
        Form::type(form.get(), "txtQty", qty.replace(QLatin1Char('.'), point));
        QCOMPARE(shownAmount(form.get(), "txtAmount"), amount);
        // A text that is no number counts as none, never as the number the
        // field held before.
        Form::type(form.get(), "txtQty", qty + QLatin1String("x"));
        QCOMPARE(shownAmount(form.get(), "txtAmount"), 0.0);
        // The valid quantity goes back in before OK, so the line is stored with the expected
        // quantity and amount.
        Form::type(form.get(), "txtQty", qty);
        form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("no chili"));

        // OK with valid input shows no box and accepts the dialog.
        Form::press(form.get(), QDialogButtonBox::Ok);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // The line is a new one: its status is NEW and its id is HYXEntity::NoValue, since it was
        // never stored.
        EntityMakanDitempatDetail *line = form->getEntity();
        QVERIFY(line->getItem());
        QCOMPARE(line->getItem()->getKode(), QStringLiteral("NSG"));
        QCOMPARE(line->getQty(), stored);
        QCOMPARE(line->getTotal()->getAmount(), amount);
        QCOMPARE(line->getPriceEach()->getAmount(), 25000.0);
        QCOMPARE(line->getDescription(), QStringLiteral("no chili"));
        QCOMPARE(line->getStatus(), int(OrderLine::NEW));
        QCOMPARE(line->getId(), int(HYXEntity::NoValue));

        // The line and what it names outlive the form once taken over.
        line->setParent(nullptr);
        // The parent is cleared first, so deleting the form does not delete the line; the
        // unique_ptr then owns it.
        std::unique_ptr<EntityMakanDitempatDetail> kept(line);
        form.reset();
        // The item and the unit price are still readable after the form is gone, so the form owns
        // neither of them.
        QCOMPARE(kept->getItem()->getNama(), QStringLiteral("Nasi Goreng"));
        QCOMPARE(kept->getPriceEach()->getAmount(), 25000.0);
    }

    void quantitiesRefused_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("number");
        // '2.7' gets the field's decimal point below, so it parses as a number and is refused as
        // not whole, not as no number.
        QTest::newRow("fraction") << "2.7" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("negative") << "-3" << true;
        // 3000000000 is above 2147483647, the largest int, so it parses as a number but is out of
        // range.
        QTest::newRow("beyond an int") << "3000000000" << true;
        // '1e3' counts as no number at all, not as 1000.
        QTest::newRow("exponent") << "1e3" << false;
        QTest::newRow("letters") << "abc" << false;
    }

    // A line holds whole units, one or more, as many as an int holds:
    // anything else is refused with its message and gives no line.
    void quantitiesRefused()
    {
        QFETCH(QString, qty);
        QFETCH(bool, number);
        MessageBoxAnswers boxes;
        auto form = picker(false);
        form->show();
        PickerFixture::pick(form.get(), QStringLiteral("goreng"));
        AppNumberEdit *field = form->findChild<AppNumberEdit *>(QStringLiteral("txtQty"));
        Form::type(form.get(), "txtQty", qty.replace(QLatin1Char('.'), field->numberLocale().decimalPoint()));
        Form::press(form.get(), QDialogButtonBox::Ok);
        // Text that is no number is refused saying so, quoted and named.
        const QString message = number ? QStringLiteral("The quantity must be a whole number from 1 to ")
                + field->numberLocale().toString(2147483647)
                                       : QStringLiteral("The quantity must be a number; \"%1\" is no number.").arg(qty);
        // Exactly one box is shown, prefixed 'Error: '; the upper bound is written by the field's
        // locale, so its digit grouping follows that locale and not a fixed text.
        QCOMPARE(boxes.texts(), QStringList {QStringLiteral("Error: ") + message});
        // A refused OK leaves the form open; Cancel then closes it as rejected.
        QVERIFY(form->isVisible());
        Form::press(form.get(), QDialogButtonBox::Cancel);
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }

    void okWithNothingEntered_data()
    {
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QStringList>("boxes");
        // The empty quantity box is refused in the form's words.
        const QString none = QStringLiteral("Error: Enter the item code\nEnter the qty of the item");
        // The menu picker first shows its own box for the code, then the summary of both missing
        // fields; the stock picker shows only the summary.
        QTest::newRow("menu: own box, then the summary") << false << QStringList {"Error: Enter the item code", none};
        QTest::newRow("stock item: the summary only") << true << QStringList {none};
    }

    void okWithNothingEntered()
    {
        QFETCH(bool, stock);
        QFETCH(QStringList, boxes);
        MessageBoxAnswers answers;
        auto form = picker(stock);
        form->show();
        // Nothing is typed, so the code and the quantity are both missing.
        Form::press(form.get(), QDialogButtonBox::Ok);
        QCOMPARE(answers.texts(), boxes);
        QVERIFY(form->isVisible());
    }

    void deletedItemIsRefused()
    {
        MessageBoxAnswers answers;
        auto form = picker(false);
        form->show();
        PickerFixture::pick(form.get(), QStringLiteral("teh"));
        Form::type(form.get(), "txtQty", QStringLiteral("1"));
        QString error;
        // The item is removed after it was picked: first its stok_awal rows, then the item row, so
        // no stok_awal row is left naming a deleted item.
        QVERIFY2(TestDatabase::exec(QStringLiteral("delete from stok_awal where item_id in (select id from item where "
                                                   "kode = 'TEH'); delete from item where kode = 'TEH'"),
                                    &error),
                 qPrintable(error));
        // OK checks the code against the database again instead of keeping the earlier pick, and
        // refuses it.
        Form::press(form.get(), QDialogButtonBox::Ok);
        // The same refusal appears twice in a row.
        QCOMPARE(answers.texts(),
                 (QStringList {"Error: Please enter a valid item code", "Error: Please enter a valid item code"}));
        QVERIFY(form->isVisible());
    }

    void noResultClearsTheChoice()
    {
        MessageBoxAnswers answers;
        auto form = picker(true);
        form->show();
        PickerFixture::pick(form.get(), QStringLiteral("beras"));
        // After a pick, the form holds the item it found.
        QCOMPARE(form->chosenItem()->getKode(), QStringLiteral("BRS"));
        // A search with no match clears the choice but keeps the typed code, and the name field
        // still shows the former item's name.
        PickerFixture::pick(form.get(), QStringLiteral("zzz"));
        QVERIFY(!form->chosenItem());
        QCOMPARE(Form::edit(form.get(), "txtCode")->text(), QStringLiteral("zzz"));
        QCOMPARE(Form::edit(form.get(), "txtName")->text(), QStringLiteral("Beras"));
        Form::type(form.get(), "txtQty", QStringLiteral("1"));
        // With a quantity given, only the missing item is reported, even though the name field
        // still reads Beras.
        Form::press(form.get(), QDialogButtonBox::Ok);
        QCOMPARE(answers.texts(), QStringList {"Error: Enter the item code"});
    }

    void typingWithoutChoosingKeepsTheFirstChoice()
    {
        auto form = picker(false);
        form->show();
        PickerFixture::pick(form.get(), QStringLiteral("teh"));
        // A search that is not completed frees the lookup's rows; a part of
        // a code is no choice.
        PickerFixture::typeAndList(form.get(), QStringLiteral("ns"));
        // Escape closes the popup without choosing, so 'ns' left in the field is not taken as NSG.
        QTest::keyClick(PickerFixture::lookupOf(form.get())->popup(), Qt::Key_Escape);
        Form::type(form.get(), "txtQty", QStringLiteral("2"));
        Form::press(form.get(), QDialogButtonBox::Ok);
        // OK still takes TEH: the total is 2 × 8000 = 16000.
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(form->getEntity()->getItem()->getKode(), QStringLiteral("TEH"));
        QCOMPARE(form->getEntity()->getTotal()->getAmount(), 16000.0);
    }

    void editingKeepsTheFormerPrice_data()
    {
        QTest::addColumn<bool>("stock");
        QTest::newRow("menu") << false;
        QTest::newRow("stock item") << true;
    }

    void editingKeepsTheFormerPrice()
    {
        QFETCH(bool, stock);
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        // A line built by hand as if it were stored: the item is reparented to the line, and its
        // 20000 each and 40000 total differ from the item's selling price.
        auto line = new EntityMakanDitempatDetail;
        auto item =
            qobject_cast<EntityItem *>(items->findByCode(stock ? QStringLiteral("BRS") : QStringLiteral("NSG")));
        QVERIFY(item);
        item->setParent(line);
        line->setItem(item);
        line->setQty(2);
        line->setPriceEach(new Money(line, 20000.0, QStringLiteral("Rp")));
        line->setTotal(new Money(line, 40000.0, QStringLiteral("Rp")));
        line->setDescription(QStringLiteral("old note"));
        // The item's present local selling price, compared below with the unit price stored on OK.
        const double current = item->getHargaJualLokal()->getAmount();

        std::unique_ptr<DialogSelectItemLine> form;
        // Here the stock picker is built without the item business, unlike in picker().
        if (stock)
            form = std::make_unique<DialogSelectInventory>();
        else
            form = picker(false);
        form->setEntity(line);
        form->show();
        // Editing a line fixes its item: the code field is disabled and shows the line's code.
        QVERIFY(!Form::edit(form.get(), "txtCode")->isEnabled());
        QCOMPARE(Form::edit(form.get(), "txtCode")->text(), item->getKode());
        QCOMPARE(shownAmount(form.get(), "txtAmount"), 40000.0);
        QCOMPARE(form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText(),
                 QStringLiteral("old note"));
        Form::type(form.get(), "txtQty", QStringLiteral("3"));
        // The amount is recomputed from the line's former price: 3 × 20000 = 60000.
        QCOMPARE(shownAmount(form.get(), "txtAmount"), 60000.0);
        Form::press(form.get(), QDialogButtonBox::Ok);
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // OK writes back into the given line instead of making a new one.
        QCOMPARE(form->getEntity(), line);
        QCOMPARE(line->getQty(), 3);
        QCOMPARE(line->getTotal()->getAmount(), 60000.0);
        // The stored unit price becomes the item's present one, while the total keeps the value
        // computed from the former 20000.
        QCOMPARE(line->getPriceEach()->getAmount(), current);
    }

    void cancelAndEscapeLeaveTheLine_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }

    void cancelAndEscapeLeaveTheLine()
    {
        QFETCH(bool, escape);
        auto line = new EntityMakanDitempatDetail;
        // This line has no item, only a quantity and a note.
        line->setQty(4);
        line->setDescription(QStringLiteral("keep"));
        auto form = picker(false);
        form->setEntity(line);
        form->show();
        Form::type(form.get(), "txtQty", QStringLiteral("9"));
        // Closes the form with the Cancel button or the Esc key, depending on the row; either way
        // the form must close.
        QVERIFY(PickerFixture::cancel(form.get(), escape));
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QVERIFY(!form->isVisible());
        // The typed 9 never reaches the line, which the form changes only on OK.
        QCOMPARE(line->getQty(), 4);
        QCOMPARE(line->getDescription(), QStringLiteral("keep"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order; the moc
// include supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestLinePickers)
#include "tst_linepickers.moc"
