/*
 * Drives the fast-food sale dialog and the list tab of stored fast-food sales through their
 * widgets, then checks the figures the form shows, what lands in the invoice tables and what
 * reaches the capture print backend. Each test starts in init, which sets up the counter fixture
 * with the two menu item ids and adds a second employee, and ends in cleanup, which deletes any
 * open list tab, clears the date format and tears the fixture down. Helpers store sales through
 * the sales business object, fill a form's menu lines without the grid, pick lookup rows by typing
 * as a user would, and read the list's table. Tests that open a form from the list register a
 * FormDriver callback and queue MessageBoxAnswers before the key or click that opens it, so the
 * callback and the answers are in place when the modal form and boxes appear.
 */
#include "actionbindings.h"
#include "counterfixture.h"
#include "appcontext.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "cashaccountchoice.h"
#include "countermodule.h"
#include "dashboardpage.h"
#include "dialogfastfood.h"
#include "entityemployee.h"
#include "entityfastfooddetail.h"
#include "entityinvoicefastfood.h"
#include "entityitem.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtableview.h"
#include "hyxtextboxextender.h"
#include "invoice.h"
#include "itemsfixture.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "shownlanguage.h"
#include "tabdashboard.h"
#include "tabfactories.h"
#include "tabfastfood.h"
#include "tabfastfooddetail.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// A fast-food sale taken and paid in one form, and the list of the
// fast-food sales with its filters, Add, Edit, Delete, the bill, and who
// may change which sale.
class TestFastFood : public QObject
{
    Q_OBJECT

private:
    // storeSale inserts through this sales object, so the invoice number, header and detail rows
    // exist for the list and the SQL checks to read.
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    // A stored sale of one plate (10,000), dated, paid with the amount, by
    // the waitress (code, or none) for the guest; its id.
    int storeSale(const QDate &date, int paid, const QString &waitress = QString(),
                  const QString &guest = QStringLiteral("Budi"));
    // Form lines of fried rice (60,000) and iced tea (30,000) by quantity.
    void setLines(QWidget *form, int nasi, int teh);
    static void enter(QWidget *form, const char *field, const QString &text)
    {
        CounterFixture::enter(form, field, text);
    }
    // Types into the lookup field and takes the first row it offers.
    static void pick(QWidget *form, const char *field, const QString &text);
    static double amountOf(QWidget *form, const char *field) { return CounterFixture::amountOf(form, field); }
    // Returns one value from the test database; the callers write queries that yield a single row
    // and column.
    static QVariant column(const QString &sql) { return CounterFixture::column(sql); }
    static int count(const QString &table)
    {
        // The table name is pasted into the SQL unquoted, so callers pass only the fixed table
        // names used in these tests.
        return column(QStringLiteral("select count(*) from %1").arg(table)).toInt();
    }
    // The callers check for a positive result; grant 0 is refused every action, 1 is refused on
    // another user's sale, and 2 is allowed every action these tests drive.
    static int loginWithSalesGrant(int grantType) { return CounterFixture::loginWithSalesGrant(grantType); }
    // Any list tab already open is deleted first, so the tests work against a single freshly
    // loaded list.
    void openList();
    int rows() const { return m_list->findChild<QTableView *>(QStringLiteral("tblMeja"))->model()->rowCount(); }
    QStringList listed(int col) const
    {
        // Sorted so comparisons do not depend on the order the table shows its rows in.
        QStringList values = Form::column(m_list->findChild<QTableView *>(QStringLiteral("tblMeja")), col);
        values.sort();
        return values;
    }
    // Selects every row of the list so a following Delete covers all the stored sales.
    void selectAll();

    // Capture backend the fixture installs; tests count its jobs to see whether a bill printed and
    // search their text for printed figures.
    std::unique_ptr<CapturePrintBackend> m_backend;
    // A QPointer turns null if the tab is destroyed elsewhere, and deleting a null pointer does
    // nothing, so openList and cleanup can delete it unconditionally.
    QPointer<HYXTab> m_list;
    // Ids of the two menu items, filled by init from the fixture's menu; setLines and storeSale
    // name items by them.
    int m_nasi = 0;
    int m_teh = 0;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void newSaleForm();
    void memberDiscount_data();
    void memberDiscount();
    void amountToPercentage();
    void addedThroughTheList_data();
    void addedThroughTheList();
    void datesInTheLanguageShown_data();
    void datesInTheLanguageShown();
    void emptiedPaidIsNothing_data();
    void emptiedPaidIsNothing();
    void failedAddIsReported();
    void refusedFigures_data();
    void refusedFigures();
    void refusedForm_data();
    void refusedForm();
    void chosenAccountStaysWhenShownAgain();
    void formKeys();
    void filters();
    void editASale();
    void deleteSelectedSales();
    void refusals_data();
    void refusals();
    void buttonsAndKeys_data();
    void buttonsAndKeys();
};

void TestFastFood::initTestCase()
{
    // Registered once for the whole run, before any test opens a tab or form.
    PrintingFixture::registerModules();
    registerCounterModule();
}

void TestFastFood::init()
{
    CounterFixture::Menu menu;
    // setUp fills both the backend and the menu; if it fails the test stops before reading menu
    // ids.
    QVERIFY(CounterFixture::setUp(m_backend, &menu));
    m_nasi = menu.nasi;
    m_teh = menu.teh;
    // A second waitress, so filters can tell a chosen waitress from another one.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) values "
                                              "('E2', 'Waiter Two', '-', '-', '-', 1)")));
}

void TestFastFood::cleanup()
{
    // The QPointer is null when no list was opened or it was already destroyed.
    delete m_list.data();
    // datesInTheLanguageShown sets a date format and may stop early on a failed check, so it is
    // reset here where every test passes.
    AppContext::instance()->setDateFormat(QString());
    CounterFixture::tearDown(m_backend);
}

