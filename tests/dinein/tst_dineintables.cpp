/*
 * Drives the dine-in tables tab through Qt Test. Each test builds a fresh database with three
 * tables, a cashier printer, a kitchen printer and three menu items, logs the cashier in with
 * chosen grants, then opens the tab by its registered class name and presses its shortcuts.
 * Dialogs the tab raises are answered by FormDriver steps and message boxes by a MessageBoxAnswers
 * queue, so both are set up before the key press that shows them. Results are read back from the
 * grid's cells through rows(), from SQL on stored orders and invoices, and from the print jobs the
 * capture backend keeps per printer, which slips() and cashierJobs() parse. Some tests change rows
 * directly, or through SalesFixture::onOtherStation while a form is open, to see how the tab copes
 * with data changed elsewhere.
 */
#include "actionbindings.h"
#include "appcontext.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "dialogmakanditempat.h"
#include "dineinmodule.h"
#include "entityaccess.h"
#include "entityitem.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtableview.h"
#include "hyxtextboxextender.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "tabfactories.h"
#include "tabfixture.h"
#include "tabbayarmakanditempatdetail.h"
#include "tabmakanditempatdetail.h"
#include "testdatabase.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The dine-in tables screen, opened the way the main window opens it, over
// orders stored as the sales screens store them: the tables with their open
// orders, adding, editing, cancelling and printing orders, the kitchen
// slips of each, and the grants each action asks.
class TestDineInTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void rowsOfTablesAndOrders();
    void noTablesNoRows();
    void unknownStatusShowsNoText();
    void filter_data();
    void filter();
    void addOnAFreeTable();
    void addCancelledStoresNothing();
    void addWithoutRowAsksForATable();
    void addOnATableTakenMeanwhile();
    void editOfAStaleOrderStaysOpen();
    void addToAnOccupiedTable();
    void addToAnOrderWithoutLines();
    void editPrintsOnlyTheChanges();
    void editSendsTakenOutLinesToTheKitchen();
    void editKeepsDateAndPaidStatus();
    void editOfAnEmptyTable();
    void cancel_data();
    void cancel();
    void cancelOfABilledTableNamesTheDoneButton_data();
    void cancelOfABilledTableNamesTheDoneButton();
    void payFromTheList();
    void printOrderLists();
    void actionsWithoutRowsDoNothing();
    void refusals_data();
    void refusals();
    void refreshSeesOtherStations();
    void closes();
    void payWhileTheOrderChanges_data();
    void payWhileTheOrderChanges();
    void editWhileTheKitchenSetsAStatus();
    void payBillsWhatWasOrderedAfterTheBill();

private:
    // The registry's shared sales object, the same one in every test, which is why cleanup()
    // clears its errors each time.
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    void grant(int grantType);
    void open();
    // Looked up by object name on each call, so it always follows the tab m_tab holds at that
    // moment.
    QTableView *grid() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblMeja")); }
    QString count() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }
    // Every row as "code|name|guest|status|from|menu".
    QStringList rows() const;
    // Rows are picked by table name, not index, so callers need not know the sort order; press()
    // sends the shortcut to the tab itself.
    void select(const QStringList &tableNames) { Form::selectRows(grid(), tableNames); }
    void press(Qt::Key key) { Form::shortcut(m_tab, key); }
    // The order form's step: these lines (item, qty) as the pickers leave
    // them, the guest's name, Save.
    FormDriver::Step orderForm(const QList<QPair<int, int>> &lines, const QString &guest = QString());
    // The kitchen slips printed on the kitchen printer, each as its lines
    // "code qty" ("code *qty" for an updated line), or "cancelled".
    QList<QStringList> slips() const;
    QStringList cashierJobs() const;
    // Stores an order dated today through SalesFixture and returns its id; callers treat any value
    // above zero as success.
    int storeOrder(const QString &meja, const QList<QPair<int, int>> &lines);
    // The row of the table named so, as rows() gives it.
    QString rowOf(const QString &tableName) const;
    // The stored lines of the order's invoices, each "code qty".
    static QStringList billedLines(int orderId);
    static QString scalarText(const QString &sql) { return TestDatabase::scalar(sql).toString(); }

    // Owned by the test: null until open(), deleted and reset to null in cleanup().
    HYXTab *m_tab = nullptr;
    // Made fresh in init() with both printer names, so every job a test causes is recorded and can
    // be read back by printer.
    std::unique_ptr<CapturePrintBackend> m_backend;
    // Item ids stored by init(); -1 until then, and init() checks that all three came back
    // positive.
    int m_nasi = -1;
    int m_teh = -1;
    int m_kopi = -1;
};

// Runs once for the whole run, so the factories and action bindings it registers serve every test,
// while the database is rebuilt per test.
void TestDineInTables::initTestCase()
{
    PrintingFixture::registerModules();
    registerDineinModule();
}

// Runs before each test function and before each data row of a data-driven one, so every case
// starts from the same empty database.
void TestDineInTables::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrintingFixture::createTables());
    // Together with the A1 Garden and B2 Terrace tables the expected rows show, this gives three
    // tables; the list sorts them by name, so Corner is row 0 and Garden row 1.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values ('C3', 'Corner', 1)")));
    QVERIFY(PrintingFixture::storeCashier(QStringLiteral("POS-80")));
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("DAPUR"), QString(), QStringLiteral("Yes")));
    // The backend gets printers of the same names the stored settings use; slips() reads only jobs
    // sent to DAPUR and cashierJobs() only those sent to POS-80.
    m_backend = std::make_unique<CapturePrintBackend>();
    m_backend->addPrinter(QStringLiteral("DAPUR"));
    m_backend->addPrinter(QStringLiteral("POS-80"));
    m_nasi = SalesFixture::storeMenuItem(QStringLiteral("NASI"));
    m_teh = SalesFixture::storeMenuItem(QStringLiteral("TEH"));
    m_kopi = SalesFixture::storeMenuItem(QStringLiteral("KOPI"));
    QVERIFY(m_nasi > 0 && m_teh > 0 && m_kopi > 0);
    // Every action passes its permission check unless a test calls grant() again with a narrower
    // type.
    grant(EntityAccess::ALL);
}

