/*
 * Drives the purchases list screen the way a storekeeper receives goods against purchase orders,
 * then checks the outcome on screen and in the database. Each test gets a fresh database from
 * init, logs in a user whose grants logInWith sets, and inserts orders through the business
 * registry. It then opens the purchases tab and sets up FormDriver steps for the dialogs it
 * expects, in the order they should appear, plus MessageBoxAnswers for any questions. Only after
 * that does it press the shortcut that opens the first form. Steps record what they read into
 * string lists, and SQL on acquisition, acquisition_detail and purchase_order confirms what was
 * stored.
 */
#include "businessitem.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "entityaccess.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "figurechecks.h"
#include "formdriver.h"
#include "itemsfixture.h"
#include "listscreendriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "purchasingforms.h"
#include "securityfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QtTest>

using namespace PurchasingForms;

// Goods received against a purchase order as a storekeeper records them:
// the order picked among the supplier's open ones, what came entered line
// by line (0 when nothing of it came, the amount shown as stored), the
// order closed when all of it came, over one delivery or several; a
// partial receipt, an order taken again after Reset; a change of supplier
// that takes the other supplier's order lines off; and the grants each
// step asks (the line grants for Select and Reset, "Update PO" for closing
// the order).
class TestReceiving : public QObject
{
    Q_OBJECT

private:
    // An "admin" whose group holds the purchase grants (header and line
    // apart) and the purchase order grants.
    static bool logInWith(int headerGrant, int lineGrant, int orderGrant)
    {
        // The group is looked up or created by name, and the user created next belongs to it.
        const int group = SecurityFixture::group(QStringLiteral("Store"));
        // A negative result means the user could not be made, so the login is reported as failed.
        if (SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), group) < 0)
            return false;
        // The list index doubles as the permission key: keys 0 to 2 are the header permissions and
        // keys 3 to 5 the detail-line permissions.
        const QStringList purchases {QStringLiteral("Insert Purchases"),
                                     QStringLiteral("Update Purchases"),
                                     QStringLiteral("Delete Purchases"),
                                     QStringLiteral("Insert Purchases Detail"),
                                     QStringLiteral("Update Purchases Detail"),
                                     QStringLiteral("Delete Purchases Detail")};
        const int business = SecurityFixture::business(QStringLiteral("Purchases"));
        // Each permission is granted by position, for example key 4, "Update Purchases Detail",
        // gets lineGrant because 4 is not below 3.
        for (int key = 0; key < purchases.size(); ++key) {
            const int permission = SecurityFixture::permission(business, key, purchases.at(key));
            if (SecurityFixture::grant(group, permission, key < 3 ? headerGrant : lineGrant) < 0)
                return false;
        }
        // Update PO sits in the separate "Purchase Order" business; it controls whether a fully
        // received order may be closed.
        const int orders = SecurityFixture::business(QStringLiteral("Purchase Order"));
        const int update =
            SecurityFixture::permission(orders, BusinessPurchaseOrder::UPDATE_PO, QStringLiteral("Update PO"));
        // This grant must return a positive result, whereas the loop above only rejects negative
        // ones; logIn runs only when the grant succeeded.
        return SecurityFixture::grant(group, update, orderGrant) > 0 && SecurityFixture::logIn();
    }

    // Inserts a one-line order of qty rice for the given supplier and returns its id, or -1 when
    // the insert fails.
    int order(const QString &supplier, int qty, int status = EntityPurchaseOrder::NEW)
    {
        std::unique_ptr<EntityPurchaseOrder> order =
            PurchasingFixture::newOrder(supplier, QDateTime::currentDateTime(), {{m_rice, qty}});
        // The status is set before the insert, so an order passed CLOSED is already stored closed
        // and should never be offered in the picker.
        order->setStatus(status);
        if (!PosBusinessRegistry::instance()->getPurchaseOrder()->insert(order.get()))
            return -1;
        return order->getId();
    }

    // The tab is kept in m_tab so cleanup can close it; tests wrap the call in QVERIFY, so a null
    // tab stops the test.
    QWidget *open()
    {
        m_tab = ListScreen::openTab(QStringLiteral("TabPurchases"));
        return m_tab;
    }

    // Finds the purchase form's order page by object name.
    static QWidget *orderPage(QDialog *form)
    {
        return form->findChild<QWidget *>(QStringLiteral("TabPurchaseDetailPO"));
    }
    // Takes the first table view under the order page, which the tests read as the order-line
    // grid.
    static QTableView *orderGrid(QDialog *form) { return orderPage(form)->findChild<QTableView *>(); }

    // The order page's key, the page current (F4 first).
    static void pageKey(QDialog *form, Qt::Key key)
    {
        // F4 is sent first so the order page is current before its own key arrives.
        Form::shortcut(form, Qt::Key_F4);
        // For F2, every row is selected first, so each order line gets its own received-line form;
        // a two-line order opens two forms, as the multi-delivery test shows.
        if (key == Qt::Key_F2) {
            orderGrid(form)->setFocus();
            orderGrid(form)->selectAll();
        }
        // The key goes to the grid, not the form, so the grid's own shortcut handles it.
        Form::shortcut(orderGrid(form), key);
    }

    // The picker: what it lists, then the first order taken.
    static FormDriver::Step pick(QStringList *listed)
    {
        // The closure holds only the pointer, so the list must outlive the driver that runs the
        // step.
        return [listed](QDialog *picker) {
            auto *table = picker->findChild<QTableView *>(QStringLiteral("tbl"));
            // Waits up to PatientWait::Ms for the table to get a model, since the rows cannot be
            // read before then.
            QTRY_VERIFY_WITH_TIMEOUT(table->model(), PatientWait::Ms);
            // Column 0 of each row is collected; tests compare it with the expected order numbers.
            for (int row = 0; row < table->model()->rowCount(); ++row)
                *listed << table->model()->index(row, 0).data().toString();
            // The first row is always taken, so tests that need a particular order make sure it is
            // the only one listed.
            table->selectRow(0);
            Form::press(picker, QDialogButtonBox::Ok);
        };
    }

    // The received-line form: what it shows, then the figures typed.
    static FormDriver::Step receive(QStringList *shown, const QString &qty, const QString &discount)
    {
        // Captures by value, so the returned step keeps its own copies of qty and discount after
        // receive returns.
        return [=](QDialog *form) {
            *shown << Form::text(form, "txtQtyOrdered") << Form::text(form, "txtQtyReceived")
                   << QString::number(Form::edit(form, "txtCode")->isEnabled());
            // The amount is read only after both figures are typed, for example 3 at 10,000 less
            // 15 gives 29.985.
            Form::type(form, "txtQtyReceived", qty);
            Form::type(form, "txtDiscount", discount);
            *shown << Form::text(form, "txtAmount");
            Form::press(form, QDialogButtonBox::Ok);
        };
    }

    // Id of the rice item made in init; -1 until then. Each order and purchase built here is for
    // this item.
    int m_rice = -1;
    // A QPointer becomes null if the tab is destroyed, so cleanup gets null rather than a dangling
    // pointer.
    QPointer<QWidget> m_tab;