int TestFastFood::storeSale(const QDate &date, int paid, const QString &waitress, const QString &guest)
{
    EntityInvoiceFastFood sale;
    // One line of the nasi item, quantity 1.
    SalesFixture::fillSale(&sale, date, {{m_nasi, 1}});
    Invoice *header = sale.getInvoice();
    // The paid amount decides the status: against the 10,000 plate, 10000 gives fully paid, 4000
    // partly paid and 0 unpaid, as filters relies on.
    header->setAmountPaid(new Money(header, paid, QStringLiteral("Rp")));
    // Net due is recomputed after paid is set, so the stored header carries figures that agree
    // with each other.
    header->calculateNetDue();
    // With no waitress code the sale is stored without an employee.
    if (!waitress.isEmpty()) {
        auto *employee = new EntityEmployee(&sale);
        employee->setId(SalesFixture::idOf(QStringLiteral("employee"), waitress));
        sale.setEmployee(employee);
    }
    sale.setPemesan(guest);
    // -1 on a failed insert makes the callers' "> 0" checks fail.
    return sales()->insertInvoice(&sale) ? sale.getId() : -1;
}

void TestFastFood::setLines(QWidget *form, int nasi, int teh)
{
    auto *list = form->findChild<TabFastFoodDetail *>();
    QVERIFY(list);
    QList<EntityFastFoodDetail *> lines;
    // Each pair is an item id with the quantity asked for it.
    for (const auto &entry : {qMakePair(m_nasi, nasi), qMakePair(m_teh, teh)}) {
        // A zero quantity leaves that item out, so setLines(form, 1, 0) gives a single line.
        if (entry.second == 0)
            continue;
        // Lines and their items are parented to the form, so they go when the form goes.
        auto *line = new EntityFastFoodDetail(form);
        auto *item = new EntityItem(line);
        item->setId(entry.first);
        item->setKode(entry.first == m_nasi ? QStringLiteral("NSG") : QStringLiteral("TEH"));
        item->setNama(entry.first == m_nasi ? QStringLiteral("Nasi Goreng") : QStringLiteral("Es Teh"));
        line->setItem(item);
        line->setQty(entry.second);
        // Prices are fixed here rather than read from the menu: 2 nasi and 1 teh give 2 x 60,000 +
        // 30,000 = 150,000, the subtotal newSaleForm expects.
        const double price = entry.first == m_nasi ? 60000 : 30000;
        line->setPriceEach(new Money(line, price, QString()));
        line->setTotal(new Money(line, price * entry.second, QString()));
        line->setDescription(QStringLiteral("no chili"));
        lines.append(line);
    }
    // Replaces whatever lines the list held, so each call sets the whole order.
    list->setDetails(lines);
    // As the list tells the form after a pick.
    emit list->ItemAdded();
}

void TestFastFood::pick(QWidget *form, const char *field, const QString &text)
{
    QLineEdit *edit = Form::edit(form, field);
    auto *lookup = edit->findChild<HYXTextBoxExtender *>();
    QVERIFY(lookup);
    QVERIFY(Form::activate(edit));
    // Clears the count so the wait below passes only once suggestions for this text have arrived,
    // not on rows from an earlier lookup.
    lookup->setRowCount(-1);
    edit->setFocus();
    Form::type(form, field, text);
    // Waits out the lookup's suggestion delay before polling for rows.
    QTest::qWait(HYXTextBoxExtender::SuggestDelayMs + 50);
    QTRY_VERIFY_WITH_TIMEOUT(lookup->rowCount() > 0, PatientWait::Ms);
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
    // Waits for the popup to close so the chosen row has been applied before the caller reads or
    // saves.
    QTRY_VERIFY_WITH_TIMEOUT(!lookup->popup()->isVisible(), PatientWait::Ms);
}

void TestFastFood::openList()
{
    // Deleting first keeps a single list tab alive when a test opens the list twice.
    delete m_list.data();
    m_list = TabFixture::open(QStringLiteral("TabFastFood"));
    QVERIFY(m_list);
}

void TestFastFood::selectAll()
{
    auto *table = m_list->findChild<QTableView *>(QStringLiteral("tblMeja"));
    // Focus goes to the table first, then every row is selected.
    table->setFocus();
    table->selectAll();
}

void TestFastFood::registered()
{
    // The factory hands back a creator function; its widget must cast to TabFastFood and is
    // deleted by the unique_ptr straight after.
    QVERIFY(qobject_cast<TabFastFood *>(
        std::unique_ptr<QWidget>(TabFactories::get(QStringLiteral("TabFastFood"))()).get()));
    // The menu action for fast food opens this tab class.
    QCOMPARE(ActionBindings::get(QStringLiteral("actionFastfood")).tabClass, QStringLiteral("TabFastFood"));
}