void TestDineInTables::cleanup()
{
    // Deleting a null pointer is harmless, so tests that never call open() clean up the same way.
    delete m_tab;
    m_tab = nullptr;
    m_backend.reset();
    sales()->clearErrors();
    // Logs out and empties the app context's memory before the database is dropped, so no user or
    // cached value from this test reaches the next.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// The first call creates the four Sales permissions for the Cashiers group; later calls only
// change their grant type. In both cases the cashier logs in again afterwards.
void TestDineInTables::grant(int grantType)
{
    // The Sales permissions exist once; a test changes what the cashiers hold.
    if (TestDatabase::scalar(QStringLiteral("select count(*) from business where name = 'Sales'")).toInt() == 0) {
        const int group =
            TestDatabase::scalar(QStringLiteral("select id from user_group where name = 'Cashiers'")).toInt();
        QVERIFY(SecurityFixture::grantAll(group, QStringLiteral("Sales"),
                                          {QStringLiteral("Add New Order"), QStringLiteral("Edit an Order"),
                                           QStringLiteral("Delete an Order"), QStringLiteral("Save an Invoice")},
                                          grantType));
    } else {
        // Updates every row of the access table, not only the Sales ones.
        QVERIFY(TestDatabase::exec(QStringLiteral("update access set grant_type = %1").arg(grantType)));
    }
    QVERIFY(SecurityFixture::logIn(QStringLiteral("kasir"), QStringLiteral("rahasia")));
}

void TestDineInTables::open()
{
    m_tab = TabFixture::open(QStringLiteral("TabMakanDitempat"));
    QVERIFY(m_tab);
}

// Reads the display text of each cell from the model in column order and joins them with '|'. An
// empty cell gives an empty field, so a free table comes out as "C3|Corner||Empty||", with guest,
// from-table and menu blank.
QStringList TestDineInTables::rows() const
{
    QStringList list;
    QAbstractItemModel *model = grid()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

// Returns a step that runs later, when the dialog opens, so lines and guest are captured by value.
FormDriver::Step TestDineInTables::orderForm(const QList<QPair<int, int>> &lines, const QString &guest)
{
    return [=](QDialog *dialog) {
        auto *form = qobject_cast<DialogMakanDitempat *>(dialog);
        QVERIFY(form);
        TabMakanDitempatDetail *list = form->lineList();
        // The current details are taken first and extended, because setDetails() below replaces
        // the whole list; existing lines of an edited order are kept that way.
        QList<EntityMakanDitempatDetail *> details = list->getDetails();
        for (const auto &entry : lines) {
            // Each new line is parented to the list, and the item found through the registry is
            // reparented to its line, so both are freed together.
            auto *line = new EntityMakanDitempatDetail(list);
            auto *item = qobject_cast<EntityItem *>(PosBusinessRegistry::instance()->getItem()->find(entry.first));
            item->setParent(line);
            line->setItem(item);
            line->setQty(entry.second);
            // Every line is priced at 10000 Rp each with total 10000 times qty; a pair (coffee, 2)
            // gives total 20000, which is why addToAnOccupiedTable() expects "KOPI 2 20000 1".
            line->setPriceEach(new Money(line, 10000, QStringLiteral("Rp")));
            line->setTotal(new Money(line, 10000 * entry.second, QStringLiteral("Rp")));
            details.append(line);
        }
        list->setDetails(details);
        // With no guest given, the name field keeps whatever the form put in it.
        if (!guest.isEmpty())
            Form::type(form, "txtNamaPelanggan", guest);
        Form::press(form, QDialogButtonBox::Save);
    };
}

QList<QStringList> TestDineInTables::slips() const
{
    // Matches an item row of a kitchen slip and captures its code, an optional star and its
    // quantity, giving "NASI 2" or "NASI *1". Static, so it is compiled once for all calls.
    static const QRegularExpression line(QStringLiteral("^\\s*\\d+  (\\S+)\\s+(\\*?)Menu \\S+\\s+(\\d+)\\s*$"));
    QList<QStringList> list;
    // One inner list per DAPUR job, in print order, so a slip with no matching rows still counts
    // as an entry.
    for (const CapturePrintBackend::Job &job : m_backend->jobs()) {
        if (job.printer != QLatin1String("DAPUR"))
            continue;
        const QString text = QString::fromUtf8(job.data);
        QStringList lines;
        // The cancel markers are added before the item rows, so they always come first in a slip's
        // list.
        if (text.contains(QLatin1String("Order Cancelled.")))
            lines << QStringLiteral("cancelled");
        if (text.contains(QLatin1String("Items Cancelled:")))
            lines << QStringLiteral("items cancelled");
        // Rows that don't match the pattern, such as headers and totals, are dropped.
        for (const QString &row : text.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = line.match(row);
            if (match.hasMatch())
                lines << match.captured(1) + QLatin1Char(' ') + match.captured(2) + match.captured(3);
        }
        list << lines;
    }
    return list;
}

// Document names of the jobs sent to the cashier printer, in print order.
QStringList TestDineInTables::cashierJobs() const
{
    QStringList list;
    for (const CapturePrintBackend::Job &job : m_backend->jobs()) {
        if (job.printer == QLatin1String("POS-80"))
            list << job.documentName;
    }
    return list;
}

int TestDineInTables::storeOrder(const QString &meja, const QList<QPair<int, int>> &lines)
{
    return SalesFixture::storeOrder(meja, QDate::currentDate(), lines);
}

// Field 1 is the table name. The first matching row is returned, so a table with two open orders
// gives only its first row, and an unknown name gives an empty string.
QString TestDineInTables::rowOf(const QString &tableName) const
{
    for (const QString &row : rows()) {
        if (row.section(QLatin1Char('|'), 1, 1) == tableName)
            return row;
    }
    return QString();
}

// Joins invoice lines through the invoice-to-order link, so only invoices tied to this order
// count. Sorting by line id keeps lines in the order they were stored, and an order with no
// invoice gives an empty list.
QStringList TestDineInTables::billedLines(int orderId)
{
    QStringList lines;
    QSqlQuery query(QStringLiteral("select i.kode, d.qty from invoice_detail d join item i on i.id = d.item_id "
                                   "join invoice_makan_ditempat m on m.invoice_id = d.invoice_id "
                                   "where m.makan_ditempat_id = %1 order by d.id")
                        .arg(orderId));
    while (query.next())
        lines << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    return lines;
}

// Checks the tab is reachable the way the main window reaches it: by factory name and by action
// binding. It then checks title, each button's text and shortcut in a fixed order, the column
// headers, and that focus starts on the grid.
void TestDineInTables::registered()
{
    QVERIFY(TabFactories::get(QStringLiteral("TabMakanDitempat")));
    QCOMPARE(ActionBindings::get(QStringLiteral("actionMakan_Ditempat")).tabClass, QStringLiteral("TabMakanDitempat"));
    open();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Dine"));
    QStringList buttons;
    for (const char *name :
         {"btnSearch", "btnAdd", "btnEdit", "btnPay", "btnDelete", "btnPrint", "btnRefresh", "btnClose"}) {
        auto *button = m_tab->findChild<QPushButton *>(QLatin1String(name));
        buttons << button->text() + QLatin1Char('=') + button->shortcut().toString();
    }
    QCOMPARE(buttons,
             (QStringList {"Search=Return", "Add New Order=F12", "Edit Order=F2", "Pay=F10", "Cancel Order=Del",
                           "Print=F8", "Refresh=F5", "Close=Esc"}));
    QStringList headers;
    for (int column = 0; column < grid()->model()->columnCount(); ++column)
        headers << grid()->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList {"Table Code", "Table Name", "Guest", "Status", "From Table", "Menu"}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(grid()));
}

void TestDineInTables::rowsOfTablesAndOrders()
{
    // Two orders on A1; the second is then marked as moved from C3 with status 5, which the
    // expected row shows as Partially Paid with C3 in the From Table column.
    const int first = storeOrder(QStringLiteral("A1"), {{m_nasi, 2}, {m_teh, 1}});
    const int second = storeOrder(QStringLiteral("A1"), {{m_kopi, 1}});
    QVERIFY(first > 0 && second > 0);
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update makan_ditempat set pindah_meja = 'C3', status = 5 where id = %1").arg(second)));
    open();
    // Tables by name; a table with two open orders gives two rows.
    QCOMPARE(rows(),
             (QStringList {"C3|Corner||Empty||", "A1|Garden|Guest|Waiting for the menu||Menu NASI, Menu TEH",
                           "A1|Garden|Guest|Partially Paid|C3|Menu KOPI", "B2|Terrace||Empty||"}));
    QCOMPARE(count(), QStringLiteral("4 Items"));
    // A finished order leaves the list.
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = 6")));
    press(Qt::Key_F5);
    QCOMPARE(rows(), (QStringList {"C3|Corner||Empty||", "A1|Garden||Empty||", "B2|Terrace||Empty||"}));
    QCOMPARE(count(), QStringLiteral("3 Items"));
}

// With no tables the grid has no rows and the label reads "0 Items".
void TestDineInTables::noTablesNoRows()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from meja")));
    open();
    QCOMPARE(rows(), QStringList());
    QCOMPARE(count(), QStringLiteral("0 Items"));
}