private Q_SLOTS:
    // Module registration runs once for the whole run, unlike the per-test database.
    void initTestCase() { PurchasingFixture::registerModules(); }

    // Each test function and each data row starts on a new database with the security tables, then
    // the purchasing tables and the rice item.
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(SecurityFixture::createTables());
        m_rice = PurchasingFixture::createTablesWithRice();
        QVERIFY(m_rice > 0);
    }

    // Closes the tab and logs out before the database is dropped, so the screen is not left
    // reading a missing database.
    void cleanup()
    {
        ListScreen::closeAndLogOut(m_tab);
        TestDatabase::dropCurrent();
    }

    // The supplier's open orders are offered (not its closed one, nor
    // another supplier's); a purchase of which nothing came and a receipt
    // of -1 are refused; 3 of 3 at 10,000 less 15 is shown and stored as
    // 29,985; the stock rises by 3; the order is closed on Yes.
    void orderReceivedAndClosed()
    {
        QVERIFY(logInWith(EntityAccess::ALL, EntityAccess::ALL, EntityAccess::ALL));
        // The order under test: 3 rice for S1, status NEW.
        const int orderId = order(QStringLiteral("S1"), 3);
        QVERIFY(orderId > 0);
        // A closed S1 order and an open S2 order are added so the picker can be checked to list
        // neither.
        QVERIFY(order(QStringLiteral("S1"), 5, EntityPurchaseOrder::CLOSED) > 0);
        QVERIFY(order(QStringLiteral("S2"), 7) > 0);
        // The number of the first order created, expected to be the only entry the picker lists.
        const QString number = PurchasingFixture::number(QStringLiteral("PO"), 1);
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        QStringList formShown;
        MessageBoxAnswers answers;
        // Three steps: the purchase form, the picker opened by F12 from within it, and the line
        // form opened by F2.
        FormDriver driver({[&](QDialog *form) {
                               Form::type(form, "txtInvoiceNo", QStringLiteral("INV-1"));
                               lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               pageKey(form, Qt::Key_F12);
                               // Read after the picker closes: column 2 holds the quantity
                               // ordered, column 3 the quantity received and column 7 is expected
                               // to be empty.
                               QAbstractItemModel *grid = orderGrid(form)->model();
                               formShown << Form::text(form, "txtPONO") << grid->index(0, 2).data().toString()
                                         << grid->index(0, 3).data().toString() << grid->index(0, 7).data().toString();
                               // Nothing received yet.
                               Form::press(form, QDialogButtonBox::Ok);
                               // Records how many messages have appeared so far: 1, the "add one
                               // or more items" refusal.
                               formShown << QString::number(answers.count());
                               pageKey(form, Qt::Key_F2);
                               // The subtotal is read after the line form has closed, so it
                               // reflects the received line.
                               formShown << Form::text(form, "txtSubTotal");
                               Form::press(form, QDialogButtonBox::Ok);
                           },
                           pick(&listed),
                           [&](QDialog *line) {
                               // Received -1 is refused, and the form stays.
                               Form::type(line, "txtQtyReceived", QStringLiteral("-1"));
                               Form::press(line, QDialogButtonBox::Ok);
                               shown << QString::number(line->isVisible());
                               receive(&shown, QStringLiteral("3"), QStringLiteral("15"))(line);
                           }});
        // Yes is queued before the form opens, so it is ready when closing the order is asked.
        answers.queue(QMessageBox::Yes);
        // F12 on the list's table opens a new purchase form, which starts the queued steps.
        Form::shortcut(m_tab->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
        // On timeout the message lists the forms the driver saw, showing where the flow stopped.
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(listed, QStringList {number});
        // The order number, ordered 3, received 0 and an empty column 7.
        QCOMPARE(formShown.mid(0, 4), (QStringList {number, QStringLiteral("3"), QStringLiteral("0"), QString()}));
        QCOMPARE(formShown.value(4), QStringLiteral("1"));
        QVERIFY2(answers.shown().value(0).text.contains(QStringLiteral("Please add one or more items")),
                 qPrintable(answers.shown().value(0).text));
        QVERIFY2(answers.shown().value(1).text.contains(
                     QStringLiteral("The quantity received must be a whole number from 0 (none came) to ")),
                 qPrintable(answers.shown().value(1).text));
        // A 1 here means the line form was still visible after -1 was refused.
        QCOMPARE(shown.value(0), QStringLiteral("1"));
        // Ordered, the receipt refused as typed, the code fixed, the amount as typed.
        QCOMPARE(shown.mid(1).join(QLatin1Char('|')), QStringLiteral("3|-1|0|29.985"));
        QCOMPARE(formShown.value(5), QStringLiteral("29.985"));
        QCOMPARE(answers.count(), 3);
        QCOMPARE(answers.last().title, QStringLiteral("Info"));
        QVERIFY(answers.last().text.contains(number));
        // Concatenates the purchase's order id, the line's qty and qty_ordered, whether it is tied
        // to an order line, and both amounts in hundredths.
        const QString stored =
            TestDatabase::scalar(
                QStringLiteral("select concat_ws(' ', a.po_id, d.qty, d.qty_ordered, d.po_detail_id is not null, "
                               "round(d.total_price_amount * 100), round(a.sub_total_amount * 100)) "
                               "from acquisition a join acquisition_detail d on d.acquisition_id = a.id"))
                .toString();
        // 29,985 x 100 = 2998500 for both the line total and the subtotal; "t" is how the boolean
        // comes back as text.
        QCOMPARE(stored, QString::number(orderId) + QStringLiteral(" 3 3 t 2998500 2998500"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order where id = %1").arg(orderId))
                     .toInt(),
                 int(EntityPurchaseOrder::CLOSED));
        // The stock record for rice ends with an incoming 3.
        QVERIFY(PurchasingFixture::stockIn(m_rice).endsWith(QStringLiteral(" in 3")));
    }

    // 10 RICE and 20 OIL ordered, received over three purchases: the first
    // leaves the oil out (received 0: no line), the second brings 4 rice and
    // 15 oil, the third the last 5 oil with the rice, of which nothing is
    // left to come, at 0. "Ordered" shows what is still to come, on the page
    // and in the line form; closing is offered after the third only, and
    // the order, closed, is then no longer offered.
    void orderReceivedOverSeveralDeliveries()
    {
        QVERIFY(logInWith(EntityAccess::ALL, EntityAccess::ALL, EntityAccess::ALL));
        // A second item, so one order can carry two lines that arrive at different times.
        const int oil = StockFixture::storeItem(QStringLiteral("OIL"));
        QVERIFY(oil > 0);
        std::unique_ptr<EntityPurchaseOrder> ordered =
            PurchasingFixture::newOrder(QStringLiteral("S1"), QDateTime::currentDateTime(), {{m_rice, 10}, {oil, 20}});
        BusinessPurchaseOrder *orders = PosBusinessRegistry::instance()->getPurchaseOrder();
        QVERIFY2(orders->insert(ordered.get()), qPrintable(orders->errorString()));
        QVERIFY(open());
        MessageBoxAnswers answers;
        QStringList listed;
        QStringList onPage;
        QStringList inForm;
        // Each call records one purchase with its own driver. An empty list only reads the page
        // and cancels, which checks what is offered once the order is closed.
        const auto deliver = [&](const QStringList &quantities) {
            FormDriver driver;
            driver.onNextForm([&](QDialog *form) {
                lookUp(form, "txtSupplier", QStringLiteral("S1"));
                pageKey(form, Qt::Key_F12);
                // Column 2 is read as what is still to come on each line, joined with commas, for
                // example "4,20" after the first delivery.
                onPage << Form::column(orderGrid(form), 2).join(QLatin1Char(','));
                if (quantities.isEmpty()) {
                    Form::press(form, QDialogButtonBox::Cancel);
                    return;
                }
                pageKey(form, Qt::Key_F2);
                Form::press(form, QDialogButtonBox::Ok);
            });
            driver.onNextForm(pick(&listed));
            // One line-form step per quantity, in grid order: rice first, then oil.
            for (const QString &qty : quantities) {
                // qty is captured by value because the loop variable does not outlive the loop.
                driver.onNextForm([&inForm, qty](QDialog *line) {
                    inForm << Form::text(line, "txtQtyOrdered");
                    Form::type(line, "txtQtyReceived", qty);
                    Form::press(line, QDialogButtonBox::Ok);
                });
            }
            Form::shortcut(m_tab->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
            // Succeeds only if the driver finished within the wait and left no form open.
            return QTest::qWaitFor([&driver]() { return driver.done(); }, PatientWait::Ms)
                && driver.formsLeftOpen() == 0;
        };
        // All stored line quantities in id order, so each delivery's lines appear after the
        // earlier ones.
        const auto stored = []() {
            return TestDatabase::scalar(
                       QStringLiteral("select string_agg(qty::text, ',' order by id) from acquisition_detail"))
                .toString();
        };
        // 6 rice and 0 oil: the oil line is not stored, so only "6" appears.
        QVERIFY(deliver({QStringLiteral("6"), QStringLiteral("0")}));
        QCOMPARE(stored(), QStringLiteral("6"));
        // 4 rice and 15 oil are added; 10 - 6 = 4 rice was still to come, so rice is now complete.
        QVERIFY(deliver({QStringLiteral("4"), QStringLiteral("15")}));
        QCOMPARE(stored(), QStringLiteral("6,4,15"));
        // No message yet, because 20 - 15 = 5 oil is still owed.
        QCOMPARE(answers.count(), 0);
        // Queued before the third delivery, which completes the order and should be asked about
        // closing.
        answers.queue(QMessageBox::Yes);
        // Rice at 0 (nothing left to come) is not stored; oil 5 is, giving "6,4,15,5".
        QVERIFY(deliver({QStringLiteral("0"), QStringLiteral("5")}));
        QCOMPARE(stored(), QStringLiteral("6,4,15,5"));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Info"));
        QVERIFY2(answers.last().text.contains(ordered->getNo()), qPrintable(answers.last().text));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::CLOSED));
        // After closing, the fourth call finds nothing to pick for S1, and its page read comes
        // back empty.
        QVERIFY(deliver({}));
        // Only the three deliveries listed the order; the closed order added no entry.
        QCOMPARE(listed, (QStringList {ordered->getNo(), ordered->getNo(), ordered->getNo()}));
        QCOMPARE(onPage,
                 (QStringList {QStringLiteral("10,20"), QStringLiteral("4,20"), QStringLiteral("0,5"), QString()}));
        // The line form's "Ordered" matches the page: 10 and 20, then 4 and 20, then 0 and 5.
        QCOMPARE(inForm,
                 (QStringList {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("4"), QStringLiteral("20"),
                               QStringLiteral("0"), QStringLiteral("5")}));
        // Three purchases, because the cancelled fourth stored none.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from acquisition")).toInt(), 3);
    }

    // A supplier chosen over the one whose order the purchase receives:
    // Yes takes the order's lines off (the purchase is stored for the new
    // supplier with a free line and no order), No shows the order's
    // supplier again and keeps its lines.
    void supplierChangeTakesOrderLinesOff_data()
    {
        // Runs the change-of-supplier question once answered Yes and once No.
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void supplierChangeTakesOrderLinesOff()
    {
        QFETCH(bool, yes);
        QVERIFY(logInWith(EntityAccess::ALL, EntityAccess::ALL, EntityAccess::ALL));
        const int orderId = order(QStringLiteral("S1"), 3);
        QVERIFY(orderId > 0);
        const QString number = PurchasingFixture::number(QStringLiteral("PO"), 1);
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        QStringList formShown;
        MessageBoxAnswers answers;
        // The first answer goes to the supplier-change question.
        answers.queue(yes ? QMessageBox::Yes : QMessageBox::No);
        // The order came in full: closing it is declined.
        answers.queue(QMessageBox::No);
        // The line is received from S1's order first, and only then is S2 chosen, so the question
        // has order lines to take off.
        QList<FormDriver::Step> steps {[&](QDialog *form) {
                                           lookUp(form, "txtSupplier", QStringLiteral("S1"));
                                           pageKey(form, Qt::Key_F12);
                                           pageKey(form, Qt::Key_F2);
                                           lookUp(form, "txtSupplier", QStringLiteral("S2"));
                                           formShown << Form::text(form, "txtSupplier")
                                                     << Form::text(form, "txtSupplierName")
                                                     << Form::text(form, "txtPONO")
                                                     << QString::number(orderGrid(form)->model()->rowCount());
                                           if (yes) {
                                               // With Yes, F3 and then F12 on the focused widget
                                               // open the forms handled by the line and cancel
                                               // steps added below.
                                               Form::shortcut(form, Qt::Key_F3);
                                               Form::shortcut(form->focusWidget(), Qt::Key_F12);
                                           }
                                           Form::press(form, QDialogButtonBox::Ok);
                                       },
                                       pick(&listed), receive(&shown, QStringLiteral("3"), QStringLiteral("0"))};
        // Only the Yes row adds a free line (1 of beras, no discount), followed by a cancel step.
        if (yes)
            steps << line(QStringLiteral("beras"), QStringLiteral("1"), QStringLiteral("0")) << cancel();
        FormDriver driver(steps);
        Form::shortcut(m_tab->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        // At least the supplier-change question must have been shown; any closing question comes
        // after it.
        QVERIFY(answers.count() >= 1);
        QCOMPARE(answers.shown().value(0).title, QStringLiteral("Question"));
        QVERIFY2(answers.shown().value(0).text.contains(number), qPrintable(answers.shown().value(0).text));
        // Supplier code, the order id or "-" when none, then each line's qty and whether it is
        // tied to an order line.
        const QString stored =
            TestDatabase::scalar(
                QStringLiteral("select concat_ws(' ', s.kode, coalesce(a.po_id::text, '-'), (select "
                               "string_agg(concat_ws(' ', d.qty, d.po_detail_id is not null), ',') from "
                               "acquisition_detail d where d.acquisition_id = a.id)) from acquisition a join supplier "
                               "s on s.id = a.supplier_id"))
                .toString();
        if (yes) {
            QCOMPARE(formShown,
                     (QStringList {QStringLiteral("S2"), QStringLiteral("Supplier Two"), QString(),
                                   QStringLiteral("0")}));
            // S2, no order, one line of 1 not tied to an order line.
            QCOMPARE(stored, QStringLiteral("S2 - 1 f"));
        } else {
            QCOMPARE(formShown,
                     (QStringList {QStringLiteral("S1"), QStringLiteral("Supplier One"), number, QStringLiteral("1")}));
            // With No, S1 keeps its order and its line of 3 tied to it.
            QCOMPARE(stored, QStringLiteral("S1 %1 3 t").arg(orderId));
        }
    }

    // The received-line form refuses, with its message, a quantity that is
    // no whole number from 0 to 2,147,483,647 and a discount below 0 or
    // above price x quantity, and stays open; the line stays as it was.
    void receivedLineFiguresRefused_data()
    {
        // Each row gives the typed quantity, the typed discount and the text the refusal must
        // contain.
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("message");
        const QString received = QStringLiteral("The quantity received must be a whole number from 0 (none came) to ");
        QTest::newRow("-1") << "-1"
                            << "0" << received;
        // Too large for the quantity; %1 is filled in the test with the largest quantity in locale
        // format.
        QTest::newRow("99,999,999,999") << "99999999999"
                                        << "0" << received + QStringLiteral("%1, not 99999999999.");
        // Typed with a decimal comma, matching the dot grouping these messages use, so the row
        // stands for two and a half.
        QTest::newRow("2.5") << "2,5"
                             << "0" << received;
        QTest::newRow("text") << "abc"
                              << "0"
                              << "The quantity must be a number; \"abc\" is no number.";
        QTest::newRow("negative discount") << "4"
                                           << "-10"
                                           << "The discount must be an amount of 0 or more, not -10.";
        // The price taken here is 10,000, so 4 x 10,000 = 40,000, and a discount of 50,000 exceeds
        // it.
        QTest::newRow("discount above price x quantity")
            << "4"
            << "50000"
            << "The discount (50.000) cannot be more than the 40.000 it is taken off.";
        QTest::newRow("discount as text") << "4"
                                          << "abc"
                                          << "The discount must be an amount such as 1.234.567; \"abc\" is no amount.";
    }

    void receivedLineFiguresRefused()
    {
        QFETCH(QString, qty);
        QFETCH(QString, discount);
        QFETCH(QString, message);
        QVERIFY(logInWith(EntityAccess::ALL, EntityAccess::ALL, EntityAccess::ALL));
        // One order of 10 rice, enough for the 4 used by the discount rows.
        QVERIFY(order(QStringLiteral("S1"), 10) > 0);
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               pageKey(form, Qt::Key_F12);
                               pageKey(form, Qt::Key_F2);
                               // Runs after F2 returns, so the line step's visibility flag is
                               // recorded first and this received column second, giving "1" then
                               // "0".
                               shown << orderGrid(form)->model()->index(0, 3).data().toString();
                               // Cancelling the purchase stores nothing, which the final count of
                               // 0 purchases confirms.
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           pick(&listed),
                           [&](QDialog *line) {
                               Form::type(line, "txtQtyReceived", qty);
                               Form::type(line, "txtDiscount", discount);
                               Form::press(line, QDialogButtonBox::Ok);
                               // 1 means the line form stayed open after the refusal.
                               shown << QString::number(line->isVisible());
                               // The refused line form is cancelled, so the line keeps its earlier
                               // figures.
                               Form::press(line, QDialogButtonBox::Cancel);
                           }});
        Form::shortcut(m_tab->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        // Only the one refusal message may appear.
        QCOMPARE(answers.count(), 1);
        // The largest quantity as the messages write numbers.
        if (message.contains(QLatin1String("%1")))
            message = message.arg(QLocale().toString(FigureChecks::MaximumQuantity));
        // contains is used because the message may carry more text after the expected part.
        QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
        QCOMPARE(shown, (QStringList {QStringLiteral("1"), QStringLiteral("0")}));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from acquisition")).toInt(), 0);
    }

    // 2 of 3 received asks nothing and leaves the order open; Edit shows
    // the order's number and the line; Reset and the order taken again,
    // 3 received, replaces the stored line, and No leaves the order open.
    void partialReceiptThenReset()
    {
        QVERIFY(logInWith(EntityAccess::ALL, EntityAccess::ALL, EntityAccess::ALL));
        // An order of 3, so receiving 2 leaves it open.
        const int orderId = order(QStringLiteral("S1"), 3);
        QVERIFY(orderId > 0);
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               pageKey(form, Qt::Key_F12);
                               pageKey(form, Qt::Key_F2);
                               Form::press(form, QDialogButtonBox::Ok);
                           },
                           pick(&listed), receive(&shown, QStringLiteral("2"), QStringLiteral("0"))});
        Form::shortcut(m_tab->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        // No question appears, because 1 of the 3 is still to come.
        QCOMPARE(answers.count(), 0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::NEW));

        // Second part: the stored purchase is opened again for editing.
        QStringList edited;
        driver.onNextForm([&](QDialog *form) {
            edited << Form::text(form, "txtPONO") << orderGrid(form)->model()->index(0, 3).data().toString();
            // Delete on the order page resets the order lines; the grid should then be empty and
            // the order number cleared.
            pageKey(form, Qt::Key_Delete);
            edited << QString::number(orderGrid(form)->model()->rowCount()) << Form::text(form, "txtPONO");
            // The same order is picked again and all 3 are received.
            pageKey(form, Qt::Key_F12);
            pageKey(form, Qt::Key_F2);
            Form::press(form, QDialogButtonBox::Ok);
        });
        driver.onNextForm(pick(&listed));
        driver.onNextForm(receive(&shown, QStringLiteral("3"), QStringLiteral("0")));
        // The order is now complete, so the closing question is asked; No keeps it open.
        answers.queue(QMessageBox::No);
        // The list tab is activated and its first purchase selected, so F2 edits that purchase.
        auto *table = m_tab->findChild<QTableView *>(QStringLiteral("tbl"));
        QVERIFY(Form::activate(m_tab));
        table->setFocus();
        table->selectRow(0);
        Form::shortcut(table, Qt::Key_F2);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        // Before the reset: the order number and 2 received; after it: 0 rows and an empty order
        // number.
        QCOMPARE(edited,
                 (QStringList {PurchasingFixture::number(QStringLiteral("PO"), 1), QStringLiteral("2"),
                               QStringLiteral("0"), QString()}));
        QCOMPARE(answers.count(), 1);
        // One line of 3: the reset replaced the stored 2 rather than adding another line.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(qty::text, ',') from acquisition_detail"))
                     .toString(),
                 QStringLiteral("3"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::NEW));
        // Rice has exactly one incoming movement, of 3, so the earlier 2 did not stay in stock.
        QVERIFY(PurchasingFixture::stockIn(m_rice).endsWith(QStringLiteral(" in 3")));
        QCOMPARE(PurchasingFixture::stockIn(m_rice).count(QStringLiteral(" in ")), 1);
    }

    // Without the line grants "Select PO." opens no picker; with them on
    // the user's own lines only, another user's received lines are neither
    // reset nor changed; without "Update PO" the order stays open.
    void grants_data()
    {
        QTest::addColumn<int>("lineGrant");
        QTest::addColumn<int>("orderGrant");
        QTest::newRow("lines NONE") << int(EntityAccess::NONE) << int(EntityAccess::ALL);
        QTest::newRow("lines OWNER") << int(EntityAccess::OWNER) << int(EntityAccess::ALL);
        QTest::newRow("order NONE") << int(EntityAccess::ALL) << int(EntityAccess::NONE);
    }

    void grants()
    {
        QFETCH(int, lineGrant);
        QFETCH(int, orderGrant);
        // The order and the earlier purchase below are set up before logInWith, so that purchase
        // is not the logged-in user's.
        const int orderId = order(QStringLiteral("S1"), 3);
        QVERIFY(orderId > 0);
        // Another user's purchase received against the order.
        std::unique_ptr<EntityAcquisition> received =
            PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate::currentDate(), {{m_rice, 1}});
        // Ties the earlier purchase and its single line to the order's only line, with 3 ordered
        // and 1 received.
        received->setPurchaseOrderId(orderId);
        received->getDetails().first()->setPurchaseOrderDetailId(
            TestDatabase::scalar(QStringLiteral("select id from purchase_order_detail")).toInt());
        received->getDetails().first()->setQtyOrdered(3);
        QVERIFY(PosBusinessRegistry::instance()->getPurchases()->insert(received.get()));
        QVERIFY(logInWith(EntityAccess::ALL, lineGrant, orderGrant));
        QVERIFY(open());
        QStringList listed;
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver;
        auto *table = m_tab->findChild<QTableView *>(QStringLiteral("tbl"));
        // With no line grant, F12 brings one message and no picker: the grid stays empty and the
        // driver handles a single form.
        if (lineGrant == EntityAccess::NONE) {
            driver.onNextForm([&](QDialog *form) {
                lookUp(form, "txtSupplier", QStringLiteral("S1"));
                pageKey(form, Qt::Key_F12);
                shown << QString::number(answers.count()) << QString::number(orderGrid(form)->model()->rowCount());
                Form::press(form, QDialogButtonBox::Cancel);
            });
            Form::shortcut(table, Qt::Key_F12);
            QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
            QCOMPARE(driver.formsHandled(), 1);
            QCOMPARE(shown, (QStringList {QStringLiteral("1"), QStringLiteral("0")}));
            return;
        }
        // With owner-only line grants, editing the other user's purchase refuses Delete (1
        // message, 1 row left) and then F2 (a second message).
        if (lineGrant == EntityAccess::OWNER) {
            driver.onNextForm([&](QDialog *form) {
                pageKey(form, Qt::Key_Delete);
                shown << QString::number(answers.count()) << QString::number(orderGrid(form)->model()->rowCount());
                pageKey(form, Qt::Key_F2);
                shown << QString::number(answers.count());
                Form::press(form, QDialogButtonBox::Cancel);
            });
            QVERIFY(Form::activate(m_tab));
            table->setFocus();
            table->selectRow(0);
            Form::shortcut(table, Qt::Key_F2);
            QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
            QCOMPARE(driver.formsHandled(), 1);
            QCOMPARE(shown, (QStringList {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
            return;
        }
        // Everything received on the second purchase; closing is refused.
        driver.onNextForm([&](QDialog *form) {
            lookUp(form, "txtSupplier", QStringLiteral("S1"));
            pageKey(form, Qt::Key_F12);
            pageKey(form, Qt::Key_F2);
            Form::press(form, QDialogButtonBox::Ok);
        });
        driver.onNextForm(pick(&listed));
        driver.onNextForm(receive(&shown, QStringLiteral("3"), QStringLiteral("0")));
        // Yes is queued for a closing question, should one be asked.
        answers.queue(QMessageBox::Yes);
        Form::shortcut(table, Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        // Two messages appear, the first an Info, and the order's status is still NEW.
        QCOMPARE(answers.count(), 2);
        QCOMPARE(answers.shown().value(0).title, QStringLiteral("Info"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::NEW));
    }
};

// Builds the application object the widget tests need and runs the private slots as tests.
QTEST_MAIN(TestReceiving)
#include "tst_receiving.moc"
