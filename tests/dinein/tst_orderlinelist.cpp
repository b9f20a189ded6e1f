/*
 * Tests the dine-in order-line list inside a small host window built like an order form, on a
 * fresh database holding two menu items and one stock item for each test. Shortcuts and buttons on
 * the list open picker dialogs. A FormDriver answers each dialog that opens with its queued steps
 * (pick, cancel or quantity) and records which forms appeared. MessageBoxAnswers supplies queued
 * answers to the list's questions. The tests then read the grid's model, getDetails and
 * getDeletedDetails, the ItemAdded count and where focus lands, and check which object owns each
 * line once the list or its host is gone.
 */
#include "businessitem.h"
#include "dineinmodule.h"
#include "entityitem.h"
#include "entitymakanditempatdetail.h"
#include "formdriver.h"
#include "hyxtableview.h"
#include "hyxtextboxextender.h"
#include "itemsfixture.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "tabfixture.h"
#include "tabmakanditempatdetail.h"
#include "testdatabase.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The order-line list of the order forms, over dine-in lines: menu items
// added again and again, stock items once, lines edited in the picker of
// their kind and deleted, an item never listed twice.
class TestOrderLineList : public QObject
{
    Q_OBJECT

private:
    // A form holding the list the way the order form does, with the field
    // Tab leads to.
    struct Host
    {
        // The window is the parent of every widget built in host(), so destroying the Host frees
        // the list and the next field with it.
        std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
        // The field the list hands Tab on to, named txtMember as on the order form.
        QLineEdit *next = nullptr;
        TabMakanDitempatDetail *list = nullptr;
    };

    static std::unique_ptr<Host> host()
    {
        auto h = std::make_unique<Host>();
        auto *layout = new QVBoxLayout(h->window.get());
        h->next = new QLineEdit(h->window.get());
        h->next->setObjectName(QStringLiteral("txtMember"));
        // The list receives the next field at construction, which tabLeavesTheGrid relies on.
        h->list = new TabMakanDitempatDetail(h->window.get(), h->next);
        // The list uses the registry's item business, the same one the helpers and init use.
        h->list->setBusiness(PosBusinessRegistry::instance()->getItem());
        layout->addWidget(h->list);
        layout->addWidget(h->next);
        // At 800 pixels wide, gridShowsTheLines expects every column to fit without a horizontal
        // scroll bar.
        h->window->resize(800, 400);
        return h;
    }

    // A stored-looking line of the item, a child of owner.
    static EntityMakanDitempatDetail *line(QObject *owner, const QString &kode, int qty, double total)
    {
        // The line is parented to owner, so the owner decides how long the line lives.
        auto *l = new EntityMakanDitempatDetail(owner);
        auto *item = PosBusinessRegistry::instance()->getItem()->findByCode(kode);
        // The found item is reparented to the line, so it lives as long as the line does.
        item->setParent(l);
        l->setItem(item);
        l->setQty(qty);
        // The unit price is derived from the total: 40000 over 2 gives 20000 each, below NSG's
        // stored 25000, so tests can tell the line's price from the item's.
        l->setPriceEach(new Money(l, total / qty, QStringLiteral("Rp")));
        l->setTotal(new Money(l, total, QStringLiteral("Rp")));
        return l;
    }

    // A picker step: the item by what is typed, the quantity and a note, OK.
    static FormDriver::Step pick(const QString &typed, const QString &qty, const QString &note = QString())
    {
        return [=](QDialog *form) {
            auto *lookup = Form::edit(form, "txtCode")->findChild<HYXTextBoxExtender *>();
            // The row count is set to -1 before typing, so the wait below ends only on a count set
            // by this search, not on one left from an earlier pick.
            lookup->setRowCount(-1);
            Form::type(form, "txtCode", typed);
            // A search that finds nothing only gives a warning; Return then chooses nothing, and
            // the form's own checks decide what happens.
            if (!QTest::qWaitFor([lookup]() { return lookup->rowCount() > 0; }, PatientWait::Ms))
                qWarning("the lookup found nothing");
            // Return in the popup chooses the row the search found.
            QTest::keyClick(lookup->popup(), Qt::Key_Return);
            Form::type(form, "txtQty", qty);
            // The note is always set, even when empty, replacing whatever the form showed.
            form->findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(note);
            Form::press(form, QDialogButtonBox::Ok);
        };
    }

