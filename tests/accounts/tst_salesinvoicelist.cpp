/*
 * Tests the sales invoice list screen end to end against a test database, as one user would work
 * it. Before each test row, init builds a fresh desk and seeds five sales of three kinds, one of
 * them dated in the month before. It records each sale's id and invoice number under a short name,
 * then logs in a user with every grant. Each test opens the tab and works it through filter
 * widgets, keyboard shortcuts, queued message-box answers and a form driver. It then checks the
 * rows shown, the boxes and forms raised, and the stored rows. shownNames turns the first column
 * back into the seed names, so expectations read as "f2", "d1" and so on rather than as generated
 * numbers.
 */
#include "accountsmodule.h"
#include "accountsscreens.h"
#include "actionbindings.h"
#include "appcontext.h"
#include "businesspenjualan.h"
#include "countermodule.h"
#include "dineinmodule.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

// The sales invoice list ("Customer Payments") as a back-office clerk uses
// it: invoices of the three kinds filtered, reopened in their kind's form
// and deleted, under the grants of "Sales".
class TestSalesInvoiceList : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init of the whole run.
    void initTestCase();
    void init();
    void cleanup();

    void menuEntriesOpenTheScreens_data();
    void menuEntriesOpenTheScreens();
    void opensOnTheCurrentMonth();
    void filters_data();
    void filters();
    void memberChoiceFillsTheGuestAndGoesWithItsText();
    void resetRestoresTheFilters();
    void refreshShowsNewInvoices();
    void deleteAsksPerInvoice();
    void deleteRefusedOrAllowedPerInvoice_data();
    void deleteRefusedOrAllowedPerInvoice();
    void deleteOfAFinishedOrdersOnlyBillIsRefused_data();
    void deleteOfAFinishedOrdersOnlyBillIsRefused();
    void editReopensInItsKindsForm_data();
    void editReopensInItsKindsForm();
    void fastFoodChangeThatCannotBeStoredComesBack();
    void editRefusals_data();
    void editRefusals();
    void editOfAnInvoiceGoneMeanwhileSaysSo();
    void closes();

private:
    // Opens the list tab into m_tab and fails the test if no tab came back.
    void open();
    // Every key goes through the list's table widget; Return, Delete, F2, F5, F6 and Escape below
    // all reach the screen this way.
    void press(Qt::Key key) { Form::shortcut(table(), key); }
    int sale(const QString &kind, int day, int total, int paid, const QString &member, const QString &guest);
    QStringList shownNames() const;
    // Unknown names give an empty string, since QMap::value returns a default-constructed value.
    QString numberOf(const QString &name) const { return m_numbers.value(name); }
    // The clause is appended raw after "from invoice ", so an empty clause counts every invoice.
    int invoices(const QString &where = QString()) const;
    // Looked up by object name on each call, so it sees the table the tab holds at that moment.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblMeja")); }
    // The text of the item-count label, in the form "4 Items".
    QString count() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    // Set by open or by menuEntriesOpenTheScreens, and handed to tearDown in cleanup.
    HYXTab *m_tab = nullptr;
    // The desk's item, used as the one item of every seeded sale; -1 until init has run.
    int m_item = -1;
    AccountsScreens::Desk m_desk;
    // First day of the current month; sale days are offsets from it, so day -1 is the last day of
    // the month before.
    QDate m_first;
    // The sales by name, and their numbers.
    QMap<QString, int> m_ids;
    // Invoice number per seed name; shownNames reads this map in reverse.
    QMap<QString, QString> m_numbers;
};

void TestSalesInvoiceList::initTestCase()
{
    AccountsScreens::Desk::registerModules();
}

// Stores one sale of the given kind on m_first plus day and returns its id from the fixture. For
// example, ("TRF", 1, 100000, 40000, ...) stores a fast-food sale on the second of the month that
// leaves 60000 unpaid.
int TestSalesInvoiceList::sale(const QString &kind, int day, int total, int paid, const QString &member,
                               const QString &guest)
{
    // The same value set serves all three kinds; only the store call below differs.
    SalesFixture::DineIn values;
    values.date = m_first.addDays(day);
    values.grandTotal = total;
    values.amountPaid = paid;
    values.member = member;
    values.guest = guest;
    // Take-away sales get no waiter and no agent. This is why t1 has an empty waiter cell and is
    // missing from the agent and waiter filter rows.
    if (kind != QLatin1String("TRP")) {
        values.employee = QStringLiteral("E1");
        values.agent = QStringLiteral("G1");
    }
    // Any kind other than TRD or TRF falls through to a take-away store.
    if (kind == QLatin1String("TRD"))
        return SalesFixture::storeDineIn(m_item, values);
    if (kind == QLatin1String("TRF"))
        return SalesFixture::storeFastFood(m_item, values);
    return SalesFixture::storeTakeAway(m_item, values);
}

