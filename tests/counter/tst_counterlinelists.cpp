/*
 * Tests OrderLineList in its two kinds, TabFastFoodDetail and TabBawaPulangDetail, each placed in
 * a Host window with a line edit after it. Each test runs on a fresh database holding
 * PickerFixture's items. It builds lines with line(), parented to the Host's owner, and gives them
 * to the list with setLines. It then uses press to click a button, send a shortcut or double-click
 * a row, while a FormDriver works the picker dialog that opens. Checks read the grid columns, line
 * properties, the count label, the ItemAdded count and which widget has focus.
 */
#include "businessitem.h"
#include "countermodule.h"
#include "entitybawapulangdetail.h"
#include "entityfastfooddetail.h"
#include "entityitem.h"
#include "formdriver.h"
#include "hyxtableview.h"
#include "hyxtextboxextender.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "pickerfixture.h"
#include "posbusinessregistry.h"
#include "printingmodule.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "tabbawapulangdetail.h"
#include "tabfastfooddetail.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The line lists of the two counter sales: every button and shortcut opens
// the picker of its sale and kind, an item is never listed twice, and the
// status column tells a kitchen order from a fast-food sale.
class TestCounterLineLists : public QObject
{
    Q_OBJECT

private:
    // Chooses which list host() builds and which line class line() makes; stored as int in data
    // columns.
    enum Kind { FastFood, TakeAway };
    // Indexes the buttons and keys arrays in press, so its order must match theirs.
    enum Action { AddMenu, AddStock, Edit, Delete };
    // DoubleClick ignores the action and always double-clicks the first row, so it only suits
    // Edit.
    enum Way { Click, Key, DoubleClick };

    // A form holding the list the way the sale and order forms do, with
    // the field Tab leads to.
    struct Host
    {
        // Owns the window, which as Qt parent owns the layout, the next field and the list.
        std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
        QLineEdit *next = nullptr;
        OrderLineList *list = nullptr;
        // Parent of the lines built with line(), so they are deleted with the Host; the Edit test
        // checks the list leaves that parent as it is.
        QObject owner;
    };

    // The list is given next, the field Tab should lead to; the 800 by 400 size gives the grid
    // room so a cell can be double-clicked.
    static std::unique_ptr<Host> host(int kind)
    {
        auto h = std::make_unique<Host>();
        auto *layout = new QVBoxLayout(h->window.get());
        h->next = new QLineEdit(h->window.get());
        if (kind == FastFood)
            h->list = new TabFastFoodDetail(h->window.get(), h->next);
        else
            h->list = new TabBawaPulangDetail(h->window.get(), h->next);
        layout->addWidget(h->list);
        layout->addWidget(h->next);
        h->window->resize(800, 400);
        return h;
    }

    // A line of the list's kind for the item, a child of owner.
    static HYXEntity *line(int kind, QObject *owner, const QString &kode, int qty, double total)
    {
        HYXEntity *l;
        if (kind == FastFood) {
            l = new EntityFastFoodDetail(owner);
        } else {
            auto *takeAway = new EntityBawaPulangDetail(owner);
            // A take-away line carries a kitchen status of Processed, which asOpened expects in
            // the status column; fast-food lines show None.
            takeAway->setKitchenStatus(QStringLiteral("Processed"));
            l = takeAway;
        }
        // The item found by code is reparented to the line, so it is deleted with it.
        EntityItem *item = PosBusinessRegistry::instance()->getItem()->findByCode(kode);
        item->setParent(l);
        l->setProperty("Item", QVariant::fromValue(item));
        l->setProperty("Qty", qty);
        l->setProperty("PriceEach", QVariant::fromValue(new Money(l, total / qty, QStringLiteral("Rp"))));
        l->setProperty("Total", QVariant::fromValue(new Money(l, total, QStringLiteral("Rp"))));
        return l;
    }

    static void setLines(Host &h, const QList<HYXEntity *> &lines) { h.list->setLines(lines); }

    // The values are captured by copy because the step runs later, when the picker opens; it
    // searches for typed, sets quantity and note, and presses OK.
    static FormDriver::Step pick(const QString &typed, const QString &qty, const QString &note = QString())
    {
        return [=](QDialog *form) {
            PickerFixture::pick(form, typed);
            Form::type(form, "txtQty", qty);
            form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(note);
            Form::press(form, QDialogButtonBox::Ok);
        };
    }