// Status 9 leaves the status cell empty while the other cells are still filled; B2 is the last row
// because tables sort by name.
void TestDineInTables::unknownStatusShowsNoText()
{
    QVERIFY(storeOrder(QStringLiteral("B2"), {{m_nasi, 1}}) > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = 9")));
    open();
    QCOMPARE(rows().last(), QStringLiteral("B2|Terrace|Guest|||Menu NASI"));
}

// Matching ignores case and covers both table name and code; "r" appears in Corner, Garden and
// Terrace, so all three rows stay.
void TestDineInTables::filter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QString a1 = QStringLiteral("A1|Garden|Guest|Waiting for the menu||Menu NASI");
    QTest::newRow("whole name") << "Garden" << QStringList {a1};
    QTest::newRow("capitals") << "GARDEN" << QStringList {a1};
    QTest::newRow("whole code") << "a1" << QStringList {a1};
    // Part of a name still shows the table's order, never "Empty".
    QTest::newRow("part of a name") << "gar" << QStringList {a1};
    QTest::newRow("part of several") << "r" << QStringList {"C3|Corner||Empty||", a1, "B2|Terrace||Empty||"};
    QTest::newRow("nothing") << "zzz" << QStringList();
}

// Return in the filter box runs the search, and the count label follows the rows shown, e.g. "1
// Items" for one match.
void TestDineInTables::filter()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 1}}) > 0);
    open();
    Form::type(m_tab, "txtFilter", typed);
    // The key goes to the filter edit itself, not the tab, because Return is the Search button's
    // shortcut.
    Form::shortcut(Form::edit(m_tab, "txtFilter"), Qt::Key_Return);
    QCOMPARE(rows(), expected);
    QCOMPARE(count(), QString::number(expected.size()) + QStringLiteral(" Items"));
}

// Adding on a free table stores one order and prints one kitchen slip with both lines.
void TestDineInTables::addOnAFreeTable()
{
    open();
    select({QStringLiteral("Terrace")});
    MessageBoxAnswers answers;
    // The driver is built before F12 so its step is ready when the dialog opens;
    // QTRY_VERIFY_WITH_TIMEOUT then polls until every step has run.
    FormDriver driver({orderForm({{m_nasi, 2}, {m_teh, 1}}, QStringLiteral("Budi"))});
    press(Qt::Key_F12);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsSeen(), QStringList {QStringLiteral("DialogMakanDitempat")});
    QCOMPARE(answers.count(), 0);
    // SQL string concatenation packs table code, guest, status and creator into one value; the
    // creator must be the logged-in cashier's user id and the status 1.
    QCOMPARE(scalarText(QStringLiteral("select m.kode || ' ' || o.pemesan || ' ' || o.status || ' ' || o.createdby "
                                       "from makan_ditempat o join meja m on m.id = o.meja_id")),
             QStringLiteral("B2 Budi 1 ")
                 + scalarText(QStringLiteral("select id from users where username = 'kasir'")));
    QCOMPARE(slips(), (QList<QStringList> {{"NASI 2", "TEH 1"}}));
    QCOMPARE(rows().last(), QStringLiteral("B2|Terrace|Budi|Waiting for the menu||Menu NASI, Menu TEH"));
    // After saving, focus goes back to the grid.
    QCOMPARE(m_tab->focusWidget(), static_cast<QWidget *>(grid()));
}