void TestSalesInvoiceList::init()
{
    m_desk.setUp();
    // setUp can fail inside; stopping here keeps a broken desk from being seeded.
    if (QTest::currentTestFailed())
        return;
    m_item = m_desk.item();
    const QDate today = QDate::currentDate();
    // Built from today's date, so the "current month" rows hold on whatever day the suite runs.
    m_first = QDate(today.year(), today.month(), 1);
    // Newest first: f2, t1, f1, d1; old is of the month before.
    m_ids[QStringLiteral("old")] = sale(QStringLiteral("TRD"), -1, 100000, 100000, QString(), QStringLiteral("Old"));
    m_ids[QStringLiteral("d1")] =
        sale(QStringLiteral("TRD"), 0, 100000, 100000, QStringLiteral("M1"), QStringLiteral("Wayan"));
    m_ids[QStringLiteral("f1")] =
        sale(QStringLiteral("TRF"), 1, 100000, 40000, QStringLiteral("M1"), QStringLiteral("Ketut"));
    m_ids[QStringLiteral("t1")] =
        sale(QStringLiteral("TRP"), 2, 50000, 0, QStringLiteral("M2"), QStringLiteral("Made"));
    m_ids[QStringLiteral("f2")] = sale(QStringLiteral("TRF"), 3, 30000, 10000, QString(), QStringLiteral("Nyoman"));
    // QMap walks its keys in sorted order; each id must be positive, and the failing name is
    // reported.
    for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it) {
        QVERIFY2(it.value() > 0, qPrintable(it.key()));
        m_numbers[it.key()] =
            TestDatabase::scalar(QStringLiteral("select no from invoice where id = %1").arg(it.value())).toString();
    }
    // The rest of f2 was paid later by other means.
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set other_payment_amount = 20000, net_due_amount = 0, "
                                              "status = 1 where id = %1")
                                   .arg(m_ids.value(QStringLiteral("f2")))));
    // t1 was stored with the other sign by an earlier writer.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update invoice set net_due_amount = -50000 where id = %1").arg(m_ids.value("t1"))));
    // The default login for every test; the grant tests log in again with narrower grants.
    m_desk.logInAs(QStringLiteral("kasir"), EntityAccess::ALL);
}

void TestSalesInvoiceList::cleanup()
{
    // The name maps are cleared so that a sale added by one test, such as f3, does not leak into
    // the next.
    m_ids.clear();
    m_numbers.clear();
    AccountsScreens::Desk::tearDown(m_tab);
}

void TestSalesInvoiceList::open()
{
    m_tab = TabFixture::open(QStringLiteral("TabDaftarPenjualan"));
    QVERIFY(m_tab);
}

// Column 0 holds invoice numbers. key(number, number) falls back to the number itself, so a row
// with no seed name, like f3 in refreshShowsNewInvoices, shows as its raw number.
QStringList TestSalesInvoiceList::shownNames() const
{
    QStringList names;
    for (const QString &number : Form::column(table(), 0))
        names.append(m_numbers.key(number, number));
    return names;
}

// For example, "where id = 5" yields "select count(*) from invoice where id = 5".
int TestSalesInvoiceList::invoices(const QString &where) const
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from invoice ") + where).toInt();
}

void TestSalesInvoiceList::menuEntriesOpenTheScreens_data()
{
    // Each row ties a menu action to the tab class it must open and the window title that tab must
    // carry.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::newRow("sales invoices") << "actionDaftar_Penjualan"
                                    << "TabDaftarPenjualan"
                                    << "Customer Payments";
    QTest::newRow("member payments") << "actionPiutang"
                                     << "TabPiutang"
                                     << "Member Payments";
    QTest::newRow("commission payments") << "actionDaftar_Pembayaran_Komisi"
                                         << "TabKomisiAgen"
                                         << "Agent Commission Payments";
    QTest::newRow("commissions overview") << "actionDaftar_Komisi_Agen"
                                          << "TabAllKomisiAgen"
                                          << "Agent Commissions";
}