void TestFastFood::newSaleForm()
{
    DialogFastFood form;
    QVERIFY(TabFixture::showActive(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Fast Food Form"));
    // A new form puts the cursor in the paid box.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(&form, "txtPaid"), PatientWait::Ms);
    // The default cash account and its name are filled in before anything is entered.
    QCOMPARE(Form::text(&form, "txtCashAccount"), QStringLiteral("1010"));
    QCOMPARE(Form::text(&form, "lblCashAccount"), QStringLiteral("Cash on Hand"));
    QCOMPARE(form.findChild<QDateEdit *>(QStringLiteral("datePay"))->date(), QDate::currentDate());
    QCOMPARE(form.findChild<QTabWidget *>(QStringLiteral("tabDetail"))->tabText(0), QStringLiteral("[F3] Menu"));
    QCOMPARE(Form::text(&form, "lblNetDue"), QStringLiteral("Less :"));
    setLines(&form, 2, 1);
    // 2 x 60,000 + 30,000 = 150,000.
    QCOMPARE(amountOf(&form, "txtSubTotal"), 150000.0);
    enter(&form, "txtDiscPerc", QStringLiteral("10"));
    enter(&form, "txtTaxPerc", QStringLiteral("10"));
    enter(&form, "txtServicePerc", QStringLiteral("5"));
    // Each percentage is taken of the subtotal: discount 10% = 15,000, tax 10% of 150,000 (not of
    // the discounted 135,000) = 15,000, service 5% = 7,500.
    QCOMPARE(amountOf(&form, "txtDiscount"), 15000.0);
    QCOMPARE(amountOf(&form, "txtTax"), 15000.0);
    QCOMPARE(amountOf(&form, "txtService"), 7500.0);
    // 150,000 - 15,000 + 15,000 + 7,500 = 157,500; the second grand total box shows the same.
    QCOMPARE(amountOf(&form, "txtGrandTotal"), 157500.0);
    QCOMPARE(amountOf(&form, "txtGrandTotal_2"), 157500.0);
    enter(&form, "txtPaid", QStringLiteral("150000"));
    // The form shows paid minus grand total: 150,000 - 157,500 = -7,500, and a negative keeps the
    // "Less :" label.
    QCOMPARE(amountOf(&form, "txtNetDue"), -7500.0);
    QCOMPARE(Form::text(&form, "lblNetDue"), QStringLiteral("Less :"));
    enter(&form, "txtCredit", QStringLiteral("7500"));
    // Credit counts with paid: 150,000 + 7,500 - 157,500 = 0, and zero switches the label to
    // "Change :".
    QCOMPARE(amountOf(&form, "txtNetDue"), 0.0);
    QCOMPARE(Form::text(&form, "lblNetDue"), QStringLiteral("Change :"));
    // A line added later raises the subtotal; the figures given as
    // percentages follow it.
    setLines(&form, 3, 1);
    // 3 x 60,000 + 30,000 = 210,000; 10% of it is 21,000 for both discount and tax, 5% is 10,500,
    // and the grand total 220,500.
    QCOMPARE(amountOf(&form, "txtSubTotal"), 210000.0);
    QCOMPARE(amountOf(&form, "txtDiscount"), 21000.0);
    QCOMPARE(amountOf(&form, "txtTax"), 21000.0);
    QCOMPARE(amountOf(&form, "txtService"), 10500.0);
    QCOMPARE(amountOf(&form, "txtGrandTotal"), 220500.0);
    // One given as an amount keeps it.
    enter(&form, "txtDiscount", QStringLiteral("20000"));
    setLines(&form, 2, 1);
    // The typed discount stays 20,000 when the subtotal drops back to 150,000; its percentage is
    // recomputed as 20,000 / 150,000 = 13.333, while tax still follows its 10%.
    QCOMPARE(amountOf(&form, "txtDiscount"), 20000.0);
    QCOMPARE(Form::text(&form, "txtDiscPerc"), QStringLiteral("13.333"));
    QCOMPARE(amountOf(&form, "txtTax"), 15000.0);
}

void TestFastFood::memberDiscount_data()
{
    QTest::addColumn<int>("expiresInDays");
    QTest::addColumn<QString>("percentage");
    // A membership expiring today still gives the member's 5%.
    QTest::newRow("ends today") << 0 << "5";
    // The box shows the 0 it holds.
    QTest::newRow("ended yesterday") << -1 << "0";
}

void TestFastFood::memberDiscount()
{
    QFETCH(int, expiresInDays);
    QFETCH(QString, percentage);
    // Moves M1's expiry relative to the current date, so the rows hold on any day.
    QVERIFY(TestDatabase::exec(QStringLiteral("update member set expired_date = '%1' where kode = 'M1'")
                                   .arg(QDate::currentDate().addDays(expiresInDays).toString(Qt::ISODate))));
    DialogFastFood form;
    QVERIFY(TabFixture::showActive(&form));
    setLines(&form, 2, 0);
    pick(&form, "txtMember", QStringLiteral("M1"));
    // Picking the member fills the guest name from the member record.
    QCOMPARE(Form::text(&form, "txtNamaPelanggan"), QStringLiteral("Member One"));
    QCOMPARE(Form::text(&form, "txtDiscPerc"), percentage);
    // The member pays the discounted price at once.
    QCOMPARE(amountOf(&form, "txtDiscount"), percentage == QLatin1String("0") ? 0.0 : 6000.0);
    // Two plates are 120,000; 5% of it is 6,000, leaving 114,000; with 0% the total stays 120,000.
    QCOMPARE(amountOf(&form, "txtGrandTotal"), percentage == QLatin1String("0") ? 120000.0 : 114000.0);
}

void TestFastFood::amountToPercentage()
{
    DialogFastFood form;
    QVERIFY(TabFixture::showActive(&form));
    setLines(&form, 2, 0);
    enter(&form, "txtDiscount", QStringLiteral("10000"));
    // 10,000 / 120,000 = 8.333%, shown to three decimals.
    QCOMPARE(Form::text(&form, "txtDiscPerc"), QStringLiteral("8.333"));
    // 120,000 - 10,000 = 110,000.
    QCOMPARE(amountOf(&form, "txtGrandTotal"), 110000.0);
}

void TestFastFood::addedThroughTheList_data()
{
    QTest::addColumn<bool>("printBill");
    // The answer given to the print question asked after saving.
    QTest::newRow("bill printed") << true;
    QTest::newRow("no bill") << false;
}

void TestFastFood::addedThroughTheList()
{
    QFETCH(bool, printBill);
    // Grant 2 lets the user add from the list.
    QVERIFY(loginWithSalesGrant(2) > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral("update member set expired_date = '%1' where kode = 'M1'")
                                   .arg(QDate::currentDate().toString(Qt::ISODate))));
    openList();
    QCOMPARE(rows(), 0);
    FormDriver forms;
    forms.onNextForm([this](QDialog *form) {
        setLines(form, 2, 1);
        pick(form, "txtMember", QStringLiteral("M1"));
        pick(form, "txtEmployee", QStringLiteral("E1"));
        pick(form, "txtAgent", QStringLiteral("G1"));
        enter(form, "txtDiscPerc", QStringLiteral("10"));
        enter(form, "txtTaxPerc", QStringLiteral("10"));
        enter(form, "txtServicePerc", QStringLiteral("5"));
        // 160,000 paid against the 157,500 grand total worked out in newSaleForm.
        enter(form, "txtPaid", QStringLiteral("160000"));
        form->findChild<QWidget *>(QStringLiteral("txtNotes"))->setFocus();
        QTest::keyClicks(form->findChild<QWidget *>(QStringLiteral("txtNotes")), QStringLiteral("table by the door"));
        Form::press(form, QDialogButtonBox::Save);
    });
    MessageBoxAnswers boxes;
    // A single answer is queued: saving asks only whether to print.
    boxes.queue(printBill ? QMessageBox::Yes : QMessageBox::No);
    // F12 on the list opens a new sale form, which the callback above fills and saves.
    Form::shortcut(m_list->findChild<QTableView *>(QStringLiteral("tblMeja")), Qt::Key_F12);
    QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
    QCOMPARE(forms.formsLeftOpen(), 0);
    QCOMPARE(boxes.texts(), QStringList {"Question: Do you want to print this invoice ?"});
    QCOMPARE(m_backend->jobs().size(), printBill ? 1 : 0);
    if (printBill)
        QVERIFY(QString::fromUtf8(m_backend->jobs().first().data).contains(QStringLiteral("157,500")));
    QCOMPARE(count(QStringLiteral("invoice_fast_food")), 1);
    const QString header = QStringLiteral("select %1 from invoice");
    // The invoice number is drawn from the TRF running number, which failedAddIsReported removes
    // to make saving fail.
    QVERIFY(column(header.arg(QStringLiteral("no"))).toString().startsWith(QStringLiteral("TRF")));
    QCOMPARE(column(header.arg(QStringLiteral("invoice_type"))).toString(), QStringLiteral("TRF"));
    // Status 1 is the fully paid status the list shows as "Fully Paid".
    QCOMPARE(column(header.arg(QStringLiteral("status"))).toInt(), 1);
    QCOMPARE(column(header.arg(QStringLiteral("sub_total_amount"))).toDouble(), 150000.0);
    QCOMPARE(column(header.arg(QStringLiteral("grandtotal_amount"))).toDouble(), 157500.0);
    // Owed is positive, overpaid negative: one sign wherever it is stored.
    QCOMPARE(column(header.arg(QStringLiteral("net_due_amount"))).toDouble(), -2500.0);
    QCOMPARE(column(header.arg(QStringLiteral("acct_code"))).toString(), QStringLiteral("1010"));
    QCOMPARE(column(header.arg(QStringLiteral("note"))).toString(), QStringLiteral("table by the door"));
    // The guest name stored is the one the member pick filled in.
    QCOMPARE(column(header.arg(QStringLiteral("pemesan"))).toString(), QStringLiteral("Member One"));
    QCOMPARE(column(QStringLiteral("select m.kode from invoice_fast_food f join member m on m.id = f.member_id"))
                 .toString(),
             QStringLiteral("M1"));
    QCOMPARE(column(QStringLiteral("select e.kode from invoice_fast_food f join employee e on e.id = f.employee_id"))
                 .toString(),
             QStringLiteral("E1"));
    QCOMPARE(column(QStringLiteral("select a.kode from invoice_fast_food f join agent a on a.id = f.agent_id"))
                 .toString(),
             QStringLiteral("G1"));
    // Two nasi plus one teh.
    QCOMPARE(column(QStringLiteral("select sum(qty) from invoice_detail")).toInt(), 3);
    QCOMPARE(rows(), 1);
    // List columns used here: 2 guest, 3 waitress name, 7 payment status, 8 the menu names joined
    // in line order.
    QCOMPARE(listed(2), QStringList {"Member One"});
    QCOMPARE(listed(3), QStringList {"Waiter One"});
    QCOMPARE(listed(7), QStringList {"Fully Paid"});
    QCOMPARE(listed(8), QStringList {"Nasi Goreng, Es Teh"});
    QCOMPARE(Form::text(m_list, "lblCount"), QStringLiteral("1 Items"));
}

void TestFastFood::datesInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Indonesian") << "id";
}