// Cancelling the order form stores no order, prints no slip and leaves the three table rows.
void TestDineInTables::addCancelledStoresNothing()
{
    open();
    select({QStringLiteral("Terrace")});
    FormDriver driver({[](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); }});
    press(Qt::Key_F12);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 0);
    QCOMPARE(slips(), QList<QStringList>());
    QCOMPARE(count(), QStringLiteral("3 Items"));
}

// A FormDriver with no steps only counts forms; none may open when no table is selected, and one
// Info box asks for a table.
void TestDineInTables::addWithoutRowAsksForATable()
{
    open();
    grid()->clearSelection();
    MessageBoxAnswers answers;
    FormDriver driver;
    press(Qt::Key_F12);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Info"));
    QCOMPARE(answers.last().text, QStringLiteral("Please select a table"));
    QCOMPARE(driver.formsOpened(), 0);
}

// The order is stored after the list was read, so the tab still shows Terrace as free when F12 is
// pressed.
void TestDineInTables::addOnATableTakenMeanwhile()
{
    open();
    // Another station opens an order on the table the list shows as free.
    QVERIFY(storeOrder(QStringLiteral("B2"), {{m_kopi, 1}}) > 0);
    select({QStringLiteral("Terrace")});
    MessageBoxAnswers answers;
    // The refused form stays open with what was entered; the waiter moves
    // the order to a free table and saves again.
    FormDriver driver({[&](QDialog *form) {
        orderForm({{m_nasi, 1}}, QStringLiteral("Budi"))(form);
        QVERIFY(form->isVisible());
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Info"));
        QVERIFY2(answers.last().text.contains(QLatin1String("Meja sudah terisi")), qPrintable(answers.last().text));
        QCOMPARE(Form::text(form, "txtNamaPelanggan"), QStringLiteral("Budi"));
        auto *lookup = Form::edit(form, "txtKode")->findChild<HYXTextBoxExtender *>();
        // Set to -1 first, so the wait below passes only once the lookup reports rows for the
        // newly typed code.
        lookup->setRowCount(-1);
        Form::type(form, "txtKode", QStringLiteral("corner"));
        QVERIFY(QTest::qWaitFor([lookup]() { return lookup->rowCount() > 0; }, PatientWait::Ms));
        // Return on the popup picks its first row, Corner, before saving again.
        QTest::keyClick(lookup->popup(), Qt::Key_Return);
        Form::press(form, QDialogButtonBox::Save);
    }});
    press(Qt::Key_F12);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    // Two orders in all: the one from the other station on B2 and the saved one on C3. Only the
    // saved one is printed.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 2);
    QCOMPARE(slips(), (QList<QStringList> {{"NASI 1"}}));
    QCOMPARE(rows().first(), QStringLiteral("C3|Corner|Budi|Waiting for the menu||Menu NASI"));
    QCOMPARE(rows().last(), QStringLiteral("B2|Terrace|Guest|Waiting for the menu||Menu KOPI"));
}

// Raising the stored version inside the step, before Save, makes the form's copy stale; the save
// is refused with an Error, the form stays open, and after Cancel the one stored line is
// untouched.
void TestDineInTables::editOfAStaleOrderStaysOpen()
{
    QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 2}}) > 0);
    open();
    select({QStringLiteral("Garden")});
    MessageBoxAnswers answers;
    FormDriver driver({[&](QDialog *form) {
        // Another station changed the order since it was read.
        QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set version = version + 1")));
        orderForm({{m_teh, 1}})(form);
        QVERIFY(form->isVisible());
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        Form::press(form, QDialogButtonBox::Cancel);
    }});
    press(Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat_detail")).toInt(), 1);
    QCOMPARE(slips(), QList<QStringList>());
}

// F12 on a table that already has an open order adds to that order instead of making a second one.
void TestDineInTables::addToAnOccupiedTable()
{
    // The order holds the rice twice.
    const int id = storeOrder(QStringLiteral("A1"), {{m_nasi, 2}, {m_teh, 1}, {m_nasi, 3}});
    QVERIFY(id > 0);
    open();
    select({QStringLiteral("Garden")});
    FormDriver driver({orderForm({{m_nasi, 1}, {m_kopi, 2}})});
    press(Qt::Key_F12);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    // One line of the rice takes the added one; the coffee is a new line.
    QStringList stored;
    QSqlQuery query(QStringLiteral("select i.kode, d.qty, d.total_amount, d.status from makan_ditempat_detail d "
                                   "join item i on i.id = d.item_id order by d.id"));
    while (query.next())
        stored << QStringList {query.value(0).toString(), query.value(1).toString(),
                               QString::number(query.value(2).toDouble()), query.value(3).toString()}
                      .join(QLatin1Char(' '));
    // The first rice line goes from 2 to 3 with total 30000 and a changed status value, the second
    // rice line of 3 stays as stored, and the coffee is appended.
    QCOMPARE(stored, (QStringList {"NASI 3 30000 4", "TEH 1 10000 1", "NASI 3 30000 1", "KOPI 2 20000 1"}));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 1);
    // The slip holds only what was just ordered.
    QCOMPARE(slips(), (QList<QStringList> {{"NASI *1", "KOPI 2"}}));
}

// Adding to an order stored with no lines prints both new lines as new, with no star.
void TestDineInTables::addToAnOrderWithoutLines()
{
    QVERIFY(storeOrder(QStringLiteral("A1"), {}) > 0);
    open();
    select({QStringLiteral("Garden")});
    FormDriver driver({orderForm({{m_nasi, 1}, {m_teh, 2}})});
    press(Qt::Key_F12);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(slips(), (QList<QStringList> {{"NASI 1", "TEH 2"}}));
    QCOMPARE(rows().at(1), QStringLiteral("A1|Garden|Guest|Waiting for the menu||Menu NASI, Menu TEH"));
}