void TestSalesInvoiceList::menuEntriesOpenTheScreens()
{
    QFETCH(QString, action);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    // The binding is checked before the tab is opened, so a wrong binding fails without building
    // the screen.
    QCOMPARE(ActionBindings::get(action).tabClass, screen);
    m_tab = TabFixture::open(screen);
    QVERIFY(m_tab);
    QCOMPARE(m_tab->windowTitle(), title);
}

void TestSalesInvoiceList::opensOnTheCurrentMonth()
{
    open();
    // Newest first, and "old" is left out because it falls before the default range.
    QCOMPARE(shownNames(), (QStringList {"f2", "t1", "f1", "d1"}));
    QCOMPARE(count(), QStringLiteral("4 Items"));
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->date(), m_first);
    // The end date is the last day of the month: the first of next month minus one day.
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->date(), m_first.addMonths(1).addDays(-1));
    // Kind, member code, guest or member name, waiter, amounts and status.
    const QStringList kinds = Form::column(table(), 2);
    QCOMPARE(kinds, (QStringList {"Fast Food", "Take Away Food", "Fast Food", "Dine"}));
    // Column 4 is the member code; f2 has no member, so its cell is empty.
    QCOMPARE(Form::column(table(), 4), (QStringList {"", "M2", "M1", "M1"}));
    // Member sales show the member's name here in place of the stored guest name; only f2 keeps
    // its guest, Nyoman.
    QCOMPARE(Form::column(table(), 5), (QStringList {"Nyoman", "Member Two", "Member One", "Member One"}));
    QCOMPARE(Form::column(table(), 6), (QStringList {"Waiter One", "", "Waiter One", "Waiter One"}));
    // f2 reads Fully Paid because init set its status after its other payment.
    QCOMPARE(Form::column(table(), 11), (QStringList {"Fully Paid", "Unpaid", "Partially Paid", "Fully Paid"}));
    // What is still owed, positive, also where the rest was paid by other means.
    const QStringList due = Form::column(table(), 10);
    // t1 was stored as -50000 and must still read as a positive 50000 owed.
    QVERIFY2(due.at(1).contains(QStringLiteral("50")) && !due.at(1).contains(QLatin1Char('-')), qPrintable(due.at(1)));
    // f1 owes 100000 - 40000 = 60000.
    QVERIFY2(due.at(2).contains(QStringLiteral("60")) && !due.at(2).contains(QLatin1Char('-')), qPrintable(due.at(2)));
    // f2's 20000 rest was paid by other means, so its cell may carry neither a minus sign nor a 1.
    QVERIFY2(!due.at(0).contains(QLatin1Char('-')) && !due.at(0).contains(QLatin1Char('1')), qPrintable(due.at(0)));
}

void TestSalesInvoiceList::filters_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("invoiceNo");
    QTest::addColumn<QString>("guest");
    QTest::addColumn<QString>("lookupField");
    QTest::addColumn<QString>("lookupText");
    QTest::addColumn<QStringList>("shown");

    // "All" in both combos leaves that filter off.
    const QString all = QStringLiteral("All");
    // f2 counts as fully paid through its other payment, and d1 through cash.
    QTest::newRow("fully paid") << "Fully Paid" << all << ""
                                << ""
                                << ""
                                << "" << QStringList {"f2", "d1"};
    QTest::newRow("partially paid") << "Partially Paid" << all << ""
                                    << ""
                                    << ""
                                    << "" << QStringList {"f1"};
    QTest::newRow("unpaid") << "Unpaid" << all << ""
                            << ""
                            << ""
                            << "" << QStringList {"t1"};
    // Cash lists what was paid in cash alone, not every invoice.
    QTest::newRow("cash") << all << "Cash"
                          << ""
                          << ""
                          << ""
                          << "" << QStringList {"f1", "d1"};
    QTest::newRow("other") << all << "Other"
                           << ""
                           << ""
                           << ""
                           << "" << QStringList {"f2"};
    // Lower-case "trf" still finds both fast-food sales, so the number match ignores case.
    QTest::newRow("number in any case") << all << all << "trf"
                                        << ""
                                        << ""
                                        << "" << QStringList {"f2", "f1"};
    QTest::newRow("guest in any case") << all << all << ""
                                       << "KET"
                                       << ""
                                       << "" << QStringList {"f1"};
    // A table lookup keeps only d1 in the current month.
    QTest::newRow("table") << all << all << ""
                           << ""
                           << "txtTable"
                           << "A1" << QStringList {"d1"};
    QTest::newRow("agent") << all << all << ""
                           << ""
                           << "txtAgent"
                           << "G1" << QStringList {"f2", "f1", "d1"};
    QTest::newRow("waiter") << all << all << ""
                            << ""
                            << "txtEmployee"
                            << "E1" << QStringList {"f2", "f1", "d1"};
    // Filters combine: Fully Paid {f2, d1} and Cash {f1, d1} leave only d1.
    QTest::newRow("status and payment") << "Fully Paid"
                                        << "Cash"
                                        << ""
                                        << ""
                                        << ""
                                        << "" << QStringList {"d1"};
}

