#include "actionbindings.h"
#include "businessitem.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "documentscreentest.h"
#include "entityaccess.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "entitypurchaseorderdetail.h"
#include "formdriver.h"
#include "itemsfixture.h"
#include "listpager.h"
#include "listscreendriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "purchasingforms.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

using namespace PurchasingForms;

// The purchase orders list as a storekeeper works it: the filters with
// orders on the boundary days, a page at a time with the count of the whole
// filter, an order written through the form (what it shows is what is
// stored), its buttons and shortcuts, deleting (refused while a purchase
// uses the order), the grants per record, and a second terminal changing
// the order an open form shows.
class TestPurchaseOrdersList : public DocumentScreenTest
{
    Q_OBJECT

public:
    TestPurchaseOrdersList()
        : DocumentScreenTest({QStringLiteral("TabPurchaseOrder"),
                              QStringLiteral("actionPesanan_Pembelian"),
                              QStringLiteral("Purchase Order"),
                              orderGrants(),
                              QStringLiteral("0002"),
                              {ListScreen::Search, ListScreen::Delete, ListScreen::Find, ListScreen::Close}})
    {
    }

protected:
    bool storeTwoDocuments() override
    {
        return order(QStringLiteral("S1"), QDateTime(m_first, QTime(9, 0)), 1) > 0
            && order(QStringLiteral("S1"), QDateTime(m_first, QTime(10, 0)), 2) > 0;
    }

private:
    static QStringList orderGrants()
    {
        return {QStringLiteral("Insert PO"),        QStringLiteral("Update PO"),
                QStringLiteral("Delete PO"),        QStringLiteral("Insert PO Detail"),
                QStringLiteral("Update PO Detail"), QStringLiteral("Delete PO Detail")};
    }