// Editing prints only the lines that changed; the unchanged rice does not appear on the slip.
void TestDineInTables::editPrintsOnlyTheChanges()
{
    QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 2}, {m_teh, 1}}) > 0);
    open();
    select({QStringLiteral("Garden")});
    FormDriver driver({[this](QDialog *dialog) {
        auto *form = qobject_cast<DialogMakanDitempat *>(dialog);
        QCOMPARE(form->windowTitle(), QStringLiteral("Dine - Edit Order"));
        QCOMPARE(Form::text(form, "txtKode"), QStringLiteral("A1"));
        // The tea as its picker leaves it, and a new coffee.
        form->lineList()->getDetails().at(1)->setQty(4);
        orderForm({{m_kopi, 1}})(dialog);
    }});
    press(Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsSeen(), QStringList {QStringLiteral("DialogMakanDitempat")});
    // The changed tea line shows its new quantity, 4, with the star; the new coffee shows without
    // one.
    QCOMPARE(slips(), (QList<QStringList> {{"TEH *4", "KOPI 1"}}));
    QCOMPARE(rows().at(1), QStringLiteral("A1|Garden|Guest|Waiting for the menu||Menu NASI, Menu TEH, Menu KOPI"));

    // A double click edits as F2 does; an edit cancelled stores and prints nothing.
    driver.onNextForm([](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); });
    QVERIFY(Form::activate(m_tab));
    // Row 1 is Garden, the only table with an order. The single click selects it before the double
    // click opens the editor.
    const QRect cell = grid()->visualRect(grid()->model()->index(1, 1));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Waits for the pending clicks to be handled before polling the driver.
    QVERIFY(Form::waitForClicks());
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsSeen().size(), 2);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(slips().size(), 1);
}

// Deleting a line inside the edit form asks for confirmation, then the save prints a slip headed
// by the items-cancelled marker and the removed tea with its quantity.
void TestDineInTables::editSendsTakenOutLinesToTheKitchen()
{
    QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 2}, {m_teh, 1}}) > 0);
    open();
    select({QStringLiteral("Garden")});
    MessageBoxAnswers answers;
    FormDriver driver({[](QDialog *dialog) {
        auto *form = qobject_cast<DialogMakanDitempat *>(dialog);
        QVERIFY(form);
        // The guest changed her mind about the tea.
        Form::selectRows(form->lineList()->tableView(), {QStringLiteral("Menu TEH")});
        Form::shortcut(form, Qt::Key_Delete);
        Form::press(form, QDialogButtonBox::Save);
    }});
    press(Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(answers.texts(),
             QStringList {QStringLiteral("Delete: Are you sure you want to delete this item: Menu TEH ?")});
    QCOMPARE(rows().at(1), QStringLiteral("A1|Garden|Guest|Waiting for the menu||Menu NASI"));
    // Nothing was added or changed; the kitchen hears of the tea taken out.
    QCOMPARE(slips(), (QList<QStringList> {{"items cancelled", "TEH 1"}}));
}

void TestDineInTables::editKeepsDateAndPaidStatus()
{
    // A dine-in sale dated two days back, total 20000 with 5000 paid, is set to status 5; after
    // the edit adds tea, the order must keep both that status and its old date.
    SalesFixture::DineIn sale;
    sale.date = QDate::currentDate().addDays(-2);
    sale.grandTotal = 20000;
    sale.amountPaid = 5000;
    QVERIFY(SalesFixture::storeDineIn(m_nasi, sale) > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = 5")));
    open();
    QCOMPARE(rows().at(1).section(QLatin1Char('|'), 3, 3), QStringLiteral("Partially Paid"));
    select({QStringLiteral("Garden")});
    FormDriver driver({orderForm({{m_teh, 1}})});
    press(Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat")).toInt(),
             int(EntityMakanDitempat::PARTIALY_PAID));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select tgl from makan_ditempat")).toDate(), sale.date);
    QCOMPARE(rows().at(1).section(QLatin1Char('|'), 3, 3), QStringLiteral("Partially Paid"));
}

// F2 on a table with no order shows an Error naming the table and opens no form.
void TestDineInTables::editOfAnEmptyTable()
{
    open();
    select({QStringLiteral("Corner")});
    MessageBoxAnswers answers;
    FormDriver driver;
    press(Qt::Key_F2);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("This table: Corner is empty"));
    QCOMPARE(driver.formsOpened(), 0);
}

// Three cases: confirmed removes the order and prints a "cancelled" slip, declined changes
// nothing, and a billed table is refused with an Info message even after Yes.
void TestDineInTables::cancel_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("invoice");
    QTest::addColumn<int>("ordersLeft");
    QTest::addColumn<QList<QStringList>>("printed");
    QTest::addColumn<QString>("message");
    QTest::newRow("confirmed") << true << false << 0 << QList<QStringList> {{"cancelled"}} << QString();
    QTest::newRow("declined") << false << false << 1 << QList<QStringList>() << QString();
    QTest::newRow("with an invoice")
        << true << true << 1 << QList<QStringList>()
        << "Table Garden already has an invoice. Finish its payment, or press Done in the Customer Payment Form.";
}

void TestDineInTables::cancel()
{
    QFETCH(bool, yes);
    QFETCH(bool, invoice);
    QFETCH(int, ordersLeft);
    QFETCH(QList<QStringList>, printed);
    QFETCH(QString, message);
    if (invoice) {
        SalesFixture::DineIn sale;
        sale.date = QDate::currentDate();
        sale.amountPaid = 0;
        QVERIFY(SalesFixture::storeDineIn(m_nasi, sale) > 0);
    } else {
        QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 1}}) > 0);
    }
    open();
    // Garden and Corner are both selected; the boxes expected are Garden's confirmation, then any
    // refusal for Garden, then the error for the empty Corner last.
    select({QStringLiteral("Garden"), QStringLiteral("Corner")});
    MessageBoxAnswers answers;
    // Only one answer is queued, for the confirmation; the later boxes are recorded in shown() and
    // counted from index 1.
    answers.queue(yes ? QMessageBox::Yes : QMessageBox::No);
    press(Qt::Key_Delete);
    QCOMPARE(answers.shown().at(0).title, QStringLiteral("Delete"));
    QCOMPARE(answers.shown().at(0).text, QStringLiteral("Are you sure you want to delete order of table: Garden ?"));
    QStringList after;
    for (int i = 1; i < answers.count(); ++i)
        after << answers.shown().at(i).title + QLatin1String(": ") + answers.shown().at(i).text;
    QStringList expected;
    if (!message.isEmpty())
        expected << QStringLiteral("Info: ") + message;
    expected << QStringLiteral("Error: Table Corner is empty");
    QCOMPARE(after, expected);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), ordersLeft);
    QCOMPARE(slips(), printed);
    // Field 3 of Garden's row: an order still there shows Waiting for the menu, and none left
    // shows Empty.
    QCOMPARE(rows().at(1).section(QLatin1Char('|'), 3, 3),
             ordersLeft ? (invoice ? QStringLiteral("Waiting for the menu") : QStringLiteral("Waiting for the menu"))
                        : QStringLiteral("Empty"));
}