void TestSalesInvoiceList::filters()
{
    QFETCH(QString, status);
    QFETCH(QString, payment);
    QFETCH(QString, invoiceNo);
    QFETCH(QString, guest);
    QFETCH(QString, lookupField);
    QFETCH(QString, lookupText);
    QFETCH(QStringList, shown);
    open();
    // Created after open, so any box raised while filtering counts and fails the last check.
    MessageBoxAnswers answers;
    Form::choose(m_tab, "ddlStatus", status);
    Form::choose(m_tab, "ddlPayment", payment);
    QVERIFY(Form::type(m_tab, "txtInvNo", invoiceNo));
    QVERIFY(Form::type(m_tab, "txtName", guest));
    // Only rows that name a lookup field fill one; the others leave every lookup empty.
    if (!lookupField.isEmpty())
        AccountsScreens::choose(m_tab, qPrintable(lookupField), lookupText);
    // Return from the invoice number field applies all the filters at once.
    Form::shortcut(Form::edit(m_tab, "txtInvNo"), Qt::Key_Return);
    QCOMPARE(shownNames(), shown);
    QCOMPARE(count(), QStringLiteral("%1 Items").arg(shown.size()));
    QCOMPARE(answers.count(), 0);
}

void TestSalesInvoiceList::memberChoiceFillsTheGuestAndGoesWithItsText()
{
    open();
    // Choosing a member copies its name into the guest field.
    AccountsScreens::choose(m_tab, "txtMember", QStringLiteral("M1"));
    QCOMPARE(Form::text(m_tab, "txtName"), QStringLiteral("Member One"));
    // The member's name as a guest name too: these guests are named otherwise.
    press(Qt::Key_Return);
    // With both filled, no sale matches, since M1's sales were stored under the guests Wayan and
    // Ketut.
    QCOMPARE(shownNames(), QStringList());
    QVERIFY(Form::type(m_tab, "txtName", QString()));
    press(Qt::Key_Return);
    // With the guest name cleared, the member filter alone keeps f1 and d1.
    QCOMPARE(shownNames(), (QStringList {"f1", "d1"}));
    // An emptied field drops the member.
    QVERIFY(Form::type(m_tab, "txtMember", QString()));
    press(Qt::Key_Return);
    QCOMPARE(shownNames(), (QStringList {"f2", "t1", "f1", "d1"}));
}

void TestSalesInvoiceList::resetRestoresTheFilters()
{
    open();
    auto *from = m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"));
    // Moving the start back a month brings "old" into range.
    from->setDate(m_first.addMonths(-1));
    Form::choose(m_tab, "ddlStatus", QStringLiteral("Fully Paid"));
    Form::choose(m_tab, "ddlPayment", QStringLiteral("Cash"));
    AccountsScreens::choose(m_tab, "txtTable", QStringLiteral("A1"));
    press(Qt::Key_Return);
    // "old" matches too, which means it is also a fully paid cash sale at table A1.
    QCOMPARE(shownNames(), (QStringList {"d1", "old"}));
    // F6 puts back the start date, both combos and the lookup, and reads the list again.
    press(Qt::Key_F6);
    QCOMPARE(from->date(), m_first);
    QCOMPARE(m_tab->findChild<QComboBox *>(QStringLiteral("ddlStatus"))->currentText(), QStringLiteral("All"));
    QCOMPARE(m_tab->findChild<QComboBox *>(QStringLiteral("ddlPayment"))->currentText(), QStringLiteral("All"));
    QCOMPARE(Form::text(m_tab, "txtTable"), QString());
    QCOMPARE(shownNames(), (QStringList {"f2", "t1", "f1", "d1"}));
}

