/*
 * Drives the dine-in payment form through its split workflow against a test database, and checks
 * grids, totals, stored invoices and printed bills. Most tests store an order over the three menu
 * items, open the payment form on it, and move units into split groups with F4 (through the split
 * dialog) or back with F5. F6 then bills every group on a payment form of its own. Handlers queued
 * on FormDriver with onNextForm answer the dialogs that open, in turn, while MessageBoxAnswers
 * records the message boxes and gives them their queued answers. From the totals asserted below,
 * each unit of every menu item comes to 10000.
 */
#include "appmessagebox.h"
#include "billfixture.h"
#include "dialogbayarmakanditempat.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "formdriver.h"
#include "invoice.h"
#include "messageboxanswers.h"
#include "money.h"
#include "salesfixture.h"
#include "tabselectsplitinvoice.h"
#include "testdatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace BillFixture;

namespace {

// Clears first so that the given row is the only one selected, since the F4 and F5 shortcuts used
// after this act on the selected row.
void selectRow(QWidget *form, int row)
{
    grid(form)->clearSelection();
    grid(form)->selectRow(row);
}

// One row of the grid, cell by cell.
QStringList rowOf(QWidget *form, int row)
{
    QStringList cells;
    // Reads the display text of whatever columns the model has at that moment, so the Split and
    // Split Group columns appear only after showSplit.
    const QAbstractItemModel *model = grid(form)->model();
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row, column).data().toString();
    return cells;
}

// Ticks the box only when it is unticked, because clicking a ticked box would untick it and hide
// the split columns again.
void showSplit(QWidget *form)
{
    auto box = form->findChild<QCheckBox *>(QStringLiteral("cbShowSplit"));
    if (!box->isChecked())
        box->click();
}

// Sums the units of one item over every invoice of the order, counting all of its bills; coalesce
// turns "no invoice yet" into 0 rather than null.
int billedUnits(int orderId, int itemId)
{
    return scalarInt(
        QStringLiteral("select coalesce(sum(d.qty), 0) from invoice_detail d join invoice_makan_ditempat m "
                       "on m.invoice_id = d.invoice_id where m.makan_ditempat_id = %1 and d.item_id = %2")
            .arg(orderId)
            .arg(itemId));
}

// The split dialog's step: the number typed, the group chosen, OK.
FormDriver::Step splitStep(const QString &number, const QString &group, QStringList *seen = nullptr)
{
    // When seen is given, the dialog's title, code, name, ordered units, units already split and
    // shown group are recorded before anything is typed, in that order. An empty group leaves the
    // group the dialog shows. The captured list pointer must still be valid when FormDriver runs
    // the handler.
    return [number, group, seen](QDialog *dialog) {
        if (seen)
            *seen << dialog->windowTitle() << Form::text(dialog, "txtCode") << Form::text(dialog, "txtName")
                  << Form::text(dialog, "txtQty") << Form::text(dialog, "txtQtySplit")
                  << dialog->findChild<QComboBox *>(QStringLiteral("ddlGroupSplit"))->currentText();
        Form::type(dialog, "txtQtySplit", number);
        if (!group.isEmpty())
            Form::choose(dialog, "ddlGroupSplit", group);
        Form::press(dialog, QDialogButtonBox::Ok);
        // A refused number leaves it open: the person gives up.
        if (dialog->isVisible())
            Form::press(dialog, QDialogButtonBox::Cancel);
    };
}

} // namespace

// Moving units of a bill's lines into split groups, billing each group on
// an invoice of its own, and choosing among the bills of a split order.
class TestSplitBills : public QObject
{
    Q_OBJECT

private:
    // Catches print jobs so that tests can count and read the printed bills; it is filled by setUp
    // in init and handed to tearDown in cleanup.
    std::unique_ptr<CapturePrintBackend> m_backend;
    // Ids of the menu items NSG, TEH and SOT, stored anew before every test; -1 until init runs.
    int m_nasi = -1;
    int m_teh = -1;
    int m_soto = -1;