    static FormDriver::Step cancel()
    {
        return [](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); };
    }

    // The count label's text, for example "1 Items" for one line.
    static QString count(const Host &h) { return h.list->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    static void press(Host &h, Action action, Way way)
    {
        static const char *const buttons[] = {"btnAdd", "btnAddInv", "btnEdit", "btnDelete"};
        static const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F11, Qt::Key_F2, Qt::Key_Delete};
        HYXTableView *grid = h.list->tableView();
        if (way == Click) {
            QTest::mouseClick(h.list->findChild<QPushButton *>(QLatin1String(buttons[action])), Qt::LeftButton);
        } else if (way == Key) {
            Form::shortcut(h.window.get(), keys[action]);
        } else {
            // Double-clicking the centre of row 0, column 1 hits a real cell; waitForClicks lets
            // the double click be processed before the test goes on.
            const QRect cell = grid->visualRect(grid->model()->index(0, 1));
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QVERIFY(Form::waitForClicks());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerSecurityModule();
        registerMasterdataModule();
        registerInventoryModule();
        registerSalesModule();
        registerPrintingModule();
        registerCounterModule();
    }

    // Every test gets its own database with item tables and stored items, dropped again in
    // cleanup.
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(ItemsFixture::createTables());
        QVERIFY(PickerFixture::storeItems());
    }

    void cleanup() { TestDatabase::dropCurrent(); }

    void asOpened_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("status");
        QTest::newRow("fast food") << int(FastFood) << "TabFastFoodDetail"
                                   << "None";
        QTest::newRow("take-away") << int(TakeAway) << "TabBawaPulangDetail"
                                   << "Processed";
    }

    void asOpened()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, status);
        auto h = host(kind);
        h->window->show();
        QCOMPARE(h->list->objectName(), name);
        QCOMPARE(count(*h), QStringLiteral("0 Items"));
        QStringList buttons;
        for (const char *button : {"btnAdd", "btnAddInv", "btnEdit", "btnDelete"}) {
            auto *b = h->list->findChild<QPushButton *>(QLatin1String(button));
            buttons << b->text() + QLatin1Char('=') + b->shortcut().toString();
        }
        // Each button's text and shortcut, joined by '=', checked in the same order as the buttons
        // array in press.
        QCOMPARE(buttons, (QStringList {"Add Menu=F12", "Add Stock Item=F11", "Edit=F2", "Delete=Del"}));
        setLines(*h, {line(kind, &h->owner, QStringLiteral("NSG"), 2, 40000.0)});
        QCOMPARE(count(*h), QStringLiteral("1 Items"));
        HYXEntityModel *model = h->list->model();
        QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Status"));
        QCOMPARE(model->index(0, 6).data().toString(), status);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("NSG"));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("2"));
        // The unit price is the item's present one; the amount the line's own.
        QVERIFY(model->index(0, 4).data().toString().contains(QLatin1String("25")));
        QVERIFY(model->index(0, 5).data().toString().contains(QLatin1String("40")));
    }

    // Each row is added once per kind; Delete rows give an empty picker because no form opens for
    // them.
    void buttonsAndShortcuts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("picker");
        struct Row
        {
            const char *name;
            Action action;
            Way way;
            const char *fastFood;
            const char *takeAway;
        };
        const Row rows[] = {
            {"Add Menu button", AddMenu, Click, "DialogSelectFastFoodMenu", "DialogSelectBawaPulangMenu"},
            {"Add Menu F12", AddMenu, Key, "DialogSelectFastFoodMenu", "DialogSelectBawaPulangMenu"},
            {"Add Stock Item button", AddStock, Click, "DialogSelectFastFoodInventory",
             "DialogSelectBawaPulangInventory"},
            {"Add Stock Item F11", AddStock, Key, "DialogSelectFastFoodInventory", "DialogSelectBawaPulangInventory"},
            {"Edit button", Edit, Click, "DialogSelectFastFoodMenu", "DialogSelectBawaPulangMenu"},
            {"Edit F2", Edit, Key, "DialogSelectFastFoodMenu", "DialogSelectBawaPulangMenu"},
            {"Edit double click", Edit, DoubleClick, "DialogSelectFastFoodMenu", "DialogSelectBawaPulangMenu"},
            {"Delete button", Delete, Click, "", ""},
            {"Delete Del", Delete, Key, "", ""},
        };
        for (const Row &row : rows) {
            QTest::addRow("fast food, %s", row.name)
                << int(FastFood) << int(row.action) << int(row.way) << QString::fromLatin1(row.fastFood);
            QTest::addRow("take-away, %s", row.name)
                << int(TakeAway) << int(row.action) << int(row.way) << QString::fromLatin1(row.takeAway);
        }
    }

    void buttonsAndShortcuts()
    {
        QFETCH(int, kind);
        QFETCH(int, action);
        QFETCH(int, way);
        QFETCH(QString, picker);
        auto h = host(kind);
        HYXEntity *existing = line(kind, &h->owner, QStringLiteral("NSG"), 2, 40000.0);
        setLines(*h, {existing});
        QVERIFY(TabFixture::showActive(h->window.get()));
        QSignalSpy added(h->list, &OrderLineList::ItemAdded);
        MessageBoxAnswers answers;
        // The Yes answers the Delete confirmation, the only message box these actions raise.
        answers.queue(QMessageBox::Yes);
        FormDriver driver;
        QList<QObject *> pickerParents;
        const auto noteParent = [&pickerParents](QDialog *form) { pickerParents << form->parent(); };
        switch (action) {
        case AddMenu:
            // After a menu pick the picker opens again, so the first form picks TEH and the second
            // is cancelled.
            driver.onNextForm([&](QDialog *form) {
                noteParent(form);
                pick(QStringLiteral("teh"), QStringLiteral("3"), QStringLiteral("less ice"))(form);
            });
            driver.onNextForm(cancel());
            break;
        case AddStock:
            driver.onNextForm([&](QDialog *form) {
                noteParent(form);
                pick(QStringLiteral("beras"), QStringLiteral("4"))(form);
            });
            break;
        case Edit:
            // Edit and Delete act on the selected row, here the one existing line.
            Form::selectRows(h->list->tableView(), {QStringLiteral("Nasi Goreng")});
            driver.onNextForm([&](QDialog *form) {
                noteParent(form);
                // The item of the line is locked; the quantity changes.
                QVERIFY(!Form::edit(form, "txtCode")->isEnabled());
                Form::type(form, "txtQty", QStringLiteral("5"));
                Form::press(form, QDialogButtonBox::Ok);
            });
            break;
        case Delete:
            Form::selectRows(h->list->tableView(), {QStringLiteral("Nasi Goreng")});
            break;
        }
        press(*h, Action(action), Way(way));
        // Once the steps are done, the short wait lets any further form appear, so formsLeftOpen
        // would count it.
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QTest::qWait(100);
        QCOMPARE(driver.formsLeftOpen(), 0);
        const QStringList lines = Form::column(h->list->tableView(), 0);
        switch (action) {
        case AddMenu:
            QCOMPARE(driver.formsSeen(), (QStringList {picker, picker}));
            QCOMPARE(lines, (QStringList {"NSG", "TEH"}));
            QCOMPARE(h->list->lines().at(1)->property("Description").toString(), QStringLiteral("less ice"));
            // 3 units at 8000 each give a total of 24000 for the TEH line.
            QCOMPARE(qvariant_cast<Money *>(h->list->lines().at(1)->property("Total"))->getAmount(), 24000.0);
            // The fast-food list hands its picker itself and its item business.
            QCOMPARE(pickerParents.first(), kind == FastFood ? static_cast<QObject *>(h->list) : nullptr);
            break;
        case AddStock:
            QCOMPARE(driver.formsSeen(), QStringList {picker});
            QCOMPARE(lines, (QStringList {"NSG", "BRS"}));
            QCOMPARE(pickerParents.first(), nullptr);
            break;
        case Edit:
            QCOMPARE(driver.formsSeen(), QStringList {picker});
            QCOMPARE(pickerParents.first(), nullptr);
            // The edit changes the existing line object itself, and its parent stays the owner.
            QCOMPARE(existing->property("Qty").toInt(), 5);
            QCOMPARE(existing->parent(), &h->owner);
            QCOMPARE(Form::column(h->list->tableView(), 2), QStringList {"5"});
            break;
        case Delete:
            QCOMPARE(driver.formsOpened(), 0);
            QCOMPARE(answers.count(), 1);
            QCOMPARE(answers.last().title, QStringLiteral("Delete"));
            QCOMPARE(answers.last().text, QStringLiteral("Are you sure you want to delete this item: Nasi Goreng ?"));
            QCOMPARE(lines, QStringList());
            // The removed line is kept in deletedLines rather than being lost.
            QCOMPARE(h->list->deletedLines(), QList<HYXEntity *> {existing});
            break;
        }
        // ItemAdded fires once in every case, for an edit or delete as much as for an add.
        QCOMPARE(added.count(), 1);
        QCOMPARE(count(*h), QString::number(lines.size()) + QStringLiteral(" Items"));
        // Focus goes back to the grid after each action.
        QTRY_COMPARE_WITH_TIMEOUT(h->window->focusWidget(), static_cast<QWidget *>(h->list->tableView()),
                                  PatientWait::Ms);
    }

    void editOpensThePickerOfTheItemKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("picker");
        QTest::newRow("fast food") << int(FastFood) << "DialogSelectFastFoodInventory";
        QTest::newRow("take-away") << int(TakeAway) << "DialogSelectBawaPulangInventory";
    }

    // BRS is a stock item, so F2 on it opens the inventory picker of the list's kind, not the menu
    // picker.
    void editOpensThePickerOfTheItemKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, picker);
        auto h = host(kind);
        HYXEntity *menu = line(kind, &h->owner, QStringLiteral("NSG"), 1, 25000.0);
        HYXEntity *stock = line(kind, &h->owner, QStringLiteral("BRS"), 1, 12000.0);
        setLines(*h, {menu, stock});
        QVERIFY(TabFixture::showActive(h->window.get()));
        FormDriver driver({[](QDialog *form) {
            Form::type(form, "txtQty", QStringLiteral("6"));
            Form::press(form, QDialogButtonBox::Ok);
        }});
        Form::selectRows(h->list->tableView(), {QStringLiteral("Beras")});
        Form::shortcut(h->window.get(), Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(driver.formsSeen(), QStringList {picker});
        QCOMPARE(stock->property("Qty").toInt(), 6);
        QCOMPARE(menu->property("Qty").toInt(), 1);
        // The new quantity of 6 at the item's 12000 each gives 72000; the menu line is left at 1.
        QCOMPARE(qvariant_cast<Money *>(stock->property("Total"))->getAmount(), 72000.0);
    }

    void sameItemTwice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("qty");
        QTest::addColumn<QString>("note");
        QTest::newRow("fast food, Yes takes the new quantity") << int(FastFood) << true << 3 << "less rice";
        QTest::newRow("fast food, No keeps the line") << int(FastFood) << false << 2 << "";
        QTest::newRow("take-away, Yes takes the new quantity") << int(TakeAway) << true << 3 << "less rice";
        QTest::newRow("take-away, No keeps the line") << int(TakeAway) << false << 2 << "";
    }

    // BRS already has a line of 2 for 24000; picking it again with 3 raises a question. Yes gives
    // 3 × 12000 = 36000 and the note "less rice"; No leaves 2, 24000 and an empty note. Either way
    // one line remains and ItemAdded fires once.
    void sameItemTwice()
    {
        QFETCH(int, kind);
        QFETCH(bool, yes);
        QFETCH(int, qty);
        QFETCH(QString, note);
        auto h = host(kind);
        HYXEntity *existing = line(kind, &h->owner, QStringLiteral("BRS"), 2, 24000.0);
        setLines(*h, {existing});
        QVERIFY(TabFixture::showActive(h->window.get()));
        MessageBoxAnswers answers;
        answers.queue(yes ? QMessageBox::Yes : QMessageBox::No);
        QSignalSpy added(h->list, &OrderLineList::ItemAdded);
        FormDriver driver({pick(QStringLiteral("beras"), QStringLiteral("3"), QStringLiteral("less rice"))});
        Form::shortcut(h->window.get(), Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QTest::qWait(100);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Question"));
        QCOMPARE(answers.last().text,
                 QStringLiteral("This item: Beras is already exist in the list. Do you want "
                                "to update it with this data?"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(h->list->lines(), QList<HYXEntity *> {existing});
        QCOMPARE(existing->property("Qty").toInt(), qty);
        QCOMPARE(qvariant_cast<Money *>(existing->property("Total"))->getAmount(), qty * 12000.0);
        QCOMPARE(existing->property("Description").toString(), note);
        QCOMPARE(count(*h), QStringLiteral("1 Items"));
    }

    void tabLeavesTheGrid_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("fast food") << int(FastFood);
        QTest::newRow("take-away") << int(TakeAway);
    }

    // Tab from the grid must reach the field passed to the list's constructor, not move between
    // cells.
    void tabLeavesTheGrid()
    {
        QFETCH(int, kind);
        auto h = host(kind);
        setLines(*h, {line(kind, &h->owner, QStringLiteral("NSG"), 1, 25000.0)});
        QVERIFY(TabFixture::showActive(h->window.get()));
        h->list->tableView()->setFocus();
        QTest::keyClick(h->list->tableView(), Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(h->next), PatientWait::Ms);
    }
};

QTEST_MAIN(TestCounterLineLists)
#include "tst_counterlinelists.moc"