void TestDineInTables::cancelOfABilledTableNamesTheDoneButton_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("English")
        << "en"
        << "Table Garden already has an invoice. Finish its payment, or press Done in the Customer Payment Form.";
    QTest::newRow("Indonesian") << "id"
                                << "Meja Garden sudah memiliki faktur. Selesaikan pembayarannya, atau tekan Selesai di "
                                   "Formulir Pembayaran Pelanggan.";
}

// The refusal to cancel a billed table names the payment form and its
// button as the cashier sees them, in either language.
void TestDineInTables::cancelOfABilledTableNamesTheDoneButton()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    // The translation file is loaded from the languages directory by language code. It is
    // installed before the tab opens, so the tab's and forms' texts come out in that language.
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral("TranslationExample_%1.qm").arg(language),
                             QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QCoreApplication::installTranslator(&translation);
    SalesFixture::DineIn sale;
    sale.date = QDate::currentDate();
    sale.amountPaid = 0;
    QVERIFY(SalesFixture::storeDineIn(m_nasi, sale) > 0);
    open();

    QStringList shown;
    // F10 opens the payment form; its step records the window title and the Done button's text,
    // then rejects.
    FormDriver driver({[&](QDialog *form) {
        shown << form->windowTitle() << form->findChild<QPushButton *>(QStringLiteral("btnFinish"))->text();
        form->reject();
    }});
    select({QStringLiteral("Garden")});
    press(Qt::Key_F10);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    // Made after the payment form is closed, so its count covers only the cancel: the confirmation
    // answered Yes and the refusal.
    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    select({QStringLiteral("Garden")});
    press(Qt::Key_Delete);
    // removeTranslator runs before the local translator goes out of scope, because the application
    // keeps only a pointer to it.
    QCoreApplication::removeTranslator(&translation);
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.last().text, message);
    QCOMPARE(shown.size(), 2);
    // The refusal must name both the form's title and its button text exactly as the cashier saw
    // them.
    for (const QString &label : qAsConst(shown))
        QVERIFY2(message.contains(label), qPrintable(label));
}

// With Corner and Garden selected, F10 first reports Corner as empty, answered by the queued Ok,
// then opens one payment form for Garden.
void TestDineInTables::payFromTheList()
{
    const int id = storeOrder(QStringLiteral("A1"), {{m_nasi, 2}});
    QVERIFY(id > 0);
    open();
    select({QStringLiteral("Corner"), QStringLiteral("Garden")});
    MessageBoxAnswers answers;
    // No print of the bill; done with the table.
    answers.queue(QMessageBox::Ok);
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::Yes);
    FormDriver driver({[](QDialog *form) {
        QCOMPARE(Form::text(form, "txtMeja"), QStringLiteral("Garden"));
        // 20000 pays the two rice lines at 10000 each.
        QVERIFY(Form::type(form, "txtPaid", QStringLiteral("20000")));
        Form::press(form, QDialogButtonBox::Save);
    }});
    press(Qt::Key_F10);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsSeen(), QStringList {QStringLiteral("DialogBayarMakanDitempat")});
    QCOMPARE(answers.shown().at(0).text, QStringLiteral("Table Corner is empty"));
    QCOMPARE(answers.count(), 3);
    // Paying stores one invoice linked to the order and sets the order to DONE.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from invoice_makan_ditempat where makan_ditempat_id = %1").arg(id))
                 .toInt(),
             1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat")).toInt(),
             int(EntityMakanDitempat::DONE));
    // The table is free again.
    QCOMPARE(rows().at(1), QStringLiteral("A1|Garden||Empty||"));
}

void TestDineInTables::printOrderLists()
{
    QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 1}}) > 0);
    QVERIFY(storeOrder(QStringLiteral("B2"), {{m_teh, 2}}) > 0);
    // Printing needs no grant.
    grant(EntityAccess::NONE);
    open();
    select({QStringLiteral("Garden"), QStringLiteral("Corner"), QStringLiteral("Terrace")});
    MessageBoxAnswers answers;
    // One "Menu" document goes to the cashier printer for each selected table with an order, here
    // Garden and Terrace; the empty Corner gives one message instead.
    press(Qt::Key_F8);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("Table Corner is empty"));
    QCOMPARE(cashierJobs(), (QStringList {"Menu", "Menu"}));
    // Job 0 is Garden's, and it names the table and its item.
    const QString first = QString::fromUtf8(m_backend->jobs().at(0).data);
    QVERIFY2(first.contains(QLatin1String("Garden")) && first.contains(QLatin1String("Menu NASI")), qPrintable(first));
    QCOMPARE(rows().size(), 3);
}

void TestDineInTables::actionsWithoutRowsDoNothing()
{
    QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 1}}) > 0);
    open();
    grid()->clearSelection();
    MessageBoxAnswers answers;
    FormDriver driver;
    // With nothing selected, edit, pay, cancel and print all do nothing: no boxes, forms, jobs or
    // changes.
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F10, Qt::Key_Delete, Qt::Key_F8})
        press(key);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(driver.formsOpened(), 0);
    QCOMPARE(m_backend->jobs().size(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 1);
}

// NONE refuses every action, Add included; OWNER refuses edit, pay and cancel only on an order
// another user created, so it has no Add row. The permission is named as business, dot, action.
void TestDineInTables::refusals_data()
{
    QTest::addColumn<int>("grantType");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("permission");
    QTest::newRow("no grant: Add") << int(EntityAccess::NONE) << int(Qt::Key_F12) << "Sales.Add New Order";
    QTest::newRow("no grant: Edit") << int(EntityAccess::NONE) << int(Qt::Key_F2) << "Sales.Edit an Order";
    QTest::newRow("no grant: Pay") << int(EntityAccess::NONE) << int(Qt::Key_F10) << "Sales.Save an Invoice";
    QTest::newRow("no grant: Cancel") << int(EntityAccess::NONE) << int(Qt::Key_Delete) << "Sales.Delete an Order";
    QTest::newRow("another's order: Edit") << int(EntityAccess::OWNER) << int(Qt::Key_F2) << "Sales.Edit an Order";
    QTest::newRow("another's order: Pay") << int(EntityAccess::OWNER) << int(Qt::Key_F10) << "Sales.Save an Invoice";
    QTest::newRow("another's order: Cancel")
        << int(EntityAccess::OWNER) << int(Qt::Key_Delete) << "Sales.Delete an Order";
}