// The restaurant keeps the American locale; the cashier reads the language
// chosen. After a sale whose bill printed its amounts, the list, the next
// sale's form and the dashboard name the day and month in that language.
void TestFastFood::datesInTheLanguageShown()
{
    QFETCH(QString, language);
    // Translations for the row's language stay loaded while this object lives, through the whole
    // test.
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    // The weekday tells the languages apart on any day of the year.
    const QString format = QStringLiteral("ddd, dd MMM yyyy");
    AppContext::instance()->setDateFormat(format);
    const QDate today = QDate::currentDate();
    const QString expected = QLocale(language).toString(today, format);
    // Guards the test's meaning: for any language but English the expected text must differ from
    // the English one.
    QVERIFY(language == QLatin1String("en") || expected != QLocale(QStringLiteral("en")).toString(today, format));
    QVERIFY(loginWithSalesGrant(2) > 0);
    openList();
    auto *table = m_list->findChild<QTableView *>(QStringLiteral("tblMeja"));

    FormDriver forms;
    // One plate paid in full, saved, and the print question answered Yes.
    forms.onNextForm([this](QDialog *form) {
        setLines(form, 1, 0);
        enter(form, "txtPaid", QStringLiteral("60000"));
        Form::press(form, QDialogButtonBox::Save);
    });
    MessageBoxAnswers boxes;
    boxes.queue(QMessageBox::Yes);
    Form::shortcut(table, Qt::Key_F12);
    QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
    QCOMPARE(m_backend->jobs().size(), 1);
    // Column 6 is the sale's date.
    QCOMPARE(listed(6), QStringList {expected});

    QString formDate;
    // A second new form is opened only to read the date box's text, then cancelled; nothing is
    // saved.
    forms.onNextForm([&formDate](QDialog *form) {
        formDate = form->findChild<QDateEdit *>(QStringLiteral("datePay"))->text();
        Form::press(form, QDialogButtonBox::Cancel);
    });
    Form::shortcut(table, Qt::Key_F12);
    // formsHandled counts across both callbacks, so the second form makes 2.
    QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 2, PatientWait::Ms);
    QCOMPARE(formDate, expected);

    // The dashboard's days: "dd MMM" under the chart, "dd MMM yyyy" for the period.
    TabDashboard dashboard;
    QVERIFY(DashboardPage::load(dashboard));
    // The period starts at the dashboard's window start for the current moment and ends today.
    const QString fromDate = QLocale(language).toString(TabDashboard::windowStart(QDateTime::currentDateTime()),
                                                        QStringLiteral("dd MMM yyyy"));
    QCOMPARE(DashboardPage::text(dashboard, QStringLiteral("#period")),
             fromDate + QStringLiteral(" \u2013 ") + QLocale(language).toString(today, QStringLiteral("dd MMM yyyy")));
    // The fifteenth day label under the sales chart is expected to read today's date.
    QCOMPARE(DashboardPage::evaluate(dashboard,
                                     QStringLiteral(
                                         "document.querySelectorAll('#salesChart .day-label')[14].textContent"))
                 .toString(),
             QLocale(language).toString(today, QStringLiteral("dd MMM")));
    // The print question was the only box shown.
    QCOMPARE(boxes.count(), 1);
}