void TestSalesInvoiceList::refreshShowsNewInvoices()
{
    open();
    QCOMPARE(count(), QStringLiteral("4 Items"));
    // Stored after the list was read, so the list still shows 4 items until it is refreshed.
    m_ids[QStringLiteral("f3")] = sale(QStringLiteral("TRF"), 4, 20000, 20000, QString(), QStringLiteral("Putu"));
    // F5 reads the list again; f3 has no entry in m_numbers and would show under its number.
    press(Qt::Key_F5);
    QCOMPARE(count(), QStringLiteral("5 Items"));
}

void TestSalesInvoiceList::deleteAsksPerInvoice()
{
    open();
    MessageBoxAnswers answers;
    // Answers are used in order: the first prompt gets Yes and the second gets No.
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    AccountsScreens::selectByFirstColumn(table(), {numberOf("f1"), numberOf("t1")});
    press(Qt::Key_Delete);
    // One confirmation per selected invoice.
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.shown().at(0).title, QStringLiteral("Delete"));
    QCOMPARE(answers.shown().at(0).text,
             QStringLiteral("Are you sure, you want to delete this sales invoice: %1 ?").arg(numberOf("f1")));
    QCOMPARE(answers.shown().at(1).text,
             QStringLiteral("Are you sure, you want to delete this sales invoice: %1 ?").arg(numberOf("t1")));
    // Yes removed f1 and also its fast-food link row.
    QCOMPARE(invoices(QStringLiteral("where id = %1").arg(m_ids.value("f1"))), 0);
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from invoice_fast_food where invoice_id = %1").arg(m_ids.value("f1")))
                 .toInt(),
             0);
    // No kept t1, and the list was read again without f1.
    QCOMPARE(invoices(QStringLiteral("where id = %1").arg(m_ids.value("t1"))), 1);
    QCOMPARE(shownNames(), (QStringList {"f2", "t1", "d1"}));
    // Nothing selected: the list is read again, nothing asked.
    answers.clear();
    table()->clearSelection();
    // With nothing selected, Delete only reloads the list.
    press(Qt::Key_Delete);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(count(), QStringLiteral("3 Items"));
}

void TestSalesInvoiceList::deleteRefusedOrAllowedPerInvoice_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("deleted");
    // NONE refuses every delete; OWNER allows only the logged-in user's own sales.
    QTest::newRow("none") << int(EntityAccess::NONE) << "kasir" << false;
    QTest::newRow("owner of another's") << int(EntityAccess::OWNER) << "lain" << false;
    QTest::newRow("owner of own") << int(EntityAccess::OWNER) << "kasir" << true;
}

void TestSalesInvoiceList::deleteRefusedOrAllowedPerInvoice()
{
    QFETCH(int, grant);
    QFETCH(QString, user);
    QFETCH(bool, deleted);
    // Replaces init's login: everything stays ALL except the delete grant.
    m_desk.logInAs(user, EntityAccess::ALL, {{BusinessPenjualan::DELETE_SALES, grant}});
    open();
    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    AccountsScreens::selectByFirstColumn(table(), {numberOf("d1")});
    press(Qt::Key_Delete);
    // Exactly one box either way: the confirmation when allowed, or an error in its place when
    // refused.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, deleted ? QStringLiteral("Delete") : QStringLiteral("Error"));
    // The error names the grant that is missing.
    if (!deleted)
        QVERIFY(answers.last().text.contains(QStringLiteral("Delete a Sales Order")));
    QCOMPARE(invoices(QStringLiteral("where id = %1").arg(m_ids.value("d1"))), deleted ? 0 : 1);
}

void TestSalesInvoiceList::deleteOfAFinishedOrdersOnlyBillIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("dine-in") << "d1";
    QTest::newRow("take-away") << "t1";
}