    // An order of the supplier stored through the business object; its id.
    int order(const QString &supplier, const QDateTime &date, int qty, int status = EntityPurchaseOrder::NEW)
    {
        std::unique_ptr<EntityPurchaseOrder> order = PurchasingFixture::newOrder(supplier, date, {{m_rice, qty}});
        order->setStatus(status);
        if (!PosBusinessRegistry::instance()->getPurchaseOrder()->insert(order.get()))
            return -1;
        return order->getId();
    }

private Q_SLOTS:
    // Opens on this month, newest first; an order late on the last day is
    // in, the day after is not; the number is found whatever the case typed;
    // the supplier code is found in its field; status and supplier narrow;
    // an unknown status reads "None"; the count is the whole filter's.
    // Clear Search and More: the last row of buttons.
    void filters()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(order(QStringLiteral("S1"), QDateTime(m_first, QTime(0, 0)), 1) > 0);
        QVERIFY(order(QStringLiteral("S1"), QDateTime(m_last, QTime(23, 30)), 2, EntityPurchaseOrder::RELEASED) > 0);
        QVERIFY(order(QStringLiteral("S1"), QDateTime(m_last.addDays(1), QTime(0, 0)), 3) > 0);
        QVERIFY(order(QStringLiteral("S2"), QDateTime(m_first, QTime(12, 0)), 4, 9) > 0);
        const QString n1 = PurchasingFixture::number(QStringLiteral("PO"), 1);
        const QString n2 = PurchasingFixture::number(QStringLiteral("PO"), 2);
        const QString n4 = PurchasingFixture::number(QStringLiteral("PO"), 4);
        QVERIFY(open());
        QCOMPARE(listed(), (QStringList {n2, n4, n1}));
        QCOMPARE(count(), QStringLiteral("3 Items"));
        QAbstractItemModel *model = table()->model();
        QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("Sent to supplier"));
        QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("None"));
        QCOMPARE(model->index(2, 3).data().toString(), QStringLiteral("New"));
        QVERIFY(model->index(2, 4).data().toString().contains(QStringLiteral("10.000")));
        QCOMPARE(model->index(2, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

        checkNarrowing(QStringLiteral("PO"), 2, 2); // Sent to Supplier
    }

    // An order written through Add (F12): a supplier picked, two lines on
    // the F3 page, a 10 % discount and 11 % tax on the subtotal, a deposit,
    // status "Sent to Supplier"; F4 reaches the description. A code typed
    // over the supplier is refused and the form keeps what was typed. What
    // is stored is what the form showed, to the minor unit; Edit (F2) shows
    // it again and stores a change.
    void orderThroughTheForm()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        QStringList shown;
        bool notesFocused = false;
        MessageBoxAnswers answers;
        QStringList supplier;
        FormDriver driver(
            {[&](QDialog *form) {
                 shown << Form::text(form, "txtAPAccount")
                       << form->findChild<QComboBox *>(QStringLiteral("ddlPOStatus"))->currentText();
                 // No discount and no tax to start with.
                 supplier << Form::text(form, "txtDiscPerc") + QLatin1Char('|') + Form::text(form, "txtTaxPerc");
                 lookUp(form, "txtSupplier", QStringLiteral("S1"));
                 Form::shortcut(form, Qt::Key_F3);
                 Form::shortcut(form->focusWidget(), Qt::Key_F12);
                 enter(form, "txtDiscPerc", QStringLiteral("10"));
                 enter(form, "txtTaxPerc", QStringLiteral("11"));
                 enter(form, "txtDeposit", QStringLiteral("50"));
                 Form::choose(form, "ddlPOStatus", QStringLiteral("Sent to Supplier"));
                 Form::shortcut(form, Qt::Key_F4);
                 notesFocused = form->focusWidget() == form->findChild<QTextEdit *>(QStringLiteral("txtNotes"));
                 for (const char *box : {"txtSubTotal", "txtDiscount", "txtTax", "txtGrandTotal"})
                     shown << Form::text(form, box);
                 Form::type(form, "txtNoRek", QStringLiteral("123-45"));
                 supplier << Form::text(form, "txtSupplierName");
                 Form::type(form, "txtSupplier", QStringLiteral("S2"));
                 // Typed over the choice: its name goes.
                 supplier << Form::text(form, "txtSupplierName");
                 Form::press(form, QDialogButtonBox::Ok);
                 shown << QString::number(answers.count()) << Form::text(form, "txtNoRek");
                 lookUp(form, "txtSupplier", QStringLiteral("S1"));
                 Form::press(form, QDialogButtonBox::Ok);
             },
             line(QStringLiteral("beras"), QStringLiteral("2"), QStringLiteral("0")),
             line(QStringLiteral("beras"), QStringLiteral("1"), QStringLiteral("15")), cancel()});
        // The duplicate item: the second line replaces the first.
        answers.queue(QMessageBox::Yes);
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(shown.value(0), QStringLiteral("2000"));
        QCOMPARE(shown.value(1), QStringLiteral("New"));
        QCOMPARE(supplier, (QStringList {QStringLiteral("0|0"), QStringLiteral("Supplier One"), QString()}));
        QVERIFY(notesFocused);
        QVERIFY2(answers.count() == 2 && answers.last().text.contains(QStringLiteral("Select a supplier")),
                 qPrintable(answers.count() ? answers.last().text : QString()));
        QCOMPARE(shown.value(6), QStringLiteral("2"));
        QCOMPARE(shown.value(7), QStringLiteral("123-45"));
        // 100 less 15 = 85; 8.50 rounds to 9 rupiah, 9.35 to 9. Rupiah show
        // no decimals.
        QCOMPARE(shown.mid(2, 4).join(QLatin1Char('|')), QStringLiteral("85|9|9|85"));
        const QString stored =
            TestDatabase::scalar(
                QStringLiteral("select concat_ws(' ', no, status_id, round(sub_total_amount * 100), "
                               "round(discount_amount * 100), round(tax_amount * 100), round(grandtotal_amount * 100), "
                               "round(deposit_amount * 100), norek, (select kode from bank where bank.id = "
                               "purchase_order.bank_id), (select kode from supplier where supplier.id = supplier_id), "
                               "(select string_agg(concat_ws(' ', jumlah, round(total_price_amount * 100)), ',') "
                               "from purchase_order_detail d where d.purchase_order_id = purchase_order.id)) "
                               "from purchase_order"))
                .toString();
        QCOMPARE(stored,
                 PurchasingFixture::number(QStringLiteral("PO"), 1)
                     + QStringLiteral(" 2 8500 900 900 8500 5000 123-45 2000 S1 1 8500"));

        // Edit shows the stored order; a new status is stored.
        QStringList edited;
        driver.onNextForm([&](QDialog *form) {
            edited << Form::text(form, "txtSupplier") << Form::text(form, "txtNoPO")
                   << Form::text(form, "txtGrandTotal") << Form::text(form, "txtDeposit")
                   << form->findChild<QComboBox *>(QStringLiteral("ddlPOStatus"))->currentText();
            Form::choose(form, "ddlPOStatus", QStringLiteral("Cancelled"));
            Form::press(form, QDialogButtonBox::Ok);
        });
        selectAndPress(0, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QCOMPARE(edited.value(0), QStringLiteral("S1"));
        QCOMPARE(edited.value(1), PurchasingFixture::number(QStringLiteral("PO"), 1));
        QCOMPARE(edited.value(2), shown.value(5));
        QCOMPARE(edited.value(3), QStringLiteral("50"));
        QCOMPARE(edited.value(4), QStringLiteral("Sent to Supplier"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status_id from purchase_order")).toInt(),
                 int(EntityPurchaseOrder::CANCELED));
        QCOMPARE(table()->model()->index(0, 3).data().toString(), QStringLiteral("Cancelled"));
    }

    // Figures of the totals block that make no sense are refused with a
    // message on the field, and the form stays open with them; nothing is
    // stored. The line is 2 at 100: a subtotal of 200.
    void badFiguresRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("discount 200 %") << "txtDiscPerc"
                                        << "200"
                                        << "The discount percentage must be a number from 0 to 100";
        QTest::newRow("discount above the subtotal") << "txtDiscount"
                                                     << "201"
                                                     << "The discount cannot be more than the subtotal";
        QTest::newRow("tax percentage as text") << "txtTaxPerc"
                                                << "abc"
                                                << "The tax percentage must be a number from 0 to 100";
        QTest::newRow("negative tax") << "txtTax"
                                      << "-1"
                                      << "The tax must be an amount of 0 or more";
        QTest::newRow("deposit -50") << "txtDeposit"
                                     << "-50"
                                     << "The deposit must be an amount of 0 or more";
        QTest::newRow("deposit above the total") << "txtDeposit"
                                                 << "201"
                                                 << "The deposit cannot be more than the total";
        QTest::newRow("deposit as text") << "txtDeposit"
                                         << "abc"
                                         << "The deposit must be an amount such as 1.234.567; \"abc\" is no amount.";
        QTest::newRow("deposit finer than a rupiah") << "txtDeposit"
                                                     << "50,5"
                                                     << "The deposit must be an amount in steps of 1, not 50,5.";
    }

    void badFiguresRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        const QByteArray box = field.toLatin1();
        bool openAfter = false;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               Form::shortcut(form, Qt::Key_F3);
                               Form::shortcut(form->focusWidget(), Qt::Key_F12);
                               typeAndAccept(form, box.constData(), typed);
                               openAfter = form->isVisible();
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           line(QStringLiteral("beras"), QStringLiteral("2"), QStringLiteral("0")), cancel()});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(openAfter);
        QCOMPARE(answers.count(), 1);
        QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from purchase_order")).toInt(), 0);
    }

    // The largest quantity at 13 comes to 27,917,287,411: the totals
    // show all of it, none cut off at their left.
    void largeTotalsShownWhole()
    {
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(open());
        QStringList cut;
        QString subTotal;
        FormDriver driver({[&](QDialog *form) {
                               lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               Form::shortcut(form, Qt::Key_F3);
                               Form::shortcut(form->focusWidget(), Qt::Key_F12);
                               QTest::qWait(0);
                               subTotal = Form::text(form, "txtSubTotal");
                               for (const char *name : {"txtSubTotal", "txtDiscount", "txtTax", "txtGrandTotal"}) {
                                   QLineEdit *box = Form::edit(form, name);
                                   // The text's width and the margins a line edit keeps.
                                   const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                                   const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 2 * frame
                                       + box->textMargins().left() + box->textMargins().right() + 4;
                                   if (box->width() < needed)
                                       cut << QStringLiteral("%1 is %2 wide, needs %3")
                                                  .arg(QLatin1String(name))
                                                  .arg(box->width())
                                                  .arg(needed);
                               }
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           [](QDialog *line) {
                               lookUp(line, "txtCode", QStringLiteral("beras"));
                               Form::type(line, "txtUnitPrice", QStringLiteral("13"));
                               Form::type(line, "txtQty", QStringLiteral("2147483647"));
                               Form::type(line, "txtDiscount", QStringLiteral("0"));
                               Form::press(line, QDialogButtonBox::Ok);
                           },
                           cancel()});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(subTotal, QStringLiteral("27.917.287.411"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Each grant on another user's order and the user's own: Edit opens the
    // form for ALL only; Delete after Yes removes what the grant covers, and
    // never an order a purchase was received against (its message names the
    // purchase).
    void deleteAndGrants_data() { addGrantRows(); }

    void deleteAndGrants()
    {
        QFETCH(int, grant);
        const int others = order(QStringLiteral("S1"), QDateTime(m_first, QTime(8, 0)), 4);
        QVERIFY(others > 0);
        // Goods received against the other user's order.
        std::unique_ptr<EntityAcquisition> received =
            PurchasingFixture::newPurchase(QStringLiteral("S1"), m_first, {{m_rice, 4}});
        received->setPurchaseOrderId(others);
        QVERIFY(PosBusinessRegistry::instance()->getPurchases()->insert(received.get()));
        QVERIFY(login(grant));
        QVERIFY(order(QStringLiteral("S1"), QDateTime(m_first, QTime(9, 0)), 5) > 0);
        const QString othersNo = PurchasingFixture::number(QStringLiteral("PO"), 1);
        const QString own = PurchasingFixture::number(QStringLiteral("PO"), 2);
        QVERIFY(open());
        QCOMPARE(listed(), (QStringList {own, othersNo}));
        {
            MessageBoxAnswers refusals;
            FormDriver forms;
            if (grant == EntityAccess::ALL)
                forms.onNextForm(cancel());
            selectAndPress(1, Qt::Key_F2);
            if (grant == EntityAccess::ALL) {
                QTRY_VERIFY_WITH_TIMEOUT(forms.done(), PatientWait::Ms);
                QCOMPARE(refusals.count(), 0);
            } else {
                QCOMPARE(forms.formsHandled(), 0);
                QCOMPARE(refusals.count(), 1);
            }
        }
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::Yes);
        answers.queue(QMessageBox::Yes);
        selectAndPress(-1, Qt::Key_Delete);
        if (grant == EntityAccess::NONE) {
            QCOMPARE(answers.count(), 2); // two refusals
            QCOMPARE(listed(), (QStringList {own, othersNo}));
            return;
        }
        QVERIFY(answers.count() >= 2);
        QCOMPARE(listed(), QStringList {othersNo});
        if (grant == EntityAccess::ALL) {
            QCOMPARE(answers.count(), 3);
            QCOMPARE(answers.last().title, QStringLiteral("Error"));
            QVERIFY2(answers.last().text.contains(received->getNo()), qPrintable(answers.last().text));
        }
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from purchase_order_detail")).toInt(), 1);
    }

    // Two terminals on one order: while the first shows it in the form, the
    // second closes it. The first's save is refused as stale, its form stays
    // open with what was typed, and the second's change stands. A delete on
    // the second terminal makes the first's Edit say the order is gone.
    void secondTerminal()
    {
        QVERIFY(login(EntityAccess::ALL));
        const int id = order(QStringLiteral("S1"), QDateTime(m_first, QTime(8, 0)), 4);
        QVERIFY(id > 0);
        QSqlDatabase other = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), QStringLiteral("second terminal"));
        QVERIFY(other.open());
        QVERIFY(open());
        bool openAfter = false;
        QString kept;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
            QSqlQuery close(other);
            QVERIFY(close.exec(QStringLiteral("update purchase_order set status_id = 6, version = version + 1 "
                                              "where id = %1")
                                   .arg(id)));
            Form::type(form, "txtNoRek", QStringLiteral("999"));
            Form::press(form, QDialogButtonBox::Ok);
            openAfter = form->isVisible();
            kept = Form::text(form, "txtNoRek");
            Form::press(form, QDialogButtonBox::Cancel);
        }});
        selectAndPress(0, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(driver.done(), PatientWait::Ms);
        QVERIFY(openAfter);
        QCOMPARE(kept, QStringLiteral("999"));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select concat(status_id, ' ', coalesce(norek, '')) "
                                                     "from purchase_order"))
                     .toString()
                     .trimmed(),
                 QStringLiteral("6"));

        QSqlQuery remove(other);
        QVERIFY(remove.exec(QStringLiteral("delete from purchase_order_detail")));
        QVERIFY(remove.exec(QStringLiteral("delete from purchase_order")));
        selectAndPress(0, Qt::Key_F2);
        QCOMPARE(driver.formsHandled(), 1);
        QCOMPARE(answers.count(), 2);
        QVERIFY2(answers.last().text.contains(QString::number(id)), qPrintable(answers.last().text));
        remove = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("second terminal"));
    }
};

QTEST_MAIN(TestPurchaseOrdersList)
#include "tst_purchaseorderslist.moc"