void TestFastFood::emptiedPaidIsNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("less");
    QTest::addColumn<QString>("printedPaid");
    // Each row gives the language, the net due label for an amount still owed, and the label the
    // bill prints before the amount paid.
    QTest::newRow("English") << "en"
                             << "Less :"
                             << "Amount Paid";
    QTest::newRow("Indonesian") << "id"
                                << "Kurang :"
                                << "Dibayar";
}

// 150,000 typed for a sale of 120,000, then the box emptied (Ctrl+A,
// Backspace) and left with Tab: the sale is stored and printed with
// nothing paid, as the form shows.
void TestFastFood::emptiedPaidIsNothing()
{
    QFETCH(QString, language);
    QFETCH(QString, less);
    QFETCH(QString, printedPaid);
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    QVERIFY(loginWithSalesGrant(2) > 0);
    openList();
    QStringList seen;
    FormDriver forms;
    forms.onNextForm([&](QDialog *form) {
        setLines(form, 2, 0);
        QLineEdit *paid = Form::edit(form, "txtPaid");
        // Waits until the paid box has focus so the key clicks reach it.
        QVERIFY(Form::activate(form));
        QTRY_VERIFY_WITH_TIMEOUT(paid->hasFocus(), PatientWait::Ms);
        QTest::keyClicks(paid, QStringLiteral("150000"));
        // 150,000 typed against 120,000 shows 30,000.
        seen << QString::number(amountOf(form, "txtNetDue"));
        QTest::keyClick(paid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(paid, Qt::Key_Backspace);
        QTest::keyClick(paid, Qt::Key_Tab);
        // After Tab the emptied box reads 0.00 and the form shows 0 - 120,000 = -120,000 with the
        // "less" label.
        seen << paid->text() << Form::text(form, "lblNetDue") << QString::number(amountOf(form, "txtNetDue"));
        Form::press(form, QDialogButtonBox::Save);
    });
    MessageBoxAnswers boxes;
    boxes.queue(QMessageBox::Yes); // print the bill
    Form::shortcut(m_list->findChild<QTableView *>(QStringLiteral("tblMeja")), Qt::Key_F12);
    QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
    QCOMPARE(forms.formsLeftOpen(), 0);
    QCOMPARE(seen, (QStringList {QStringLiteral("30000"), QStringLiteral("0.00"), less, QStringLiteral("-120000")}));
    // Paid 0, net due 120,000 owed (positive when stored) and the unpaid status, in one string.
    QCOMPARE(column(QStringLiteral("select concat_ws(' ', amount_paid_amount::bigint, net_due_amount::bigint, status) "
                                   "from invoice"))
                 .toString(),
             QStringLiteral("0 120000 %1").arg(int(Invoice::Unpaid)));
    QCOMPARE(m_backend->jobs().size(), 1);
    const QStringList lines = QString::fromUtf8(m_backend->jobs().first().data).split(QLatin1Char('\n'));
    QStringList paidLines;
    for (const QString &line : lines) {
        // The value is taken after the first colon of each line that starts with the paid label.
        if (line.startsWith(printedPaid))
            paidLines << line.section(QLatin1Char(':'), 1).trimmed();
    }
    // Exactly one paid line is printed, and it shows 0.00.
    QCOMPARE(paidLines, QStringList {QStringLiteral("0.00")});
}

void TestFastFood::failedAddIsReported()
{
    QVERIFY(loginWithSalesGrant(2) > 0);
    // No running number to draw: the save fails and nothing is stored.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where key_name = 'TRF'")));
    openList();
    FormDriver forms;
    bool stayedOpen = false;
    QString paidKept;
    forms.onNextForm([&](QDialog *form) {
        setLines(form, 1, 0);
        enter(form, "txtPaid", QStringLiteral("60000"));
        // Saving fails here, so no print question follows.
        Form::press(form, QDialogButtonBox::Save);
        // The form stays open with what was entered; the cashier gives up.
        stayedOpen = form->isVisible();
        paidKept = Form::text(form, "txtPaid");
        Form::press(form, QDialogButtonBox::Cancel);
    });
    MessageBoxAnswers boxes;
    // The Add button opens the form this time, rather than F12.
    QTest::mouseClick(m_list->findChild<QPushButton *>(QStringLiteral("btnAdd")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
    QVERIFY(stayedOpen);
    // Only the leading digits are compared, so the box's number formatting does not matter.
    QVERIFY2(paidKept.startsWith(QStringLiteral("60")), qPrintable(paidKept));
    // The one box is the error report.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Information);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    // Nothing stored, nothing printed, nothing listed.
    QCOMPARE(count(QStringLiteral("invoice")), 0);
    QCOMPARE(m_backend->jobs().size(), 0);
    QCOMPARE(rows(), 0);
}

void TestFastFood::refusedFigures_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Each row puts one out-of-range figure in one field and expects the single message it is
    // refused with.
    QTest::newRow("discount of 150 %") << "txtDiscPerc"
                                       << "150"
                                       << "The discount percentage must be a number from 0 to 100";
    QTest::newRow("service -1") << "txtService"
                                << "-1"
                                << "The service must be an amount of 0 or more";
    QTest::newRow("paid -50,000") << "txtPaid"
                                  << "-50000"
                                  << "The amount paid must be an amount of 0 or more";
}

// A sale with a figure that makes no sense is refused on its form with the
// message: the list stores nothing.
void TestFastFood::refusedFigures()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QVERIFY(loginWithSalesGrant(2) > 0);
    openList();
    FormDriver forms;
    bool stayedOpen = false;
    forms.onNextForm([&](QDialog *form) {
        setLines(form, 1, 0);
        // The field name from the row is turned into the char pointer enter takes.
        enter(form, qPrintable(field), typed);
        Form::press(form, QDialogButtonBox::Save);
        // Read before Cancel: a refused form stays open.
        stayedOpen = form->isVisible();
        Form::press(form, QDialogButtonBox::Cancel);
    });
    MessageBoxAnswers boxes;
    QTest::mouseClick(m_list->findChild<QPushButton *>(QStringLiteral("btnAdd")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
    QVERIFY(stayedOpen);
    // One box, its text prefixed "Error: ".
    QCOMPARE(boxes.texts(), QStringList {QStringLiteral("Error: ") + message});
    QCOMPARE(count(QStringLiteral("invoice")), 0);
    QCOMPARE(rows(), 0);
}

void TestFastFood::refusedForm_data()
{
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<QString>("guest");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no lines, no account")
        << false << "Budi"
        << "" << QStringList {"Error: Add one or more menu\nPlease select a Cash Accounts"};
    QTest::newRow("account typed over the choice")
        << true << "Budi"
        << "1020" << QStringList {"Error: Please select a valid Cash Accounts"};
    QTest::newRow("guest name longer than the invoice keeps")
        << true << QString(101, QLatin1Char('x')) << "1010"
        << QStringList {"Error: The guest's name may hold at most 100 characters"};
}

void TestFastFood::refusedForm()
{
    QFETCH(bool, withLines);
    QFETCH(QString, guest);
    QFETCH(QString, account);
    QFETCH(QStringList, messages);
    DialogFastFood form;
    QVERIFY(TabFixture::showActive(&form));
    if (withLines)
        setLines(&form, 1, 0);
    // Text is set straight into the boxes, bypassing the lookups.
    Form::edit(&form, "txtNamaPelanggan")->setText(guest);
    Form::edit(&form, "txtCashAccount")->setText(account);
    MessageBoxAnswers boxes;
    Form::press(&form, QDialogButtonBox::Save);
    QCOMPARE(boxes.texts(), messages);
    QVERIFY(form.isVisible());
    // The form stays open and reports that it holds errors.
    QVERIFY(form.hasErrors());
}

void TestFastFood::chosenAccountStaysWhenShownAgain()
{
    DialogFastFood form;
    QVERIFY(TabFixture::showActive(&form));
    setLines(&form, 1, 0);
    // Chosen through the account choice, not typed, so it is a valid account.
    form.findChild<CashAccountChoice *>()->chooseByCode(QStringLiteral("1020"));
    form.hide();
    // Showing the form again must not put back the default 1010.
    form.show();
    QCOMPARE(Form::text(&form, "txtCashAccount"), QStringLiteral("1020"));
    Form::press(&form, QDialogButtonBox::Save);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The saved form's entity is the fast-food sale carrying the chosen account.
    auto *sale = static_cast<EntityInvoiceFastFood *>(form.getEntity());
    QCOMPARE(sale->getInvoice()->getAcctCode(), QStringLiteral("1020"));
}

void TestFastFood::formKeys()
{
    DialogFastFood form;
    QVERIFY(TabFixture::showActive(&form));
    QWidget *start = Form::edit(&form, "txtNamaPelanggan");
    start->setFocus();
    // F10 jumps to the credit box, F9 to paid, F3 to the menu grid named on its "[F3] Menu" tab.
    Form::shortcut(start, Qt::Key_F10);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(&form, "txtCredit"), PatientWait::Ms);
    Form::shortcut(QApplication::focusWidget(), Qt::Key_F9);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(&form, "txtPaid"), PatientWait::Ms);
    Form::shortcut(QApplication::focusWidget(), Qt::Key_F3);
    auto *grid = form.findChild<TabFastFoodDetail *>()->tableView();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), grid, PatientWait::Ms);
    // Tab leaves the grid for the notes box.
    QTest::keyClick(grid, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget()->objectName(), QStringLiteral("txtNotes"), PatientWait::Ms);
    Form::press(&form, QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TestFastFood::filters()
{
    const QDate today = QDate::currentDate();
    // Against the 10,000 plate: E1 pays in full, E2 pays 4,000, the third pays nothing; the
    // fourth, three days old, is paid in full by E1.
    QVERIFY(storeSale(today, 10000, QStringLiteral("E1")) > 0);
    QVERIFY(storeSale(today, 4000, QStringLiteral("E2")) > 0);
    QVERIFY(storeSale(today, 0) > 0);
    QVERIFY(storeSale(today.addDays(-3), 10000, QStringLiteral("E1")) > 0);
    openList();
    // Three rows: the list's starting date range leaves out the sale from three days ago.
    QCOMPARE(rows(), 3);
    QCOMPARE(Form::text(m_list, "lblCount"), QStringLiteral("3 Items"));
    QCOMPARE(m_list->findChild<QComboBox *>(QStringLiteral("ddlStatus"))->currentText(), QStringLiteral("All"));
    auto *search = m_list->findChild<QPushButton *>(QStringLiteral("btnSearch"));
    // Chooses a status, searches, and returns the sorted status column.
    const auto status = [this, search](const QString &text) {
        Form::choose(m_list, "ddlStatus", text);
        QTest::mouseClick(search, Qt::LeftButton);
        return listed(7);
    };
    QCOMPARE(status(QStringLiteral("Fully Paid")), QStringList {"Fully Paid"});
    QCOMPARE(status(QStringLiteral("Partially Paid")), QStringList {"Partially Paid"});
    QCOMPARE(status(QStringLiteral("Unpaid")), QStringList {"Unpaid"});
    // Back to all statuses before widening the dates.
    status(QStringLiteral("All"));
    // Five days back takes in the older sale, giving four rows.
    m_list->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(today.addDays(-5));
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(rows(), 4);
    // A waitress counts once chosen from the lookup, not while only typed.
    Form::edit(m_list, "txtEmployee")->setText(QStringLiteral("E1"));
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(rows(), 4);
    pick(m_list, "txtEmployee", QStringLiteral("E1"));
    QTest::mouseClick(search, Qt::LeftButton);
    // E1 waited on today's sale and the older one.
    QCOMPARE(listed(3), (QStringList {"Waiter One", "Waiter One"}));
    Form::edit(m_list, "txtEmployee")->clear();
    QTest::mouseClick(search, Qt::LeftButton);
    // Emptying the waitress box drops that filter again.
    QCOMPARE(rows(), 4);
}

void TestFastFood::editASale()
{
    QVERIFY(loginWithSalesGrant(2) > 0);
    const int id = storeSale(QDate::currentDate(), 10000, QStringLiteral("E1"));
    QVERIFY(id > 0);
    // The number is read before editing, to show the edit keeps it.
    const QString number = column(QStringLiteral("select no from invoice")).toString();
    openList();
    auto *table = m_list->findChild<QTableView *>(QStringLiteral("tblMeja"));
    table->setFocus();
    // F2 edits the selected row.
    table->selectRow(0);
    FormDriver forms;
    QString shownNumber;
    QString shownWaitress;
    forms.onNextForm([&](QDialog *form) {
        shownNumber = Form::text(form, "txtKode");
        shownWaitress = Form::text(form, "txtEmployee");
        // The waitress is removed and the payment cut to 4,000.
        Form::edit(form, "txtEmployee")->clear();
        enter(form, "txtPaid", QStringLiteral("4000"));
        Form::press(form, QDialogButtonBox::Save);
    });
    MessageBoxAnswers boxes;
    Form::shortcut(table, Qt::Key_F2);
    QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
    // Saving an edit shows no boxes, not even the print question.
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(shownNumber, number);
    QCOMPARE(shownWaitress, QStringLiteral("E1"));
    QCOMPARE(count(QStringLiteral("invoice")), 1);
    QCOMPARE(column(QStringLiteral("select no from invoice")).toString(), number);
    QCOMPARE(column(QStringLiteral("select amount_paid_amount from invoice")).toDouble(), 4000.0);
    QCOMPARE(column(QStringLiteral("select status from invoice")).toInt(), int(Invoice::PartlyPaid));
    // 10,000 - 4,000 = 6,000 still owed, hence partly paid.
    QCOMPARE(column(QStringLiteral("select net_due_amount from invoice")).toDouble(), 6000.0);
    QVERIFY(column(QStringLiteral("select employee_id from invoice_fast_food")).isNull());
    QCOMPARE(listed(7), QStringList {"Partially Paid"});
}

void TestFastFood::deleteSelectedSales()
{
    QVERIFY(loginWithSalesGrant(2) > 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(storeSale(QDate::currentDate(), 10000) > 0);
    // The numbers sorted by invoice number, for comparing with the sorted prompts below.
    const QStringList numbers = column(QStringLiteral("select string_agg(no, ',' order by no) from invoice"))
                                    .toString()
                                    .split(QLatin1Char(','));
    openList();
    selectAll();
    MessageBoxAnswers boxes;
    // Yes, No, Yes: two of the three sales are deleted, whichever order the prompts come in.
    boxes.queue(QMessageBox::Yes);
    boxes.queue(QMessageBox::No);
    boxes.queue(QMessageBox::Yes);
    Form::shortcut(m_list->findChild<QTableView *>(QStringLiteral("tblMeja")), Qt::Key_Delete);
    // One confirmation per selected sale.
    QCOMPARE(boxes.count(), 3);
    QStringList asked;
    for (const AppMessageBox::Shown &box : boxes.shown()) {
        QCOMPARE(box.title, QStringLiteral("Delete"));
        // The invoice number is the text after the colon, with the question mark dropped.
        asked << box.text.section(QLatin1Char(':'), 1).remove(QLatin1Char('?')).trimmed();
    }
    asked.sort();
    QCOMPARE(asked, numbers);
    QCOMPARE(count(QStringLiteral("invoice")), 1);
    QCOMPARE(count(QStringLiteral("invoice_fast_food")), 1);
    // Each stored sale has one detail line, so one of each row type is left.
    QCOMPARE(count(QStringLiteral("invoice_detail")), 1);
    QCOMPARE(rows(), 1);
}

void TestFastFood::refusals_data()
{
    QTest::addColumn<int>("grantType");
    QTest::addColumn<int>("key");
    QTest::newRow("no grant: add") << 0 << int(Qt::Key_F12);
    QTest::newRow("no grant: edit") << 0 << int(Qt::Key_F2);
    QTest::newRow("no grant: delete") << 0 << int(Qt::Key_Delete);
    // Grant 1 may touch only its own sales, and the stored sale is the cashier's.
    QTest::newRow("owner grant, another user's sale: edit") << 1 << int(Qt::Key_F2);
    QTest::newRow("owner grant, another user's sale: delete") << 1 << int(Qt::Key_Delete);
}

void TestFastFood::refusals()
{
    QFETCH(int, grantType);
    QFETCH(int, key);
    // The sale is the cashier's ("kasir").
    QVERIFY(storeSale(QDate::currentDate(), 10000) > 0);
    // Login follows the store, so the sale belongs to the cashier, not to the user logged in.
    QVERIFY(loginWithSalesGrant(grantType) > 0);
    openList();
    auto *table = m_list->findChild<QTableView *>(QStringLiteral("tblMeja"));
    table->setFocus();
    table->selectRow(0);
    FormDriver forms;
    MessageBoxAnswers boxes;
    // If a delete confirmation appeared, this Yes would delete the sale and the count and version
    // checks below would fail.
    boxes.queue(QMessageBox::Yes);
    Form::shortcut(table, Qt::Key(key));
    // A fixed wait: nothing should open, so there is no condition to poll.
    QTest::qWait(100);
    QCOMPARE(forms.formsOpened(), 0);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("You don't have access.")), qPrintable(boxes.last().text));
    QCOMPARE(count(QStringLiteral("invoice")), 1);
    // Version 1 shows the sale was not saved again.
    QCOMPARE(column(QStringLiteral("select version from invoice")).toInt(), 1);
}