void TestSalesInvoiceList::deleteOfAFinishedOrdersOnlyBillIsRefused()
{
    // The update always targets d1; in the take-away row it leaves t1 as seeded.
    QFETCH(QString, name);
    // The guests of d1 have left their table; t1 was collected.
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = 6 where id = (select "
                                              "makan_ditempat_id from invoice_makan_ditempat where invoice_id = %1)")
                                   .arg(m_ids.value(QStringLiteral("d1")))));
    open();
    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    AccountsScreens::selectByFirstColumn(table(), {numberOf(name)});
    press(Qt::Key_Delete);
    // The confirmation is answered Yes, and the refusal comes only after it.
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text.trimmed(),
             QStringLiteral("This invoice belongs to a finished order whose items would then be on no invoice. "
                            "Change the invoice instead of deleting it."));
    QCOMPARE(invoices(QStringLiteral("where id = %1").arg(m_ids.value(name))), 1);
    // The invoice keeps its single detail row as well as its header row.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from invoice_detail where invoice_id = %1").arg(m_ids.value(name)))
                 .toInt(),
             1);
    QVERIFY(shownNames().contains(name));
}

void TestSalesInvoiceList::editReopensInItsKindsForm_data()
{
    // Each kind of sale must reopen in its own form, whether saved or cancelled.
    QTest::addColumn<QString>("sale");
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("save");
    QTest::newRow("dine-in saved") << "d1"
                                   << "DialogBayarMakanDitempat" << true;
    QTest::newRow("dine-in cancelled") << "d1"
                                       << "DialogBayarMakanDitempat" << false;
    QTest::newRow("take-away saved") << "t1"
                                     << "DialogBayarBawaPulang" << true;
    QTest::newRow("take-away cancelled") << "t1"
                                         << "DialogBayarBawaPulang" << false;
    QTest::newRow("fast food saved") << "f1"
                                     << "DialogFastFood" << true;
    QTest::newRow("fast food cancelled") << "f1"
                                         << "DialogFastFood" << false;
}

void TestSalesInvoiceList::editReopensInItsKindsForm()
{
    QFETCH(QString, sale);
    QFETCH(QString, form);
    QFETCH(bool, save);
    // Joins the paid amount and the version into one string. A real save must change both; a
    // cancel must leave both as they were.
    const QString stored = QStringLiteral("select amount_paid_amount::int || ' ' || version from invoice where id = %1")
                               .arg(m_ids.value(sale));
    const QString before = TestDatabase::scalar(stored).toString();
    open();
    MessageBoxAnswers answers;
    // No bill printed, the table or order not ended.
    for (int i = 0; i < 3; ++i)
        answers.queue(QMessageBox::No);
    FormDriver driver;
    // Runs on the next form that opens: it types 7000 as paid, then saves or cancels.
    driver.onNextForm([&](QDialog *shown) {
        QVERIFY(Form::type(shown, "txtPaid", QStringLiteral("7000")));
        Form::press(shown, save ? QDialogButtonBox::Save : QDialogButtonBox::Cancel);
    });
    AccountsScreens::selectByFirstColumn(table(), {numberOf(sale)});
    press(Qt::Key_F2);
    // Exactly one form, of the sale's kind.
    QCOMPARE(driver.formsSeen(), QStringList {form});
    // Prompts may appear and are answered No, but none of them may be an error.
    for (const AppMessageBox::Shown &shown : answers.shown())
        QVERIFY2(shown.title != QLatin1String("Error"), qPrintable(shown.text));
    // No form may stay open after F2 returns.
    QCOMPARE(driver.formsLeftOpen(), 0);
    const QString after = TestDatabase::scalar(stored).toString();
    if (save)
        QVERIFY2(after.startsWith(QStringLiteral("7000 ")) && after != before, qPrintable(after));
    else
        QCOMPARE(after, before);
    // The list is read again either way.
    QCOMPARE(count(), QStringLiteral("4 Items"));
}