    // A form over a new bill of a stored order of the lines, shown.
    std::unique_ptr<DialogBayarMakanDitempat> openForm(const QList<SalesFixture::Line> &lines, int *orderId,
                                                       std::unique_ptr<EntityMakanDitempat> *held)
    {
        *orderId = SalesFixture::storeOrder(QStringLiteral("A1"), Day, lines);
        *held = order(*orderId);
        // The form gets only a raw pointer to the order, which lives in the caller's held. A null
        // result means loadOrder refused the order.
        auto form = std::make_unique<DialogBayarMakanDitempat>();
        if (!form->loadOrder(held->get()))
            return nullptr;
        form->show();
        Form::activate(form.get());
        return form;
    }

    // The comparison fails the test unless exactly one dialog, the split dialog, was answered
    // after F4.
    void split(QWidget *form, int row, const QString &number, const QString &group, QStringList *seen = nullptr)
    {
        selectRow(form, row);
        FormDriver driver;
        driver.onNextForm(splitStep(number, group, seen));
        Form::shortcut(form, Qt::Key_F4);
        QCOMPARE(driver.formsHandled(), 1);
    }

private Q_SLOTS:
    // Registers the fixture's modules once for the whole run, before any init.
    void initTestCase() { BillFixture::registerModules(); }

    void init()
    {
        // Each test starts from setUp's database and a new capture backend. The menu items are
        // stored again each time, so their ids can differ between tests.
        QVERIFY(setUp(m_backend));
        m_nasi = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
        m_teh = SalesFixture::storeMenuItem(QStringLiteral("TEH"));
        m_soto = SalesFixture::storeMenuItem(QStringLiteral("SOT"));
        QVERIFY(m_nasi > 0 && m_teh > 0 && m_soto > 0);
    }

    void cleanup() { tearDown(m_backend); }