void TestDineInTables::refusals()
{
    QFETCH(int, grantType);
    QFETCH(int, key);
    QFETCH(QString, permission);
    // The order on the garden table is another user's; the terrace's is the
    // cashier's own.
    QVERIFY(storeOrder(QStringLiteral("A1"), {{m_nasi, 1}}) > 0);
    QVERIFY(storeOrder(QStringLiteral("B2"), {{m_teh, 1}}) > 0);
    // A second user in a Waiters group becomes the creator of the A1 order, and the cashier's
    // rights are set only after that.
    const int other = SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("rahasia"),
                                            SecurityFixture::group(QStringLiteral("Waiters")));
    QVERIFY(other > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set createdby = %1 where meja_id = %2")
                                   .arg(other)
                                   .arg(SalesFixture::idOf(QStringLiteral("meja"), QStringLiteral("A1")))));
    grant(grantType);
    open();
    select({QStringLiteral("Garden")});
    MessageBoxAnswers answers;
    FormDriver driver;
    press(Qt::Key(key));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    // The refusal text joins its two parts with "\r\n".
    QCOMPARE(answers.last().text, QStringLiteral("You don't have access.\r\nRequired permission: ") + permission);
    QCOMPARE(driver.formsOpened(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 2);
    QCOMPARE(m_backend->jobs().size(), 0);
    // With NONE there is no own order to try, so the test ends here.
    if (grantType != EntityAccess::OWNER)
        return;

    // The own order is handled.
    answers.clear();
    // Delete needs its confirmation answered; every other key opens a form that the queued step
    // rejects.
    if (key == Qt::Key_Delete)
        answers.queue(QMessageBox::Yes);
    else
        driver.onNextForm([](QDialog *form) { form->reject(); });
    select({QStringLiteral("Terrace")});
    press(Qt::Key(key));
    // Cancelling the own Terrace order leaves only Garden's, so the count drops from 2 to 1.
    if (key == Qt::Key_Delete) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 1);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(answers.count(), 0);
    }
}

// The list keeps what it read when opened: an order stored afterwards is not shown until Refresh
// is clicked.
void TestDineInTables::refreshSeesOtherStations()
{
    open();
    QCOMPARE(rows().last(), QStringLiteral("B2|Terrace||Empty||"));
    QVERIFY(storeOrder(QStringLiteral("B2"), {{m_teh, 1}}) > 0);
    QCOMPARE(rows().last(), QStringLiteral("B2|Terrace||Empty||"));
    m_tab->findChild<QPushButton *>(QStringLiteral("btnRefresh"))->click();
    QCOMPARE(rows().last(), QStringLiteral("B2|Terrace|Guest|Waiting for the menu||Menu TEH"));
}

// Escape closes the tab, emitting onclose exactly once and hiding it.
void TestDineInTables::closes()
{
    open();
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    press(Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_tab->isVisible());
}

// "tea" adds a line through another station's update, so the payment must be refused; "kitchen"
// only sets a kitchen status, so it must go through.
void TestDineInTables::payWhileTheOrderChanges_data()
{
    // What another terminal does to the order while the cashier's payment
    // form is open.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("refused");

    QTest::newRow("a waiter adds tea") << "tea" << true;
    QTest::newRow("the kitchen cooks the rice") << "kitchen" << false;
}

void TestDineInTables::payWhileTheOrderChanges()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, refused);

    const int id = storeOrder(QStringLiteral("A1"), {{m_nasi, 2}});
    const int tea = m_teh;
    open();
    select({QStringLiteral("Garden")});
    MessageBoxAnswers answers;
    // No print; not done with the table yet.
    answers.queue(refused ? QMessageBox::Ok : QMessageBox::No);
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::No);
    FormDriver driver({[&](QDialog *form) {
        QString errors;
        QVERIFY2(SalesFixture::onOtherStation(
                     [&](BusinessPenjualan *other) {
                         // The other station's copy of the order is owned here and freed on
                         // return; a missing order returns false, which makes onOtherStation fail
                         // with its errors printed.
                         std::unique_ptr<EntityMakanDitempat> order(other->findOrder(id));
                         if (!order)
                             return false;
                         if (meanwhile == QLatin1String("kitchen"))
                             return other->setKitchenStatus(order->getDetails().first(), QStringLiteral("Processed"));
                         SalesFixture::addLine<EntityMakanDitempatDetail>(order.get(), tea, 1);
                         return other->updateOrder(order.get());
                     },
                     &errors),
                 qPrintable(errors));
        // The form was built before the change, so it still lists only the rice.
        QCOMPARE(Form::column(form->findChild<TabBayarMakanDitempatDetail *>()->table(), 0), QStringList {"NASI"});
        QVERIFY(Form::type(form, "txtPaid", QStringLiteral("20000")));
        Form::press(form, QDialogButtonBox::Save);
        if (!refused)
            return;
        // The bill stays open with what was typed, and stores nothing.
        QVERIFY(form->isVisible());
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text.trimmed(),
                 QStringLiteral("The order has changed since this invoice was made from it. Close the invoice and "
                                "open it again to bill the order as it is now."));
        Form::press(form, QDialogButtonBox::Cancel);
    }});
    press(Qt::Key_F10);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsLeftOpen(), 0);
    // After the refusal nothing is billed; opening the payment again shows the order as it is now.
    if (refused) {
        QCOMPARE(billedLines(id), QStringList());
        // Opened again, the bill holds the tea too.
        driver.onNextForm([](QDialog *form) {
            QCOMPARE(Form::column(form->findChild<TabBayarMakanDitempatDetail *>()->table(), 0),
                     (QStringList {"NASI", "TEH"}));
            // 30000 is two rice and one tea at 10000 each.
            QVERIFY(Form::type(form, "txtPaid", QStringLiteral("30000")));
            Form::press(form, QDialogButtonBox::Save);
        });
        select({QStringLiteral("Garden")});
        press(Qt::Key_F10);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
    }
    QCOMPARE(billedLines(id), refused ? (QStringList {"NASI 2", "TEH 1"}) : QStringList {"NASI 2"});
    // Fully paid but not done, since the last question was answered No, so the row stays on the
    // list with that status.
    QCOMPARE(rowOf(QStringLiteral("Garden")).section(QLatin1Char('|'), 3, 3), QStringLiteral("Fully Paid"));
    // string_agg joins the lines' kitchen statuses: two lines with empty text give ",", and the
    // single processed rice gives "Processed".
    QCOMPARE(scalarText(QStringLiteral("select string_agg(kitchen_status, ',') from makan_ditempat_detail")),
             refused ? QStringLiteral(",") : QStringLiteral("Processed"));
}