void TestFastFood::buttonsAndKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("click");
    // Each list button with its shortcut key; every one is tried both clicked and by key, twelve
    // rows.
    const QList<QPair<QString, int>> buttons = {{"btnSearch", Qt::Key_Return}, {"btnRefresh", Qt::Key_F5},
                                                {"btnAdd", Qt::Key_F12},       {"btnEdit", Qt::Key_F2},
                                                {"btnDelete", Qt::Key_Delete}, {"btnClose", Qt::Key_Escape}};
    for (const auto &entry : buttons) {
        QTest::addRow("%s clicked", qPrintable(entry.first)) << entry.first << entry.second << true;
        QTest::addRow("%s key", qPrintable(entry.first)) << entry.first << entry.second << false;
    }
    // Double-clicking a row is expected to act as F2, opening the edit form.
    QTest::addRow("double click") << "tblMeja" << int(Qt::Key_F2) << true;
}

void TestFastFood::buttonsAndKeys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, click);
    QVERIFY(loginWithSalesGrant(2) > 0);
    // Stored before the list opens, so it is the one row shown and selected.
    QVERIFY(storeSale(QDate::currentDate(), 10000) > 0);
    openList();
    auto *table = m_list->findChild<QTableView *>(QStringLiteral("tblMeja"));
    table->setFocus();
    table->selectRow(0);
    // Stored behind the screen's back: Search and Refresh show it.
    QVERIFY(storeSale(QDate::currentDate(), 10000) > 0);
    // The list still shows one row until it is reloaded.
    QCOMPARE(rows(), 1);
    QSignalSpy closed(m_list.data(), &HYXTab::onclose);
    FormDriver forms;
    QStringList titles;
    // Each form that opens is recorded by title and rejected at once.
    forms.onNextForm([&titles](QDialog *form) {
        titles << form->windowTitle();
        form->reject();
    });
    MessageBoxAnswers boxes;
    // No to a delete confirmation, so nothing is deleted.
    boxes.queue(QMessageBox::No);
    if (button == QLatin1String("tblMeja")) {
        // A cell of the first row, column 1.
        const QRect cell = table->visualRect(table->model()->index(0, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // A single click selects the row before the double click opens it.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QVERIFY(Form::waitForClicks());
    } else if (click) {
        QTest::mouseClick(m_list->findChild<QPushButton *>(button), Qt::LeftButton);
    } else {
        // Return is sent from the waitress filter box, where it searches; every other key goes to
        // the table.
        QWidget *target = key == Qt::Key_Return ? static_cast<QWidget *>(Form::edit(m_list, "txtEmployee")) : table;
        target->setFocus();
        Form::shortcut(target, Qt::Key(key));
    }
    // Short wait for the action to take effect before the checks.
    QTest::qWait(50);
    if (key == Qt::Key_Return || key == Qt::Key_F5) {
        // Search and Refresh reload the list, showing the sale stored behind its back.
        QCOMPARE(rows(), 2);
    } else if (key == Qt::Key_F12 || key == Qt::Key_F2) {
        QTRY_COMPARE_WITH_TIMEOUT(forms.formsHandled(), 1, PatientWait::Ms);
        QCOMPARE(titles, QStringList {"Fast Food Form"});
    } else if (key == Qt::Key_Delete) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Delete"));
        // The No answer leaves both sales.
        QCOMPARE(count(QStringLiteral("invoice")), 2);
    } else {
        // Escape and Close emit onclose once and hide the list.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_list->isVisible());
    }
    if (key != Qt::Key_Delete)
        QCOMPARE(boxes.texts(), QStringList());
}

QTEST_MAIN(TestFastFood)
#include "tst_fastfood.moc"