void TestSalesInvoiceList::fastFoodChangeThatCannotBeStoredComesBack()
{
    // The invoices refuse this amount.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("alter table invoice add constraint not_7000 check (amount_paid_amount <> 7000)")));
    open();
    MessageBoxAnswers answers;
    for (int i = 0; i < 3; ++i)
        answers.queue(QMessageBox::No);
    FormDriver driver;
    QString typedAgain;
    // The first form tries to save and is refused.
    driver.onNextForm([&](QDialog *shown) {
        QVERIFY(Form::type(shown, "txtPaid", QStringLiteral("7000")));
        Form::press(shown, QDialogButtonBox::Save);
    });
    // The form comes back a second time. Its typed value is read, the constraint is dropped, and
    // the second save goes through.
    driver.onNextForm([&](QDialog *shown) {
        typedAgain = Form::text(shown, "txtPaid");
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice drop constraint not_7000")));
        Form::press(shown, QDialogButtonBox::Save);
    });
    AccountsScreens::selectByFirstColumn(table(), {numberOf("f1")});
    press(Qt::Key_F2);
    QCOMPARE(driver.formsSeen(), (QStringList {"DialogFastFood", "DialogFastFood"}));
    QCOMPARE(driver.formsLeftOpen(), 0);
    // The second form still holds what was typed, not the stored 40000.
    QVERIFY2(typedAgain.startsWith(QStringLiteral("7")), qPrintable(typedAgain));
    QVERIFY(answers.count() >= 1);
    // The failed store is reported as an error before the form comes back.
    QCOMPARE(answers.shown().first().title, QStringLiteral("Error"));
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select amount_paid_amount::int from invoice where id = %1").arg(m_ids.value("f1")))
                 .toInt(),
             7000);
    // Still one detail row, so the failed save and the retry neither lost nor doubled the items.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from invoice_detail where invoice_id = %1").arg(m_ids.value("f1")))
                 .toInt(),
             1);
}

void TestSalesInvoiceList::editRefusals_data()
{
    // Each row narrows one grant. Refusing the save grant means one error for the whole selection;
    // refusing the edit grant means one error per invoice.
    QTest::addColumn<int>("saveGrant");
    QTest::addColumn<int>("editGrant");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("missing");
    QTest::newRow("save refused") << int(EntityAccess::NONE) << int(EntityAccess::ALL) << "kasir"
                                  << "Save an Invoice";
    QTest::newRow("edit refused") << int(EntityAccess::ALL) << int(EntityAccess::NONE) << "kasir"
                                  << "Edit an Order";
    QTest::newRow("owner of another's") << int(EntityAccess::ALL) << int(EntityAccess::OWNER) << "lain"
                                        << "Edit an Order";
}

void TestSalesInvoiceList::editRefusals()
{
    QFETCH(int, saveGrant);
    QFETCH(int, editGrant);
    QFETCH(QString, user);
    QFETCH(QString, missing);
    // Both grants set at once; all other grants stay ALL.
    m_desk.logInAs(user, EntityAccess::ALL,
                   {{BusinessPenjualan::SAVE_INVOICE, saveGrant}, {BusinessPenjualan::UBAH_PESANAN, editGrant}});
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    // Three invoices are selected so that a per-invoice refusal shows up as three boxes.
    AccountsScreens::selectByFirstColumn(table(), {numberOf("d1"), numberOf("f1"), numberOf("t1")});
    press(Qt::Key_F2);
    // No form may open when a grant is refused.
    QCOMPARE(driver.formsOpened(), 0);
    QVERIFY(answers.count() >= 1);
    for (const AppMessageBox::Shown &shown : answers.shown()) {
        QCOMPARE(shown.title, QStringLiteral("Error"));
        QVERIFY2(shown.text.contains(missing), qPrintable(shown.text));
    }
    // Key 3 stops everything at once; key 1 is asked per invoice.
    QCOMPARE(answers.count(), saveGrant == EntityAccess::NONE ? 1 : 3);
}

void TestSalesInvoiceList::editOfAnInvoiceGoneMeanwhileSaysSo()
{
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    // Selected while the sale is still listed, so F2 acts on a row whose invoice is gone.
    AccountsScreens::selectByFirstColumn(table(), {numberOf("f1")});
    // Another station deletes the sale while it is listed here.
    const int id = m_ids.value("f1");
    // The sale's rows are removed link and details first, then the invoice itself.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from invoice_fast_food where invoice_id = %1").arg(id)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from invoice_detail where invoice_id = %1").arg(id)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from invoice where id = %1").arg(id)));
    press(Qt::Key_F2);
    QCOMPARE(driver.formsOpened(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    // The message names the vanished invoice by its number.
    QCOMPARE(answers.last().text, QStringLiteral("The sales invoice %1 no longer exists.").arg(numberOf("f1")));
}

void TestSalesInvoiceList::closes()
{
    open();
    // Escape must close the tab, emitting onclose exactly once.
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    press(Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestSalesInvoiceList)
#include "tst_salesinvoicelist.moc"