// The kitchen status set from another station must survive the waiter's edit saved afterwards, and
// the edit must save without any message.
void TestDineInTables::editWhileTheKitchenSetsAStatus()
{
    const int id = storeOrder(QStringLiteral("A1"), {{m_nasi, 2}, {m_teh, 1}});
    open();
    select({QStringLiteral("Garden")});
    MessageBoxAnswers answers;
    FormDriver driver({[&](QDialog *dialog) {
        // The kitchen starts on the rice from its own terminal.
        QString errors;
        QVERIFY2(SalesFixture::onOtherStation(
                     [&](BusinessPenjualan *kitchen) {
                         std::unique_ptr<EntityMakanDitempat> order(kitchen->findOrder(id));
                         return order
                             && kitchen->setKitchenStatus(order->getDetails().first(), QStringLiteral("Processed"));
                     },
                     &errors),
                 qPrintable(errors));
        // Meanwhile the waiter makes it three and adds a coffee.
        auto *form = qobject_cast<DialogMakanDitempat *>(dialog);
        // The rice is the first detail; its quantity and total are set together, 3 at 10000 giving
        // 30000.
        EntityMakanDitempatDetail *rice = form->lineList()->getDetails().at(0);
        rice->setQty(3);
        rice->setTotal(new Money(rice, 30000, QStringLiteral("Rp")));
        orderForm({{m_kopi, 1}})(dialog);
        QVERIFY(!dialog->isVisible());
    }});
    press(Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 0);
    QStringList stored;
    QSqlQuery query(QStringLiteral("select i.kode, d.qty, d.kitchen_status from makan_ditempat_detail d "
                                   "join item i on i.id = d.item_id order by d.id"));
    while (query.next())
        stored << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ')
                + query.value(2).toString();
    // The rice keeps Processed with its new quantity 3; the tea and the coffee have empty kitchen
    // statuses.
    QCOMPARE(stored, (QStringList {"NASI 3 Processed", "TEH 1 ", "KOPI 1 "}));
    // The changed rice is printed with its new quantity and a star, the coffee as new, and the
    // untouched tea not at all.
    QCOMPARE(slips(), (QList<QStringList> {{"NASI *3", "KOPI 1"}}));
}

void TestDineInTables::payBillsWhatWasOrderedAfterTheBill()
{
    const int id = storeOrder(QStringLiteral("A1"), {{m_nasi, 2}});
    // The bill for the two rice is stored directly through the sales object, so the list opens
    // with Garden Fully Paid.
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(id, QDate::currentDate(), {{m_nasi, 2}});
    QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
    open();
    QCOMPARE(rowOf(QStringLiteral("Garden")).section(QLatin1Char('|'), 3, 3), QStringLiteral("Fully Paid"));

    // The guests order tea after paying.
    select({QStringLiteral("Garden")});
    {
        // The add driver lives only inside these braces, so it is gone before the payment driver
        // is built.
        FormDriver add({orderForm({{m_teh, 1}})});
        press(Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(add.done(), PatientWait::Ms);
    }
    // The new tea on no invoice turns the row to Partially Paid.
    QCOMPARE(rowOf(QStringLiteral("Garden")).section(QLatin1Char('|'), 3, 3), QStringLiteral("Partially Paid"));

    select({QStringLiteral("Garden")});
    MessageBoxAnswers answers;
    // Done refused; no print; done with the table.
    answers.queue(QMessageBox::Ok);
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::Yes);
    FormDriver pay({[&](QDialog *form) {
        // The one bill, with the tea beside the rice.
        QTableView *lines = form->findChild<TabBayarMakanDitempatDetail *>()->table();
        // The payment form reuses the one bill and shows the tea beside the rice, with quantities
        // 2 and 1 in column 2.
        QCOMPARE(Form::column(lines, 0), (QStringList {"NASI", "TEH"}));
        QCOMPARE(Form::column(lines, 2), (QStringList {"2", "1"}));
        QVERIFY(Form::text(form, "txtKode").startsWith(QStringLiteral("TRD")));
        // Not done while the tea is on no bill.
        Form::shortcut(form, Qt::Key_F8);
        QVERIFY(form->isVisible());
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text.trimmed(),
                 QStringLiteral("Items of this order are on no invoice yet: save the invoice with them first."));
        QVERIFY(Form::type(form, "txtPaid", QStringLiteral("30000")));
        Form::press(form, QDialogButtonBox::Save);
    }});
    press(Qt::Key_F10);
    QTRY_VERIFY_WITH_TIMEOUT(pay.done(), PatientWait::Ms);
    QCOMPARE(pay.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 3);
    QCOMPARE(billedLines(id), (QStringList {"NASI 2", "TEH 1"}));
    // Still one invoice, now with sub total, grand total and paid all 30000: the two rice and the
    // tea at 10000 each.
    QSqlQuery bill(QStringLiteral("select count(*), sum(sub_total_amount), sum(grandtotal_amount), "
                                  "sum(amount_paid_amount) from invoice"));
    QVERIFY(bill.next());
    QCOMPARE(bill.value(0).toInt(), 1);
    for (int column = 1; column <= 3; ++column)
        QCOMPARE(bill.value(column).toDouble(), 30000.0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat")).toInt(),
             int(EntityMakanDitempat::DONE));
    QCOMPARE(rowOf(QStringLiteral("Garden")), QStringLiteral("A1|Garden||Empty||"));
}

// Creates the application, runs each private slot as a test, and includes the moc output because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestDineInTables)
#include "tst_dineintables.moc"