    void editAndDeleteSplit()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        auto form = openForm({{m_nasi, 5}, {m_teh, 2}}, &id, &held);
        QVERIFY(form);
        // 5 NSG and 2 TEH at 10000 each give 70000, and a 10 % discount of that is 7000.
        QCOMPARE(amountOf(form.get(), "txtSubTotal"), 70000.0);
        QVERIFY(Form::type(form.get(), "txtDiscPerc", QStringLiteral("10")));
        emit Form::edit(form.get(), "txtDiscPerc")->editingFinished();
        QCOMPARE(amountOf(form.get(), "txtDiscount"), 7000.0);
        QStringList seen;
        // The dialog opens on the first line before any split: 5 ordered, 0 split, and Grp 1
        // already shown as the group.
        split(form.get(), 0, QStringLiteral("2"), QStringLiteral("Grp 1"), &seen);
        QCOMPARE(seen,
                 (QStringList {QStringLiteral("Split the Payment"), QStringLiteral("NSG"), QStringLiteral("Menu NSG"),
                               QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("Grp 1")}));
        // Moving 2 NSG to Grp 1 leaves 3 × 10000 + 2 × 10000 = 50000 on the bill, so the discount
        // is 5000 and the grand total is 45000.
        QCOMPARE(amountOf(form.get(), "txtSubTotal"), 50000.0);
        // The discount given as a percentage follows what stays on the bill.
        QCOMPARE(amountOf(form.get(), "txtDiscount"), 5000.0);
        QCOMPARE(amountOf(form.get(), "txtGrandTotal"), 45000.0);
        // Without the split columns the grid has six columns; ticking the box adds Split and Split
        // Group at columns 3 and 4.
        QCOMPARE(grid(form.get())->model()->columnCount(), 6);
        showSplit(form.get());
        QCOMPARE(grid(form.get())->model()->columnCount(), 8);
        QCOMPARE(grid(form.get())->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Split"));
        QCOMPARE(grid(form.get())->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Split Group"));
        QCOMPARE(rowOf(form.get(), 0).mid(2, 3),
                 (QStringList {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("Grp 1")}));
        // The last column is the line's amount for the 3 units left on the bill: 3 × 10000.
        QVERIFY(rowOf(form.get(), 0).last().contains(QStringLiteral("30.000")));

        // F5 on the selected row moves every split unit back but keeps the group name, and the
        // subtotal and percentage discount return to 70000 and 7000.
        selectRow(form.get(), 0);
        Form::shortcut(form.get(), Qt::Key_F5);
        QCOMPARE(rowOf(form.get(), 0).mid(2, 3),
                 (QStringList {QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("Grp 1")}));
        QCOMPARE(amountOf(form.get(), "txtSubTotal"), 70000.0);
        QCOMPARE(amountOf(form.get(), "txtDiscount"), 7000.0);

        // A discount given as an amount keeps it; its percentage follows.
        enter(form.get(), "txtDiscount", QStringLiteral("7000"));
        split(form.get(), 0, QStringLiteral("2"), QStringLiteral("Grp 1"));
        QCOMPARE(amountOf(form.get(), "txtDiscount"), 7000.0);
        // 7000 taken from the remaining 50000 is 14 %.
        QCOMPARE(Form::edit(form.get(), "txtDiscPerc")->text(), QStringLiteral("14"));
    }

    void splitAfterAGivenDiscount_data()
    {
        QTest::addColumn<bool>("member");
        QTest::newRow("typed") << false;
        QTest::newRow("the member's") << true;
    }

    // A discount and a tax given as percentages before the split: each bill
    // has them computed on its own subtotal, as stored and printed.
    void splitAfterAGivenDiscount()
    {
        // Each row runs twice. In the first, 10 % is typed on the main form and on the group's
        // form. In the second, a member with 10 % is linked to the order after it is stored, and
        // nothing is typed.
        QFETCH(bool, member);
        if (member) {
            QVERIFY(TestDatabase::exec(QStringLiteral(
                "update member set discount_percentage = 10, expired_date = '2999-01-01' where kode = 'M1'")));
        }
        int id = SalesFixture::storeOrder(QStringLiteral("A1"), Day, {{m_nasi, 5}, {m_teh, 2}});
        if (member) {
            QVERIFY(TestDatabase::exec(
                QStringLiteral("update makan_ditempat set member_id = (select id from member where kode = 'M1')")));
        }
        std::unique_ptr<EntityMakanDitempat> held = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(held.get()));
        form.show();
        Form::activate(&form);
        if (!member)
            enter(&form, "txtDiscPerc", QStringLiteral("10"));
        enter(&form, "txtTaxPerc", QStringLiteral("10"));
        // Before the split: 10 % of 70000.
        QCOMPARE(amountOf(&form, "txtDiscount"), 7000.0);
        // Moving 2 TEH leaves 5 NSG, which is 50000. The discount is 5000, the tax is 10 % of the
        // subtotal, 5000, and the grand total is 50000 − 5000 + 5000 = 50000.
        split(&form, 1, QStringLiteral("2"), QStringLiteral("Grp 1"));
        QCOMPARE(amountOf(&form, "txtDiscount"), 5000.0);
        QCOMPARE(amountOf(&form, "txtTax"), 5000.0);
        QCOMPARE(amountOf(&form, "txtGrandTotal"), 50000.0);

        // Both prints are answered Yes, so two print jobs follow: the main bill and then the
        // group's bill.
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::Yes); // split
        answers.queue(QMessageBox::Yes); // print the bill
        answers.queue(QMessageBox::Yes); // print the group's bill
        FormDriver driver;
        // The group's form gets the 10 % again only when no member supplies it.
        driver.onNextForm([&](QDialog *dialog) {
            if (!member)
                enter(dialog, "txtDiscPerc", QStringLiteral("10"));
            Form::press(dialog, QDialogButtonBox::Save);
        });
        Form::shortcut(&form, Qt::Key_F6);
        QCOMPARE(driver.formsHandled(), 1);
        QCOMPARE(invoiceCount(id), 2);
        // Invoices are listed in id order, main bill first, as subtotal/disc %/discount/tax/grand
        // total. The group's 2 TEH make 20000, its 10 % is 2000, and its grand total is 18000.
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral(
                         "select string_agg(concat_ws('/', sub_total_amount, disc_perc, discount_amount, tax_amount, "
                         "grandtotal_amount), ' ' order by id) from invoice"))
                     .toString(),
                 // The group's form starts without a tax, as a new bill does.
                 QStringLiteral("50000/10/5000/5000/50000 20000/10/2000/0/18000"));
        QCOMPARE(m_backend->jobs().size(), 2);
        QCOMPARE(printed(m_backend->jobs().at(0).data, QStringLiteral("Discount")), QStringLiteral("5.000"));
        QCOMPARE(printed(m_backend->jobs().at(1).data, QStringLiteral("Discount")), QStringLiteral("2.000"));
    }

    void splitNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("messages");
        // A refused number must leave the line as it was: 5 left, 0 split.
        const QStringList untouched {QStringLiteral("5"), QStringLiteral("0")};
        QTest::newRow("all units") << QStringLiteral("5") << QStringList {QStringLiteral("0"), QStringLiteral("5")}
                                   << QStringList();
        // "2,7" is read as 2 units, so 5 − 2 leaves 3 on the bill and 2 split.
        QTest::newRow("a fraction is cut")
            << QStringLiteral("2,7") << QStringList {QStringLiteral("3"), QStringLiteral("2")} << QStringList();
        const QString above = QStringLiteral("Split number should be less than equal to the number of orders");
        // A refused number gives two boxes with the same text, Info first and then Error.
        QTest::newRow("more than ordered")
            << QStringLiteral("6") << untouched
            << QStringList {QStringLiteral("Info: ") + above, QStringLiteral("Error: ") + above};
        const QString negative = QStringLiteral("Split number cannot be negative");
        QTest::newRow("negative") << QStringLiteral("-1") << untouched
                                  << QStringList {QStringLiteral("Info: ") + negative,
                                                  QStringLiteral("Error: ") + negative};
        // Never the number the box held before; refused naming the box.
        const QString letters = QStringLiteral("Split number must be a number; \"abc\" is no number.");
        QTest::newRow("letters") << QStringLiteral("abc") << untouched
                                 << QStringList {QStringLiteral("Info: ") + letters,
                                                 QStringLiteral("Error: ") + letters};
    }

    // Each row works on a single line of 5 NSG. The answers object exists before the split, so it
    // collects every box, and columns 2 and 3 of the row give what is left and what is split.
    void splitNumbers()
    {
        QFETCH(QString, number);
        QFETCH(QStringList, left);
        QFETCH(QStringList, messages);
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        auto form = openForm({{m_nasi, 5}}, &id, &held);
        QVERIFY(form);
        showSplit(form.get());
        MessageBoxAnswers answers;
        split(form.get(), 0, number, QStringLiteral("Grp 3"));
        QCOMPARE(texts(answers), messages);
        QCOMPARE(rowOf(form.get(), 0).mid(2, 2), left);
    }

    void editingASplitAgainKeepsItsUnits()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        auto form = openForm({{m_nasi, 5}}, &id, &held);
        QVERIFY(form);
        showSplit(form.get());
        split(form.get(), 0, QStringLiteral("2"), QStringLiteral("Grp 2"));
        QStringList seen;
        // The second split passes no group, so Grp 2 stays. 3 replaces the earlier 2 rather than
        // adding to it: 5 − 3 leaves 2.
        split(form.get(), 0, QStringLiteral("3"), QString(), &seen);
        // The dialog counts from what was ordered and shows the earlier split.
        QCOMPARE(seen.mid(3), (QStringList {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("Grp 2")}));
        QCOMPARE(rowOf(form.get(), 0).mid(2, 3),
                 (QStringList {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Grp 2")}));
        selectRow(form.get(), 0);
        // F5 returns all 5 units, however many splits were made before.
        Form::shortcut(form.get(), Qt::Key_F5);
        QCOMPARE(rowOf(form.get(), 0).mid(2, 2), (QStringList {QStringLiteral("5"), QStringLiteral("0")}));
    }

    void saveWaitsForThePendingSplit()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        auto form = openForm({{m_nasi, 5}}, &id, &held);
        QVERIFY(form);
        // While 1 unit waits in a split group, Save is refused with an Info box, the form stays
        // open and no invoice is stored.
        split(form.get(), 0, QStringLiteral("1"), QStringLiteral("Grp 1"));
        MessageBoxAnswers answers;
        Form::press(form.get(), QDialogButtonBox::Save);
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Info: Please split the invoice first")});
        QVERIFY(form->isVisible());
        QCOMPARE(invoiceCount(id), 0);
        // Without the split, Save goes through.
        selectRow(form.get(), 0);
        Form::shortcut(form.get(), Qt::Key_F5);
        answers.clear();
        // No is queued for the question Save asks once the split is undone; after that, one
        // invoice is stored.
        answers.queue(QMessageBox::No);
        Form::press(form.get(), QDialogButtonBox::Save);
        QCOMPARE(invoiceCount(id), 1);
    }

    void nothingToSplit()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        auto form = openForm({{m_nasi, 5}}, &id, &held);
        QVERIFY(form);
        MessageBoxAnswers answers;
        // F6 with no split group shows an error and opens no form.
        Form::shortcut(form.get(), Qt::Key_F6);
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: There is no invoice to split")});

        // A fully paid bill is not split.
        QVERIFY(storeInvoice(id, {{m_nasi, 5}}, 50000) > 0);
        std::unique_ptr<EntityMakanDitempat> again = order(id);
        DialogBayarMakanDitempat paid;
        QVERIFY(paid.loadOrder(again.get()));
        paid.show();
        Form::activate(&paid);
        split(&paid, 0, QStringLiteral("1"), QStringLiteral("Grp 1"));
        answers.clear();
        FormDriver driver;
        Form::shortcut(&paid, Qt::Key_F6);
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: This invoice is already paid")});
        QCOMPARE(driver.formsOpened(), 0);
    }

    void doSplitBillsEveryGroup()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        // Grp 2 takes 2 NSG and all 4 SOT, and Grp 1 takes 1 TEH. That leaves 3 NSG + 1 TEH =
        // 40000 on the main bill.
        auto form = openForm({{m_nasi, 5}, {m_teh, 2}, {m_soto, 4}}, &id, &held);
        QVERIFY(form);
        split(form.get(), 0, QStringLiteral("2"), QStringLiteral("Grp 2"));
        split(form.get(), 1, QStringLiteral("1"), QStringLiteral("Grp 1"));
        split(form.get(), 2, QStringLiteral("4"), QStringLiteral("Grp 2"));
        QCOMPARE(amountOf(form.get(), "txtSubTotal"), 40000.0);

        MessageBoxAnswers answers;
        answers.queue(QMessageBox::Yes); // split
        answers.queue(QMessageBox::No);  // no print of the current bill
        FormDriver driver;
        QStringList titles;
        QList<double> subtotals;
        QList<int> lineCounts;
        // Two handlers are queued, one per group. Each records its form, pays exactly that form's
        // grand total and saves.
        for (int group = 0; group < 2; ++group) {
            driver.onNextForm([&](QDialog *dialog) {
                titles << dialog->windowTitle();
                subtotals << amountOf(dialog, "txtSubTotal");
                lineCounts << grid(dialog)->model()->rowCount();
                Form::type(dialog, "txtPaid", QString::number(amountOf(dialog, "txtGrandTotal")));
                Form::press(dialog, QDialogButtonBox::Save);
            });
        }
        Form::shortcut(form.get(), Qt::Key_F6);
        QCOMPARE(driver.formsHandled(), 2);
        QCOMPARE(driver.formsLeftOpen(), 0);
        // The group forms are titled with the first TRD sale number and open Grp 2 first. Grp 2
        // has 2 lines for 2 × 10000 + 4 × 10000 = 60000, and Grp 1 has 1 line for 10000.
        const QString number = SalesFixture::saleNumber(QStringLiteral("TRD"), 1);
        QCOMPARE(titles,
                 (QStringList {QStringLiteral("Customer Payment Form Split: ") + number + QStringLiteral(" Grp 2"),
                               QStringLiteral("Customer Payment Form Split: ") + number + QStringLiteral(" Grp 1")}));
        QCOMPARE(subtotals, (QList<double> {60000.0, 10000.0}));
        QCOMPARE(lineCounts, (QList<int> {2, 1}));
        QCOMPARE(texts(answers).first(),
                 QStringLiteral("Save: Are you sure you want to split this invoice? Please make sure everything is "
                                "correct."));
        // No question about finishing with the table is asked, and the main form closes as
        // rejected.
        QVERIFY(!texts(answers).join(QLatin1Char('|')).contains(QStringLiteral("done with this table")));
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        // The main bill and the two group bills make three invoices, which between them hold every
        // ordered unit: 5, 2 and 4.
        QCOMPARE(invoiceCount(id), 3);
        QCOMPARE(billedUnits(id, m_nasi), 5);
        QCOMPARE(billedUnits(id, m_teh), 2);
        QCOMPARE(billedUnits(id, m_soto), 4);
    }

    void cancelledGroupGoesBackOnTheBill_data()
    {
        QTest::addColumn<QString>("taxPerc");
        QTest::addColumn<bool>("print");
        QTest::addColumn<double>("tax");
        QTest::newRow("no tax, not printed") << QString() << false << 0.0;
        // The tax given as a percentage follows the units that came back.
        QTest::newRow("tax of 10 %, not printed") << QStringLiteral("10") << false << 7000.0;
        // The bill printed without those units is printed again as stored.
        QTest::newRow("tax of 10 %, printed") << QStringLiteral("10") << true << 7000.0;
    }

    void cancelledGroupGoesBackOnTheBill()
    {
        QFETCH(QString, taxPerc);
        QFETCH(bool, print);
        QFETCH(double, tax);
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        auto form = openForm({{m_nasi, 5}, {m_teh, 2}}, &id, &held);
        QVERIFY(form);
        if (!taxPerc.isEmpty())
            enter(form.get(), "txtTaxPerc", taxPerc);
        // Grp 1 takes 2 NSG and Grp 2 takes 2 TEH, so with no tax the main bill keeps 30000.
        split(form.get(), 0, QStringLiteral("2"), QStringLiteral("Grp 1"));
        split(form.get(), 1, QStringLiteral("2"), QStringLiteral("Grp 2"));
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::Yes);
        // The first Yes confirms the split, and the second answer decides whether the main bill is
        // printed.
        answers.queue(print ? QMessageBox::Yes : QMessageBox::No);
        FormDriver driver;
        // The first group is billed after its own form moved a unit on and
        // was cancelled; the second is cancelled outright.
        QStringList movedOn;
        // Inside Grp 1's form, F4 opens a split dialog that the next queued handler answers. The
        // handlers therefore run in the order group form, split dialog, group form.
        driver.onNextForm([&](QDialog *dialog) {
            selectRow(dialog, 0);
            Form::shortcut(dialog, Qt::Key_F4);
            showSplit(dialog);
            movedOn = rowOf(dialog, 0).mid(2, 3);
            Form::press(dialog, QDialogButtonBox::Cancel);
        });
        driver.onNextForm(splitStep(QStringLiteral("1"), QStringLiteral("Grp 5")));
        driver.onNextForm([](QDialog *dialog) { Form::press(dialog, QDialogButtonBox::Cancel); });
        Form::shortcut(form.get(), Qt::Key_F6);
        QCOMPARE(driver.formsHandled(), 3);
        QCOMPARE(driver.formsSeen(),
                 (QStringList {QStringLiteral("DialogBayarMakanDitempat"),
                               QStringLiteral("DialogBayarMakanDitempatDetailSplit"),
                               QStringLiteral("DialogBayarMakanDitempat")}));
        // Of Grp 1's 2 NSG, 1 stays and 1 moves to Grp 5 before the form is cancelled.
        QCOMPARE(movedOn, (QStringList {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Grp 5")}));
        // Both group forms are cancelled, so one invoice holds every unit again on 2 detail lines.
        // Its subtotal is 70000, its tax is 7000 when the tax is 10 %, and its grand total and net
        // due are both 70000 plus the tax.
        QCOMPARE(invoiceCount(id), 1);
        QCOMPARE(billedUnits(id, m_nasi), 5);
        QCOMPARE(billedUnits(id, m_teh), 2);
        QCOMPARE(scalarInt(QStringLiteral("select count(*) from invoice_detail")), 2);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select sub_total_amount from invoice")).toDouble(), 70000.0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select tax_amount from invoice")).toDouble(), tax);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount from invoice")).toDouble(),
                 70000.0 + tax);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount from invoice")).toDouble(), 70000.0 + tax);
        // With printing, the first job is the bill as it stood before the cancelled groups, and
        // the last job carries the stored figures with dots between thousands.
        QCOMPARE(m_backend->jobs().size(), print ? 2 : 0);
        if (print) {
            const QByteArray last = m_backend->jobs().last().data;
            QCOMPARE(printed(last, QStringLiteral("Sub total")), QStringLiteral("70.000"));
            QCOMPARE(printed(last, QStringLiteral("Tax")), QStringLiteral("7.000"));
            QCOMPARE(printed(last, QStringLiteral("Grand Total")), QStringLiteral("77.000"));
        }
    }

    void failedSaveStopsTheSplit()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> held;
        auto form = openForm({{m_nasi, 5}}, &id, &held);
        QVERIFY(form);
        // This split of 2 units is what must survive the failed save.
        split(form.get(), 0, QStringLiteral("2"), QStringLiteral("Grp 1"));
        // No running number: the bill cannot be stored.
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where key_name = 'TRD'")));
        MessageBoxAnswers answers;
        // The single Yes confirms the split. The failed save adds an Error box, so there are two
        // boxes in all, no group form opens, and the split of 3 and 2 stays on the form.
        answers.queue(QMessageBox::Yes);
        FormDriver driver;
        Form::shortcut(form.get(), Qt::Key_F6);
        QCOMPARE(driver.formsOpened(), 0);
        QCOMPARE(answers.count(), 2);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QVERIFY(form->isVisible());
        QCOMPARE(invoiceCount(id), 0);
        showSplit(form.get());
        QCOMPARE(rowOf(form.get(), 0).mid(2, 2), (QStringList {QStringLiteral("3"), QStringLiteral("2")}));
    }

    void pickerCancelOrChoose()
    {
        // One order of 3 NSG is billed twice, 1 unit and then 2 units, so loading the order opens
        // the invoice picker.
        const int id = SalesFixture::storeOrder(QStringLiteral("A1"), Day, {{m_nasi, 3}});
        QVERIFY(storeInvoice(id, {{m_nasi, 1}}, 10000) > 0);
        QVERIFY(storeInvoice(id, {{m_nasi, 2}}, 0) > 0);
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        {
            DialogBayarMakanDitempat form;
            FormDriver driver;
            QStringList seen;
            driver.onNextForm([&](QDialog *dialog) {
                auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabDetail"));
                QTableView *view = dialog->findChild<TabSelectSplitInvoice *>()->table();
                seen << dialog->windowTitle() << tabs->tabText(0) << QString::number(view->model()->rowCount());
                Form::press(dialog, QDialogButtonBox::Cancel);
            });
            // Cancelling the picker makes loadOrder fail. The picker lists both bills under its
            // Invoices tab.
            QVERIFY(!form.loadOrder(o.get()));
            QCOMPARE(seen,
                     (QStringList {QStringLiteral("Select an Invoice"), QStringLiteral("Invoices"),
                                   QStringLiteral("2")}));
        }
        DialogBayarMakanDitempat form;
        FormDriver driver;
        driver.onNextForm([&](QDialog *dialog) {
            QTableView *view = dialog->findChild<TabSelectSplitInvoice *>()->table();
            // Row 1 is the second bill, with the second TRD number and a subtotal of 2 × 10000.
            view->selectRow(1);
            Form::press(dialog, QDialogButtonBox::Ok);
        });
        QVERIFY(form.loadOrder(o.get()));
        QCOMPARE(Form::text(&form, "txtKode"), SalesFixture::saleNumber(QStringLiteral("TRD"), 2));
        QCOMPARE(amountOf(&form, "txtSubTotal"), 20000.0);
    }

    void pickerOkWithoutRowBillsOnlyWhatIsLeft()
    {
        // The two bills cover 3 NSG and the only TEH, which leaves 2 NSG unbilled.
        const int id = SalesFixture::storeOrder(QStringLiteral("A1"), Day, {{m_nasi, 5}, {m_teh, 1}});
        QVERIFY(storeInvoice(id, {{m_nasi, 1}}, 10000) > 0);
        QVERIFY(storeInvoice(id, {{m_nasi, 2}, {m_teh, 1}}, 0) > 0);
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        auto okWithoutRow = [](QDialog *dialog) { Form::press(dialog, QDialogButtonBox::Ok); };
        DialogBayarMakanDitempat form;
        FormDriver driver;
        driver.onNextForm(okWithoutRow);
        // OK with no row chosen opens a new bill holding only the unbilled units: one line of 2
        // NSG.
        QVERIFY(form.loadOrder(o.get()));
        QCOMPARE(grid(&form)->model()->rowCount(), 1);
        QCOMPARE(rowOf(&form, 0).mid(0, 3),
                 (QStringList {QStringLiteral("NSG"), QStringLiteral("Menu NSG"), QStringLiteral("2")}));
        form.show();
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No);
        // Saving that bill makes three invoices, which together hold all 5 NSG and the 1 TEH.
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(invoiceCount(id), 3);
        QCOMPARE(billedUnits(id, m_nasi), 5);
        QCOMPARE(billedUnits(id, m_teh), 1);

        // Everything billed: nothing is billed a second time.
        DialogBayarMakanDitempat again;
        driver.onNextForm(okWithoutRow);
        answers.clear();
        // With everything billed, OK with no row finds nothing left: an Info box is shown,
        // loadOrder fails and no fourth invoice is stored.
        QVERIFY(!again.loadOrder(o.get()));
        QCOMPARE(texts(answers),
                 QStringList {QStringLiteral("Info: Every item of this order is already on an invoice")});
        QCOMPARE(invoiceCount(id), 3);
    }

    void pickerStatusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("paid") << int(Invoice::Paid) << QStringLiteral("Fully Paid");
        QTest::newRow("unpaid") << int(Invoice::Unpaid) << QStringLiteral("Unpaid");
        QTest::newRow("partly") << int(Invoice::PartlyPaid) << QStringLiteral("Partially Paid");
        // A status outside the three known values shows an empty text.
        QTest::newRow("other") << 9 << QString();
    }

    void pickerStatusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        EntityInvoiceMakanDitempat invoice;
        // Built in memory with no database: a single invoice given straight to the picker's tab.
        invoice.getInvoice()->setInvoiceNo(QStringLiteral("TRD-1"));
        invoice.getInvoice()->setStatus(status);
        invoice.getInvoice()->setGrandTotal(new Money(invoice.getInvoice(), 12500, QStringLiteral("Rp")));
        TabSelectSplitInvoice tab;
        tab.setInvoices({&invoice});
        QAbstractItemModel *model = tab.table()->model();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("TRD-1"));
        // Column 1 shows the grand total with a dot between thousands, right-aligned, and column 5
        // shows the status text.
        QVERIFY(model->index(0, 1).data().toString().contains(QStringLiteral("12.500")));
        QCOMPARE(model->index(0, 5).data().toString(), text);
        QCOMPARE(model->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        // The tab returns null until a row is selected, and then the very invoice object it was
        // given.
        QCOMPARE(tab.getSelectedInvoice(), nullptr);
        tab.table()->selectRow(0);
        QCOMPARE(tab.getSelectedInvoice(), &invoice);
    }
};

QTEST_MAIN(TestSplitBills)
#include "tst_splitbills.moc"