    // Closes the opened form with Cancel, which ends the run of menu pickers that F12 starts.
    static FormDriver::Step cancel()
    {
        return [](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); };
    }

    // Only a quantity and OK, for edits, where the item is already fixed.
    static FormDriver::Step quantity(const QString &qty)
    {
        return [=](QDialog *form) {
            Form::type(form, "txtQty", qty);
            Form::press(form, QDialogButtonBox::Ok);
        };
    }

    static QTableView *grid(const Host &h) { return h.list->tableView(); }
    // Reads the count label, which reads like '2 Items'.
    static QString count(const Host &h) { return h.list->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Registers the modules for the whole run, including the dine-in module.
        PrintingFixture::registerModules();
        registerDineinModule();
    }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(ItemsFixture::createTables());
        BusinessItem *items = PosBusinessRegistry::instance()->getItem();
        // Stores one item with its local selling price; a failed insert ends the test with the
        // business's error text.
        const auto add = [&](const char *kode, const char *nama, int type, double price) {
            auto item = ItemsFixture::newItem(QString::fromLatin1(kode), QString::fromLatin1(nama), type);
            item->setHargaJualLokal(new Money(item.get(), price, QStringLiteral("Rp")));
            QVERIFY2(items->insert(item.get()), qPrintable(items->errorString()));
        };
        add("NSG", "Nasi Goreng", EntityItem::SERVICE, 25000.0);
        add("TEH", "Es Teh Manis", EntityItem::SERVICE, 8000.0);
        // BRS is an INVENTORY item, which the stock picker handles; NSG and TEH are SERVICE items,
        // which the menu picker handles.
        add("BRS", "Beras", EntityItem::INVENTORY, 12000.0);
    }

    void cleanup() { TestDatabase::dropCurrent(); }

    void asOpened()
    {
        auto h = host();
        h->window->show();
        QCOMPARE(h->list->objectName(), QStringLiteral("TabMakanDitempatDetail"));
        // An empty list reads '0 Items'; the word stays plural even for one line.
        QCOMPARE(count(*h), QStringLiteral("0 Items"));
        QStringList headers;
        for (int c = 0; c < grid(*h)->model()->columnCount(); ++c)
            headers << grid(*h)->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers,
                 (QStringList {"Code", "Name", "Qty", "Unit", "Unit Price", "Amount", "Status", "Description"}));
        QStringList buttons;
        // Each button's text and shortcut are joined by '=', so the text and the key are checked
        // together.
        for (const char *name : {"btnAdd", "btnAddInv", "btnEdit", "btnDelete"}) {
            auto *button = h->list->findChild<QPushButton *>(QLatin1String(name));
            buttons << button->text() + QLatin1Char('=') + button->shortcut().toString();
        }
        QCOMPARE(buttons, (QStringList {"Add Menu=F12", "Add Stock Item=F11", "Edit=F2", "Delete=Del"}));
    }

    void gridShowsTheLines()
    {
        auto h = host();
        auto *a = line(h->window.get(), QStringLiteral("NSG"), 2, 40000.0);
        a->setKitchenStatus(QStringLiteral("Processed"));
        a->setDescription(QStringLiteral("spicy"));
        auto *b = line(h->window.get(), QStringLiteral("BRS"), 3, 30000.0);
        // setDetails shows lines that another object owns, here the window.
        h->list->setDetails({a, b});
        h->window->show();
        QCOMPARE(count(*h), QStringLiteral("2 Items"));
        HYXEntityModel *model = h->list->model();
        const auto cells = [&](int row) {
            QStringList texts;
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->index(row, c).data().toString();
            return texts;
        };
        // The unit price is the item's present one; the amount the line's own.
        QCOMPARE(cells(0),
                 (QStringList {"NSG", "Nasi Goreng", "2", "kg", model->index(0, 4).data().toString(),
                               model->index(0, 5).data().toString(), "Processed", "spicy"}));
        // Column 4 shows 25000, NSG's present price, although the line holds 20000 each, and
        // column 5 shows the line's own 40000; only the digits are matched, so money formatting
        // stays free.
        QVERIFY(model->index(0, 4).data().toString().contains(QLatin1String("25")));
        QVERIFY(model->index(0, 5).data().toString().contains(QLatin1String("40")));
        // Both items read 'kg' as their unit, as ItemsFixture::newItem creates them.
        QCOMPARE(cells(1).mid(0, 4), (QStringList {"BRS", "Beras", "3", "kg"}));
        // Quantity and unit price are right-aligned, while the amount column gives no alignment
        // value at all.
        const int right = int(Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(model->index(0, 2).data(Qt::TextAlignmentRole).toInt(), right);
        QCOMPARE(model->index(0, 4).data(Qt::TextAlignmentRole).toInt(), right);
        QVERIFY(!model->index(0, 5).data(Qt::TextAlignmentRole).isValid());
        // There are eight columns, 0 to 7, so column 8 gives no data.
        QVERIFY(!model->index(0, 8).data().isValid());
        // The name takes the room the figures leave: every column shows
        // without the grid scrolling sideways.
        QCOMPARE(grid(*h)->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
        QCOMPARE(grid(*h)->horizontalScrollBar()->maximum(), 0);
        // A reload never frees the lines, which are the order's.
        h->list->refresh();
        // Reloading twice, a and b must still be usable after both reloads.
        h->list->refresh();
        QCOMPARE(a->getQty(), 2);
        // indexOfItem finds a row by the item's id: BRS is row 1, and an id that no line has, such
        // as -5, gives -1.
        QCOMPARE(h->list->indexOfItem(b->getItem()->getId()), 1);
        QCOMPARE(h->list->indexOfItem(-5), -1);
    }

    void addMenuUntilCancelled()
    {
        auto h = host();
        // The window must be shown and active before any shortcut is sent.
        QVERIFY(TabFixture::showActive(h->window.get()));
        QSignalSpy added(h->list, &OrderLineList::ItemAdded);
        // Three steps: two picks, then a cancel that ends the run of menu pickers started by F12.
        FormDriver driver({pick(QStringLiteral("goreng"), QStringLiteral("2"), QStringLiteral("no chili")),
                           pick(QStringLiteral("teh"), QStringLiteral("1")), cancel()});
        Form::shortcut(h->window.get(), Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // Every picker that opened was closed again.
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(driver.formsSeen(), (QStringList {"DialogSelectMenu", "DialogSelectMenu", "DialogSelectMenu"}));
        // ItemAdded fires once for each line added and not for the cancelled form.
        QCOMPARE(added.count(), 2);
        QCOMPARE(Form::column(grid(*h), 0), (QStringList {"NSG", "TEH"}));
        QCOMPARE(count(*h), QStringLiteral("2 Items"));
        const QList<EntityMakanDitempatDetail *> lines = h->list->getDetails();
        QCOMPARE(lines.at(0)->getQty(), 2);
        // The total is the quantity times NSG's present price: 2 × 25000 = 50000.
        QCOMPARE(lines.at(0)->getTotal()->getAmount(), 50000.0);
        QCOMPARE(lines.at(0)->getDescription(), QStringLiteral("no chili"));
        QCOMPARE(lines.at(0)->getStatus(), int(OrderLine::NEW));
        // Focus returns to the grid once the last picker closes.
        QTRY_COMPARE_WITH_TIMEOUT(h->window->focusWidget(), static_cast<QWidget *>(grid(*h)), PatientWait::Ms);

        // Lines the list made go to whoever takes them on.
        QObject owner;
        // Lines that the list made are its children until they are handed over.
        QCOMPARE(lines.at(1)->parent(), h->list);
        // handOverNewLines reparents the new lines to the given owner; after that, freeing the
        // host frees neither the lines nor their items.
        h->list->handOverNewLines(&owner);
        QCOMPARE(lines.at(0)->parent(), &owner);
        QCOMPARE(lines.at(1)->parent(), &owner);
        owner.setParent(nullptr);
        h.reset();
        QCOMPARE(lines.at(1)->getItem()->getKode(), QStringLiteral("TEH"));
    }

    void sameItemTwice_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("qty");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("note");
        // Yes updates the quantity, the total (3 × 25000 = 75000) and the note; No keeps quantity
        // 2, total 40000 and the empty note.
        QTest::newRow("Yes replaces the quantity") << true << 3 << 75000.0 << "less rice";
        QTest::newRow("No keeps the line") << false << 2 << 40000.0 << "";
    }

    void sameItemTwice()
    {
        QFETCH(bool, yes);
        QFETCH(int, qty);
        QFETCH(double, total);
        QFETCH(QString, note);
        auto h = host();
        auto *existing = line(h->window.get(), QStringLiteral("NSG"), 2, 40000.0);
        existing->setKitchenStatus(QStringLiteral("Processed"));
        // Kept to check afterwards that the line's price object is never replaced.
        Money *price = existing->getPriceEach();
        h->list->setDetails({existing});
        QVERIFY(TabFixture::showActive(h->window.get()));
        MessageBoxAnswers answers;
        // One queued answer, for the question about the duplicate item.
        answers.queue(yes ? QMessageBox::Yes : QMessageBox::No);
        QSignalSpy added(h->list, &OrderLineList::ItemAdded);
        // Picks NSG again, which the list already holds, then cancels the next menu picker.
        FormDriver driver({pick(QStringLiteral("goreng"), QStringLiteral("3"), QStringLiteral("less rice")), cancel()});
        Form::shortcut(h->window.get(), Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Question"));
        QCOMPARE(answers.last().text,
                 QStringLiteral("This item: Nasi Goreng is already exist in the list. Do you want "
                                "to update it with this data?"));
        // ItemAdded fires once whatever the answer, and the list still holds only the existing
        // line.
        QCOMPARE(added.count(), 1);
        QCOMPARE(h->list->getDetails(), QList<EntityMakanDitempatDetail *> {existing});
        QCOMPARE(existing->getQty(), qty);
        QCOMPARE(existing->getTotal()->getAmount(), total);
        QCOMPARE(existing->getDescription(), note);
        // The same Money object and the 'Processed' kitchen status remain: only the quantity,
        // total and note may change.
        QCOMPARE(existing->getPriceEach(), price);
        QCOMPARE(existing->getKitchenStatus(), QStringLiteral("Processed"));
        QCOMPARE(count(*h), QStringLiteral("1 Items"));
    }

    void addStockItemOnce_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("picked") << true;
        QTest::newRow("cancelled") << false;
    }

    void addStockItemOnce()
    {
        QFETCH(bool, accept);
        auto h = host();
        QVERIFY(TabFixture::showActive(h->window.get()));
        QSignalSpy added(h->list, &OrderLineList::ItemAdded);
        // A single step: if F11 opened a second picker, no step would be left to answer it.
        FormDriver driver({accept ? pick(QStringLiteral("beras"), QStringLiteral("4")) : cancel()});
        Form::shortcut(h->window.get(), Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // A short wait after the driver is done, so a second stock picker would have time to
        // appear before formsSeen is read.
        QTest::qWait(200);
        QCOMPARE(driver.formsSeen(), QStringList {QStringLiteral("DialogSelectInventory")});
        QCOMPARE(added.count(), accept ? 1 : 0);
        QCOMPARE(Form::column(grid(*h), 0), accept ? QStringList {"BRS"} : QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(h->window->focusWidget(), static_cast<QWidget *>(grid(*h)), PatientWait::Ms);
    }

    void editOpensThePickerOfTheKind_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("picker");
        QTest::newRow("menu item, F2") << "NSG" << false << "DialogSelectMenu";
        QTest::newRow("stock item, F2") << "BRS" << false << "DialogSelectInventory";
        QTest::newRow("menu item, double click") << "NSG" << true << "DialogSelectMenu";
    }

    void editOpensThePickerOfTheKind()
    {
        QFETCH(QString, kode);
        QFETCH(bool, doubleClick);
        QFETCH(QString, picker);
        auto h = host();
        // The line belongs to a separate order object, not to the list or the window, so the test
        // shows whether editing keeps that owner.
        QObject order;
        auto *edited = line(&order, kode, 2, 20000.0);
        h->list->setDetails({edited});
        const QList<EntityMakanDitempatDetail *> before = h->list->getDetails();
        QVERIFY(TabFixture::showActive(h->window.get()));
        QSignalSpy added(h->list, &OrderLineList::ItemAdded);
        FormDriver driver({quantity(QStringLiteral("5"))});
        // Selects the row by the item name shown in the grid.
        Form::selectRows(grid(*h), {edited->getItem()->getNama()});
        if (doubleClick) {
            // Double-clicks the name cell of row 0; waitForClicks lets the click be processed
            // before the driver is checked.
            const QRect cell = grid(*h)->visualRect(grid(*h)->model()->index(0, 1));
            QTest::mouseDClick(grid(*h)->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QVERIFY(Form::waitForClicks());
        } else {
            Form::shortcut(h->window.get(), Qt::Key_F2);
        }
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        // NSG opens the menu picker and BRS opens the stock picker.
        QCOMPARE(driver.formsSeen(), QStringList {picker});
        // ItemAdded also fires when an edit is accepted with OK.
        QCOMPARE(added.count(), 1);
        // The same line, changed in place, still the order's.
        QCOMPARE(before.first()->getQty(), 5);
        QCOMPARE(edited->parent(), &order);
        QCOMPARE(edited->getItem()->getKode(), kode);
        // The grid's Qty column shows the new value.
        QCOMPARE(Form::column(grid(*h), 2), QStringList {"5"});
    }

    void editWithNothingSelectedOpensNothing()
    {
        auto h = host();
        h->list->setDetails({line(h->window.get(), QStringLiteral("NSG"), 1, 25000.0)});
        QVERIFY(TabFixture::showActive(h->window.get()));
        FormDriver driver;
        // btnEdit with no row selected opens no picker; the 100 ms wait gives a picker time to
        // open before forms are counted.
        h->list->findChild<QPushButton *>(QStringLiteral("btnEdit"))->click();
        QTest::qWait(100);
        QCOMPARE(driver.formsOpened(), 0);
    }

    void deleteAsksPerLine()
    {
        auto h = host();
        auto *a = line(h->window.get(), QStringLiteral("NSG"), 1, 25000.0);
        auto *b = line(h->window.get(), QStringLiteral("TEH"), 1, 8000.0);
        auto *c = line(h->window.get(), QStringLiteral("BRS"), 1, 12000.0);
        h->list->setDetails({a, b, c});
        QVERIFY(TabFixture::showActive(h->window.get()));
        MessageBoxAnswers answers;
        // Answers are used in order: No for the first question, Yes for the second.
        answers.queue(QMessageBox::No);
        answers.queue(QMessageBox::Yes);
        QSignalSpy added(h->list, &OrderLineList::ItemAdded);
        // NSG and BRS are selected, so there is one question for each.
        Form::selectRows(grid(*h), {QStringLiteral("Nasi Goreng"), QStringLiteral("Beras")});
        Form::shortcut(h->window.get(), Qt::Key_Delete);
        QCOMPARE(answers.count(), 2);
        // The first question names Nasi Goreng and gets No, so NSG stays; BRS gets Yes and goes.
        QCOMPARE(answers.shown().at(0).title, QStringLiteral("Delete"));
        QCOMPARE(answers.shown().at(0).text,
                 QStringLiteral("Are you sure you want to delete this item: Nasi Goreng ?"));
        QCOMPARE(h->list->getDetails(), (QList<EntityMakanDitempatDetail *> {a, b}));
        // The deleted line moves to getDeletedDetails instead of being freed.
        QCOMPARE(h->list->getDeletedDetails(), QList<EntityMakanDitempatDetail *> {c});
        QCOMPARE(count(*h), QStringLiteral("2 Items"));
        // ItemAdded fires after a delete too.
        QCOMPARE(added.count(), 1);
        // Nothing selected: no question, still the signal.
        grid(*h)->clearSelection();
        h->list->findChild<QPushButton *>(QStringLiteral("btnDelete"))->click();
        QCOMPARE(answers.count(), 2);
        QCOMPARE(added.count(), 2);
        // Focus goes back to the grid after Delete.
        QTRY_COMPARE_WITH_TIMEOUT(h->window->focusWidget(), static_cast<QWidget *>(grid(*h)), PatientWait::Ms);
        // setDetails leaves the deleted lines alone.
        h->list->setDetails({a});
        QCOMPARE(h->list->getDeletedDetails(), QList<EntityMakanDitempatDetail *> {c});
    }

    void tabLeavesTheGrid()
    {
        auto h = host();
        h->list->setDetails({line(h->window.get(), QStringLiteral("NSG"), 1, 25000.0)});
        QVERIFY(TabFixture::showActive(h->window.get()));
        // Focus is put on the grid first, so Tab starts from there.
        grid(*h)->setFocus();
        QTest::keyClick(grid(*h), Qt::Key_Tab);
        // Tab leaves the grid for the field given at construction instead of moving between cells.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(h->next), PatientWait::Ms);
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order; the moc
// include supplies the Q_OBJECT code for this class.
QTEST_MAIN(TestOrderLineList)
#include "tst_orderlinelist.moc"
